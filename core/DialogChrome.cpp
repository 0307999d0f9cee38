#include "core/DialogChrome.h"

#include "core/Artwork.h"
#include "platform/activex/Units.h"
#include "platform/raster/OleColour.h"
#include "platform/widgets/ButtonRing.h"
#include "platform/widgets/PictureButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

namespace movalo {

namespace {
const QColor kNavy(0, 0, 128);
constexpr int kEdgePixels = 4;
} // namespace

void PaintDialogChrome(QWidget& dialog)
{
    QPainter p(&dialog);
    const int w = dialog.width();
    const int h = dialog.height();
    p.fillRect(dialog.rect(), kDialogBack);
    const int band = activex::twipsToPixels(kDialogTitleBandTwips);
    p.fillRect(0, 0, w, band, kNavy);
    p.fillRect(0, band, kEdgePixels, h - band, kNavy);
    p.fillRect(w - kEdgePixels, band, kEdgePixels, h - band, kNavy);
    p.fillRect(0, h - kEdgePixels, w, kEdgePixels, kNavy);
}

widgets::PictureButton* DialogRingButton(QWidget* parent, const char* name, QRect place, int ring)
{
    auto* b = new widgets::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrangement(widgets::PictureButton::Arrangement::PictureLeft);
    b->setGeometry(place);
    b->setBackColour(raster::rgb(kDialogBack.red(), kDialogBack.green(), kDialogBack.blue()));
    const auto pictures = DialogRingPictures(ring);
    if (!pictures.empty()) {
        b->setPicture(pictures.front());
        auto* animation = new widgets::ButtonRing(widgets::ButtonRing::mirrored(pictures),
                                                  [b](const QPixmap& p) { b->setPicture(p); }, b);
        animation->setObjectName(QStringLiteral("Ring%1").arg(ring));
        animation->ring().start();
    }
    return b;
}

bool EnterPresses(const QKeyEvent& e, QAbstractButton* confirm)
{
    if ((e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) || !confirm)
        return false;
    confirm->click();
    return true;
}

void DialogKeys(QWidget* owner, QAbstractButton* confirm, QAbstractButton* cancel)
{
    const auto key = [owner](int k, QAbstractButton* button) {
        auto* shortcut = new QShortcut(QKeySequence(k), owner);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    };
    key(Qt::Key_Escape, cancel);
    key(Qt::Key_Return, confirm);
    key(Qt::Key_Enter, confirm);
}

} // namespace movalo
