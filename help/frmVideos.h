#pragma once
// The help-video browser; for now it holds its web view for the user guide (the movie lists come later).
#include <QWidget>

class QTextBrowser;

class frmVideos : public QWidget {
    Q_OBJECT
public:
    explicit frmVideos(QWidget* parent = nullptr);

    // Points the web view at Help/Userguide/Loader.html under the program folder.
    void LaunchUserGuide();
    // Shows the web view in the player area.
    void ShowWebView();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTextBrowser* HTML1_ = nullptr;
};
