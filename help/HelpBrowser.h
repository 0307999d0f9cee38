#pragma once
// The web view of the help windows: our local help pages, rendered by Qt's rich-text browser with its own back and
// forward history. Web addresses open in the user's browser instead.
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace help {

// Opens a web address in the user's browser (no shell, no working folder); a test installs a recorder. When no
// browser starts, a message says so.
bool openExternalUrl(const QUrl& url);
void setExternalUrlOpener(std::function<bool(const QUrl&)> opener);

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    // A local file or page is shown here; a web address goes to the user's browser. Errors are ignored.
    void navigate(const QUrl& url);
    // The page asked for last, shown or not.
    QUrl requested() const { return requested_; }

private:
    QUrl requested_;
};

} // namespace help
