#pragma once
// The web window: our local start page with the program's web address; web addresses open in the user's browser,
// Back and Forward walk the pages seen here.
#include <QWidget>

class QToolButton;
namespace help {
class HelpBrowser;
}

class frmWWW : public QWidget {
    Q_OBJECT
public:
    explicit frmWWW(QWidget* parent = nullptr);
    // Closes the window and brings the launcher back.
    void ExitApp();
    // Toolbar buttons counted from 1: 1 back, 2 forward, 4 home (the local start page); others nothing.
    void Toolbar1_ButtonClick(int index);
    void ReSizeMe();
    help::HelpBrowser* IE1() const { return IE1_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* Toolbar1_ = nullptr;
    QToolButton* cmdExit_ = nullptr;
    help::HelpBrowser* IE1_ = nullptr;
};
