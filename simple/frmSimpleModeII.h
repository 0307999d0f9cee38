#pragma once
// The simple editor window; for now its life cycle (load clears the working files, unload saves the settings)
// and the settings dump key.
#include <QWidget>

class frmSimpleModeII : public QWidget {
    Q_OBJECT
public:
    explicit frmSimpleModeII(QWidget* parent = nullptr);
    ~frmSimpleModeII() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool loaded_ = false;
};
