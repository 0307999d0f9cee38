#pragma once
// A ring of timed steps: each tick shows the picture its step names and hands over to the next step.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <vector>

namespace widgets {

class StepRing : public QObject {
    Q_OBJECT
public:
    // pictureOfStep[k] is the picture that step k shows; the step after the last is the first.
    StepRing(std::vector<int> pictureOfStep, std::chrono::milliseconds interval, QObject* parent = nullptr);

    void start();                // enables the first step
    void stop();                 // disables every step
    bool isRunning() const { return activeStep_ >= 0; }
    int activeStep() const { return activeStep_; } // the one enabled step, -1 when stopped
    void advance();              // what the enabled step's timer does on its tick
    void setInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }
    std::chrono::milliseconds interval() const { return timer_.intervalAsDuration(); }
    int stepCount() const { return static_cast<int>(pictureOfStep_.size()); }

signals:
    void pictureShown(int picture);

private:
    std::vector<int> pictureOfStep_;
    QTimer timer_;
    int activeStep_ = -1;
};

} // namespace widgets
