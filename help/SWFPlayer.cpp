/*
 * A player control that shows the pictures of a movie engine above a row of stop, play and volume
 * buttons and a time line with a knob. Play starts the engine and a monitor timer, whose ticks
 * move the knob to the current frame and park the movie at its end. Dragging the knob goes through
 * the event filter, which halts both, follows the mouse and on release turns the knob's position
 * into a frame. The flags dragging_ and parked_ keep these paths apart, and pixelsPerFrame_ must
 * be worked out again whenever the movie or the width changes.
 */
#include "help/SWFPlayer.h"

#include "help/HelpCatalogue.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/PictureFit.h"
#include "platform/raster/Rounding.h"
#include "platform/win/Folders.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace help {

// Paints the engine's picture fitted to the area with its proportions kept and centred on the back colour; black
// without a movie. A picture shown at its own size, or enlarged by whole steps, keeps its pixels sharp.
class MovieArea : public QWidget {
public:
    // The engine is borrowed; SWFPlayer owns it and passes it in.
    MovieArea(QWidget* parent, movalo::media::MovieEngine* engine) : QWidget(parent), engine_(engine)
    {
        setObjectName(QStringLiteral("FlashPlayer"));
        setContextMenuPolicy(Qt::NoContextMenu);
        // Qt does not clear the background of an opaque widget, so paintEvent() has to cover the
        // whole rectangle on each path.
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(engine, &movalo::media::MovieEngine::pictureChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QImage picture = engine_->picture();
        if (picture.isNull() || width() <= 0 || height() <= 0) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        p.fillRect(rect(), palette().color(QPalette::Window));
        // The movie fills its area, however large.
        raster::drawPictureInBox(p, rect(), picture, raster::kNoEnlargementLimit);
    }

private:
    movalo::media::MovieEngine* engine_;
};

namespace {

constexpr QSize kDesignSize{426, 343};
constexpr QSize kStopSize{24, 24};
constexpr QSize kVolumeSize{28, 22};
constexpr QSize kKnobSize{14, 24};
constexpr int kHolderLeft = 64;
constexpr int kHolderHeight = 25;
constexpr int kTimeLineTop = 9;
constexpr int kTimeLineHeight = 7;
constexpr int kMargin = 8;

// Draws the icon for kind 0 as a square (stop), for 1 as a triangle (play) and for any other value
// as a loudspeaker with two sound waves.
QIcon transportIcon(int kind)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    if (kind == 0) {
        p.drawRect(3, 3, 10, 10);
    } else if (kind == 1) {
        p.drawPolygon(QPolygonF{QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)});
    } else {
        p.drawPolygon(QPolygonF{QPointF(1, 6), QPointF(5, 6), QPointF(9, 2), QPointF(9, 14), QPointF(5, 10),
                                QPointF(1, 10)});
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree. Both arcs run from -60 to +60 degrees,
        // so they open out to the right of the loudspeaker.
        p.drawArc(QRectF(6, 4, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(6, 1, 9, 14), -60 * 16, 120 * 16);
    }
    return QIcon(pm);
}

// Window and Button are both set so that one function serves plain widgets and tool buttons. A
// child widget does not fill its background by itself, hence the last line.
void fill(QWidget* w, quint32 ole)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, activex::oleToQColor(ole));
    pal.setColor(QPalette::Button, activex::oleToQColor(ole));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// A caller may hand in its own engine; a null pointer selects the one from makeMovieEngine().
