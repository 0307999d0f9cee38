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
    d.path.remove(u'"');
    if (d.path.isEmpty() || !fileExists(d.path))
        d.action = StartAction::Splash;
    else if (KindOfStartupFile(d.path) != StartupFileKind::None)
        d.action = StartAction::MainEditor;
    else
        d.action = StartAction::Exit;
    return d;
}

} // namespace movalo
