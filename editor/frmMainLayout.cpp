// Layout: the design rectangles, the resize rules, the side panel and the whiteboard pull string.
#include "editor/frmMain.h"

#include "editor/EditorGeometry.h"
#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "controls/BarColor.h"
#include "controls/Line3D.h"
#include "controls/cTavxPicker.h"
#include "core/AppState.h"
#include "core/IWBstuff.h"
#include "drawing/ThicknessPanel.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "platform/activex/DesignTable.h"

namespace movalo::editor {

namespace {
using activex::DesignRect;
// Between the frame row's last button and the pull cord.
constexpr int kCordClearanceTwips = 60;

// The controls' design places in twips, relative to their containers.
constexpr DesignRect kDesign[] = {
    {"Toolbar1", 0, 0, 13275, 855},
    {"HorLine1", 0, 840, 13335, 135},
    {"cmdfirstFrame", 60, 960, 495, 1650},
    {"cmdPreviousFrame", 555, 960, 495, 1650},
    {"FilmStrip1", 1080, 960, 11055, 1695},
    {"cmdNextFrame", 12180, 960, 495, 1650},
    {"cmdLastFrame", 12675, 960, 495, 1650},
    {"HorLine2", 0, 2595, 13335, 135},
    {"SidePanel1", 0, 2760, 3495, 8175},
    {"PanelTitle1", 0, 0, 3495, 495},
    {"picTools", 120, 600, 3255, 6675},
    {"picToolbax", 120, 120, 3000, 3015},
    {"pnlThickness", 120, 3240, 3010, 735},
    {"cTavxPick", 75, 3960, 3060, 2700},
    {"picCanvas", 3600, 2760, 8895, 6735},
    {"picCaptureContainer", -360, 2640, 13455, 8895},
    {"pnlCanpture", 1080, 600, 10695, 7335},
    {"pnlTitle", 15, 15, 10665, 480},
    {"cmdExitCapMode", 10200, 15, 420, 420},
    {"VideoCam", 3480, 720, 7095, 5295},
    {"picTBContainer2", 120, 720, 3255, 3375},
    {"lblPreview", 240, 120, 2760, 315},
    {"picCapPreview", 240, 600, 2775, 2055},
    {"chkDate", 240, 2880, 2775, 285},
    {"cmdDone", 4560, 6120, 1455, 1095},
    {"lblCaptureInfo", 0, 240, 9600, 480}, // room for the whole English sentence in bold
    {"barProgress", 4920, 5520, 5895, 615},
    {"pnlCover", 3600, 2760, 1935, 1935},
    {"imgGhost", -40, -120, 9795, 1800},
    {"cmdTOS", 9975, 60, 1695, 735},
    {"cmdLancher", 11705, 60, 735, 735},
    {"cmdExit", 12485, 60, 735, 735},
    {"String", 0, 0, 90, 1500},
    {"StringHandle", 0, 1500, 450, 720},
};
} // namespace

// The name is a key into kDesign and the answer is in twips, so a caller that works in pixels has
// to convert it.
QRect designRect(const char* name) { return activex::findDesignRect(kDesign, name); }

// The place counts from the widget's parent, not from the window: PanelTitle1 at 0, 0 lands in the
// corner of SidePanel1. The parent must therefore be set before this is called.
void place(QWidget* w, const char* name) { activex::placeFromTable(kDesign, w, name); }

} // namespace movalo::editor

using movalo::editor::place;
using movalo::editor::setTwipsGeometry;

namespace {
// The side panel's blue and its title's.
const QString kSidePanelStyle = QStringLiteral("QFrame#SidePanel1 { background: #3a6ea5; }");
const QString kPanelTitleStyle = QStringLiteral("color: white; background: #24497a;");

// A twip is 1/1440 inch, so at 96 dpi one pixel is 15 twips. The result is a double; callers that
// need whole twips cut the fraction off with a cast.
double twips(int pixels) { return activex::pixelsToTwips(pixels); }

// The rectangle of a widget in twips.
QRectF twipsRect(const QWidget* w)
{
    return {twips(w->x()), twips(w->y()), twips(w->width()), twips(w->height())};
}
} // namespace

