// Pens: twelve thick and five thin felt tips and the rubber, their capped pictures, the pen column and freehand
// drawing on the canvas (each finished stroke is stored as the selected frame).
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleGeometry.h"
#include "simple/frmSimpleModeIIUi.h"

#include "core/Artwork.h"
#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/StrayClicks.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using movalo::simple::guarded;
using movalo::simple::PenKind;
using movalo::simple::place;

namespace {
// In twips, like the heights and the box position that ArrangePenBox hands over with it.
constexpr int kTip1Top = 480;

// The size digit is part of the file name: "capped-thin" with 1 gives Simple/capped-thin1.png.
// Callers pass 1 when IsScreen800x600() holds and 0 otherwise, so each pen picture has to exist
// under both digits.
QPixmap penPicture(const char* name, int size)
{
    return movalo::ArtworkPicture(QStringLiteral("Simple/%1%2.png").arg(QLatin1String(name)).arg(size));
}

// The hot spot is counted in pixels from the picture's top left corner, so it must be changed
// together with the picture, or strokes start beside the drawn tip.
QCursor canvasCursor(const char* name, int hotX, int hotY)
{
    return QCursor(movalo::ArtworkPicture(QStringLiteral("Simple/%1.png").arg(QLatin1String(name))), hotX, hotY);
}

// A felt tip's box: its background is the pen's colour, showing through the picture's transparent parts; it
// takes the size of its picture.
void setBoxPicture(QLabel* box, const QPixmap& picture)
{
    box->setPixmap(picture);
    // A null picture has size 0 x 0. Resizing to it would leave a box that cannot be clicked and
    // would give ArrangePenBox a height of 0, so the box keeps its old size instead.
    if (!picture.isNull())
        box->resize(picture.size());
}

// Reports a click on a pen's box.
class PenClick : public QObject {
public:
    // The parent owns the filter. connectPens passes the watched box itself, so the filter lives
    // exactly as long as the box.
    PenClick(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    // A press of any mouse button counts and is swallowed, so the label never handles it. Other
    // events pass through, among them the second press of a double click, which Qt sends as
    // MouseButtonDblClick.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            onClick_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> onClick_;
};
} // namespace

// Needs picContainer to exist already. The felt tips get their colour, parent and x here, but no
// picture: SetUpPens adds the pictures and, from their heights, the vertical positions.
void frmSimpleModeII::buildPens()
{
    ui_->picCanvas = new widgets::PictureCanvas(ui_->picContainer);
    place(ui_->picCanvas, "picCanvas");
    ui_->picCanvas->setBackColour(Qt::white);
    ui_->picCanvas->setBorderColour(QColor(200, 200, 200));
    ui_->picCanvas->setDrawWidth(movalo::simple::kThickWidth);
    ui_->picCanvas->setCursor(canvasCursor("cursor-felttip", 14, 18));
    // A double click that closed a dialog over the canvas draws nothing with its second half.
    new activex::StrayClicks(ui_->picCanvas);

    ui_->picCam = new QWidget(ui_->picContainer);
    place(ui_->picCam, "picCam");
    ui_->picCam->hide();

    ui_->picPenBox = new QWidget(ui_->picContainer);
    place(ui_->picPenBox, "picPenBox");
    for (int i = 1; i <= 17; ++i) {
        // The pen table must hold an entry for each number from 1 to 17, because the colour is
        // read from the result straight away.
        const movalo::simple::Pen* pen = movalo::simple::findPen(i);
        // Tips 1 to 12 are children of the pen box, 13 to 17 of the container, so their positions
        // count from different origins. ArrangePenBox passes the box's own y along for that
        // reason.
        auto* box = new QLabel(i <= 12 ? ui_->picPenBox : ui_->picContainer);
        box->setObjectName(QStringLiteral("picFeltTip%1").arg(i));
        box->setAutoFillBackground(true);
        QPalette pal = box->palette();
        // SelectPen reads this palette entry back as the drawing colour, so the box on screen and
        // the stroke on the canvas agree without a second lookup.
        pal.setColor(QPalette::Window, QColor::fromRgb(pen->colour));
        box->setPalette(pal);
        // Only x is final here. The 0 for y is a placeholder until ArrangePenBox moves the tip,
        // keeping its x.
        box->move(i <= 12 ? 0 : activex::twipsToPixels(30), 0);
        box->setCursor(Qt::PointingHandCursor);
        ui_->picFeltTip[static_cast<std::size_t>(i)] = box;
    }
    ui_->picRubber = new QLabel(ui_->picContainer);
    place(ui_->picRubber, "picRubber");
    setBoxPicture(ui_->picRubber, movalo::ArtworkPicture(QStringLiteral("Simple/rubber.png")));
    ui_->picRubber->setCursor(Qt::PointingHandCursor);
    // The rubber lies over the top of the pen box, where felt tip 1 leaves room.
    ui_->picRubber->raise();
}

// Runs after buildPens, since it uses the boxes made there. Each handler captures its pen number
// by value, so the loop variable may go on changing.
void frmSimpleModeII::connectPens()
{
    for (int i = 1; i <= 17; ++i) {
        QLabel* box = ui_->picFeltTip[static_cast<std::size_t>(i)];
        box->installEventFilter(new PenClick(box, guarded([this, i] { SelectPen(i); })));
    }
    ui_->picRubber->installEventFilter(
        new PenClick(ui_->picRubber, guarded([this] { SelectPen(movalo::simple::kRubber); })));
    widgets::PictureCanvas* c = ui_->picCanvas;
    connect(c, &widgets::PictureCanvas::MouseDown, this,
            guarded([this](Qt::MouseButton b, QPoint p) { picCanvas_MouseDown(b, p); }));
    connect(c, &widgets::PictureCanvas::MouseMove, this,
            guarded([this](Qt::MouseButtons b, QPoint p) { picCanvas_MouseMove(b, p); }));
    connect(c, &widgets::PictureCanvas::MouseUp, this, guarded([this] { picCanvas_MouseUp(); }));
}

bool frmSimpleModeII::IsScreen800x600() const { return movalo::simple::pictureSize(screenSize()) == 1; }

// The order matters. With currentPen_ at -1, SelectPen has no pen to put down and does not return
// early. The caps come before the arranging because a box gets its height from its picture, and
// pen 1 is picked last, so the layout is measured with every tip capped.
void frmSimpleModeII::SetUpPens()
{
    currentPen_ = -1;
    CapFeltTips();
    CapThinFeltTips();
    ArrangePenBox();
    SelectPen(1);
}

void frmSimpleModeII::CapFeltTips()
{
    const int k = IsScreen800x600() ? 1 : 0;
    for (int i = 1; i <= 12; ++i)
        setBoxPicture(ui_->picFeltTip[static_cast<std::size_t>(i)], penPicture("capped", k));
}

void frmSimpleModeII::CapThinFeltTips()
{
    const int k = IsScreen800x600() ? 1 : 0;
    for (int i = 13; i <= 17; ++i)
        setBoxPicture(ui_->picFeltTip[static_cast<std::size_t>(i)], penPicture("capped-thin", k));
}

// Takes the heights from the boxes in pixels, lets arrangePenBox work in twips and converts the
// answer back. The arrays are indexed by pen number, so element 0 stays 0 and is not read here.
// Call it again whenever the capped pictures change size.
void frmSimpleModeII::ArrangePenBox()
{
    auto twips = [](int px) { return static_cast<int>(activex::pixelsToTwips(px)); };
    std::array<int, 18> heights{};
    for (int i = 1; i <= 17; ++i)
        heights[static_cast<std::size_t>(i)] = twips(ui_->picFeltTip[static_cast<std::size_t>(i)]->height());
    QWidget* box = ui_->picPenBox;
    const movalo::simple::PenBox b = movalo::simple::arrangePenBox(kTip1Top, twips(box->y()), heights);
    for (int i = 1; i <= 17; ++i) {
        QLabel* tip = ui_->picFeltTip[static_cast<std::size_t>(i)];
        tip->move(tip->x(), activex::twipsToPixels(b.tops[static_cast<std::size_t>(i)]));
    }
    box->resize(box->width(), activex::twipsToPixels(b.boxHeight));
}

// Puts the current pen down, then sets the canvas up for the new one. Going from 3 to 14, box 3
// gets "capped" back, box 14 gets "notcapped-thin", and the canvas takes box 14's colour, the thin
// width and the thin cursor. Picking the pen already held changes nothing.
void frmSimpleModeII::SelectPen(int index)
{
    if (index == currentPen_)
        return;
    const int k = IsScreen800x600() ? 1 : 0;
    auto unknown = [] {
        activex::messageBox(movalo::Message(QStringLiteral("UnknownError"), QStringLiteral("Unknown Error!")),
                            activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
    };
    auto box = [this](int i) { return ui_->picFeltTip[static_cast<std::size_t>(i)]; };
    // The pen put down gets its cap back.
    if (currentPen_ != -1) {
        switch (movalo::simple::penKind(currentPen_)) {
        case PenKind::Thick:
            setBoxPicture(box(currentPen_), penPicture("capped", k));
            break;
        case PenKind::Thin:
            setBoxPicture(box(currentPen_), penPicture("capped-thin", k));
            break;
        default:
            unknown();
            break;
        }
    }
    widgets::PictureCanvas& c = *ui_->picCanvas;
    switch (movalo::simple::penKind(index)) {
    case PenKind::Thick:
        setBoxPicture(box(index), penPicture("notcapped", k));
        c.setForeColour(box(index)->palette().color(QPalette::Window));
        c.setDrawWidth(movalo::simple::kThickWidth);
        c.setCursor(canvasCursor("cursor-felttip", 14, 18));
        break;
    case PenKind::Thin:
        setBoxPicture(box(index), penPicture("notcapped-thin", k));
        c.setForeColour(box(index)->palette().color(QPalette::Window));
        c.setDrawWidth(movalo::simple::kThinWidth);
        c.setCursor(canvasCursor("cursor-felttip-thin", 15, 16));
        break;
    // Rubbing out is drawing in white, which works because buildPens gives the canvas a white
    // background. Change the two together.
    case PenKind::Rubber:
        c.setForeColour(Qt::white);
        c.setDrawWidth(movalo::simple::kThickWidth);
        c.setCursor(canvasCursor("cursor-eraser", 12, 29));
        break;
    case PenKind::Unknown:
        unknown();
        break;
    }
    // Stored last, because until here currentPen_ still names the pen being put down.
    currentPen_ = index;
}

// The dot makes a click without any movement leave a mark. Any mouse button draws it.
void frmSimpleModeII::picCanvas_MouseDown(Qt::MouseButton, QPoint p)
{
    ui_->picCanvas->dot(p);
}

void frmSimpleModeII::picCanvas_MouseMove(Qt::MouseButtons buttons, QPoint p)
{
    // The test is for equality, not for a bit: exactly one of the two buttons must be held. Moving
    // with none held, or with both at once, draws nothing.
    if (buttons == Qt::LeftButton || buttons == Qt::RightButton)
        ui_->picCanvas->lineTo(p);
}

void frmSimpleModeII::picCanvas_MouseUp()
{
    // The whole canvas picture replaces the selected frame's picture, not just the new stroke, so
    // the canvas must be showing that frame when drawing begins.
    ui_->FilmStrip1->setPicture(ui_->FilmStrip1->SelectedImage(), ui_->picCanvas->image());
    dirtyDoc_ = true;
    setStripCovered(false);
}
