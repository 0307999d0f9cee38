#pragma once
// The simple editor window; for now its life cycle (load clears the working files, unload saves the settings).
#include <QWidget>

class frmSimpleModeII : public QWidget {
    Q_OBJECT
public:
    explicit frmSimpleModeII(QWidget* parent = nullptr);
    ~frmSimpleModeII() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool loaded_ = false;
};
