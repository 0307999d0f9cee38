/*
 * Draws on a canvas and reads single pixels of its image to check what each call leaves behind.
 * The picture and back colour form the ground that cls restores, while dots, lines and painted
 * pictures lie on top of it. Drawing uses the fore colour and draw width set beforehand, and
 * lineTo goes on from the point where the last drawing ended.
 */
#include "platform/widgets/PictureCanvas.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QImage filled(const QColor& c, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

class TestPictureCanvas : public QObject {
    Q_OBJECT
private slots:
    // The picture lies unscaled at the top left over the back colour; clearing brings it back, a drawing goes.
    void pictureBackColourAndClear()
    {
        widgets::PictureCanvas c;
        c.resize(100, 80);
        c.setBackColour(Qt::yellow);
        c.setPicture(filled(Qt::blue, {30, 20}));
        QCOMPARE(c.image().size(), QSize(100, 80));
        // The picture is 30 x 20, so (29, 19) is its last pixel and column 30 is the first one
        // beside it.
        QCOMPARE(c.image().pixelColor(29, 19), QColor(Qt::blue));
        QCOMPARE(c.image().pixelColor(30, 19), QColor(Qt::yellow));
        c.setForeColour(Qt::red);
        c.setDrawWidth(5);
        c.dot({60, 60});
        QCOMPARE(c.image().pixelColor(60, 60), QColor(Qt::red));
        c.cls();
        QCOMPARE(c.image().pixelColor(60, 60), QColor(Qt::yellow));
        QCOMPARE(c.image().pixelColor(5, 5), QColor(Qt::blue));
        // A null picture takes the old one away, and the back colour shows in its place.
        c.setPicture(QImage());
        QCOMPARE(c.image().pixelColor(5, 5), QColor(Qt::yellow));
    }

    // A resize keeps the drawing's pixels at the top left; the new area takes the back colour.
    void resizeKeepsTheDrawing()
    {
        widgets::PictureCanvas c;
        c.resize(50, 40);
        c.setForeColour(Qt::black);
        c.setDrawWidth(1);
        c.dot({45, 35});
        c.resize(120, 90);
        QCOMPARE(c.image().size(), QSize(120, 90));
        QCOMPARE(c.image().pixelColor(45, 35), QColor(Qt::black));
        QCOMPARE(c.image().pixelColor(100, 80), QColor(Qt::white));
        // Shrinking cuts the dot at (45, 35) off for good: growing again brings back white there,
        // not the old drawing.
        c.resize(20, 20);
        QCOMPARE(c.image().size(), QSize(20, 20));
        c.resize(120, 90);
        QCOMPARE(c.image().pixelColor(45, 35), QColor(Qt::white));
    }

    // A painted picture is stretched over the whole image.
    void paintPictureStretches()
    {
        widgets::PictureCanvas c;
        c.resize(90, 60);
        // Two pixels over 90 columns give 45 each, so green fills columns 0 to 44 and red 45 to
        // 89. The checks at 44 and 46 sit close to the border, where smooth scaling would have
        // mixed the colours.
        QImage two = filled(Qt::green, {2, 1});
        two.setPixelColor(1, 0, Qt::red);
        c.paintPicture(two);
        QCOMPARE(c.image().pixelColor(0, 59), QColor(Qt::green));
        QCOMPARE(c.image().pixelColor(44, 0), QColor(Qt::green));
        QCOMPARE(c.image().pixelColor(46, 30), QColor(Qt::red));
        QCOMPARE(c.image().pixelColor(89, 59), QColor(Qt::red));
        c.paintPicture(QImage()); // nothing to paint: the image stays
        QCOMPARE(c.image().pixelColor(89, 59), QColor(Qt::red));
    }

    // Lines have round ends and no smoothing.
    void linesAreRoundAndAliased()
    {
        widgets::PictureCanvas c;
        c.resize(100, 100);
        c.setForeColour(QColor(0, 0, 255));
        c.setDrawWidth(20);
        // The dot also sets the point from which lineTo starts, so the line runs from (20, 50) to
        // (80, 50).
        c.dot({20, 50});
        c.lineTo({80, 50});
        QCOMPARE(c.currentPosition(), QPoint(80, 50));
        QCOMPARE(c.image().pixelColor(50, 45), QColor(0, 0, 255));
        QCOMPARE(c.image().pixelColor(88, 50), QColor(0, 0, 255)); // the round end
        // A width of 20 gives the end a radius of 10 around (80, 50). The point (88, 50) is 8 away
        // and painted; (88, 58) is about 11.3 away and stays white, though a square end would have
        // covered it.
        QCOMPARE(c.image().pixelColor(88, 58), QColor(Qt::white));
        // Smoothed edges would leave colours between blue and white, so every pixel must be
        // exactly one of the two.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const QColor p = c.image().pixelColor(x, y);
                QVERIFY(p == QColor(Qt::white) || p == QColor(0, 0, 255));
            }
    }

    void reportsTheMouse()
    {
        widgets::PictureCanvas c;
        c.resize(50, 50);
        QSignalSpy down(&c, &widgets::PictureCanvas::MouseDown);
        QSignalSpy up(&c, &widgets::PictureCanvas::MouseUp);
        QTest::mouseClick(&c, Qt::RightButton, {}, {10, 12});
        QCOMPARE(down.size(), 1);
        // The signal carries the button first, then the position within the canvas.
        QCOMPARE(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(down[0][1].toPoint(), QPoint(10, 12));
        QCOMPARE(up.size(), 1);
    }
};

QTEST_MAIN(TestPictureCanvas)
#include "test_PictureCanvas.moc"
