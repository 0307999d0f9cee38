// Layout: the design rectangles, the resize rules (with the settings as their second step), the cover over the
// film-strip row and the whiteboard pull cord.
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleGeometry.h"
#include "simple/frmSimpleModeIIUi.h"

#include "controls/Line3D.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/IWBstuff.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include "platform/activex/DesignTable.h"

namespace movalo::simple {

namespace {
using activex::DesignRect;

// The controls' design places in twips, relative to their containers.
constexpr DesignRect kDesign[] = {
    {"Toolbar1", 0, 0, 13110, 855},
    {"cmdExit", 12360, 60, 735, 735},
    {"cmdPlay", 6480, 40, 840, 765},
    {"cmdStop", 6480, 45, 840, 765},
    {"picSlow", 240, 105, 720, 720},
    {"Slider1", 1020, 45, 3840, 765},
    {"picFast", 4920, 105, 720, 720},
    {"txtSlideSpeed", 5700, 105, 720, 720},
    {"picContainer", 120, 960, 12975, 9735},
    {"cmdfirstFrame", 120, 120, 495, 1650},
    {"cmdPreviousFrame", 615, 120, 495, 1650},
    {"FilmStrip1", 1120, 120, 10455, 1695},
    {"cmdNextFrame", 11760, 120, 495, 1650},
    {"cmdLastFrame", 12255, 120, 495, 1650},
    {"LneHor1", 10, 1820, 12855, 135},
    {"picPenBox", 30, 2145, 1215, 6240},
    {"picRubber", 30, 2145, 1050, 480},
    {"picCanvas", 1320, 2040, 11625, 7455},
    {"picCam", 1320, 2040, 11625, 7455},
    {"pnlCover", 120, 960, 11895, 8295},
    {"picPlay", 1200, 1320, 9735, 5775},
    {"String", 12420, 960, 210, 8535},
    {"StringHandle", 12240, 9480, 600, 1365},
};

} // namespace

// Finds a row of the table above by name, so a control's name in the build code has to match its
// row exactly.
QRect designRect(const char* name) { return activex::findDesignRect(kDesign, name); }

// The table's places are relative to the container, so the widget must already have its parent
// when it is placed.
void place(QWidget* w, const char* name) { activex::placeFromTable(kDesign, w, name); }

} // namespace movalo::simple

using movalo::simple::place;

namespace {
// Drops any fraction, so the layout works in whole twips. At 15 twips to the pixel the design
// width of 874 pixels gives 13110.
int twips(int pixels) { return static_cast<int>(activex::pixelsToTwips(pixels)); }
} // namespace

// Has to be the first of the build steps, because the frame controls are created inside
// picContainer. The strip cover has no row in the design table; layStripCover works its place out
// from the controls it hides.
void frmSimpleModeII::buildLayout()
{
    ui_->picContainer = new QWidget(this);
    place(ui_->picContainer, "picContainer");

    ui_->LneHor1 = new tavpim::Line3D(ui_->picContainer);
    place(ui_->LneHor1, "LneHor1");

    // The cover over the film-strip row, with its pale picture of a film strip.
    ui_->picHidy = new QLabel(ui_->picContainer);
    ui_->picHidy->setObjectName(QStringLiteral("picHidy"));
    ui_->picHidy->setAutoFillBackground(true);
    ui_->picHidy->setStyleSheet(QStringLiteral("background: white;"));
    ui_->picHidy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_->picHidy->setPixmap(movalo::ArtworkPicture(QStringLiteral("Editor/ghost.png")));
    ui_->picHidy->hide();

    ui_->pnlCover = new QWidget(this);
    place(ui_->pnlCover, "pnlCover");
    ui_->pnlCover->hide();

    ui_->String = new QLabel(this);
    place(ui_->String, "String");
    ui_->String->setStyleSheet(QStringLiteral("background: #8a5a2b;"));
    ui_->StringHandle = new QLabel(this);
    place(ui_->StringHandle, "StringHandle");
    ui_->StringHandle->setStyleSheet(
        QStringLiteral("background: #d9822b; border: 2px solid #5a3a1b; border-radius: 8px;"));
    // Cord and handle form one grip: both get the same cursor here and the same mouse handling in
    // eventFilter, and both start hidden.
    for (QLabel* grip : {ui_->String, ui_->StringHandle}) {
        grip->setCursor(Qt::SizeVerCursor);
        grip->hide();
    }
}

