// Playback: Play and Stop, the speed slider and the timer that shows the strip's pictures in a loop.
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleGeometry.h"
#include "simple/frmSimpleModeIIUi.h"

#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using movalo::simple::guarded;
using movalo::simple::place;

namespace {
// In milliseconds, as QTimer counts: four pictures a second until Slider1_Change sets another
// interval.
constexpr int kDesignInterval = 250;
// These must match the tags in the tool bar's kToolButtons table, since TBarBVis finds a button by
// its tag.
const char* const kTaggedButtons[] = {"keyNew", "keyOpen", "keySave", "keyPrint", "keyCam"};
} // namespace

// Needs Toolbar1 and pnlCover, the parents of what is made here. Everything placed on the tool bar
// starts hidden and appears with cmdPlay_Click.
void frmSimpleModeII::buildPlayback()
{
    ui_->Slider1 = new tavpim::Slider(ui_->Toolbar1);
    place(ui_->Slider1, "Slider1");
    ui_->Slider1->setMin(1);
    ui_->Slider1->setMax(100);
    ui_->Slider1->setShowValue(false);
    ui_->Slider1->setBackColor(0xFFFFFF);
    // The slider raises Change on every resize; none reaches the speed until Play.
    ui_->Slider1->blockSignals(true);
    ui_->Slider1->setValue(50);
    ui_->Slider1->hide();
    // A null file name makes a label without a picture. txtSlideSpeed uses that, as Slider1_Change
    // fills it with text.
    auto picture = [this](const char* name, const char* file) {
        auto* l = new QLabel(ui_->Toolbar1);
        place(l, name);
        l->setAlignment(Qt::AlignCenter);
        if (file)
            l->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/%1.png").arg(QLatin1String(file))));
        l->hide();
        return l;
    };
    ui_->picSlow = picture("picSlow", "slow");
    ui_->picFast = picture("picFast", "fast");
    ui_->txtSlideSpeed = picture("txtSlideSpeed", nullptr);
    QFont f = ui_->txtSlideSpeed->font();
    f.setPointSize(20);
    f.setBold(true);
    ui_->txtSlideSpeed->setFont(f);

    ui_->picPlay = new widgets::PictureCanvas(ui_->pnlCover);
    place(ui_->picPlay, "picPlay");
    ui_->tmrPlay = new QTimer(this);
    ui_->tmrPlay->setObjectName(QStringLiteral("tmrPlay"));
    ui_->tmrPlay->setInterval(kDesignInterval);
}

void frmSimpleModeII::connectPlayback()
{
    connect(ui_->Slider1, &tavpim::Slider::Change, this, guarded([this] { Slider1_Change(); }));
    connect(ui_->tmrPlay, &QTimer::timeout, this, guarded([this] { tmrPlay_Timer(); }));
}

// The running timer itself is the playing state, so starting or stopping it is enough to change
// the answer.
bool frmSimpleModeII::playing() const { return ui_->tmrPlay->isActive(); }
int frmSimpleModeII::playInterval() const { return ui_->tmrPlay->interval(); }

void frmSimpleModeII::cmdPlay_Click()
{
    ui_->picSlow->show();
    ui_->picFast->show();
    // Signals are let through before the value is set, so that Slider1_Change can bring the label
    // and the timer's interval into line with the stored speed.
    ui_->Slider1->blockSignals(false);
    // Showing the speed in use changes nothing.
    const bool changed = dirtyDoc_;
    ui_->Slider1->setValue(movalo::State.CurrentFrameSpeed);
    // Undoes what Slider1_Change may have done to the flag while setValue ran.
    dirtyDoc_ = changed;
    ui_->Slider1->show();
    ui_->txtSlideSpeed->show();
    ui_->pnlCover->show();
    ui_->pnlCover->raise();
    ui_->picContainer->hide();
    playPosition_ = 0;
    // Shows the first picture at once instead of leaving the cover empty until the first tick.
    ui_->picPlay->setPicture(ui_->FilmStrip1->picture(0));
    ui_->tmrPlay->start();
    for (const char* tag : kTaggedButtons)
        TBarBVis(QString::fromLatin1(tag), false);
    ui_->cmdStop->show();
    ui_->cmdPlay->hide();
    ui_->cmdExit->hide();
}

void frmSimpleModeII::cmdStop_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(ui_->picSlow), static_cast<QWidget*>(ui_->picFast),
                       static_cast<QWidget*>(ui_->Slider1), static_cast<QWidget*>(ui_->txtSlideSpeed)})
        w->hide();
    // Blocked again, so that a resize of the hidden slider cannot alter the stored speed or mark
    // the document as changed.
    ui_->Slider1->blockSignals(true);
    ui_->pnlCover->hide();
    ui_->picContainer->show();
    ui_->tmrPlay->stop();
    ApplyOptions();
    // Packs the row by which buttons are hidden at that moment, so their visibility has to be
    // settled before this call.
    ArrangeToolButtons();
    ui_->cmdPlay->show();
    ui_->cmdExit->show();
    ui_->cmdStop->hide();
}

// With three pictures the positions run 0, 1, 2, 0: after showing 2 the position becomes 3, which
// is past count - 1, and wraps. The count is read afresh on each tick because the strip may have
// changed since the last one.
void frmSimpleModeII::tmrPlay_Timer()
{
    const int count = ui_->FilmStrip1->ImageCount();
    // A frame deleted while playing can leave the position past the end.
    if (playPosition_ >= count || playPosition_ < 0)
        playPosition_ = 0;
    ui_->picPlay->setPicture(ui_->FilmStrip1->picture(playPosition_));
    ++playPosition_;
    if (playPosition_ > count - 1)
        playPosition_ = 0;
}

void frmSimpleModeII::Slider1_Change()
{
    const tavpim::Slider& s = *ui_->Slider1;
    const movalo::simple::Speed speed = movalo::simple::speedFor(s.Min(), s.Max(), s.Value());
    // The speed is saved with the frames: another one is a change.
    if (speed.frameSpeed != movalo::State.CurrentFrameSpeed)
        dirtyDoc_ = true;
    // Stored after the comparison above, which needs the old speed.
    movalo::State.CurrentFrameSpeed = speed.frameSpeed;
    // speedFor may give no interval, and then the timer keeps the one it has. Setting one on a
    // running timer starts its wait afresh, so dragging the slider puts off the next picture.
    if (speed.intervalMs)
        ui_->tmrPlay->setInterval(*speed.intervalMs);
    ui_->txtSlideSpeed->setText(QString::number(speed.label));
}
