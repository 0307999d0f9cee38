#pragma once
// A throw-away program folder, working folder and per-user store for window tests.
#include "core/AppState.h"
#include "core/Options.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

// Our English language source as the deciphered Language.ini of a program folder, so windows show their real texts.
inline bool installEnglishTexts(const QString& programFolder)
{
    const QString target = programFolder + QStringLiteral("/Language.ini");
    QFile::remove(target);
    return QFile::copy(qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/data/sources/languages/English - UK.ini", target);
}

struct ProgramFolderFixture {
    QTemporaryDir root;
    QString program = root.path() + "/program";
    QString temp = root.path() + "/temp";

    ProgramFolderFixture()
    {
        // A per-user store of this fixture's own: tests run in parallel processes.
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toLocal8Bit());
        QDir().mkpath(program);
        QDir().mkpath(temp);
        qputenv("TEMP", temp.toLocal8Bit());
        win::releaseWorkingFolder();
        win::setProgramFolderOverride(program);
        movalo::SetDefaultOptions();
        movalo::Options = movalo::DefaultOptions;
        movalo::State = movalo::AppState{};
        // The real artwork, so windows look as they ship.
        const QString built = qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Artwork";
        copyTree(built, program + "/Artwork");
    }
    ~ProgramFolderFixture()
    {
        win::releaseWorkingFolder();
        win::setProgramFolderOverride(QString());
    }

    // Keeps a picture of a window for people to look at, in this test's own folder (tests run in parallel).
    static void saveShot(QWidget& window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("MOVALO_TEST_SHOTS");
        if (!folder.isEmpty())
            window.grab().save(folder + u'/' + name);
    }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = program + '/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    bool useEnglishTexts() const { return installEnglishTexts(program); }

    static void copyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        const QDir src(from);
        for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (fi.isDir())
                copyTree(fi.filePath(), to + '/' + fi.fileName());
            else
                QFile::copy(fi.filePath(), to + '/' + fi.fileName());
        }
    }
};
