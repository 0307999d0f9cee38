/*
 * Cycles through a list of picture numbers on one timer, beginning again at the first step
 * whenever start() is called.
 */
#include "platform/widgets/StepRing.h"

namespace widgets {

StepRing::StepRing(std::vector<int> pictureOfStep, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), pictureOfStep_(std::move(pictureOfStep))
{
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &StepRing::advance);
}

void StepRing::start()
{
    if (pictureOfStep_.empty())
        return;
    activeStep_ = 0;
    timer_.start();
}

void StepRing::stop()
{
    timer_.stop();
    activeStep_ = -1;
}

void StepRing::advance()
{
    if (activeStep_ < 0)
        return;
    const int picture = pictureOfStep_[static_cast<std::size_t>(activeStep_)];
    // Moving on before the signal lets a slot's stop() hold. Pictures {4, 7} come out as 4, 7, 4.
    activeStep_ = (activeStep_ + 1) % stepCount();
    emit pictureShown(picture);
}

} // namespace widgets