// The labels have no mouse handling of their own for dragging, so the window watches their events
// and moves itself.
void frmSimpleModeII::connectLayout()
{
    ui_->String->installEventFilter(this);
    ui_->StringHandle->installEventFilter(this);
}

// Runs from resizeEvent with inResize_ set, so a resize caused by the settings returns at once
// there instead of starting a second pass. All sizes are measured after ApplyOptions for the same
// reason: measured earlier, they could belong to the old window size.
void frmSimpleModeII::ReSizeMe()
{
    using movalo::simple::setTwipsGeometry;
    // Step 1, then the settings as step 2: they may resize the window, whose nested pass is this one.
    ui_->cmdExit->move(activex::twipsToPixels(twips(width()) - 790), ui_->cmdExit->y());
    ApplyOptions();

    // Collects the measurements in twips, the unit the layout rules answer in. The rules see only
    // these numbers, so a control whose size should influence the layout has to be added here.
    movalo::simple::LayoutInput in;
    in.W = twips(width());
    in.H = twips(height());
    in.playWidth = twips(ui_->cmdPlay->width());
    in.lastFrameWidth = twips(ui_->cmdLastFrame->width());
    in.firstFrameLeft = twips(ui_->cmdfirstFrame->x());
    in.firstFrameTop = twips(ui_->cmdfirstFrame->y());
    in.firstFrameHeight = twips(ui_->cmdfirstFrame->height());
    in.container = QSize(twips(ui_->picContainer->width()), twips(ui_->picContainer->height()));
    in.canvas = QSize(twips(ui_->picCanvas->width()), twips(ui_->picCanvas->height()));
    in.cover = QSize(twips(ui_->pnlCover->width()), twips(ui_->pnlCover->height()));
    const movalo::simple::LayoutResult r = movalo::simple::layoutRules(in);

    // A missing width or height keeps the present one in pixels, as for the line and the strip,
    // whose heights stay fixed. An unchanged size is skipped, so the widget gets no needless
    // resize.
    auto resize = [](QWidget* w, std::optional<int> width, std::optional<int> height) {
        const int pw = width ? activex::twipsToPixels(*width) : w->width();
        const int ph = height ? activex::twipsToPixels(*height) : w->height();
        if (w->size() != QSize(pw, ph))
            w->resize(pw, ph);
    };
    // Only the left edge is converted; the top stays in pixels and so cannot drift by rounding
    // over many passes.
    auto moveX = [](QWidget* w, double left) { w->move(activex::twipsToPixels(left), w->y()); };

    // Takes the window's pixel width directly, without the way through twips and back.
    ui_->Toolbar1->resize(width(), ui_->Toolbar1->height());
    moveX(ui_->cmdExit, r.exitLeft);
    resize(ui_->picContainer, r.containerWidth, r.containerHeight);
    moveX(ui_->cmdPlay, r.playLeft);
    // Stop gets the left edge of Play, so the two buttons share one place.
    moveX(ui_->cmdStop, r.playLeft);
    resize(ui_->LneHor1, r.lineWidth, std::nullopt);
    resize(ui_->FilmStrip1, r.stripWidth, std::nullopt);
    moveX(ui_->cmdLastFrame, r.lastFrameLeft);
    moveX(ui_->cmdNextFrame, r.nextFrameLeft);
    resize(ui_->picCanvas, r.canvasWidth, r.canvasHeight);
    // The webcam panel's container keeps the canvas's size, since it stands in for the canvas when
    // shown.
    resize(ui_->picCam, r.canvasWidth, r.canvasHeight);
    resize(ui_->pnlCover, r.coverWidth, r.coverHeight);
    setTwipsGeometry(ui_->picPlay, r.playPictureLeft, r.playPictureTop, r.playPictureWidth, r.playPictureHeight);
    moveX(ui_->String, r.stringLeft);
    moveX(ui_->StringHandle, r.handleLeft);
    // Has to follow the moves above, because the cover is measured from the buttons and the strip
    // as they now stand.
    layStripCover();
    ui_->picHidy->show();
    ui_->picHidy->raise();
    // The strip cover is stacked among the children of picContainer, the cord among those of the
    // window. Raising the cord and then its handle puts them above the whole container, with the
    // handle on top.
    ui_->String->raise();
    ui_->StringHandle->raise();
}

