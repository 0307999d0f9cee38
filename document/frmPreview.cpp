/*
 * Plays an animation in a window, at a speed set with a slider. The timer drives it: each tick
 * AdvancePreviewFrame moves current_ on, and DrawPreviewFrame lays that frame's layers over a copy
 * of persistent_, the background prepared at the size of the playing area. A resize runs layOut,
 * PaintPreviewBackground and then the drawing, an order that matters because each step uses what
 * the one before it computed. The slider changes the timer's interval and the speed kept in
 * movalo::State, and the sound starts again with frame 0 of each round.
 */
#include "document/frmPreview.h"

#include "canvas/FrameComposition.h"
#include "controls/ControlRegistry.h"
#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "document/FrameLayers.h"
#include "platform/activex/Units.h"
#include "platform/media/SoundPlayer.h"
#include "platform/raster/Rounding.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
using activex::twipsRect;
using activex::twipsToPixels;

const QString kSection = QStringLiteral("PrevDlg");
constexpr int kDesignWidth = 9600;
constexpr int kDesignHeight = 8040;
constexpr int kPreviewTop = 960;
// Resize: the Exit button's left from the right edge, and the playing area's margins.
constexpr int kExitFromRight = 790;
constexpr int kPreviewSideMargins = 240;
constexpr int kPreviewBottomMargin = 105;
constexpr int kTickPerSpeedStep = 10; // milliseconds per step of the slider
const QColor kPreviewBack(Qt::white);
const QColor kInk(30, 30, 30);

// The playing area: a white box with a sunken rim that shows one picture at its own size.
class PreviewArea : public QFrame {
public:
    explicit PreviewArea(QWidget* parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    void setPicture(const QImage& picture)
    {
        picture_ = picture;
        // Only asks for a repaint; the picture appears when paintEvent runs from the event loop.
        update();
    }
    // The size inside the rim. Surfaces are made to this size, so a picture drawn at its own size
    // fills the box exactly.
    QSize innerSize() const { return contentsRect().size(); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // This painter lives in a scope of its own because QFrame::paintEvent opens another on
            // the same widget, and only one may be active at a time.
            QPainter p(this);
            p.fillRect(contentsRect(), kPreviewBack);
            p.drawImage(contentsRect().topLeft(), picture_);
        }
        // The rim is drawn last, around the contents.
        QFrame::paintEvent(e);
    }

private:
    QImage picture_;
};

// Our own pictures for the buttons and the slider's ends.
QIcon drawnIcon(int which)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (which) {
    case 0: // play
        p.setBrush(QColor(0x3c, 0xa0, 0x46));
        p.drawPolygon(QPolygon({{9, 5}, {27, 16}, {9, 27}}));
        break;
    case 1: // stop
        p.setBrush(QColor(0xd8, 0x40, 0x30));
        p.drawRect(8, 8, 16, 16);
        break;
    default: // close: a door with an arrow out of it
        p.drawRect(5, 4, 14, 24);
        p.drawLine(14, 16, 29, 16);
        p.drawLine(29, 16, 24, 11);
        p.drawLine(29, 16, 24, 21);
        break;
    }
    return QIcon(pm);
}

// Slow: one chevron; fast: three.
QPixmap speedPicture(int chevrons)
{
    QPixmap pm(40, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Centres the row, counting 10 pixels for each chevron and 6 more. Three take 36 of the 40
    // pixels and start at 2, 12 and 22; a single one starts at 12.
    const int start = (40 - (chevrons * 10 + 6)) / 2;
    for (int i = 0; i < chevrons; ++i) {
        const int x = start + i * 10;
        p.drawPolyline(QPolygon({{x, 5}, {x + 7, 12}, {x, 19}}));
    }
    return pm;
}

QToolButton* toolButton(QWidget* parent, const char* name, int picture)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(drawnIcon(picture));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    return b;
}

} // namespace

frmPreview::frmPreview(QWidget* owner, PreviewDocument document)
    : QDialog(owner), document_(std::move(document)), Clicker_(movalo::media::makeSoundPlayer())
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Movalo"));
    setModal(true);
    buildControls();
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

    // Load.
    LoadLanguage();
    // The first advance adds one and so lands on frame 0, where the sound is started.
    current_ = -1;
    // The slider takes only values of its range.
    Slider1_->setValue(std::clamp(movalo::State.CurrentFrameSpeed, Slider1_->Min(), Slider1_->Max()));
    tmrPlay_->start();
}

frmPreview::~frmPreview() = default;

