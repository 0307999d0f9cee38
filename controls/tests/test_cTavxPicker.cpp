// The palette picker: pixels, placing colours, selection events, rebuilding, the small-screen rule and the
// custom colour dialog reached by a double click.
#include "KitTestSupport.h"
#include "controls/ScreenSize.h"
#include "controls/cTavxPicker.h"
#include "controls/frmCustom.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tavpim;
using raster::rgb;

namespace {

QColor at(cTavxPicker& p, int x, int y) { return p.grab().toImage().pixelColor(x, y); }

QPoint centreOf(const cTavxPicker& p, int index) { return p.swatchRect(index).center(); }

// What a widget receives from a real double click: press, release, double click, release.
void doubleClick(cTavxPicker& p, int index)
{
    const QPoint at = centreOf(p, index);
    QTest::mouseClick(&p, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, p.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&p, &second);
    QTest::mouseRelease(&p, Qt::LeftButton, {}, at);
}

} // namespace

class TestPicker : public QObject {
    Q_OBJECT

    QWidget host_;

private slots:
    void init() { setScreenSizeOverride({1024, 768}); }
    void cleanup() { setScreenSizeOverride({}); }

    void drawsGridAndSelectionRing()
    {
        cTavxPicker p(&host_);
        p.initialise();
        host_.show();
        QCOMPARE(p.size(), QSize(204, 180));
        const QImage shot = p.grab().toImage();
        kittest::saveShot(shot, QStringLiteral("kit_picker.png"));
        const struct {
            int x, y;
            QColor colour;
        } probes[] = {
            {17, 17, QColor(64, 0, 0)},     {17, 89, QColor(255, 0, 0)},    {185, 137, QColor(255, 255, 255)},
            {17, 161, QColor(232, 232, 232)}, {29, 17, QColor(255, 255, 255)}, {7, 89, QColor(192, 0, 192)},
            {27, 89, QColor(192, 0, 192)},  {17, 79, QColor(192, 0, 192)},  {17, 99, QColor(192, 0, 192)},
            {2, 89, QColor(255, 255, 255)},
        };
        for (const auto& probe : probes)
            QVERIFY2(shot.pixelColor(probe.x, probe.y) == probe.colour,
                     qPrintable(QStringLiteral("(%1,%2)").arg(probe.x).arg(probe.y)));
    }

