#pragma once
// The AVI frame extractor window (its contents come later).
#include <QWidget>

class frmFexAvi : public QWidget {
    Q_OBJECT
public:
    explicit frmFexAvi(QWidget* parent = nullptr);
    // Closes the window and brings the launcher back.
    void ExitApp();

protected:
    void closeEvent(QCloseEvent* e) override;
};
