#include "help/HelpBrowser.h"

#include <QDesktopServices>

namespace help {

namespace {
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}
} // namespace

bool openExternalUrl(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setExternalUrlOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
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
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
        url.scheme() == QLatin1String("mailto"))
        openExternalUrl(url);
}

} // namespace help
