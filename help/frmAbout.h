#pragma once
// The About box: the program's picture, version and web address, and a box of credits that scroll upward.
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
namespace movalo {
class InternetStatus;
}

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    static constexpr int kCreditsStep = 15;    // twips per tick
    static constexpr int kCreditsHeight = 12000;
    static constexpr int kBoxHeight = 1455;

    void setInternetStatus(std::shared_ptr<movalo::InternetStatus> status) { internet_ = std::move(status); }
    // One tick of each timer, for tests and the timers alike.
    void tmrDelay_Timer();
    void tmrCredits_Timer();
    // A click on the credits pauses or resumes them.
    void lblNames_Click();
    void lblWWW_Click();
    int creditsTop() const { return namesTop_; }
    QTimer* delayTimer() { return &tmrDelay_; }
    QTimer* creditsTimer() { return &tmrCredits_; }
    static QString versionText();
    static QString creditsText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void placeNames();

    QWidget* picCBox_ = nullptr;
    QLabel* lblNames_ = nullptr;
    QLabel* lblWWW_ = nullptr;
    QTimer tmrDelay_;
    QTimer tmrCredits_;
    int namesTop_ = 0;
    std::shared_ptr<movalo::InternetStatus> internet_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    QPoint windowAt_;
};
