/*
 * Drives the simple editor's window with mouse clicks, strokes and hand-built events, then reads
 * back pixels, pen pictures, cursor hot spots and the stored frames. Picking a pen sets the
 * canvas's colour, width and cursor; a stroke then draws on the canvas, and its release copies the
 * picture into the film strip. The tests follow that path from pen to strip. Each builds its own
 * SimpleFixture and opens the window before touching its parts, so no pen or drawing carries over.
 */
#include "SimpleFixture.h"
#include "platform/activex/tests/TimedMouse.h"

#include <QApplication>
#include <QLabel>

namespace {
// Finds the label by its numbered name and returns an image, because QImage compares by pixels
// while QPixmap has no equality operator.
QImage boxPicture(SimpleFixture& fx, int pen)
{
    return fx.child<QLabel>(QStringLiteral("picFeltTip%1").arg(pen).toLatin1())->pixmap().toImage();
}
} // namespace

class TestFrmSimpleModeIIPens : public QObject {
    Q_OBJECT
private slots:
    // Picking a pen uncaps it and caps the one before; the same pen again changes nothing.
    void selectingPens()
    {
        SimpleFixture fx;
        fx.open();
        // Pen 1 is the one picked at opening, so pens 3 and 1 supply the capped and uncapped
        // references. They serve for other thick pens too, whose pictures don't depend on colour
        // here.
        const QImage capped = boxPicture(fx, 3);
        const QImage uncapped = boxPicture(fx, 1);
        QVERIFY(capped != uncapped);
        QCOMPARE(fx.canvas().foreColour(), QColor(255, 0, 0));

        QTest::mouseClick(fx.child("picFeltTip3"), Qt::LeftButton);
        QCOMPARE(fx.window->CurrentPen(), 3);
        QCOMPARE(boxPicture(fx, 1), capped);
        QCOMPARE(boxPicture(fx, 3), uncapped);
        QCOMPARE(fx.canvas().foreColour(), QColor(255, 128, 0));
        QCOMPARE(fx.canvas().drawWidth(), 20);

        QTest::mouseClick(fx.child("picFeltTip14"), Qt::LeftButton);
        QCOMPARE(boxPicture(fx, 3), capped);
        // Thin pens have their own pictures, so pen 13, never picked in this test, is the capped
        // reference for pen 14.
        QVERIFY(boxPicture(fx, 14) != boxPicture(fx, 13));
        QCOMPARE(fx.canvas().foreColour(), QColor(0, 0, 255));
        QCOMPARE(fx.canvas().drawWidth(), 7);
        QCOMPARE(fx.canvas().cursor().hotSpot(), QPoint(15, 16));

        // Taken before the click, to show that neither picking nor leaving the rubber changes its
        // picture.
        const QImage rubber = fx.child<QLabel>("picRubber")->pixmap().toImage();
        QTest::mouseClick(fx.child("picRubber"), Qt::LeftButton);
        QCOMPARE(fx.window->CurrentPen(), -1);
        QCOMPARE(boxPicture(fx, 14), boxPicture(fx, 13)); // capped again
        // The rubber erases by drawing in white, the colour of a blank frame.
        QCOMPARE(fx.canvas().foreColour(), QColor(Qt::white));
        QCOMPARE(fx.canvas().drawWidth(), 20);
        QCOMPARE(fx.canvas().cursor().hotSpot(), QPoint(12, 29));
        QCOMPARE(fx.child<QLabel>("picRubber")->pixmap().toImage(), rubber);

        QTest::mouseClick(fx.child("picFeltTip5"), Qt::LeftButton);
        QCOMPARE(fx.canvas().foreColour(), QColor(0, 128, 0));
        QCOMPARE(fx.canvas().cursor().hotSpot(), QPoint(14, 18));
        QCOMPARE(fx.child<QLabel>("picRubber")->pixmap().toImage(), rubber);
        QVERIFY(fx.messages->messages().empty());

        // An index that is no pen says so, and still becomes the current pen.
        fx.window->SelectPen(40);
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        QCOMPARE(fx.messages->messages()[0].title, QString("Error"));
        QCOMPARE(fx.window->CurrentPen(), 40);
    }

