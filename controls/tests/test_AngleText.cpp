/*
 * Drives an AngleText through real mouse and key events and compares its text, its value and its
 * painted pixels. The dial tests use a centre at (18, 18), with angles growing clockwise because y
 * runs downwards. Further tests cover typed input, focus, the fixed size and saving to a property
 * bag. Each test makes its own control, so none depends on another.
 */
#include "controls/AngleText.h"
#include "KitTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::AngleText;

namespace {
constexpr unsigned kBack = 0x718EE0u;
constexpr unsigned kWhite = 0xFFFFFFu;

struct Fixture {
    AngleText angle;
    Fixture()
    {
        angle.show();
    }
    // Types text into the box as a user would: replacing what is there.
    void type(const QString& text)
    {
        // With everything selected the first key replaces the old text. An empty string would send
        // no keys at all, hence the Backspace.
        angle.text1()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(angle.text1(), Qt::Key_Backspace);
        else
            QTest::keyClicks(angle.text1(), text);
    }
};
} // namespace

class TestAngleText : public QObject {
    Q_OBJECT
private slots:
    void dialGivesTheAngleOfThePointer_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text");
        QTest::newRow("right") << QPointF(36, 18) << "0";
        QTest::newRow("below") << QPointF(18, 36) << "90";
        QTest::newRow("left") << QPointF(0, 18) << "180";
        QTest::newRow("above") << QPointF(18, 0) << "270";
        QTest::newRow("centre") << QPointF(18, 18) << "90";
        // One pixel up over 18 across is 3.18 degrees above the axis, so 356.82, shown as 357.
        QTest::newRow("just above the right") << QPointF(36, 17) << "357";
    }
    void dialGivesTheAngleOfThePointer()
    {
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        Fixture f;
        // The press lands at 45 degrees, an angle no row expects, so the text compared below must
        // come from the move.
        press(*f.angle.picture1(), {30, 30});
        move(*f.angle.picture1(), at);
        QCOMPARE(f.angle.text1()->text(), text);
        QCOMPARE(f.angle.Value(), text.toInt());
        release(*f.angle.picture1(), at);
        QVERIFY(!f.angle.blnMouseDown);
    }

    void dialAnglesNearAFullTurnRoundUp()
    {
        QVERIFY(std::abs(AngleText::dialAngle(36, 17) - 356.82) < 0.01);
        // A tenth of a pixel above the axis gives about 359.68.
        QVERIFY(AngleText::dialAngle(36, 17.9) > 359.5); // shows as 360, never negative
    }

    void typedTextSetsTheAngle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        // These two rows fix the rounding of halves to the even neighbour, while the text stays as
        // typed.
        QTest::newRow("half to even down") << "12.5" << "12.5" << 12;
        QTest::newRow("half to even up") << "13.5" << "13.5" << 14;
        QTest::newRow("minus alone") << "-" << "-" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("letter restores") << "a" << "45" << 45;
        // Keys arrive one at a time: nine digits fit, and the tenth is refused, which brings back
        // the nine-digit text and not the starting 45.
        QTest::newRow("beyond 32 bits restores") << "9999999999" << "999999999" << 999999999;
        QTest::newRow("negative") << "-30" << "-30" << -30;
    }
    void typedTextSetsTheAngle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, value);
        Fixture f;
        f.angle.setValue(45);
        f.type(typed);
        QCOMPARE(f.angle.text1()->text(), shown);
        QCOMPARE(f.angle.Value(), value);
    }

    void needlePointsAtTheAngle()
    {
        Fixture f;
        // Samples the dial 12 pixels right of or below its centre: white where the needle lies,
        // the background colour where it does not.
        auto dial = [&](int x, int y) { return render(*f.angle.picture1()).pixel(x, y) & 0xFFFFFFu; };
        f.angle.setValue(0);
        QCOMPARE(dial(30, 18), kWhite);
        QCOMPARE(dial(18, 30), kBack);
        f.angle.setValue(450); // a full turn more than 90: straight down
        QCOMPARE(f.angle.text1()->text(), QStringLiteral("450"));
        QCOMPARE(dial(18, 30), kWhite);
        QCOMPARE(dial(30, 18), kBack);
        // The rim may fall in either of the top two pixel rows.
        const bool rimAtTop = dial(18, 0) == kWhite || dial(18, 1) == kWhite;
        QVERIFY(rimAtTop);
        f.angle.lngValue = 0; // a raw write leaves the text alone
        QCOMPARE(f.angle.text1()->text(), QStringLiteral("450"));
    }

    void focusSelectsTheWholeText()
    {
        Fixture f;
        f.angle.setValue(270);
        f.angle.activateWindow();
        f.angle.text1()->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(f.angle.text1()->selectedText(), QStringLiteral("270"));
    }

    void sizeIsFixed()
    {
        Fixture f;
        f.angle.resize(300, 300);
        // Lets pending events run, so the size is checked after the control has dealt with the
        // resize.
        QCoreApplication::processEvents();
        QCOMPARE(f.angle.size(), QSize(109, 50));
        QCOMPARE(pixelAt(f.angle, 105, 2), kBack);
    }

    void propertiesRoundTripThroughTheBag()
    {
        AngleText a;
        activex::PropertyBag bag;
        a.save(bag);
        QVERIFY(bag.isEmpty()); // the default is the text "0"
        QSignalSpy spy(&a, &activex::Control::propertyChanged);
        a.setValue(123);
        a.setEnabled(false);
        // One notification for each of the two setters.
        QCOMPARE(spy.count(), 2);
        a.save(bag);
        // The order of the keys is checked as well as their presence.
        QCOMPARE(bag.keys(), (QStringList{"Value", "Enabled"}));
        AngleText back;
        back.load(bag);
        QCOMPARE(back.Value(), 123);
        QCOMPARE(back.text1()->text(), QStringLiteral("123"));
        QVERIFY(!back.Enabled());
    }
};

QTEST_MAIN(TestAngleText)
#include "test_AngleText.moc"