void frmSimpleModeII::layStripCover()
{
    // Over the whole row, from the first frame button to the end of the last, and as tall as the tallest of the
    // row (the strip is a little taller than its buttons).
    const QWidget* first = ui_->cmdfirstFrame;
    const QWidget* last = ui_->cmdLastFrame;
    // In a window so narrow that the last button ends left of the first there is no row to cover,
    // and the cover keeps its former place.
    if (last->x() + last->width() < first->x())
        return;
    // Joining rectangles gives the smallest one around them all. By the design places the buttons
    // span 120 to 12750 twips across, and the strip, at 1695 against 1650, sets the height.
    QRect row = first->geometry() | last->geometry();
    for (const QWidget* w : {static_cast<const QWidget*>(ui_->cmdPreviousFrame),
                             static_cast<const QWidget*>(ui_->FilmStrip1),
                             static_cast<const QWidget*>(ui_->cmdNextFrame)})
        row |= w->geometry();
    ui_->picHidy->setGeometry(row);
}

// Taking the cover off only hides it. Putting it on measures the row again first, as the controls
// may have moved while it was hidden.
void frmSimpleModeII::setStripCovered(bool covered)
{
    if (covered) {
        layStripCover();
        ui_->picHidy->raise();
    }
    ui_->picHidy->setVisible(covered);
}

// Asks for the cover's own hidden state rather than its visibility, so the answer also holds while
// the window is not on screen.
bool frmSimpleModeII::stripCovered() const { return !ui_->picHidy->isHidden(); }

// Takes presses, and moves with a button held, from the cord and its handle; returning true keeps
// them from the labels. Everything else goes on to QWidget. Qt keeps sending moves to the pressed
// label until the button is released, so a drag goes on when the pointer leaves the narrow cord.
bool frmSimpleModeII::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui_->String || watched == ui_->StringHandle) {
        if (e->type() == QEvent::MouseButtonPress) {
            String_MouseDown(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
        if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton) {
            String_MouseMove(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// A pointer at 500 in a window whose top is at 100 gives 400 pixels, kept as 6000 twips at 15 to
// the pixel. String_MouseMove subtracts this distance, so a press has to come before the moves.
void frmSimpleModeII::String_MouseDown(QPoint global)
{
    // Where in the window the cord was taken, so that the window follows the pointer from there.
    movalo::State.StringDragY = twips(global.y() - y());
}

void frmSimpleModeII::String_MouseMove(QPoint global)
{
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    // Measured from the top of the window's screen, which is added back in the move below, so a
    // screen that does not begin at 0 works too. With 6000 twips kept and the pointer at 530 on a
    // screen starting at 0, the proposal is 7950 - 6000 = 1950 twips, or 130 pixels.
    const double proposed = twips(global.y() - screen.top()) - movalo::State.StringDragY;
    const int top = movalo::pullStringTop(proposed, twips(screen.height()));
    // pullStringTop has the last word on the position, given the proposal and the screen height.
    // Only the top changes; the window keeps its left edge.
    move(x(), screen.top() + activex::twipsToPixels(top));
}
