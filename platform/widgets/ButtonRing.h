#pragma once
// An animated dialog button: nine steps over eight pictures, the first shown again at the end of each turn.
#include "platform/widgets/StepRing.h"

#include <QPixmap>
#include <functional>
#include <vector>

namespace widgets {

class ButtonRing : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStepInterval{100};
    static constexpr int kHolders = 8;

    // holders are the eight pictures in step order; show puts one on the button.
    ButtonRing(std::vector<QPixmap> holders, std::function<void(const QPixmap&)> show, QObject* parent = nullptr);

    // Five distinct pictures A..E become the holders A B C D E D C B.
    static std::vector<QPixmap> mirrored(const std::vector<QPixmap>& five);

    StepRing& ring() { return ring_; }

private:
    std::vector<QPixmap> holders_;
    std::function<void(const QPixmap&)> show_;
    StepRing ring_;
};

} // namespace widgets
