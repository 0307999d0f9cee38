#pragma once
// For tests that check our files with the tools of the field (unzip, gifsicle, ffprobe) and look at what was written.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_tools {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a tool; a missing tool fails the test (scripts/setup installs them).
inline ToolRun runTool(const QString& program, const QStringList& arguments)
{
    ToolRun run;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is not installed (scripts/setup installs it)";
        return run;
    }
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(10000)) {
        run.err = QStringLiteral("%1 cannot be started").arg(program).toUtf8();
        return run;
    }
    p.closeWriteChannel();
    p.waitForFinished(120000);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// Every file and folder under root, hidden ones too, relative to root and sorted.
inline QStringList filesUnder(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace testing_tools
