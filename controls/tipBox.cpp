/*
 * Shows a text, with an optional picture beside it, on a rounded box in tooltip colours. The same
 * text goes into a wrapping label and a scrolling text box laid over the same area, and setText
 * measures the label to decide which of the two is visible. That choice depends on the control's
 * size and the picture's width, so layoutControl places the children and then runs setText again.
 * Refresh draws the box into surface_, which paintEvent only copies to the screen.
 */
#include "controls/tipBox.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Rounding.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>

namespace tavpim {

namespace {

constexpr OleColour kInfoBackground = 0x80000018u;
constexpr OleColour kInfoText = 0x80000017u;
constexpr OleColour kOutline = 0x80000010u;
constexpr int kMargin = 8;
constexpr int kTop = 6;
constexpr int kPictureGap = 16;
constexpr int kCornerSize = 20;

const QString kMarkerCr = QStringLiteral("<CR>");
const QString kMarkerBreak = QStringLiteral("<B>");

void setTooltipColours(QWidget* w)
{
    // A label takes its colours from Window and WindowText, a text edit from Base and Text;
    // setting both pairs lets one helper serve both widgets.
    QPalette p = w->palette();
    const QColor back = activex::oleToQColor(kInfoBackground);
    const QColor text = activex::oleToQColor(kInfoText);
    for (auto role : {QPalette::Window, QPalette::Base})
        p.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(role, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

tipBox::tipBox(QWidget* parent)
    : KitControl(parent), font_(std::make_shared<StdFont>()), imgPicture_(new QLabel(this)), lblTip_(new QLabel(this)),
      txtTip_(new QPlainTextEdit(this))
{
    imgPicture_->setObjectName(QStringLiteral("imgPicture"));
    imgPicture_->hide();
    lblTip_->setObjectName(QStringLiteral("lblTip"));
    lblTip_->setWordWrap(true);
    // The text is shown as typed, even where it looks like markup.
    lblTip_->setTextFormat(Qt::PlainText);
    lblTip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTooltipColours(lblTip_);
    txtTip_->setObjectName(QStringLiteral("txtTip"));
    txtTip_->setFrameShape(QFrame::NoFrame);
    txtTip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTip_->hide();
    setTooltipColours(txtTip_);
    watchFont();
    resize(160, 80);
}

void tipBox::watchFont()
{
    // On the first call, from the constructor, there is no connection yet and this does nothing.
    // Later it stops a replaced font object from still driving this control.
    disconnect(fontWatch_);
    // The handler passes font_ itself, so setFont skips the replacement and does not reconnect
    // while the signal is being handled. With this as context, the connection ends with the
    // control even if the shared font lives on.
    fontWatch_ = connect(font_.get(), &StdFont::changed, this, [this] { setFont(font_); });
}

void tipBox::setText(const QString& text)
{
    // "a<CR>b" is stored as "a<B>b", and the label gets a line feed where the marker stands. The
    // match is case-sensitive. Working on a copy matters because layoutControl passes text_
    // itself.
    text_ = QString(text).replace(kMarkerCr, kMarkerBreak);
    lblTip_->setText(QString(text_).replace(kMarkerBreak, QStringLiteral("\n")));
    txtTip_->setPlainText(QString(text_).replace(kMarkerBreak, QStringLiteral("\r\n")));

    const int left = textLeft();
    const int labelWidth = std::max(0, width() - (left + kMargin));
    // The label sizes itself to its text within its width.
    lblTip_->setGeometry(left, kTop, labelWidth, lblTip_->heightForWidth(labelWidth));
    // Only the width changes here; the height is the one layoutControl gave.
    txtTip_->resize(labelWidth, txtTip_->height());
    // In a box 80 pixels high the label may take 80 - 12 = 68 pixels; from 69 on, the scrolling
    // text box replaces it.
    const bool overflows = lblTip_->height() > height() - 2 * kTop;
    txtTip_->setVisible(overflows);
    lblTip_->setVisible(!overflows);
    notifyPropertyChanged(QStringLiteral("Text"));
}

void tipBox::setPicture(const QImage& picture)
{
    // Stored before layoutControl runs, because textLeft reads it. A null picture hides the image
    // and moves the text back to the margin.
    picture_ = picture;
    imgPicture_->setPixmap(QPixmap::fromImage(picture));
    imgPicture_->resize(picture.size());
    imgPicture_->setVisible(!picture.isNull());
    layoutControl();
    notifyPropertyChanged(QStringLiteral("Picture"));
}

void tipBox::setFont(std::shared_ptr<StdFont> font)
{
    if (!font)
        return;
    // The same object may come back with changed attributes, so the font is applied and announced
    // even when the pointer is unchanged.
    if (font != font_) {
        font_ = std::move(font);
        watchFont();
    }
    applyFont();
    notifyPropertyChanged(QStringLiteral("Font"));
    Refresh();
}

void tipBox::applyFont()
{
    lblTip_->setFont(font_->font());
    txtTip_->setFont(font_->font());
}

int tipBox::textLeft() const
{
    if (picture_.isNull())
        return kMargin;
    // The picture's own size (himetric) through twips to pixels at the screen's ratio.
    const double twips = raster::pixelsToHimetric(picture_.width()) * activex::kTwipsPerInch / 2540.0;
    // The gap counts from the box's edge, not from the picture, which itself starts at kMargin.
    // With 2540 himetric and 15 twips per pixel, 1440 twips make 96 pixels and the text starts at
    // 112.
    return raster::nearest(twips / activex::twipsPerPixelX() + kPictureGap);
}

void tipBox::layoutControl()
{
    const int left = textLeft();
    imgPicture_->move(kMargin, kTop);
    const int w = std::max(0, width() - left - kMargin);
    const int h = std::max(0, height() - 2 * kTop);
    // Both text widgets first get the full area; setText then cuts the label to its text's height,
    // while the text box keeps h.
    lblTip_->setGeometry(left, kTop, w, h);
    txtTip_->setGeometry(left, kTop, w, h);
    setText(text_);
    Refresh();
}

void tipBox::Refresh()
{
    // Without a pixel to draw on, the previous surface stays.
    if (width() < 1 || height() < 1)
        return;
    // Corners outside the box take the host's background.
    const QColor hostBack = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                           : palette().color(QPalette::Window);
    surface_ = raster::Surface(width(), height(), activex::qColorToOle(hostBack));
    surface_.setPenColour(activex::resolveColour(kOutline));
    surface_.setFillColour(activex::resolveColour(kInfoBackground));
    surface_.setFillStyle(raster::FillStyle::Solid);
    raster::roundRect(surface_, {0, 0, width(), height()}, kCornerSize, kCornerSize);
    update();
}

void tipBox::initProperties()
{
    setFont(std::make_shared<StdFont>(ambientFont()));
    setText(ambientDisplayName());
    Refresh();
}

void tipBox::readProperties(const PropertyBag& bag)
{
    layoutControl();
    // Font and picture come before the text, so that the final setText measures with the right
    // font and left edge.
    setFont(std::make_shared<StdFont>(bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>()));
    setPicture(bag.read(QStringLiteral("Picture"), QImage()).value<QImage>());
    setText(bag.read(QStringLiteral("Text"), ambientDisplayName()).toString());
    Refresh();
}

void tipBox::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Font"), font_->font(), ambientFont());
    // No picture is written as an empty variant, equal to the default passed with it.
    if (picture_.isNull())
        bag.write(QStringLiteral("Picture"), QVariant(), QVariant());
    else
        bag.write(QStringLiteral("Picture"), picture_, QVariant());
    bag.write(QStringLiteral("Text"), text_, ambientDisplayName());
}

void tipBox::resizeEvent(QResizeEvent* event)
{
    KitControl::resizeEvent(event);
    layoutControl();
}

void tipBox::showEvent(QShowEvent* event)
{
    KitControl::showEvent(event);
    // The corner colour is read from the parent while drawing, so showing picks up its current
    // palette.
    Refresh();
}

void tipBox::paintEvent(QPaintEvent*)
{
    if (surface_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

TAVPIM_REGISTER_CONTROL(tipBox)

} // namespace tavpim
