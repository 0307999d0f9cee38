/*
 * Links a step ring to a set of pictures: each holder number the ring reports is looked up in
 * holders_, and that picture goes to the show callback.
 */
#include "platform/widgets/ButtonRing.h"

namespace widgets {

ButtonRing::ButtonRing(std::vector<QPixmap> holders, std::function<void(const QPixmap&)> show, QObject* parent)
    : QObject(parent), holders_(std::move(holders)), show_(std::move(show)),
      ring_({0, 1, 2, 3, 4, 5, 6, 7, 0}, kStepInterval, this)
{
    connect(&ring_, &StepRing::pictureShown, this, [this](int holder) {
        // With fewer pictures than holder numbers, the extra steps do not call show_.
        if (holder < static_cast<int>(holders_.size()))
            show_(holders_[static_cast<std::size_t>(holder)]);
    });
}

std::vector<QPixmap> ButtonRing::mirrored(const std::vector<QPixmap>& five)
{
    // Any other count comes back unchanged.
    if (five.size() != 5)
        return five;
    return {five[0], five[1], five[2], five[3], five[4], five[3], five[2], five[1]};
}

} // namespace widgets