    // On a screen of exactly 800 x 600 the smaller pictures make a shorter column.
    void smallScreenPictures_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("thick");
        QTest::addColumn<int>("thin");
        QTest::newRow("800x600") << QSize(800, 600) << 24 << 12;
        QTest::newRow("1024x768") << QSize(1024, 768) << 32 << 16;
    }
    void smallScreenPictures()
    {
        QFETCH(QSize, screen);
        QFETCH(int, thick);
        QFETCH(int, thin);
        SimpleFixture fx(screen);
        fx.open();
        QCOMPARE(fx.child("picFeltTip2")->height(), thick);
        QCOMPARE(fx.child("picFeltTip15")->height(), thin);
        QWidget* box = fx.child("picPenBox");
        // Twelve thick pens stand below a 480 twip offset, at 15 twips a pixel: 480 + 12 * 24 * 15
        // = 4800 twips for the small pictures, 6240 for the large.
        QCOMPARE(box->height(), activex::twipsToPixels(480 + 12 * thick * 15));
        QCOMPARE(fx.child("picFeltTip12")->y(), activex::twipsToPixels(480 + 11 * thick * 15));
        // The thin pens continue under the box, so their positions include the box's own y, unlike
        // pen 12's.
        QCOMPARE(fx.child("picFeltTip13")->y(), box->y() + box->height());
        QCOMPARE(fx.child("picFeltTip14")->y(), box->y() + box->height() + thin);
    }

    // A press without a move leaves a round dot; the release stores the canvas as the selected frame and
    // takes the cover off the strip row.
    void aDotIsStoredAsTheFrame()
    {
        SimpleFixture fx;
        fx.open();
        // A frame other than the first, so a release that stored into the wrong frame would show
        // in frame 0 below.
        fx.strip().setSelectedImage(2);
        QVERIFY(fx.window->stripCovered());
        fx.stroke({100, 100}, {100, 100});
        const QImage& img = fx.canvas().image();
        QCOMPARE(img.pixelColor(100, 100), QColor(255, 0, 0));
        // The dot's radius is about 10: 9 pixels out is inked and 15 is not. The point (108, 108)
        // lies about 11.3 from the centre, outside the circle but inside a square of the same
        // width.
        QCOMPARE(img.pixelColor(109, 100), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(115, 100), QColor(Qt::white));
        QCOMPARE(img.pixelColor(108, 108), QColor(Qt::white)); // round, not square
        QCOMPARE(fx.strip().picture(2), img);
        QVERIFY(!fx.window->stripCovered());
        QCOMPARE(fx.strip().picture(0).pixelColor(100, 100), QColor(Qt::white));
    }

    // Only exactly the left or the right button draws a line; both buttons draw nothing after the dot.
    void dragging_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("line");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << true;
        QTest::newRow("both") << int(Qt::LeftButton | Qt::RightButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    }
    void dragging()
    {
        QFETCH(int, buttons);
        QFETCH(bool, line);
        SimpleFixture fx;
        fx.open();
        QTest::mouseClick(fx.child("picFeltTip12"), Qt::LeftButton);
        widgets::PictureCanvas& c = fx.canvas();
        QTest::mousePress(&c, Qt::LeftButton, {}, {50, 50});
        // Built by hand because QTest::mouseMove cannot choose the held buttons. The press is a
        // left one in every row, so the dot appears whatever the row says.
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 50), c.mapToGlobal(QPointF(250, 50)), Qt::NoButton,
                         Qt::MouseButtons(buttons), {});
        QCoreApplication::sendEvent(&c, &move);
        QTest::mouseRelease(&c, Qt::LeftButton, {}, {250, 50});
        QCOMPARE(c.image().pixelColor(50, 50), QColor(Qt::black));
        // Halfway along, 100 pixels from either end, only a line can leave ink; 7 pixels lower
        // checks its thickness too.
        QCOMPARE(c.image().pixelColor(150, 50) == QColor(Qt::black), line);
        QCOMPARE(c.image().pixelColor(150, 57) == QColor(Qt::black), line);
    }

    // The second click of a double click whose first click closed a dialog leaves no dot, and the document stays
    // unchanged; a later click draws.
    void theSecondClickAfterADialogDrawsNothing()
    {
        SimpleFixture fx;
        fx.open();
        QWidget* canvas = &fx.canvas();
        QWidget dialog;
        // The dialog lies over the canvas's top left corner, so one global point hits both
        // widgets.
        dialog.setGeometry(QRect(canvas->mapToGlobal(QPoint(0, 0)), QSize(200, 200)));
        const QPoint at(100, 100);
        const QPointF global = canvas->mapToGlobal(QPointF(at));
        const auto send = [&](QWidget* w, QEvent::Type type, quint64 time) { timedmouse::send(w, global, type, time); };
        dialog.show();
        send(&dialog, QEvent::MouseButtonPress, 1000);
        send(&dialog, QEvent::MouseButtonRelease, 1050);
        dialog.hide();
        // This press comes 200 ms after the dialog's, at the same point, so it counts as the
        // second click. The press and the double click event must both draw nothing.
        send(canvas, QEvent::MouseButtonPress, 1200);
        send(canvas, QEvent::MouseButtonDblClick, 1200);
        send(canvas, QEvent::MouseButtonRelease, 1250);
        QCOMPARE(fx.canvas().image().pixelColor(at), QColor(Qt::white));
        QVERIFY(!fx.window->DirtyDoc());
        send(canvas, QEvent::MouseButtonPress, 9000);
        send(canvas, QEvent::MouseButtonRelease, 9050);
        QCOMPARE(fx.canvas().image().pixelColor(at), QColor(255, 0, 0));
        QVERIFY(fx.window->DirtyDoc());
    }
};

// The .moc include must follow, since the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFrmSimpleModeIIPens)
#include "test_frmSimpleModeIIPens.moc"
