/*
 * Shows local help pages in a text browser and hands web and mail addresses to the desktop. Link
 * clicks and calls from outside both pass through navigate(), which picks the route by the scheme
 * of the address.
 */
#include "help/HelpBrowser.h"

#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"

#include <QDesktopServices>

namespace help {

namespace {
// One opener shared by the whole program; while it is empty, QDesktopServices is used.
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}
} // namespace

bool openExternalUrl(const QUrl& url)
{
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        activex::messageBox(movalo::Message(QStringLiteral("NoBrowser"),
                                            QStringLiteral("No web browser could be started to show %1. Please ask "
                                                           "the person who looks after this computer to install one."))
                                .arg(url.toDisplayString()),
                            activex::vbExclamation, QStringLiteral("Movalo"));
    return opened;
}

void setExternalUrlOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // With both switched off Qt follows no link itself and just reports the click, so navigate()
    // decides.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Links in a page may be relative, so they are resolved against the page on show.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { navigate(source().resolved(link)); });
}

void HelpBrowser::navigate(const QUrl& url)
{
    requested_ = url;
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        // A missing page leaves the view empty; the window stays usable.
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
        setSource(QUrl::fromLocalFile(path));
        return;
    }
    // Addresses with other schemes are dropped, though requested() still reports them.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
        url.scheme() == QLatin1String("mailto"))
        openExternalUrl(url);
}

} // namespace help
