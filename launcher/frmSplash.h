#pragma once
// The first window of a normal start: the product picture and version for three seconds, with the busy
// pointer running; then it opens the launcher and closes.
#include "core/BusyCursor.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 3000;
    static constexpr QSize kSize{497, 346};

    // launcherFactory makes the launcher that tmrStart shows; by default a frmWelcome.
    explicit frmSplash(std::function<QWidget*()> launcherFactory = {}, QWidget* parent = nullptr);

    void setStartDelay(int ms) { tmrStart_.setInterval(ms); }
    movalo::BusyCursorRing& busyCursor() { return ring_; }
    QString versionText() const;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buildLayout();
    void load();
    void tmrStart_Timer();

    std::function<QWidget*()> launcherFactory_;
    QPixmap background_;
    QLabel* lblVersion_ = nullptr;
    QTimer tmrStart_;
    movalo::BusyCursorRing ring_;
    bool loaded_ = false;
};