SWFPlayer::SWFPlayer(QWidget* parent, std::unique_ptr<movalo::media::MovieEngine> engine)
    : activex::Control(parent), engine_(engine ? std::move(engine) : movalo::media::makeMovieEngine())
{
    setObjectName(QStringLiteral("SWFPlayer"));
    FlashPlayer_ = new MovieArea(this, engine_.get());
    auto button = [this](const char* name, int kind, QSize size) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(transportIcon(kind));
        b->setAutoRaise(true);
        b->resize(size);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdStop_ = button("cmdStop", 0, kStopSize);
    cmdPlay_ = button("cmdPlay", 1, kStopSize);
    cmdVolume_ = button("cmdVolume", 2, kVolumeSize);
    picSliderHolder_ = new QWidget(this);
    picSliderHolder_->setObjectName(QStringLiteral("picSliderHolder"));
    auto* timeline = new QFrame(picSliderHolder_);
    timeline->setFrameStyle(QFrame::Box | QFrame::Plain);
    picTimeLine_ = timeline;
    picTimeLine_->setObjectName(QStringLiteral("picTimeLine"));
    auto* knob = new QFrame(picSliderHolder_);
    knob->setFrameStyle(QFrame::Box | QFrame::Plain);
    knob->setLineWidth(1);
    picHandle_ = knob;
    picHandle_->setObjectName(QStringLiteral("picHandle"));
    picHandle_->setCursor(Qt::OpenHandCursor);
    // The knob is a plain frame, so its mouse events are handled in eventFilter() of the player.
    picHandle_->installEventFilter(this);
    {
        QPalette pal = picHandle_->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        picHandle_->setPalette(pal);
    }
    tmrMonitor_.setObjectName(QStringLiteral("tmrMonitor"));
    tmrMonitor_.setInterval(kMonitorInterval);
    connect(&tmrMonitor_, &QTimer::timeout, this, &SWFPlayer::tmrMonitor_Timer);
    connect(cmdPlay_, &QToolButton::clicked, this, &SWFPlayer::cmdPlay_Click);
    connect(cmdStop_, &QToolButton::clicked, this, &SWFPlayer::cmdStop_Click);
    connect(cmdVolume_, &QToolButton::clicked, this, &SWFPlayer::cmdVolume_Click);
    // Started detached, the mixer keeps running after the player has gone. Both volume paths go
    // through this one function object.
    starter_ = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };

    // The design state.
    FlashPlayer_->setGeometry(8, 8, 409, 289);
    cmdStop_->move(8, 308);
    cmdPlay_->move(37, 308);
    picSliderHolder_->setGeometry(kHolderLeft, 308, 313, kHolderHeight);
    picTimeLine_->setGeometry(0, kTimeLineTop, 309, kTimeLineHeight);
    picHandle_->setGeometry(QRect(QPoint(0, 0), kKnobSize));
    cmdVolume_->move(384, 308);
    setBackColor(kDefaultBackColor);
    fill(picTimeLine_, timeLineColor_);
    fill(picHandle_, knobColor_);
    resize(kDesignSize);
    SetupFlashPlayer();
    GetMyWindows();
}

SWFPlayer::~SWFPlayer() { tmrMonitor_.stop(); }

void SWFPlayer::SetupFlashPlayer()
{
    // The movie area never offers its own menu and never starts by itself.
    FlashPlayer_->setContextMenuPolicy(Qt::NoContextMenu);
}

void SWFPlayer::GetMyWindows()
{
    // The first program found in this order is kept. If none is installed, mixer_ ends up empty,
    // which the callers test for.
    for (const char* name : {"pavucontrol", "pavucontrol-qt", "gnome-control-center", "mate-volume-control"}) {
        mixer_ = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!mixer_.isEmpty())
            return;
    }
}

// The name, when given, becomes the single argument of the mixer. The result is false without a
// mixer, otherwise what the starter reports.
bool SWFPlayer::RunControlPanelExtension(const QString& name)
{
    if (mixer_.isEmpty())
        return false;
    return starter_(mixer_, name.isEmpty() ? QStringList{} : QStringList{name});
}

void SWFPlayer::cmdVolume_Click()
{
    // Without a mixer, or when it does not start, nothing happens.
    if (!mixer_.isEmpty())
        starter_(mixer_, {});
}

// Loads first, because the frame count needed by updatePixelsPerFrame() belongs to the new movie,
// and starts playing last, when AutoPlay is on. fileName_ keeps the path as it was given, not the
// resolved one.
void SWFPlayer::setFileName(const QString& path)
{
    fileName_ = path;
    // The catalogue names the movies by their old names; the resolver finds the file we ship.
    const QString movie = path.isEmpty() ? QString() : resolveMovie(win::programFolder(), path);
    // When the resolver finds nothing, the engine gets the path as given.
    engine_->load(movie.isEmpty() ? path : movie);
    parked_ = false;
    updatePixelsPerFrame();
    engine_->setFrameNum(1);
    engine_->stopPlayRequest();
    notifyPropertyChanged(QStringLiteral("FileName"));
    if (autoPlay_)
        cmdPlay_Click();
}

void SWFPlayer::Play() { cmdPlay_Click(); }

void SWFPlayer::StopPlay() { cmdStop_Click(); }

void SWFPlayer::cmdPlay_Click()
{
    // A movie that has ended plays again from its start: from the park only its last frame would be left.
    if (parked_)
        engine_->setFrameNum(0);
    parked_ = false;
    engine_->play();
    // The monitor has to run during play: it moves the knob and notices the end of the movie.
    tmrMonitor_.start();
}

// parked_ is left alone, so Play after Stop at the end of a movie still begins at the start.
void SWFPlayer::cmdStop_Click()
{
    engine_->stop();
    tmrMonitor_.stop();
}

// Spreads the knob's travel over the frames. A holder 310 wide and a knob 14 wide leave 296
// pixels, which makes 2.96 per frame for 100 frames. Without frames the result is 0, and the drop
// code tests for that before dividing.
void SWFPlayer::updatePixelsPerFrame()
{
    const int total = engine_->totalFrames();
    const double span = picSliderHolder_->width() - picHandle_->width();
    pixelsPerFrame_ = total > 0 ? std::floor(span) / total : 0;
}

