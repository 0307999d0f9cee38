/*
 * Loads twelve pointers up front and lets the step ring put them in turn on the application's
 * override cursor. Stopping the ring leaves the last one showing, so RestoreDefaultPointer is
 * needed as well.
 */
#include "core/BusyCursor.h"

#include "core/Artwork.h"

#include <QGuiApplication>

namespace movalo {

namespace {
// Step k shows picture kPictureOfStep[k]: Pic12 first, then Pic1 .. Pic11, then Pic12 again.
const std::vector<int> kPictureOfStep{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kHotSpot = 16;
} // namespace

BusyCursorRing::BusyCursorRing(QObject* parent)
    : QObject(parent), ring_(kPictureOfStep, kStepInterval, this)
{
    for (int i = 0; i < kPictures; ++i) {
        const QPixmap pic = ArtworkPicture(QStringLiteral("Cursor/busy%1.png").arg(i + 1, 2, 10, QChar('0')));
        // Index 0 holds busy01.png; a picture that does not load becomes the system's busy
        // pointer.
        cursors_[static_cast<std::size_t>(i)] = pic.isNull() ? QCursor(Qt::BusyCursor) : QCursor(pic, kHotSpot, kHotSpot);
    }
    connect(&ring_, &widgets::StepRing::pictureShown, this, &BusyCursorRing::showPicture);
}

void BusyCursorRing::start()
{
    ring_.start();
}

void BusyCursorRing::stop()
{
    ring_.stop();
}

void BusyCursorRing::showPicture(int picture)
{
    const QCursor& c = cursors_[static_cast<std::size_t>(picture - 1)];
    // Changing the top entry keeps the override stack from growing with each step.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(c);
    else
        QGuiApplication::setOverrideCursor(c);
}

void RestoreDefaultPointer()
{
    // Each restore removes one entry, hence the loop.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace movalo
