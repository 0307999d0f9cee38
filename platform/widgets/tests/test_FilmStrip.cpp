/*
 * Drives a strip of images through its methods and through mouse and wheel events sent straight to
 * it, then checks the count, selection, scroll position, pictures and signals. Image indexes start
 * at 0, and the index equal to the count stands for the place where a new image is added. Clicks
 * are aimed with cellRect, so tests that click first resize the strip to six cells to have their
 * targets in view. Every test builds its own strip.
 */
#include "platform/widgets/FilmStrip.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QApplication>

using widgets::FilmStrip;

namespace {
// Makes a picture of one colour, so that a single pixel tells which picture an image holds.
QImage coloured(QColor c, QSize size = {320, 240})
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The index may equal the image count, which gives the centre of the add place.
QPoint centreOf(const FilmStrip& s, int index) { return s.cellRect(index).center(); }
} // namespace

class TestFilmStrip : public QObject {
    Q_OBJECT
private slots:
    void countKeepsTheFirstImagesAndNewOnesAreWhite()
    {
        FilmStrip s;
        s.setImageCount(3);
        // Going from no images to some selects the first one without being asked.
        QCOMPARE(s.SelectedImage(), 0);
        s.setPicture(1, coloured(Qt::red));
        s.setImageCount(5);
        QCOMPARE(s.picture(1).pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!s.picture(4).isNull());
        QCOMPARE(s.picture(4).pixelColor(3, 3), QColor(Qt::white));
        s.setSelectedImage(4);
        // Cutting five images to two removes the selected index 4, so the selection falls back to
        // the last one left, 1.
        s.setImageCount(2);
        QCOMPARE(s.SelectedImage(), 1);
        QCOMPARE(s.picture(1).pixelColor(0, 0), QColor(Qt::red));
        s.setImageCount(0);
        // With no images left the selection is -1.
        QCOMPARE(s.SelectedImage(), -1);
    }

    void picturesComeBackAtFullSize()
    {
        FilmStrip s;
        s.setImageCount(2);
        // The size differs from that of the other test pictures, so a strip that kept only a
        // fitted copy would fail the comparison.
        const QImage big = coloured(Qt::blue, {640, 480});
        s.setPicture(0, big);
        QCOMPARE(s.picture(0), big);
        QTemporaryDir dir;
        QVERIFY(!s.LoadFile(0, dir.path() + "/missing.bmp"));
        QFile bad(dir.path() + "/bad.bmp");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The file starts like a bitmap but holds no usable header, so this load fails in
        // decoding, where the one before failed for want of a file. Both must leave the old
        // picture in place.
        bad.write("BMnot really");
        bad.close();
        QVERIFY(!s.LoadFile(0, bad.fileName()));
        QCOMPARE(s.picture(0), big);
        QVERIFY(coloured(Qt::green).save(dir.path() + "/g.bmp"));
        QVERIFY(s.LoadFile(1, dir.path() + "/g.bmp"));
        QCOMPARE(s.picture(1).size(), QSize(320, 240));
    }

    void insertAndDeleteKeepTheSelectionOnAnImage()
    {
        FilmStrip s;
        s.setImageCount(4);
        s.setPicture(3, coloured(Qt::red));
        s.setSelectedImage(3);
        // Inserting before the selected image shifts it from 3 to 4, and the selection goes along;
        // the red pixel proves it is still the same picture. Deleting image 0 moves both back to
        // 3.
        s.InsertImage(1);
        QCOMPARE(s.ImageCount(), 5);
        QCOMPARE(s.SelectedImage(), 4);
        QCOMPARE(s.picture(4).pixelColor(0, 0), QColor(Qt::red));
        s.DeleteImage(0);
        QCOMPARE(s.SelectedImage(), 3);
        QCOMPARE(s.picture(3).pixelColor(0, 0), QColor(Qt::red));
        // Here the selected image itself goes, and it was the last of four, so the selection drops
        // to the new last index, 2.
        s.DeleteImage(3);
        QCOMPARE(s.ImageCount(), 3);
        QCOMPARE(s.SelectedImage(), 2);
    }

