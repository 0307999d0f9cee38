#pragma once
// The simple editor's widgets under their design names; included only by the simple editor's own files.
#include "core/UnexpectedError.h"
#include "platform/activex/DesignTable.h"
#include "platform/activex/EventGuard.h"

#include <QPixmap>
#include <QRect>

#include <array>
#include <utility>

class QLabel;
class QTimer;
class QToolButton;
class QWidget;
namespace tavpim {
class Line3D;
class Slider;
}
namespace widgets {
class FilmStrip;
class PictureCanvas;
}

struct frmSimpleModeIIUi {
    // The tool bar along the top.
    QWidget* Toolbar1 = nullptr;
    std::array<QToolButton*, 5> cmdToolButtons{}; // each carries its Tag in the "tag" property
    QToolButton* cmdExit = nullptr;
    QToolButton* cmdPlay = nullptr;
    QToolButton* cmdStop = nullptr;
    tavpim::Slider* Slider1 = nullptr;
    QLabel* txtSlideSpeed = nullptr;
    QLabel* picSlow = nullptr;
    QLabel* picFast = nullptr;

    // The editing area.
    QWidget* picContainer = nullptr;
    QToolButton* cmdfirstFrame = nullptr;
    QToolButton* cmdPreviousFrame = nullptr;
    widgets::FilmStrip* FilmStrip1 = nullptr;
    QToolButton* cmdNextFrame = nullptr;
    QToolButton* cmdLastFrame = nullptr;
    QLabel* picHidy = nullptr;
    tavpim::Line3D* LneHor1 = nullptr;
    QWidget* picPenBox = nullptr;
    QLabel* picRubber = nullptr;
    std::array<QLabel*, 18> picFeltTip{}; // 1..17; element 0 unused
    widgets::PictureCanvas* picCanvas = nullptr;
    QWidget* picCam = nullptr;

    // Playback.
    QWidget* pnlCover = nullptr;
    widgets::PictureCanvas* picPlay = nullptr;
    QTimer* tmrPlay = nullptr;

    // The whiteboard pull cord.
    QLabel* String = nullptr;
    QLabel* StringHandle = nullptr;

    // The add place's pointer pictures: 0 adding allowed, 1 the strip is full.
    std::array<QPixmap, 2> picTailCursor;
};

namespace movalo::simple {

// The design rectangle (twips) of a control, relative to its container; an empty rectangle for unknown names.
QRect designRect(const char* name);
// Gives a widget its object name and design rectangle.
void place(QWidget* w, const char* name);
using activex::setTwipsGeometry;

// Wraps a handler so that no exception leaves it into Qt's event loop; arguments of the signal are passed on
// when the handler takes them.
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) {
        activex::guardEvent([&] {
            movalo::callWithSignalArguments(f, std::forward<decltype(args)>(args)...);
            return true;
        });
    };
}

} // namespace movalo::simple