    void placesColours()
    {
        cTavxPicker p(&host_);
        p.initialise();
        QSignalSpy picked(&p, &cTavxPicker::ColourPicked);
        QSignalSpy notices(&p, &KitControl::propertyChanged);

        p.setSelectedColour(rgb(0, 0, 0)); // already in the palette at 7
        QCOMPARE(p.SelectedIndex(), 7);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.last().first().toUInt(), 0u);
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.at(0).first().toString(), QStringLiteral("SelectedIndex"));
        QCOMPARE(notices.at(1).first().toString(), QStringLiteral("SelectedColour"));

        for (int i = 0; i < 8; ++i) {
            p.setSelectedColour(rgb(1, 2, 3 + i));
            QCOMPARE(p.SelectedIndex(), 48 + i);
        }
        p.setSelectedIndex(50);
        p.setSelectedColour(rgb(9, 9, 9)); // the selected slot is in the last row
        QCOMPARE(p.SelectedIndex(), 50);
        p.setSelectedIndex(3);
        p.setSelectedColour(rgb(8, 8, 8)); // else the last swatch
        QCOMPARE(p.SelectedIndex(), 55);
        QCOMPARE(p.swatchColour(55), rgb(8, 8, 8));
        QCOMPARE(at(p, centreOf(p, 55).x(), centreOf(p, 55).y()), QColor(8, 8, 8));

        p.setRows(4); // the last row is now palette 24..31
        QCOMPARE(p.SelectedColour(), rgb(8, 8, 8));
        // The frame stays where it was, an outline round no swatch now, until the host sizes the control anew.
        host_.show();
        p.show();
        const QImage rebuilt = p.grab().toImage();
        QCOMPARE(rebuilt.pixelColor(182, 161), QColor(255, 255, 255));
        QCOMPARE(rebuilt.pixelColor(174, 161), QColor(192, 0, 192));
        QCOMPARE(p.swatchColour(31), rgb(192, 192, 192));
        p.setSelectedColour(rgb(7, 7, 7));
        QCOMPARE(p.SelectedIndex(), 31);
    }

    void guardsTheGrid()
    {
        cTavxPicker p(&host_);
        p.initialise();
        QSignalSpy picked(&p, &cTavxPicker::ColourPicked);
        p.setSelectedIndex(56);
        p.setSelectedIndex(-1);
        QCOMPARE(picked.count(), 0);
        QCOMPARE(p.SelectedIndex(), 24);
        p.setCols(0);
        QCOMPARE(p.Cols(), 1);
        p.setCols(300);
        p.setRows(300);
        QVERIFY(p.swatchCount() <= 32767);
    }

    void clickSelects()
    {
        cTavxPicker p(&host_);
        p.initialise();
        host_.show();
        QSignalSpy picked(&p, &cTavxPicker::ColourPicked);
        QTest::mouseClick(&p, Qt::LeftButton, {}, centreOf(p, 12));
        QCOMPARE(p.SelectedIndex(), 12);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.last().first().toUInt(), rgb(0, 0, 128));
        // A double click outside the last row only selects (its first click); no dialog opens.
        QTest::mouseClick(&p, Qt::LeftButton, {}, centreOf(p, 13));
        QTest::mouseDClick(&p, Qt::LeftButton, {}, centreOf(p, 13));
        QCOMPARE(p.SelectedIndex(), 13);
    }

    void doubleClickTakesTheCustomColour()
    {
        cTavxPicker p(&host_);
        p.initialise();
        host_.show();
        // Press once in the mixing box with the black swatch chosen, then OK: a colour of 250, 250, 250.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmCustom*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->SelectSwatch(7);
            QTest::mousePress(dialog->findChild<QWidget*>(QStringLiteral("picBlend")), Qt::LeftButton, {}, {40, 40});
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdDone")), Qt::LeftButton);
        });
        QSignalSpy picked(&p, &cTavxPicker::ColourPicked);
        doubleClick(p, 50);
        QCOMPARE(p.swatchColour(50), rgb(250, 250, 250));
        // The click's selection, then the new colour's: the double click's own release selects nothing more.
        QCOMPARE(picked.count(), 2);
        QCOMPARE(picked.last().first().toUInt(), rgb(250, 250, 250));
        QCOMPARE(at(p, centreOf(p, 50).x(), centreOf(p, 50).y()), QColor(250, 250, 250));

        QTimer::singleShot(0, [] {
            QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                              Qt::LeftButton);
        });
        picked.clear();
        doubleClick(p, 51);
        QCOMPARE(picked.count(), 1); // cancelled: nothing after the click's selection
        QCOMPARE(p.swatchColour(51), rgb(232, 232, 232));
        QCOMPARE(p.SelectedIndex(), 51);
    }

    void bagAndSmallScreen()
    {
        cTavxPicker p(&host_);
        p.initialise();
        PropertyBag bag;
        p.save(bag);
        QVERIFY(bag.isEmpty());
        p.setCols(6);
        p.setRows(5);
        p.setSelectedIndex(7);
        p.setBackColour(0x80000004u);
        p.save(bag);

        cTavxPicker copy(&host_);
        copy.load(bag);
        QCOMPARE(copy.Cols(), 6);
        QCOMPARE(copy.Rows(), 5);
        QCOMPARE(copy.SelectedIndex(), 7);
        QCOMPARE(copy.BackColour(), 0x80000004u);

        PropertyBag outside;
        outside.write(QStringLiteral("SelectedIndex"), 900, 24);
        cTavxPicker ignoring(&host_);
        ignoring.load(outside); // an index outside the grid leaves the default selection
        QCOMPARE(ignoring.SelectedIndex(), 24);

        setScreenSizeOverride({800, 600});
        cTavxPicker small(&host_);
        small.load(bag);
        QCOMPARE(small.Cols(), 8);
        QCOMPARE(small.Rows(), 4);
        QCOMPARE(small.SelectedIndex(), 24);
        small.show();
        small.resize(1, 1);
        QCOMPARE(small.size(), QSize(204, 108));
    }
};

QTEST_MAIN(TestPicker)
#include "test_cTavxPicker.moc"
