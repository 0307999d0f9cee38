#pragma once
// The GIF frame extractor window (its contents come later).
#include <QWidget>

class frmFexGif : public QWidget {
    Q_OBJECT
public:
    explicit frmFexGif(QWidget* parent = nullptr);
    // Closes the window and brings the launcher back.
    void ExitApp();

protected:
    void closeEvent(QCloseEvent* e) override;
};