void frmPreview::buildControls()
{
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setGeometry(twipsRect(120, 120, 1260, 660));
    btnPlay_ = toolButton(toolbar, "btnPlay", 0);
    btnPlay_->setGeometry(0, 0, twipsToPixels(600), twipsToPixels(600));
    btnStop_ = toolButton(toolbar, "btnStop", 1);
    btnStop_->setGeometry(twipsToPixels(630), 0, twipsToPixels(600), twipsToPixels(600));

    lblSpeed_ = new QLabel(this);
    lblSpeed_->setObjectName(QStringLiteral("lblSpeed"));
    lblSpeed_->setGeometry(twipsRect(1560, 240, 1020, 360));
    lblSpeed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* picSlow = new QLabel(this);
    picSlow->setObjectName(QStringLiteral("picSlow"));
    picSlow->setPixmap(speedPicture(1));
    picSlow->setGeometry(twipsRect(2700, 240, 600, 360));
    // The cast is not checked at run time, so the name given here must stand for a tavpim::Slider.
    Slider1_ = static_cast<tavpim::Slider*>(tavpim::createControl(QStringLiteral("prjTavloPimora.Slider"), this));
    Slider1_->setObjectName(QStringLiteral("Slider1"));
    Slider1_->setGeometry(twipsRect(3360, 120, 3300, 600));
    Slider1_->initialise();
    Slider1_->setShowValue(false);
    auto* picFast = new QLabel(this);
    picFast->setObjectName(QStringLiteral("picFast"));
    picFast->setPixmap(speedPicture(3));
    picFast->setGeometry(twipsRect(6720, 240, 600, 360));
    txtSlideSpeed_ = new QLabel(this);
    txtSlideSpeed_->setObjectName(QStringLiteral("txtSlideSpeed"));
    txtSlideSpeed_->setGeometry(twipsRect(7380, 180, 600, 480));
    txtSlideSpeed_->setAlignment(Qt::AlignCenter);
    txtSlideSpeed_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont big = txtSlideSpeed_->font();
    big.setBold(true);
    big.setPointSizeF(14);
    txtSlideSpeed_->setFont(big);

    cmdExit_ = toolButton(this, "cmdExit", 2);
    cmdExit_->setGeometry(twipsRect(kDesignWidth - kExitFromRight, 120, 600, 600));

    picPreview_ = new PreviewArea(this);
    picPreview_->setObjectName(QStringLiteral("picPreview"));
    // In the design size this is 9600 - 240 = 9360 twips wide and 8040 - 960 - 105 = 6975 high.
    // layOut uses the same margins when the window is resized.
    picPreview_->setGeometry(twipsRect(120, kPreviewTop, kDesignWidth - kPreviewSideMargins,
                                       kDesignHeight - kPreviewTop - kPreviewBottomMargin));

    tmrPlay_ = new QTimer(this);
    tmrPlay_->setObjectName(QStringLiteral("tmrPlay"));
    // Holds until Slider1_Change sets an interval from the slider.
    tmrPlay_->setInterval(500);

    // No exception leaves a handler: a failing step of a tick shows what was there before.
    auto guarded = [](auto f) {
        // The inner lambda keeps its own copy of f, since it is called long after buildControls
        // has returned.
        return [f] {
            try {
                f();
            } catch (...) {
            }
        };
    };
    connect(tmrPlay_, &QTimer::timeout, this, guarded([this] { AdvancePreviewFrame(); }));
    connect(Slider1_, &tavpim::Slider::Change, this, guarded([this] { Slider1_Change(); }));
    // current_ is kept while the timer is stopped, so playing goes on with the frame after the one
    // on show.
    connect(btnPlay_, &QToolButton::clicked, this, [this] { tmrPlay_->start(); });
    connect(btnStop_, &QToolButton::clicked, this, [this] { tmrPlay_->stop(); });
    // accept ends in done, which stops the timer.
    connect(cmdExit_, &QToolButton::clicked, this, [this] { accept(); });
}

void frmPreview::LoadLanguage()
{
    btnPlay_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnPlay")));
    btnStop_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnStop")));
    cmdExit_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnExit")));
    lblSpeed_->setText(movalo::LangText(kSection, QStringLiteral("LblSpeed"), QStringLiteral("Speed")));
}

