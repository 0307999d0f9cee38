// The slider: cursor placement, values from the mouse, orientation, pixels and the bag's two colour keys.
#include "KitTestSupport.h"
#include "controls/Slider.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tavpim;

class TestSlider : public QObject {
    Q_OBJECT

    std::unique_ptr<Slider> make(QWidget* host, QSize size)
    {
        // The host is the slider's parent and the pointer owns it too, so callers declare the host
        // first: the slider is then destroyed first and takes itself off the host's child list. In
        // the other order it would be deleted twice.
        auto s = std::make_unique<Slider>(host);
        s->initialise();
        s->resize(size);
        host->show();
        return s;
    }

private slots:
    void placesTheCursorAlongTheRail()
    {
        QWidget host;
        auto s = make(&host, {200, 30});
        QVERIFY(s->isHorizontal());
        // The cursor is 17 pixels long and travels 200 - 17 = 183; the starting value 50 of 0..100
        // puts it at 91.5.
        QCOMPARE(s->cursorPosition(), 91.5);
        // The rail starts at Min: Min at its start, the middle of Min..Max at its middle.
        s->setMin(10);
        s->setValue(10);
        QCOMPARE(s->cursorPosition(), 0.0);
        // (55 - 10) / (100 - 10) is one half, so the cursor is back at 91.5.
        s->setValue(55);
        QCOMPARE(s->cursorPosition(), 91.5);
        // A value above Max is not held back: the cursor position runs past the end of its travel.
        s->setValue(150);
        QVERIFY(s->cursorPosition() > 183);
        s->setMax(0);
        s->setValue(5); // no scale: no fault, cursor at the start
        QCOMPARE(s->cursorPosition(), 0.0);
    }