void SWFPlayer::tmrMonitor_Timer()
{
    const int total = engine_->totalFrames();
    if (total <= 0)
        return;
    const int current = engine_->currentFrame();
    // Play() can restart the monitor during a drag; this test keeps a tick from pulling the knob
    // away from the mouse.
    if (!dragging_) {
        // With 100 frames and 296 pixels of travel, frame 50 puts the knob at 148.
        const double left = double(current) / total * (picTimeLine_->width() - picHandle_->width());
        picHandle_->move(raster::nearest(left), picHandle_->y());
    }
    // Of 100 frames the last is 99, and reaching it parks the movie on 98. A movie with a single
    // frame parks on 0.
    if (current == total - 1) {
        // Park on the frame before the last; the monitor stays on, so the knob stays at the end until Play.
        engine_->setFrameNum(std::max(0, total - 2));
        engine_->stop();
        parked_ = true;
    }
}

// Handles a drag of the knob from press through move to release; events of other objects go to the
// base class. Returning true keeps a handled event from the knob itself.
bool SWFPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picHandle_)
        return activex::Control::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        dragging_ = true;
        // The release will choose a frame, so the next Play must not rewind to the start.
        parked_ = false;
        // Where inside the knob it was grabbed; without this the knob's left edge would jump to
        // the mouse.
        grabOffset_ = raster::nearest(me->position().x());
        // Has to be read before the engine is stopped below.
        wasPlaying_ = engine_->isPlaying();
        picHandle_->setCursor(Qt::ClosedHandCursor);
        engine_->stop();
        tmrMonitor_.stop();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        auto* me = static_cast<QMouseEvent*>(event);
        // The event position is relative to the knob, which moves during the drag, so it is mapped
        // to the holder, which stays put. Grabbed 5 pixels in, with the mouse at 105, the knob
        // goes to 100.
        const double x = picHandle_->mapTo(picSliderHolder_, me->position()).x();
        // A holder narrower than the knob would give a negative limit, which std::clamp does not
        // allow.
        const int maxLeft = std::max(0, picSliderHolder_->width() - picHandle_->width());
        picHandle_->move(std::clamp(raster::nearest(x - grabOffset_), 0, maxLeft), picHandle_->y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!dragging_)
            return false;
        dragging_ = false;
        picHandle_->setCursor(Qt::OpenHandCursor);
        if (wasPlaying_) {
            tmrMonitor_.start();
            engine_->play();
        }
        const int total = engine_->totalFrames();
        updatePixelsPerFrame();
        int frame = 0;
        // At 2.96 pixels per frame a knob at 150 gives 50.67 and so frame 50. At the far right the
        // division can reach 100, one past the last frame of 100, so it is clamped to 99.
        if (total > 0 && pixelsPerFrame_ > 0)
            frame = std::clamp(int(std::floor(picHandle_->x() / pixelsPerFrame_)), 0, total - 1);
        engine_->gotoFrame(frame);
        engine_->play();
        return true;
    }
    default:
        return false;
    }
}

void SWFPlayer::resizeEvent(QResizeEvent* e)
{
    activex::Control::resizeEvent(e);
    layoutParts();
}

// Lays out the bottom row first, then the movie in the space above. At the design size of 426 by
// 343 the row sits at 343 - 24 - 8 = 311, the volume button at 390, the holder is 390 - 64 - 16 =
// 310 wide and the movie area 410 by 295. A step whose result would be negative is skipped, so in
// a very small control that part keeps its last place or size.
void SWFPlayer::layoutParts()
{
    const int w = width();
    const int h = height();
    const int playTop = h - cmdPlay_->height() - kMargin;
    if (playTop >= 0) {
        cmdPlay_->move(cmdPlay_->x(), playTop);
        cmdStop_->move(cmdStop_->x(), playTop);
        cmdVolume_->move(cmdVolume_->x(), playTop);
        picSliderHolder_->move(picSliderHolder_->x(), playTop);
    }
    const int volumeLeft = w - cmdVolume_->width() - kMargin;
    if (volumeLeft >= 0)
        cmdVolume_->move(volumeLeft, cmdVolume_->y());
    // Measured from the volume button, so that one must have been moved already.
    const int holderWidth = cmdVolume_->x() - picSliderHolder_->x() - 16;
    if (holderWidth >= 0)
        picSliderHolder_->resize(holderWidth, picSliderHolder_->height());
    // The monitor places the knob by the width of the time line and a drag by that of the holder;
    // equal widths make the two agree.
    picTimeLine_->resize(picSliderHolder_->width(), picTimeLine_->height());
    // From the holder as it is now, so a drop after a resize lands on the frame under the knob.
    updatePixelsPerFrame();
    const int movieWidth = w - 2 * kMargin;
    // Uses the new top of the stop button, so the row has to be placed before this.
    const int movieHeight = cmdStop_->y() - 16;
    if (movieWidth >= 0 && movieHeight >= 0)
        FlashPlayer_->setGeometry(kMargin, kMargin, movieWidth, movieHeight);
}