// Builds the lines, the side panel with its tools, and the cord. Each container is made before
// what lies in it, because the child takes it as parent. connectLayout and ReSizeMe use these
// widgets without a null check, so this must have run before either of them.
void frmMain::buildLayout()
{
    ui_->HorLine1 = new tavpim::Line3D(this);
    ui_->HorLine1->initialise();
    place(ui_->HorLine1, "HorLine1");
    ui_->HorLine2 = new tavpim::Line3D(this);
    ui_->HorLine2->initialise();
    place(ui_->HorLine2, "HorLine2");

    ui_->SidePanel1 = new QFrame(this);
    place(ui_->SidePanel1, "SidePanel1");
    // The selector keeps the blue to the frame itself. A bare background rule would pass down to
    // the title and the tools inside it.
    ui_->SidePanel1->setStyleSheet(kSidePanelStyle);
    ui_->PanelTitle1 = new QLabel(ui_->SidePanel1);
    place(ui_->PanelTitle1, "PanelTitle1");
    ui_->PanelTitle1->setAlignment(Qt::AlignCenter);
    ui_->PanelTitle1->setStyleSheet(kPanelTitleStyle);
    ui_->picTools = new QWidget(ui_->SidePanel1);
    place(ui_->picTools, "picTools");
    // The tool box and the pen thickness panel are filled by the tools; their places are kept here.
    ui_->picToolbax = new QWidget(ui_->picTools);
    // Offsets add up through the containers: picTools lies 120 twips inside the side panel and the
    // tool box 120 inside picTools, so it stands 240 from the panel's left edge and 600 + 120 =
    // 720 below its top.
    place(ui_->picToolbax, "picToolbax");
    ui_->pnlThickness = new movalo::drawing::ThicknessPanel(ui_->picTools);
    place(ui_->pnlThickness, "pnlThickness");
    ui_->cTavxPick = new tavpim::cTavxPicker(ui_->picTools);
    ui_->cTavxPick->initialise();
    place(ui_->cTavxPick, "cTavxPick");

    // The cord and its handle are children of the window, not of the side panel. The cord is 1500
    // twips long from the top edge and the handle starts at 1500, so the two meet without a gap.
    ui_->String = new QLabel(this);
    place(ui_->String, "String");
    ui_->String->setStyleSheet(QStringLiteral("background: #8a5a2b;"));
    ui_->StringHandle = new QLabel(this);
    place(ui_->StringHandle, "StringHandle");
    ui_->StringHandle->setStyleSheet(QStringLiteral("background: #e03c31; border-radius: 8px;"));
    // Both start hidden; SetupIWB is where the cord is switched on.
    ui_->String->hide();
    ui_->StringHandle->hide();
}

// Both parts send their events through eventFilter, so the cord can be dragged by the string as
// well as by the handle.
void frmMain::connectLayout()
{
    for (QWidget* grip : {static_cast<QWidget*>(ui_->String), static_cast<QWidget*>(ui_->StringHandle)}) {
        grip->setCursor(Qt::SizeVerCursor);
        grip->installEventFilter(this);
    }
}

