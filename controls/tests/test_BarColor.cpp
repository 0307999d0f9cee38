// The value bar: filled part and caption, the caption suffix, mouse input and its events, and the bag.
#include "KitTestSupport.h"
#include "controls/BarColor.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tavpim;

namespace {

// The bars under test keep the colours initialise() gives them, so these constants also pin the
// default fill and background.
const QColor kFill(255, 0, 0);
const QColor kBack(236, 233, 216);

} // namespace

// QtTest runs every slot on one object, so host_ outlives the bars of the separate tests. A bar
// made by make() belongs to its unique_ptr and leaves host_ when the test ends, before host_ could
// delete it as a child.
class TestBarColor : public QObject {
    Q_OBJECT

    QWidget host_;

    // A flat bar without border, 200 x 40 pixels (3000 x 600 twips).
    std::unique_ptr<BarColor> make()
    {
        auto bar = std::make_unique<BarColor>(&host_);
        bar->initialise();
        bar->setAppearance(0);
        bar->setBorderStyle(0);
        bar->resize(200, 40);
        bar->show();
        host_.show();
        return bar;
    }

private slots:
    void fillsAndCaptions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("at10");
        QTest::addColumn<QColor>("at100");
        QTest::addColumn<QColor>("at190");
        QTest::addColumn<QString>("caption");
        // With a range of 0 to 100, 25 fills a quarter of 200 pixels, up to x = 50. The sample at
        // 10 is therefore filled and those at 100 and 190 are background.
        QTest::newRow("quarter") << 25.0 << kFill << kBack << kBack << "25%";
        QTest::newRow("zero") << 0.0 << kBack << kBack << kBack << "0%";
        // Drawing stops at the full width while the caption is not clamped: the value 150 still
        // reads "150%".
        QTest::newRow("above Max") << 150.0 << kFill << kFill << kFill << "150%";
    }
    void fillsAndCaptions()
    {
        QFETCH(double, value);
        QFETCH(QColor, at10);
        QFETCH(QColor, at100);
        QFETCH(QColor, at190);
        QFETCH(QString, caption);
        auto bar = make();
        bar->setValue(value);
        const QImage shot = bar->grab().toImage();
        QCOMPARE(shot.pixelColor(10, 2), at10);
        QCOMPARE(shot.pixelColor(100, 2), at100);
        QCOMPARE(shot.pixelColor(190, 2), at190);
        QCOMPARE(bar->Caption(), caption);
    }

    void captionSuffixRules()
    {
        auto bar = make();
        bar->setAutoCaption(false);
        // With AutoCaption off, a new value leaves the caption alone, so the text of the fresh
        // bar, "50%", stays.
        bar->setValue(70);
        QCOMPARE(bar->Caption(), QStringLiteral("50%"));
        bar->setCaption(QStringLiteral("Hi"));
        QCOMPARE(bar->Caption(), QStringLiteral("Hi"));

        QSignalSpy change(bar.get(), &BarColor::Change);
        // The two setters together raise Change once. The caption then uses 70, which was stored
        // while AutoCaption was off.
        bar->setAutoCaption(true);
        bar->setStrExtend(QStringLiteral(" frames"));
        QCOMPARE(change.count(), 1);
        QCOMPARE(bar->Caption(), QStringLiteral("70 frames"));
        // The colour number holds blue in its high byte, so 0xFF0000 is painted as QColor(0, 0,
        // 255).
        bar->setFillColor(0xFF0000);
        QCOMPARE(change.count(), 2);
        QCOMPARE(bar->grab().toImage().pixelColor(10, 2), QColor(0, 0, 255));
        bar->setMax(0); // no scale: no fault, the drawing stays
        // The 70 drawn before covers 140 pixels. A redraw for 20 of 100 would end at 40 and
        // uncover x = 100, so the pixel there shows whether the old drawing was kept.
        bar->setValue(20);
        QCOMPARE(bar->grab().toImage().pixelColor(100, 2), QColor(0, 0, 255));
        QCOMPARE(bar->XinValue(1500), 0);
    }

    void mouseSetsTheValue()
    {
        auto bar = make();
        QStringList order;
        connect(bar.get(), &BarColor::MouseDown, this, [&](int button, int, float x, float) {
            order << QStringLiteral("MouseDown %1 %2").arg(button).arg(x);
        });
        connect(bar.get(), &BarColor::Change, this, [&] { order << QStringLiteral("Change"); });
        // Events carry twips: 100 pixels at 15 twips each give 1500, which is half of 3000 and so
        // the value 50. MouseDown must come before Change, and Change comes although a fresh bar
        // already shows "50%".
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(order, QStringList({"MouseDown 1 1500", "Change"}));
        QCOMPARE(bar->Value(), 50.0);

        bar->setMin(60);
        // At 2 pixels, one hundredth of the width, the value must not fall below the new Min of
        // 60.
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(2, 20));
        QCOMPARE(bar->Value(), 60.0);
        // A right press leaves the value alone; at x = 190 a left press would have moved it well
        // above 60.
        QTest::mousePress(bar.get(), Qt::RightButton, {}, QPoint(190, 20));
        QCOMPARE(bar->Value(), 60.0);

        bar->setInteractive(false);
        QSignalSpy down(bar.get(), &BarColor::MouseDown);
        // Interactive off stops the value from following the mouse, but MouseDown is still raised.
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(190, 20));
        QCOMPARE(down.count(), 1);
        QCOMPARE(bar->Value(), 60.0);
    }

    void bagRoundTrip()
    {
        auto bar = make();
        PropertyBag bag;
        // Properties at their default are left out of the bag. Two keys come from make(), the
        // third from the automatic caption.
        bar->save(bag);
        QCOMPARE(bag.keys(), QStringList({"Appearance", "BorderStyle", "Caption"})); // the caption shows "50%"

        bar->setCaption(QStringLiteral("Hello"));
        bar->setMax(250);
        bar->setValue(125);
        // The caption is set again because setValue() replaces it with the automatic text while
        // AutoCaption is on. The suffix is then added to the given text too, which makes "Hello%".
        bar->setCaption(QStringLiteral("Hello"));
        bar->setInteractive(false);
        bar->save(bag);
        QCOMPARE(bag.read(QStringLiteral("Caption"), QString()).toString(), QStringLiteral("Hello%"));

        // Without a font in the bag the host's font is the bar's.
        QWidget fontHost;
        fontHost.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        BarColor plain(&fontHost);
        plain.load(PropertyBag());
        QCOMPARE(plain.Font(), fontHost.font());

        PropertyBag noAuto = bag;
        // The last argument is the default. False differs from it, so the key is really stored,
        // and the copy loads its caption with AutoCaption off.
        noAuto.write(QStringLiteral("AutoCaption"), false, true);
        BarColor copy(&host_);
        copy.load(noAuto);
        QCOMPARE(copy.Caption(), QStringLiteral("Hello%")); // as stored, no second suffix
        QCOMPARE(copy.Max(), 250.0);
        QCOMPARE(copy.Value(), 125.0);
        QVERIFY(!copy.Interactive());
        PropertyBag again;
        copy.save(again);
        // Comparing string lists also checks the order in which the keys are written.
        QCOMPARE(again.keys(), noAuto.keys());
    }

    void looksRight()
    {
        BarColor bar(&host_);
        bar.initialise();
        bar.resize(225, 33);
        bar.show();
        host_.show();
        // 40 of 100 fills about 90 of the 225 pixels, so x = 10 lies well inside the filled part.
        bar.setValue(40);
        const QImage shot = bar.grab().toImage();
        kittest::saveShot(shot, QStringLiteral("kit_barcolor.png"));
        QCOMPARE(shot.pixelColor(100, 0), QColor(172, 168, 153)); // sunken edge: shadow on top
        QCOMPARE(shot.pixelColor(10, 16), kFill);
    }
};

QTEST_MAIN(TestBarColor)
#include "test_BarColor.moc"
