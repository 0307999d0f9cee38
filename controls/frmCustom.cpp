/*
 * Lets the user make one colour on either of two tabs and leaves it in CustomColourResult. Both
 * tab bodies fill the same rectangle, and ShowTab() raises one over the other. On the first, each
 * press or move in the blend box shifts its background towards the selected swatch; on the second,
 * each bar keeps its channel as text in its tag, and UpdateRgbResult() joins the three. The result
 * starts as kNoCustomColour, takes a colour in confirm() and returns to kNoCustomColour on
 * reject().
 */
#include "controls/frmCustom.h"

#include "controls/ControlRegistry.h"
#include "controls/Palette.h"
#include "controls/PictureBox.h"
#include "controls/basGlobals.h"
#include "controls/tipBox.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tavpim {

namespace {

using raster::OleColour;

const QColor kWindowColour(236, 233, 216);
constexpr OleColour kWindowOle = raster::rgb(236, 233, 216);
constexpr OleColour kWhite = raster::rgb(255, 255, 255);
// An OLE system colour: the high bit marks the low byte as an index, not a red value, so it is
// resolved before it becomes a pen colour.
constexpr OleColour kWindowText = 0x80000008u;
constexpr QSize kClientSize(537, 439);
// The headers share pixel column 144, so their frames meet in one line. They also reach down to
// row 48, where the body starts, so the raised body covers their lower edge.
constexpr QRect kTabRects[] = {{8, 8, 137, 41}, {144, 8, 137, 41}};
constexpr QRect kTabTitleRect(8, 8, 121, 25);
constexpr QRect kBodyRect(8, 48, 521, 329);
constexpr QRect kDoneRect(312, 392, 105, 33);
constexpr QRect kCancelRect(424, 392, 105, 33);
constexpr int kSwatchOrigin = 8;
// Swatches of 25 pixels leave gaps of 7 for the selection ring. Six rows of eight end at 8 + 5 *
// 32 + 25 = 193, just above the blend box at 200.
constexpr int kSwatchPitch = 32;
constexpr int kSwatchSize = 25;
constexpr int kSwatchColumns = 8;
constexpr QRect kBlendRect(8, 200, 249, 121);
constexpr int kBlendLineWidth = 12;
constexpr QRect kTipRect(272, 8, 233, 137);
constexpr int kBarLeft = 16;
constexpr int kBarTops[] = {32, 104, 176};
constexpr int kLabelTops[] = {8, 80, 152};
constexpr QSize kBarSize(489, 33);
constexpr QRect kResultRect(16, 232, 489, 81);
// The width of a bar in its own units, so that a pointer's x is the channel value itself.
constexpr double kChannelScale = 255;
const char* const kChannelNames[] = {"Red", "Green", "Blue"};
const QColor kChannelColours[] = {Qt::red, QColor(0, 128, 0), Qt::blue};

const QString kTipText = QStringLiteral(
    "Select a colour and click in the box below  \u2013 click and move to smudge and mix and choose okay to add this "
    "new colour to the existing palette.");

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

OleColour channelColour(int channel, int value)
{
    return raster::rgb(channel == 0 ? value : 0, channel == 1 ? value : 0, channel == 2 ? value : 0);
}

// Turns a bar's stored position into a channel byte: "52.14724" gives 52. Text that is not a
// number counts as 0.
int tagToByte(const QString& tag)
{
    return std::clamp(raster::nearest(tag.toDouble()), 0, 255);
}

} // namespace

frmCustom::frmCustom(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("Custom Colours"));
    // No close command: the dialog closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kClientSize);
    setBackground(this, kWindowColour);

    for (int i = 0; i < 2; ++i) {
        picBody_[i] = new QWidget(this);
        picBody_[i]->setObjectName(QStringLiteral("picBody%1").arg(i));
        picBody_[i]->setGeometry(kBodyRect);
        setBackground(picBody_[i], kWindowColour);
    }
    for (int i = 0; i < 2; ++i) {
        auto* header = new QFrame(this);
        header->setFrameShape(QFrame::Box);
        picTab_[i] = header;
        picTab_[i]->setObjectName(QStringLiteral("picTab%1").arg(i));
        picTab_[i]->setGeometry(kTabRects[i]);
        setBackground(picTab_[i], Qt::white);
        picTab_[i]->installEventFilter(this);
        auto* title = new QLabel(i == 0 ? QStringLiteral("Mix") : QStringLiteral("RGB"), picTab_[i]);
        title->setObjectName(QStringLiteral("lblTabTitles%1").arg(i));
        title->setGeometry(kTabTitleRect);
        title->installEventFilter(this);
    }
    buildMixTab(picBody_[0]);
    buildRgbTab(picBody_[1]);

    cmdDone_ = new QPushButton(QStringLiteral("OK"), this);
    cmdDone_->setObjectName(QStringLiteral("cmdDone"));
    cmdDone_->setGeometry(kDoneRect);
    connect(cmdDone_, &QPushButton::clicked, this, &frmCustom::confirm);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kCancelRect);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmCustom::reject);

    CustomColourResult = kNoCustomColour;
    ShowTab(0);
}

