// The custom colour dialog: results of each tab, mixing, the channel bars and their pixels.
#include "KitTestSupport.h"
#include "controls/PictureBox.h"
#include "controls/basGlobals.h"
#include "controls/frmCustom.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tavpim;
using raster::rgb;

namespace {

QWidget* child(QWidget& w, const QString& name) { return w.findChild<QWidget*>(name); }

// Built by hand because QTest's mouse calls take whole-pixel points, while barPoint gives
// fractions that the bar has to see.
void press(QWidget* w, QPointF p, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, held, {});
    QApplication::sendEvent(w, &e);
}

void move(QWidget* w, QPointF p, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, {});
    QApplication::sendEvent(w, &e);
}

// The widget point of a value on a bar's 0..255 scale.
QPointF barPoint(QWidget* bar, double value)
{
    // The scale runs between the two borders, so 0 is at kBorder, 255 at the width less kBorder,
    // and 127.5 at the exact middle.
    const double inner = bar->width() - 2 * PictureBox::kBorder;
    return {PictureBox::kBorder + value * inner / 255.0, 10};
}

} // namespace

// The dialog reports through the global CustomColourResult: a packed colour after cmdDone, -1 when
// nothing was taken. The cases in resultOfEachTab share that global, so each has a dialog of its
// own in a block that destroys it before the next one is made.
class TestCustom : public QObject {
    Q_OBJECT
private slots:
    void resultOfEachTab()
    {
        {
            frmCustom d;
            d.show();
            QCOMPARE(CustomColourResult, -1);
            QTest::mouseClick(child(d, QStringLiteral("cmdDone")), Qt::LeftButton);
            QCOMPARE(CustomColourResult, static_cast<std::int32_t>(rgb(255, 255, 255)));
        }
        {
            frmCustom d;
            d.show();
            QTest::mouseClick(child(d, QStringLiteral("lblTabTitles1")), Qt::LeftButton);
            QCOMPARE(d.CurrentTab(), 1);
            QTest::mouseClick(child(d, QStringLiteral("cmdDone")), Qt::LeftButton);
            QCOMPARE(CustomColourResult, 14215660); // the result box's starting colour, not black
        }
        {
            frmCustom d;
            d.show();
            d.SelectSwatch(24);
            press(child(d, QStringLiteral("picBlend")), {30, 30});
            // Mixing alone changes nothing outside the dialog: after a cancel the result is -1.
            QTest::mouseClick(child(d, QStringLiteral("cmdCancel")), Qt::LeftButton);
            QCOMPARE(CustomColourResult, -1);
        }
        {
            frmCustom d;
            d.show();
            d.SelectSwatch(7);
            press(child(d, QStringLiteral("picBlend")), {30, 30});
            // Leaving tab 0 and coming back must not start the mixture afresh: the one press with
            // black still gives 250.
            d.ShowTab(1);
            d.ShowTab(0);
            QTest::mouseClick(child(d, QStringLiteral("cmdDone")), Qt::LeftButton);
            QCOMPARE(CustomColourResult, static_cast<std::int32_t>(rgb(250, 250, 250)));
        }
        {
            frmCustom d;
            d.show();
            d.close(); // a close request, should one arrive
            QCOMPARE(CustomColourResult, -1);
        }
    }

    void smudgingBlendsTowardsTheSwatch()
    {
        // The swatch comes first, the mixture second. One step moves each channel about a fiftieth
        // of the way to the swatch: 255 towards 0 gives 250, and 0 towards 255 gives 5.
        QCOMPARE(frmCustom::BlendColours(rgb(0, 0, 0), rgb(255, 255, 255)), rgb(250, 250, 250));
        QCOMPARE(frmCustom::BlendColours(rgb(255, 0, 0), rgb(0, 0, 0)), rgb(5, 0, 0));
        frmCustom d;
        d.show();
        QTest::mouseClick(child(d, QStringLiteral("lblColour7")), Qt::LeftButton);
        QCOMPARE(d.SelectedSwatch(), 7);
        QWidget* blend = child(d, QStringLiteral("picBlend"));
        press(blend, {30, 30});
        move(blend, {60, 40});
        // This last stroke runs from (60, 40) to (90, 50), and its midpoint (75, 45) is probed
        // below.
        move(blend, {90, 50});
        // The press and the two moves each blend once towards black, from 255 to 250 and on down
        // to 240.
        QCOMPARE(d.mixedColour(), rgb(240, 240, 240));
        const QImage shot = blend->grab().toImage();
        kittest::saveShot(d.grab().toImage(), QStringLiteral("kit_custom_smudge.png"));
        QCOMPARE(shot.pixelColor(200, 100), QColor(240, 240, 240)); // away from the stroke
        QCOMPARE(shot.pixelColor(75, 45), QColor(0, 0, 0));         // on the newest stroke, in the swatch colour
        QCOMPARE(shot.pixelColor(30, 30), QColor(240, 240, 240));   // the older stroke is gone
    }

    void channelBars()
    {
        frmCustom d;
        d.show();
        d.ShowTab(1);
        QWidget* red = child(d, QStringLiteral("picRGB0"));
        press(red, barPoint(red, 127.5));
        // The tag keeps the unrounded position as text; the colour below uses the rounded one.
        QCOMPARE(static_cast<PictureBox*>(red)->tag, QStringLiteral("127.5"));
        QCOMPARE(d.rgbResultColour(), rgb(128, 0, 0)); // 127.5 rounds to the even 128
        const QImage shot = red->grab().toImage();
        kittest::saveShot(d.grab().toImage(), QStringLiteral("kit_custom_rgb.png"));
        // The bar is filled in its own colour up to the value and white beyond, so 60 and 200 fall
        // on either side of 127.5.
        QCOMPARE(shot.pixelColor(barPoint(red, 60).toPoint()), QColor(128, 0, 0));
        QCOMPARE(shot.pixelColor(barPoint(red, 200).toPoint()), QColor(255, 255, 255));

        QWidget* green = child(d, QStringLiteral("picRGB1"));
        press(green, barPoint(green, 250));
        move(green, barPoint(green, 300)); // past the end: the value stays
        // Before the start the value stays too, at 250 and not 0, and the red set earlier is kept.
        move(green, barPoint(green, -4));
        QCOMPARE(d.rgbResultColour(), rgb(128, 250, 0));
        d.ShowTab(0);
        kittest::saveShot(d.grab().toImage(), QStringLiteral("kit_custom_mix.png"));
    }
};

QTEST_MAIN(TestCustom)
#include "test_frmCustom.moc"
