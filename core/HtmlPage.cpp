#include "core/HtmlPage.h"

#include "core/FileNames.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Folders.h"

#include "movalo_config.h"

#include <QFile>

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

}  // namespace

bool WriteHtmlPage(const QString& gifPath, QString* why, win::Placing placing) {
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString page = StripExtension(gifPath) + QStringLiteral(".html");
    const QString folder = GetFolder(page);
    if (folder.isEmpty())
        return failed(QString());  // a page without a folder would put its logo at the root
    const QString stamp = folder + kPathSeparator + kStampName;

    const auto templateText = readWhole(win::programFolder() + kPathSeparator + kTemplatePath);
    const auto logo = readWhole(win::programFolder() + kPathSeparator + kStampPath);
    if (!templateText || !logo)
        return failed(QString());

    const QString title = GetFileTitle(gifPath);
    QByteArray text = withCrLfLines(*templateText);
    text.replace("[title]", escaped(title));
    text.replace("[picture]", "<img src=\"" + escaped(GetFileName(gifPath)) + "\" alt=\"" + escaped(title) + "\" />");
    text.replace("[logo]", "<a href=\"" + escaped(QStringLiteral(MOVALO_WEB_ADDRESS)) + "\"><img src=\"" +
                               escaped(GetFileName(stamp)) + "\" border=\"0\" alt=\"Created with Movalo\" /></a>");

    // The page's picture is named when it is the one that failed; the page's own failure is the page's.
    QString reason;
    if (!win::writeFileAtomically(stamp, *logo, &reason))
        return failed(QStringLiteral("\"%1\": %2").arg(GetFileName(stamp), reason));
    return win::writeFileAtomically(page, text, why, placing);
}

}  // namespace movalo