void SWFPlayer::setBackColor(quint32 colour)
{
    backColor_ = colour;
    // The movie area is not listed because it inherits the palette of the player and paints its
    // margins with it. The time line and the knob keep colours of their own.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(cmdStop_), static_cast<QWidget*>(cmdPlay_),
                       static_cast<QWidget*>(cmdVolume_), picSliderHolder_})
        fill(w, colour);
    notifyPropertyChanged(QStringLiteral("BackColor"));
}

void SWFPlayer::applyBorder() { update(); }

void SWFPlayer::paintEvent(QPaintEvent* e)
{
    activex::Control::paintEvent(e);
    if (borderStyle_ == 1) {
        QPainter p(this);
        p.setPen(Qt::black);
        // A pen one pixel wide draws the right and bottom lines just beyond the rectangle's size,
        // so one pixel is taken off to keep them inside the control.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SWFPlayer::setBorderStyle(int style)
{
    // Any value but 1 counts as no border, so 7 is stored as 0.
    borderStyle_ = style == 1 ? 1 : 0;
    applyBorder();
    notifyPropertyChanged(QStringLiteral("BorderStyle"));
}

QString SWFPlayer::StopButtonTooltipText() const { return cmdStop_->toolTip(); }
void SWFPlayer::setStopButtonTooltipText(const QString& text) { cmdStop_->setToolTip(text); }
QString SWFPlayer::PlayButtonTooltipText() const { return cmdPlay_->toolTip(); }
void SWFPlayer::setPlayButtonTooltipText(const QString& text) { cmdPlay_->setToolTip(text); }
QString SWFPlayer::VolumeButtonTooltipText() const { return cmdVolume_->toolTip(); }
void SWFPlayer::setVolumeButtonTooltipText(const QString& text) { cmdVolume_->setToolTip(text); }

void SWFPlayer::setTimeLineColor(quint32 colour)
{
    timeLineColor_ = colour;
    fill(picTimeLine_, colour);
    notifyPropertyChanged(QStringLiteral("TimeLineColor"));
}

void SWFPlayer::setKnobColor(quint32 colour)
{
    knobColor_ = colour;
    fill(picHandle_, colour);
    notifyPropertyChanged(QStringLiteral("KnobColor"));
}

// Takes effect at the next setFileName(); a movie already loaded is not started.
void SWFPlayer::setAutoPlay(bool on)
{
    autoPlay_ = on;
    notifyPropertyChanged(QStringLiteral("AutoPlay"));
}

// Goes through the setters so that colours, border and change notices follow the values read. A
// missing entry falls back to its default. The movie's file name is not among the stored
// properties.
void SWFPlayer::readProperties(const activex::PropertyBag& bag)
{
    SetupFlashPlayer();
    setBackColor(bag.read(QStringLiteral("BackColor"), kDefaultBackColor).toUInt());
    setTimeLineColor(bag.read(QStringLiteral("TimeLineColor"), kDefaultTimeLineColor).toUInt());
    setBorderStyle(bag.read(QStringLiteral("BorderStyle"), 0).toInt());
    setStopButtonTooltipText(bag.read(QStringLiteral("StopButtonTooltipText"), QString()).toString());
    setPlayButtonTooltipText(bag.read(QStringLiteral("PlayButtonTooltipText"), QString()).toString());
    setVolumeButtonTooltipText(bag.read(QStringLiteral("VolumeButtonTooltipText"), QString()).toString());
    setKnobColor(bag.read(QStringLiteral("KnobColor"), kDefaultKnobColor).toUInt());
    setAutoPlay(bag.read(QStringLiteral("AutoPlay"), false).toBool());
}

// The defaults passed here must stay the same as those in readProperties(), or a property left at
// its default could come back changed.
void SWFPlayer::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBackColor);
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, 0);
    bag.write(QStringLiteral("StopButtonTooltipText"), StopButtonTooltipText(), QString());
    bag.write(QStringLiteral("PlayButtonTooltipText"), PlayButtonTooltipText(), QString());
    bag.write(QStringLiteral("VolumeButtonTooltipText"), VolumeButtonTooltipText(), QString());
    bag.write(QStringLiteral("TimeLineColor"), timeLineColor_, kDefaultTimeLineColor);
    bag.write(QStringLiteral("KnobColor"), knobColor_, kDefaultKnobColor);
    bag.write(QStringLiteral("AutoPlay"), autoPlay_, false);
}

} // namespace help
