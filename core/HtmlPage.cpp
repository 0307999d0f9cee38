#include "core/HtmlPage.h"

#include "core/FileNames.h"
#include "platform/win/AtomicFile.h"
#include "platform/raster/DiskSpace.h"
#include "platform/win/Folders.h"
#include "platform/words/FailureWords.h"

#include "movalo_config.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace movalo {
namespace {

const QString kTemplatePath = QStringLiteral("Data/template.html");
const QString kStampPath = QStringLiteral("Data/stamp.png");
const QString kStampName = QStringLiteral("stamp.png");
const QByteArray kLineEnd("\r\n");

// Inserted names are HTML-escaped, so a quote or bracket in a file name cannot change the page's markup.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Every line of the template followed by CR LF, whichever line ends it used.
QByteArray withCrLfLines(const QByteArray& text) {
    QByteArray result;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        result += text.mid(start, end - start) + kLineEnd;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return result;
}

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString pagePath(const QString& gifPath) { return StripExtension(gifPath) + QStringLiteral(".html"); }
QString stampBeside(const QString& page) { return GetFolder(page) + kPathSeparator + kStampName; }
std::optional<QByteArray> shippedLogo() { return readWhole(win::programFolder() + kPathSeparator + kStampPath); }
// The file at stamp is a copy of the logo already (its size checked before a large picture is read).
bool holdsLogo(const QString& stamp, const QByteArray& logo) {
    const QFileInfo info(stamp);
    return info.isFile() && info.size() == logo.size() && readWhole(stamp) == logo;
}

}  // namespace

QStringList HtmlPageFiles(const QString& gifPath) {
    const QString page = pagePath(gifPath);
    const QString stamp = stampBeside(page);
    const auto logo = shippedLogo();
    if (logo && holdsLogo(stamp, *logo))
        return {page};
    return {page, stamp};
}

bool WriteHtmlPage(const QString& gifPath, QString* why, win::Placing placing) {
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString page = pagePath(gifPath);
    if (GetFolder(page).isEmpty())  // a page without a folder would put its logo at the root
        return failed(words::writeFailureAt(page, raster::kNoFolderText));
    const QString stamp = stampBeside(page);

    const auto templateText = readWhole(win::programFolder() + kPathSeparator + kTemplatePath);
    const auto logo = shippedLogo();
    if (!templateText || !logo)
        return failed(words::message(QStringLiteral("PageTemplateMissing"),
                                     QStringLiteral("The web page's template is missing from the program folder.")));

    const QString title = GetFileTitle(gifPath);
    QByteArray text = withCrLfLines(*templateText);
    text.replace("[title]", escaped(title));
    text.replace("[picture]", "<img src=\"" + escaped(GetFileName(gifPath)) + "\" alt=\"" + escaped(title) + "\" />");
    text.replace("[logo]", "<a href=\"" + escaped(QStringLiteral(MOVALO_WEB_ADDRESS)) + "\"><img src=\"" +
                               escaped(GetFileName(stamp)) + "\" border=\"0\" alt=\"Created with Movalo\" /></a>");

    // Another page's stamp that already is the logo stays as it is: nothing to replace.
    QString reason;
    if (!holdsLogo(stamp, *logo) && !win::writeFileAtomically(stamp, *logo, &reason))
        return failed(QStringLiteral("\"%1\": %2").arg(GetFileName(stamp), words::writeFailureAt(stamp, reason)));
    if (!win::writeFileAtomically(page, text, &reason, placing))
        return failed(words::writeFailureAt(page, reason));
    return true;
}

}  // namespace movalo