void frmPreview::Slider1_Change()
{
    const int value = Slider1_->Value();
    // Counts the steps left to the fast end, so a higher value gives a shorter interval. With a
    // range of 0 to 50, a value of 40 leaves 10 steps, or 100 milliseconds a frame.
    const int steps = Slider1_->Max() - Slider1_->Min() - value;
    movalo::State.CurrentFrameSpeed = value;
    // A timer with an interval of 0 fires on each pass of the event loop, so the fast end gets 1
    // millisecond instead.
    tmrPlay_->setInterval(steps == 0 ? 1 : steps * kTickPerSpeedStep);
    // The number shown is a tenth of the value, rounded and never below 1: 40 shows 4, and 3 shows
    // 1 rather than 0.
    txtSlideSpeed_->setText(QString::number(std::max(1, raster::nearest(value / 10.0))));
}

void frmPreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // An exception must not travel through Qt's event delivery, so a failing step is dropped here
    // as it is for the ticks.
    try {
        layOut();
        PaintPreviewBackground();
        // The resize that comes with the first showing draws frame 0 this way, without waiting for
        // a tick. Later ones move on by a frame as well.
        AdvancePreviewFrame();
    } catch (...) {
    }
}

void frmPreview::layOut()
{
    const double width = activex::pixelsToTwips(this->width());
    const double height = activex::pixelsToTwips(this->height());
    cmdExit_->move(twipsToPixels(width - kExitFromRight), cmdExit_->y());
    const double previewWidth = width - kPreviewSideMargins;
    const double previewHeight = height - activex::pixelsToTwips(picPreview_->y()) - kPreviewBottomMargin;
    // Width and height are set separately, so a window too small in one direction keeps the last
    // usable size there and still follows the other.
    if (previewWidth > 0)
        picPreview_->resize(twipsToPixels(previewWidth), picPreview_->height());
    if (previewHeight > 0)
        picPreview_->resize(picPreview_->width(), twipsToPixels(previewHeight));
    // Read only after the resizing above, as it depends on the area's new size.
    const QSize inner = static_cast<PreviewArea*>(picPreview_)->innerSize();
    // The background and each frame's layers are composed into this same area_, which keeps them
    // in line with each other.
    area_ = tavx::thumbnailFit(document_.picture.width(), document_.picture.height(), inner.width(), inner.height());
}

void frmPreview::PaintPreviewBackground()
{
    const QSize inner = static_cast<PreviewArea*>(picPreview_)->innerSize();
    // With no room inside the rim the previous background stays.
    if (inner.isEmpty())
        return;
    // The whole surface starts white, which is also all that shows when the document has no
    // background picture.
    persistent_ = raster::Surface(inner.width(), inner.height(), raster::kWhite);
    if (document_.background.isNull())
        return;
    tavx::FrameBase base;
    // Points at the dialog's own document, which outlives the call; no picture is copied here.
    base.picture = &document_.background;
    // The two empty surfaces stand where DrawPreviewFrame passes a mask and a foreground, so only
    // the background is composed.
    tavx::composeFrameSmooth(persistent_, area_, base, raster::Surface(), raster::Surface());
}

void frmPreview::AdvancePreviewFrame()
{
    ++current_;
    // With three frames the order is 0, 1, 2, 0. With none, current_ returns to 0 each time.
    if (current_ >= document_.frameCount)
        current_ = 0;
    if (current_ == 0) {
        // The sound settings are read again at the start of each round, not just once when the
        // window opens.
        if (movalo::State.HasSound) {
            Clicker_->setFile(movalo::State.SoundPath);
            Clicker_->playFromStart();
        } else {
            Clicker_->stop();
        }
    }
    DrawPreviewFrame();
}

void frmPreview::DrawPreviewFrame()
{
    // Starts from a fresh copy each time, so the layers of one frame leave no trace in the next.
    shown_ = persistent_;
    // A frame without its pair of files shows the background alone.
    const document::FrameLayers layers = document::readFrameLayers(document_.folder, current_);
    // shown_ is null as long as no background has been prepared, and then there is nothing to draw
    // on.
    if (!layers.isNull() && !shown_.isNull()) {
        tavx::FrameBase keep;
        // The background is already in shown_, so the base is not to be filled again under the
        // layers.
        keep.fill = false;
        tavx::composeFrameSmooth(shown_, area_, keep, layers.mask, layers.foreground);
    }
    static_cast<PreviewArea*>(picPreview_)->setPicture(shown_.image());
}

// OK, cancel and the window's close button all end here, so the timer needs stopping in this one
// place only.
void frmPreview::done(int r)
{
    // Closing stops the playing; the sound ends with the window.
    tmrPlay_->stop();
    QDialog::done(r);
}