    void valueFromTheMouse_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expected");
        QTest::newRow("middle") << 0 << 100 << 50;
        // Half the cursor's length comes off the pointer first: 150 - 8 = 142, and 142 / 183 of
        // 100 is 77.6, which rounds to 78.
        QTest::newRow("three quarters") << 0 << 150 << 78;
        QTest::newRow("start") << 0 << 8 << 0;
        // 187 is more than the travel of 183, so the result is held at Max; x 0 in the next row is
        // likewise held at Min.
        QTest::newRow("past the end") << 0 << 195 << 100;
        QTest::newRow("start with Min") << 10 << 0 << 10;
        QTest::newRow("middle with Min") << 10 << 100 << 55;
        QTest::newRow("early with Min") << 20 << 28 << 29; // 20 + 20/183 of 80: the whole rail chooses
    }
    void valueFromTheMouse()
    {
        QFETCH(int, min);
        QFETCH(int, x);
        QFETCH(int, expected);
        QWidget host;
        auto s = make(&host, {200, 30});
        s->setMin(min);
        QTest::mousePress(s.get(), Qt::LeftButton, {}, QPoint(x, 15));
        QCOMPARE(s->Value(), expected);
    }

    void onlyTheLeftButtonDrags()
    {
        QWidget host;
        auto s = make(&host, {200, 30});
        QSignalSpy change(s.get(), &Slider::Change);
        QTest::mousePress(s.get(), Qt::RightButton, {}, QPoint(20, 15));
        // A move event carries no button of its own, so the fourth argument is NoButton; the
        // fifth, the buttons held during the move, is what the slider must look at.
        QMouseEvent rightMove(QEvent::MouseMove, QPointF(40, 15), QPointF(40, 15), Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(s.get(), &rightMove);
        QCOMPARE(change.count(), 0);
        QCOMPARE(s->Value(), 50);
        // No left press comes first: a move with the left button held is enough to drag, and each
        // one sends Change.
        for (int x : {30, 60, 90}) {
            QMouseEvent leftMove(QEvent::MouseMove, QPointF(x, 15), QPointF(x, 15), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(s.get(), &leftMove);
        }
        QCOMPARE(change.count(), 3);
        QCOMPARE(s->Value(), XinValueAt(*s, 90));

        // Change reaches the host before the notice of the new value.
        QStringList order;
        // Both lambdas append to one list, so the order of the two signals shows in it.
        connect(s.get(), &Slider::Change, this, [&] { order << QStringLiteral("Change"); });
        connect(s.get(), &KitControl::propertyChanged, this, [&](const QString& key) { order << key; });
        s->setValue(12);
        QCOMPARE(order, QStringList({"Change", "Value"}));
    }

    void squareIsVerticalAndNoTravelGivesMin()
    {
        QWidget host;
        auto s = make(&host, {40, 40});
        // Horizontal needs a width greater than the height; equal sides count as vertical.
        QVERIFY(!s->isHorizontal());
        const QImage shot = s->grab().toImage();
        QCOMPARE(shot.pixelColor(20, 2), QColor(172, 168, 153)); // dark line at mid
        QCOMPARE(shot.pixelColor(21, 2), QColor(255, 255, 255)); // light line one to the right
        // Too short for the cursor to travel, so there is nothing to scale by and XinValue falls
        // back to Min.
        s->resize(10, 12);
        s->setMin(3);
        QCOMPARE(s->XinValue(5), 3);
    }

    void drawsRailAndCursor()
    {
        QWidget host;
        auto s = make(&host, {200, 30});
        const QImage shot = s->grab().toImage();
        kittest::saveShot(shot, QStringLiteral("kit_slider.png"));
        // Column 2 is clear of the cursor, which starts at 91.5: row 15, half the height, has the
        // dark line, row 16 the light one, and row 5 plain background.
        QCOMPARE(shot.pixelColor(2, 15), QColor(172, 168, 153));
        QCOMPARE(shot.pixelColor(2, 16), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(2, 5), QColor(236, 233, 216));
        // The cursor's box spans 91.5..108.5 across, rows 8..23: its centre is in the button-text colour.
        QCOMPARE(shot.pixelColor(100, 16), QColor(0, 0, 0));
    }

    void valueLabelStaysCentred()
    {
        QWidget host;
        auto s = make(&host, {200, 30});
        // The colour keeps red in its lowest byte, so 0x0000FF is the pure red searched for below.
        s->setValueForeColor(0x0000FF);
        // The middle of the columns the label's text covers.
        auto labelMiddle = [&s](int value) {
            s->setValue(value);
            const QImage shot = s->grab().toImage();
            // Both bounds start beyond the opposite edge, so the first red pixel found sets them
            // both.
            int left = shot.width(), right = -1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, y) == QColor(255, 0, 0)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return (left + right) / 2.0;
        };
        const double twoDigits = labelMiddle(50);
        // The cursor moves from 91.5 to 183 between these values while the label must stay in
        // place; one pixel of play allows for text of different widths.
        QVERIFY(std::abs(labelMiddle(100) - twoDigits) <= 1);
        QVERIFY(std::abs(labelMiddle(5) - twoDigits) <= 1);
    }

    void bagKeysOfTheLabelColour()
    {
        QWidget host;
        auto fresh = make(&host, {200, 30});
        PropertyBag written;
        fresh->save(written);
        // A slider with its starting values writes just this key, and always as 0; the label's own
        // colour goes under ValueForeColor.
        QCOMPARE(written.keys(), QStringList({"ForeColor"}));
        // The fallback of 1 differs from the expected 0, so a failed read cannot pass for a stored
        // 0.
        QCOMPARE(written.read(QStringLiteral("ForeColor"), 1).toInt(), 0);

        // ForeColor alone must not colour the label: 0xFF under that key still loads as 0, and
        // only ValueForeColor is taken over.
        const struct {
            QVariantMap stored;
            OleColour label;
        } cases[] = {
            {{{"ForeColor", 0xFF}}, 0},
            {{{"ForeColor", 0xFF}, {"ValueForeColor", 0xFF00}}, 0xFF00},
        };
        for (const auto& c : cases) {
            PropertyBag bag;
            for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
                bag.write(it.key(), it.value(), QVariant());
            // Declared after the host, so it is destroyed before its parent and is not deleted
            // twice.
            Slider s(&host);
            s.load(bag);
            QCOMPARE(s.ValueForeColor(), c.label);
        }

        PropertyBag full;
        // These values differ from the starting ones, so the copy can only get them from the bag.
        fresh->setMax(20);
        fresh->setValue(7);
        fresh->setCursorSize(16);
        fresh->setShowValue(false);
        fresh->save(full);
        Slider copy(&host);
        copy.load(full);
        QCOMPARE(copy.Max(), 20);
        QCOMPARE(copy.Value(), 7);
        QCOMPARE(copy.CursorSize(), 16.0f);
        QVERIFY(!copy.ShowValue());
    }

private:
    // XinValue takes the place of the cursor's leading edge, so half the cursor's width comes off
    // the pointer position, as the mouse handling does.
    static int XinValueAt(const Slider& s, int x) { return s.XinValue(x - s.cursorSize().width() / 2); }
};

QTEST_MAIN(TestSlider)
#include "test_Slider.moc"
