#pragma once
// The busy pointer: a ring of thirteen 250 ms steps that sets the program-wide pointer to twelve pictures.
#include "platform/widgets/StepRing.h"

#include <QCursor>
#include <array>

namespace movalo {

class BusyCursorRing : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStepInterval{250};
    static constexpr int kPictures = 12;

    explicit BusyCursorRing(QObject* parent = nullptr);

    void start();
    void stop(); // disables every step; the pointer stays as it is
    widgets::StepRing& ring() { return ring_; }

private:
    void showPicture(int picture);

    widgets::StepRing ring_;
    std::array<QCursor, kPictures> cursors_;
};

// The program-wide pointer back to the default arrow, whatever was set over it.
void RestoreDefaultPointer();

} // namespace movalo