    // prev names the image selected just before, also when code moved the selection without telling.
    void selectionNotifiesByModeWithTheTruePrevious()
    {
        for (bool notify : {false, true}) {
            FilmStrip s;
            s.setNotifyCodeSelection(notify);
            s.setImageCount(5);
            QSignalSpy changed(&s, &FilmStrip::SelectionChanged);
            s.setSelectedImage(3);
            QCOMPARE(changed.count(), notify ? 1 : 0);
            changed.clear();
            // From 3 the steps go to 4, back to 3 and on to 2, so the previous indexes reported
            // are 3, 4 and 3. The first must be 3 even in the mode where setSelectedImage sent no
            // signal.
            s.SelectNext();
            s.SelectPrevious();
            s.SelectPrevious();
            QCOMPARE(changed.count(), 3);
            QCOMPARE(changed.at(0).at(0).toInt(), 3);
            QCOMPARE(changed.at(2).at(0).toInt(), 3);
            QCOMPARE(s.SelectedImage(), 2);
            s.setSelectedImage(0);
            changed.clear();
            s.SelectPrevious(); // at the first image: nothing
            QCOMPARE(changed.count(), 0);
            s.resize(FilmStrip::kCellWidth * 6, 100);
            QTest::mouseClick(&s, Qt::LeftButton, {}, centreOf(s, 4));
            QCOMPARE(changed.count(), 1);
            // The previous image is 0, as set by code above, not the 2 that the last signal led
            // to.
            QCOMPARE(changed.at(0).at(0).toInt(), 0);
        }
    }

    void firstShownRefusesNegativeValues()
    {
        FilmStrip s;
        s.setImageCount(10);
        QVERIFY(s.setFirstImageShown(7));
        QVERIFY(!s.setFirstImageShown(-1));
        QCOMPARE(s.FirstImageShown(), 7);
        // A value past the end is accepted but held to the last index, 9, whereas a negative one
        // is refused and changes nothing.
        QVERIFY(s.setFirstImageShown(50));
        QCOMPARE(s.FirstImageShown(), 9);
    }

    // The end of the strip fills it: the last images, as many as fit, then the add place.
    void showEndFillsTheStrip()
    {
        FilmStrip s;
        s.resize(FilmStrip::kCellWidth * 6, 100);
        s.setImageCount(20);
        s.ShowEnd();
        // Six cells hold five images and the add place: 20 + 1 - 6 = 15, so images 15 to 19 are in
        // view.
        QCOMPARE(s.FirstImageShown(), 15);
        QCOMPARE(s.indexAt(QPoint(FilmStrip::kCellWidth * 5 + 3, 50)), 20); // the add place in the last cell
        // Scrolling on from there shows nothing more.
        QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s, &down);
        QCOMPARE(s.FirstImageShown(), 15);
        // Four images and the add place need only five of the six cells, so the strip starts at 0.
        s.setImageCount(4);
        s.ShowEnd();
        QCOMPARE(s.FirstImageShown(), 0);
    }

    void addPlaceAddsOnlyWhenAllowed()
    {
        FilmStrip s;
        s.resize(FilmStrip::kCellWidth * 6, 100);
        s.setImageCount(3);
        // Stays -1 as long as the signal has not come, which no real count could be mistaken for.
        int countAtSignal = -1;
        // The count is read while the signal is being sent, so the 4 expected below shows that the
        // image is added before listeners are told.
        connect(&s, &FilmStrip::AddImage, this, [&] { countAtSignal = s.ImageCount(); });
        s.setAdding(false, false);
        QVERIFY(!s.adding());
        QTest::mouseClick(&s, Qt::LeftButton, {}, centreOf(s, 3));
        QCOMPARE(s.ImageCount(), 3);
        QCOMPARE(countAtSignal, -1);
        s.setAdding(true, true);
        QTest::mouseClick(&s, Qt::LeftButton, {}, centreOf(s, 3));
        QCOMPARE(countAtSignal, 4);
        QCOMPARE(s.SelectedImage(), 0); // the window decides what to select
    }

    void ctrlDragCopiesOntoAnotherImage()
    {
        FilmStrip s;
        s.resize(FilmStrip::kCellWidth * 6, 100);
        s.setImageCount(4);
        QSignalSpy copied(&s, &FilmStrip::FrameCopy);
        QSignalSpy changed(&s, &FilmStrip::SelectionChanged);
        // The copy is worked out from the press and the release alone, with no move sent between
        // them. The signal gives the source first, then the target.
        QTest::mousePress(&s, Qt::LeftButton, Qt::ControlModifier, centreOf(s, 1));
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::ControlModifier, centreOf(s, 3));
        QCOMPARE(copied.count(), 1);
        QCOMPARE(copied.at(0).at(0).toInt(), 1);
        QCOMPARE(copied.at(0).at(1).toInt(), 3);
        QTest::mousePress(&s, Qt::LeftButton, Qt::ControlModifier, centreOf(s, 2));
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::ControlModifier, centreOf(s, 2));
        QCOMPARE(copied.count(), 1); // onto itself: nothing
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestFilmStrip)
#include "test_FilmStrip.moc"