void frmCustom::buildMixTab(QWidget* body)
{
    // The ring is a filled widget behind the swatches, hidden until SelectSwatch() places it.
    // Until then index 0 is the colour in use.
    shpSelection_ = new QWidget(body);
    shpSelection_->setObjectName(QStringLiteral("shpSelection"));
    setBackground(shpSelection_, activex::oleToQColor(kSelectionRingColour));
    shpSelection_->hide();
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* swatch = new QLabel(body);
        swatch->setObjectName(QStringLiteral("lblColour%1").arg(i));
        swatch->setGeometry(kSwatchOrigin + kSwatchPitch * (i % kSwatchColumns),
                            kSwatchOrigin + kSwatchPitch * (i / kSwatchColumns), kSwatchSize, kSwatchSize);
        swatch->setFrameShape(QFrame::Box);
        setBackground(swatch, activex::oleToQColor(PaletteColour(i)));
        swatch->installEventFilter(this);
        lblColour_[static_cast<std::size_t>(i)] = swatch;
    }
    picBlend_ = new PictureBox(body, kBlendRect, kWhite);
    picBlend_->setObjectName(QStringLiteral("picBlend"));
    picBlend_->setCursor(Qt::CrossCursor);
    picBlend_->surface().setPenWidth(kBlendLineWidth);
    picBlend_->onPress = [this](Qt::MouseButtons, QPointF p) { smudgePress(p); };
    picBlend_->onMove = [this](Qt::MouseButtons, QPointF p) { smudgeMove(p); };

    tipBox1_ = static_cast<tipBox*>(createControl(kLibraryName + QStringLiteral(".tipBox"), body));
    tipBox1_->setObjectName(QStringLiteral("tipBox1"));
    tipBox1_->setGeometry(kTipRect);
    tipBox1_->initialise();
    tipBox1_->setText(kTipText);
}

void frmCustom::buildRgbTab(QWidget* body)
{
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kChannelNames[i]), body);
        label->setObjectName(QStringLiteral("lbl%1").arg(QString::fromLatin1(kChannelNames[i])));
        label->move(kBarLeft, kLabelTops[i]);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kChannelColours[i]);
        label->setPalette(p);
        auto* bar = new PictureBox(body, QRect(QPoint(kBarLeft, kBarTops[i]), kBarSize), kWhite);
        bar->setObjectName(QStringLiteral("picRGB%1").arg(i));
        bar->setCursor(Qt::SizeHorCursor);
        bar->setScale(kChannelScale, 1);
        bar->tag = QStringLiteral("0");
        // The channel number is captured by value, so each bar keeps its own after the loop ends.
        bar->onPress = [this, i](Qt::MouseButtons, QPointF p) { setChannel(i, p); };
        bar->onMove = [this, i](Qt::MouseButtons, QPointF p) { setChannel(i, p); };
        picRGB_[static_cast<std::size_t>(i)] = bar;
    }
    // The result box shows the window's colour until a bar is first set; from then on, untouched
    // bars count as 0.
    picRGBResult_ = new PictureBox(body, kResultRect, kWindowOle);
    picRGBResult_->setObjectName(QStringLiteral("picRGBResult"));
}

// Works on each channel apart and rounds to whole numbers: from 255 towards 0 the first step gives
// 249.9, so 250. A channel less than 25 from its target stays put, since the step is under one
// half: 190 towards 200 gives 190.2, again 190.
OleColour frmCustom::BlendColours(OleColour a, OleColour b)
{
    auto mix = [](int ca, int cb) { return raster::nearest(cb * 49.0 / 50.0 + ca / 50.0); };
    return raster::rgb(mix(raster::oleRed(a), raster::oleRed(b)), mix(raster::oleGreen(a), raster::oleGreen(b)),
                       mix(raster::oleBlue(a), raster::oleBlue(b)));
}

