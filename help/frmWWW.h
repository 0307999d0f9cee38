#pragma once
// The web window that shows the maker's home page (its browser comes later).
#include <QWidget>

class frmWWW : public QWidget {
    Q_OBJECT
public:
    explicit frmWWW(QWidget* parent = nullptr);
    // Closes the window and brings the launcher back.
    void ExitApp();

protected:
    void closeEvent(QCloseEvent* e) override;
};
