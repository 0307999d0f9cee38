#include "core/StartDecision.h"

#include <QFileInfo>

namespace movalo {

namespace {
constexpr int kEndingLength = 4;
} // namespace

StartupFileKind KindOfStartupFile(const QString& path)
{
    const QString ending = path.right(kEndingLength).toLower();
    if (ending == QLatin1String("mvla"))
        return StartupFileKind::Document;
    if (ending == QLatin1String(".gif"))
        return StartupFileKind::Gif;
    if (ending == QLatin1String(".avi"))
        return StartupFileKind::Avi;
    return StartupFileKind::None;
}

bool IsListedFile(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.join(u' ');
}

StartDecision decideStart(const QString& commandLine, const FileProbe& fileExists)
{
    StartDecision d;
    d.path = commandLine;
    // A name is taken as given. Only a whole quoted name that names nothing as given loses its two quotes: the
    // form a desktop passes a path with blanks in.
    const bool quoted = d.path.size() >= 2 && d.path.startsWith(u'"') && d.path.endsWith(u'"');
    if (quoted && !fileExists(d.path))
        d.path = d.path.mid(1, d.path.size() - 2);
    if (d.path.isEmpty() || !fileExists(d.path))
        d.action = StartAction::Splash;
    else if (KindOfStartupFile(d.path) != StartupFileKind::None)
        d.action = StartAction::MainEditor;
    else
        d.action = StartAction::Exit;
    return d;
}

} // namespace movalo
