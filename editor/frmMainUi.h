#pragma once
// The main editor's widgets under their design names; included only by the editor's own files.
#include "core/UnexpectedError.h"
#include "drawing/ToolBox.h"
#include "platform/activex/DesignTable.h"
#include "platform/raster/Surface.h"

#include <QRect>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
namespace tavx {
class CanvasTavx;
class InBlitween;
}
namespace tavpim {
class BarColor;
class Line3D;
class cTavxPicker;
}
namespace widgets {
class ButtonRing;
class FilmStrip;
class PictureButton;
}
namespace movalo::capture {
class CaptureDevice;
class LiveView;
}
namespace movalo::drawing {
class ThicknessPanel;
}

struct frmMainUi {
    // Toolbar row.
    QWidget* Toolbar1 = nullptr;
    QPushButton* cmdTOS = nullptr;
    QPushButton* cmdLancher = nullptr;
    QPushButton* cmdExit = nullptr;
    std::array<QToolButton*, 11> cmdToolButtons{}; // each carries its command key in the "key" property
    tavpim::Line3D* HorLine1 = nullptr;

    // Frame row.
    QToolButton* cmdfirstFrame = nullptr;
    QToolButton* cmdPreviousFrame = nullptr;
    widgets::FilmStrip* FilmStrip1 = nullptr;
    QToolButton* cmdNextFrame = nullptr;
    QToolButton* cmdLastFrame = nullptr;
    tavpim::Line3D* HorLine2 = nullptr;

    // Side panel.
    QFrame* SidePanel1 = nullptr;
    QLabel* PanelTitle1 = nullptr;
    QWidget* picTools = nullptr;
    QWidget* picToolbax = nullptr;
    std::array<QToolButton*, 15> cmdToolBox{};
    movalo::drawing::ThicknessPanel* pnlThickness = nullptr;
    tavpim::cTavxPicker* cTavxPick = nullptr;

    // The canvas's popup menu; never added to a visible widget, so its shortcuts stay inactive.
    QMenu* mnuFFile = nullptr;
    QAction* mnuFCut = nullptr;
    QAction* mnuFCopy = nullptr;
    QAction* mnuFPaste = nullptr;
    QAction* mnuFSFX = nullptr;
    QAction* mnuFImport = nullptr;
    QAction* mnuFAddSound = nullptr;
    QAction* mnuFCapture = nullptr;

    // Canvas and what lies over it.
    tavx::CanvasTavx* picCanvas = nullptr;
    tavx::InBlitween* InBlitween1 = nullptr;
    QWidget* picCaptureContainer = nullptr;
    QWidget* pnlCanpture = nullptr;
    QLabel* lblCaptureInfo = nullptr;

    // The webcam capture panel.
    QFrame* pnlTitle = nullptr;
    QLabel* lblCaptureTitle = nullptr;
    QToolButton* cmdExitCapMode = nullptr;
    movalo::capture::LiveView* VideoCam = nullptr;
    movalo::capture::CaptureDevice* VideoDevice = nullptr;
    QFrame* picTBContainer2 = nullptr;
    QLabel* lblPreview = nullptr;
    QLabel* picCapPreview = nullptr;
    QCheckBox* chkDate = nullptr;
    widgets::PictureButton* cmdDone = nullptr;
    widgets::ButtonRing* cmdDoneRing = nullptr;
    QTimer* tmrCaptureNow = nullptr;
    QTimer* tmrCapturePlayer = nullptr;
    tavpim::BarColor* barProgress = nullptr;
    QFrame* pnlCover = nullptr;
    QLabel* imgGhost = nullptr;

    // The whiteboard pull string.
    QLabel* String = nullptr;
    QLabel* StringHandle = nullptr;

    // Brings the Print button back after its rest.
    QTimer* tmrPrintEnact = nullptr;

    // The background thumbnail that every frame thumbnail is drawn over.
    raster::Surface picThumb;
    // picThumb with the canvas's background drawn into one frame rectangle: the same for every frame of a
    // redraw, so it is stretched once. Made anew when any of its inputs changes.
    struct ThumbBase {
        QRect rect;
        qint64 backgroundKey = 0;
        qint64 thumbKey = 0;
        raster::Surface surface;
    } thumbBase;
};

namespace movalo::editor {

// The design rectangle (twips) of a control, relative to its container; an empty rectangle for unknown names.
QRect designRect(const char* name);
// Gives a widget its object name and design rectangle.
void place(QWidget* w, const char* name);
using activex::setTwipsGeometry;

using movalo::guarded;

} // namespace movalo::editor
