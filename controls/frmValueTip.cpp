/*
 * Keeps at most one shared tip window, built by instance() when none exists and destroyed by
 * unload(). The window is set up to appear without taking activation, and it paints its own
 * background and one-pixel frame behind a single label, whose text is left to the callers.
 */
#include "controls/frmValueTip.h"

#include "platform/activex/SystemColours.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace tavpim {

namespace {
constexpr raster::OleColour kTipBackground = 0x80000018u;
constexpr raster::OleColour kFrameLight = 0x80000016u;
constexpr raster::OleColour kFrameDark = 0x80000015u;
constexpr double kTipFontPoints = 8.25;

// A QPointer turns null when its widget is destroyed, by whatever route, so instance() then builds
// a new window and loaded() returns nullptr.
QPointer<frmValueTip>& shared()
{
    static QPointer<frmValueTip> tip;
    return tip;
}
} // namespace

frmValueTip::frmValueTip()
    : GuardedWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint),
      lblTip_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmValueTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    lblTip_->setObjectName(QStringLiteral("lblTip"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(kTipFontPoints);
    lblTip_->setFont(font);
    lblTip_->move(2, 1);
    QPalette pal = lblTip_->palette();
    pal.setColor(QPalette::WindowText, activex::oleToQColor(0x80000017u));
    lblTip_->setPalette(pal);
}

frmValueTip* frmValueTip::instance()
{
    if (!shared())
        shared() = new frmValueTip();
    return shared();
}

frmValueTip* frmValueTip::loaded()
{
    return shared();
}

void frmValueTip::unload()
{
    // Does nothing if no window exists, as deleting a null pointer is allowed.
    delete shared().data();
}

void frmValueTip::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(rect(), activex::oleToQColor(kTipBackground));
    const QColor light = activex::oleToQColor(kFrameLight);
    const QColor dark = activex::oleToQColor(kFrameDark);
    p.fillRect(0, 0, w, 1, light);
    p.fillRect(0, 0, 1, h, light);
    // Drawn after the light edges, so the top right and bottom left corners come out dark.
    p.fillRect(w - 1, 0, 1, h, dark);
    p.fillRect(0, h - 1, w, 1, dark);
}

} // namespace tavpim