// Takes 0 or 1. The covered tab keeps its contents, and currentTab_ decides which tab's colour
// confirm() takes.
void frmCustom::ShowTab(int index)
{
    currentTab_ = index;
    picBody_[static_cast<std::size_t>(index)]->raise();
}

void frmCustom::SelectSwatch(int index)
{
    selectedSwatch_ = index;
    // Half the ring's width is added on each side, and the ring is then lowered so that only this
    // margin shows round the swatch.
    const int ring = kSelectionRingWidth / 2;
    shpSelection_->setGeometry(lblColour_[static_cast<std::size_t>(index)]->geometry().adjusted(-ring, -ring, ring, ring));
    shpSelection_->show();
    shpSelection_->lower();
}

OleColour frmCustom::mixedColour() const
{
    return picBlend_->backColour();
}

OleColour frmCustom::rgbResultColour() const
{
    return picRGBResult_->backColour();
}

// Starts a stroke and blends once. The mixture lives in the box's background colour, which is both
// an input to the next blend and what mixedColour() returns; the dot drawn on top is not part of
// it.
void frmCustom::smudgePress(QPointF p)
{
    previous_ = {raster::nearest(p.x()), raster::nearest(p.y())};
    picBlend_->setBackColour(BlendColours(PaletteColour(selectedSwatch_), picBlend_->backColour()));
    picBlend_->clear();
    raster::Surface& s = picBlend_->surface();
    s.setPenColour(activex::resolveColour(kWindowText));
    raster::dot(s, {previous_.x(), previous_.y()});
}

// Blends one more step for each move event, so the mixture depends on how many events arrive, not
// on the distance covered. The line starts at previous_, which is updated last so that the next
// segment joins on.
void frmCustom::smudgeMove(QPointF p)
{
    picBlend_->setBackColour(BlendColours(PaletteColour(selectedSwatch_), picBlend_->backColour()));
    picBlend_->clear();
    raster::Surface& s = picBlend_->surface();
    s.setPenColour(PaletteColour(selectedSwatch_));
    const QPoint to(raster::nearest(p.x()), raster::nearest(p.y()));
    raster::line(s, {previous_.x(), previous_.y()}, {to.x(), to.y()});
    previous_ = to;
}

void frmCustom::setChannel(int channel, QPointF p)
{
    const double x = p.x();
    // A pointer dragged past either end is ignored, so the bar keeps its last value and is not set
    // to the limit.
    if (x < 0 || x > kChannelScale)
        return;
    const int value = raster::nearest(x);
    PictureBox* bar = picRGB_[static_cast<std::size_t>(channel)];
    bar->clear();
    // The unrounded position is kept, cut to single precision and seven digits; tagToByte() rounds
    // it later.
    bar->tag = QString::number(static_cast<double>(static_cast<float>(x)), 'g', 7);
    // The extra pixel keeps one column painted even at position 0.
    raster::fillRect(bar->surface(),
                     {0, 0, raster::nearest(bar->scaleToPixelsX(x)) + 1, bar->surface().height()},
                     channelColour(channel, value));
    UpdateRgbResult();
}

void frmCustom::UpdateRgbResult()
{
    picRGBResult_->setBackColour(raster::rgb(tagToByte(picRGB_[0]->tag), tagToByte(picRGB_[1]->tag),
                                             tagToByte(picRGB_[2]->tag)));
    picRGBResult_->clear();
}

// Takes the colour of the tab in front. The result and confirmed_ are both set before accept(), so
// that a close event during it finds the choice made and leaves it alone.
void frmCustom::confirm()
{
    CustomColourResult = static_cast<std::int32_t>(currentTab_ == 0 ? mixedColour() : rgbResultColour());
    confirmed_ = true;
    accept();
}

// Serves the Cancel button and also the Escape key, which QDialog passes here.
void frmCustom::reject()
{
    CustomColourResult = kNoCustomColour;
    QDialog::reject();
}

void frmCustom::closeEvent(QCloseEvent* event)
{
    if (!confirmed_)
        CustomColourResult = kNoCustomColour;
    QDialog::closeEvent(event);
}

bool frmCustom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 2; ++i) {
            // A press on the title label inside a header counts as a press on the header, found
            // through the label's parent.
            if (watched == picTab_[static_cast<std::size_t>(i)] || watched->parent() == picTab_[static_cast<std::size_t>(i)]) {
                ShowTab(i);
                return true;
            }
        }
        for (int i = 0; i < kPaletteSize; ++i) {
            if (watched == lblColour_[static_cast<std::size_t>(i)]) {
                SelectSwatch(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tavpim
