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

// A file's bytes; none when it cannot be read.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
        copyTreeOrFail(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Artwork", program + "/Artwork");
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

    // Copies a folder with its files and subfolders; false when it is missing or empty, or a file will not copy.
    [[nodiscard]] static bool copyTree(const QString& from, const QString& to)
    {
        const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        return !entries.isEmpty() && copyEntries(entries, to);
    }
    // The same in a set-up that cannot report: a copy that fails ends the test.
    static void copyTreeOrFail(const QString& from, const QString& to)
    {
        if (!copyTree(from, to))
            qFatal("The set-up could not copy \"%s\" to \"%s\"", qPrintable(from), qPrintable(to));
    }
    void useEnglishTextsOrFail() const
    {
        if (!useEnglishTexts())
            qFatal("The set-up could not lay the English texts into \"%s\"", qPrintable(program));
    }

private:
    static bool copyEntries(const QFileInfoList& entries, const QString& to)
    {
        if (!QDir().mkpath(to))
            return false;
        for (const QFileInfo& fi : entries) {
            const QString target = to + '/' + fi.fileName();
            const bool copied =
                fi.isDir() ? copyEntries(QDir(fi.filePath()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                                         target)
                           : (QFile::remove(target), QFile::copy(fi.filePath(), target));
            if (!copied)
                return false;
        }
        return true;
    }
};
