#pragma once
// What a start of the program does with its command line: splash, main editor with a file, or nothing.
#include <QString>
#include <QStringList>
#include <functional>

namespace movalo {

enum class StartupFileKind { None, Document, Gif, Avi };

// The opener a start-up file asks for, by its last four characters, lower-cased ("mvla" has no dot).
StartupFileKind KindOfStartupFile(const QString& path);

enum class StartAction { Splash, MainEditor, Exit };

struct StartDecision {
    StartAction action = StartAction::Splash;
    QString path; // the command line as given; without its two quotes when quoted whole and naming no file as given
};

// Tells whether a path names an existing plain file that a normal listing shows.
using FileProbe = std::function<bool(const QString& path)>;

// A regular file (links followed) whose name does not start with a dot; folders, hidden files, devices,
// unreadable or malformed paths count as not found. Wildcards are ordinary characters, never patterns.
bool IsListedFile(const QString& path);

// The program's arguments (without the program itself) joined with single blanks, as one command-line text.
QString CommandLineText(const QStringList& arguments);

StartDecision decideStart(const QString& commandLine, const FileProbe& fileExists = IsListedFile);

} // namespace movalo