// connectToolbar also installs this filter on the application, so it sees the events of other
// objects too and must stay quick. The busy test comes first, so that held-back input reaches
// nothing below it. A handled press returns true at the application stage and does not come again
// through the grip's own filter.
bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    if (busyBlocks(watched, e))
        return true;
    if (watched == ui_->String || watched == ui_->StringHandle) {
        auto* grip = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::MouseButtonPress) {
            String_MouseDown(grip, static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
        // A move event names no button of its own, so the held ones are asked for; a mere hover
        // must not drag the window.
        if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton) {
            String_MouseMove(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Adding the grip's own top turns a place in the grip into one in the window. A press 20 pixels
// down the handle, whose top is at 100 pixels, gives 120 pixels, or 1800 twips at 96 dpi.
void frmMain::String_MouseDown(QWidget* grip, QPoint global)
{
    // Where in the window the cord was taken, so that the window follows the pointer from there.
    movalo::State.StringGrabY = static_cast<int>(twips(grip->mapFromGlobal(global).y() + grip->y()));
}

void frmMain::String_MouseMove(QPoint global)
{
    // From the pointer's place on the screen: window moves arrive late, a position in the window jitters.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    // With the grab at 1800 twips and the pointer 500 pixels below the screen's top, this proposes
    // 7500 - 1800 = 5700 twips. pullStringTop then settles the top that is used.
    const double proposed = twips(global.y() - screen.top()) - movalo::State.StringGrabY;
    const int top = movalo::pullStringTop(proposed, twips(screen.height()));
    // The screen's top was taken off before the rule and is added back here, so the cord also
    // works on a monitor that does not begin at 0. Only the height changes; x stays.
    move(x(), screen.top() + activex::twipsToPixels(top));
}

// The last one raised lies on top: the bar must come after the cover or it would vanish behind it,
// and the cord comes last so that it can still be pulled.
void frmMain::raiseLayers()
{
    ui_->pnlCover->raise();
    ui_->barProgress->raise();
    ui_->String->raise();
    ui_->StringHandle->raise();
}

// The order matters: the flag is set before ReSizeMe, which reads it to keep room for the cord
// beside the frame row.
void frmMain::SetupIWB()
{
    movalo::State.IWBStringOn = true;
    movalo::ApplyIWBString(this);
    ReSizeMe();
}

// Measures the window and its parts in twips, lets resizeRules work out the new places, then
// applies them. All measuring is done before the first widget moves, so no result depends on a
// half-finished layout.
void frmMain::ReSizeMe()
{
    using namespace movalo::editor;
    frmMainUi& u = *ui_;
    const QRectF capture = twipsRect(u.picCaptureContainer);
    ResizeInput in;
    in.W = static_cast<int>(twips(width()));
    in.H = static_cast<int>(twips(height()));
    in.captureInfoWidth = static_cast<int>(twips(u.lblCaptureInfo->width()));
    in.capturePanelWidth = static_cast<int>(twips(u.pnlCanpture->width()));
    in.capturePanelHeight = static_cast<int>(twips(u.pnlCanpture->height()));
    in.toolbarHeight = static_cast<int>(twips(u.Toolbar1->height()));
    in.sidePanelWidth = static_cast<int>(twips(u.SidePanel1->width()));
    // With the cord off, cordRoom keeps its default. With it on, a cord of 90 twips needs 90 + 60
    // = 150 twips besides the gap.
    if (movalo::State.IWBStringOn)
        in.cordRoom = movalo::kStringGapTwips + static_cast<int>(twips(u.String->width())) + kCordClearanceTwips;
    const ResizeResult r = resizeRules(in, static_cast<int>(capture.width()), static_cast<int>(capture.height()));

    auto left = [](QWidget* w, double l) { setTwipsGeometry(w, l, twips(w->y()), twips(w->width()), twips(w->height())); };
    // An empty value means that the rules leave this measure alone, and the widget keeps what it
    // has.
    auto widthOf = [](QWidget* w, std::optional<int> v) {
        if (v)
            setTwipsGeometry(w, twips(w->x()), twips(w->y()), *v, twips(w->height()));
    };
    auto heightOf = [](QWidget* w, std::optional<int> v) {
        if (v)
            setTwipsGeometry(w, twips(w->x()), twips(w->y()), twips(w->width()), *v);
    };

    left(u.cmdExit, r.exitLeft);
    left(u.cmdLancher, r.lancherLeft);
    left(u.cmdTOS, r.optionsLeft);
    // Width and height are set in two steps. heightOf reads the width back from the widget, so it
    // keeps the one just set here.
    widthOf(u.picCanvas, r.canvasWidth);
    heightOf(u.picCanvas, r.canvasHeight);
    widthOf(u.picCaptureContainer, r.captureWidth);
    heightOf(u.picCaptureContainer, r.captureHeight);
    left(u.lblCaptureInfo, r.captureInfoLeft);
    setTwipsGeometry(u.pnlCanpture, r.capturePanelLeft, r.capturePanelTop, twips(u.pnlCanpture->width()),
                     twips(u.pnlCanpture->height()));
    widthOf(u.FilmStrip1, r.stripWidth);
    left(u.cmdLastFrame, r.lastFrameLeft);
    left(u.cmdNextFrame, r.nextFrameLeft);
    widthOf(u.HorLine1, r.lineWidth);
    widthOf(u.HorLine2, r.lineWidth);
    left(u.SidePanel1, r.sidePanelLeft);
    heightOf(u.SidePanel1, r.sidePanelHeight);
    widthOf(u.Toolbar1, r.toolbarWidth);
    placeDocumentCover();
}
