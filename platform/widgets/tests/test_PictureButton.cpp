/*
 * Shows a button with three single-coloured pictures, for rest, hover and press, and reads one
 * pixel to learn which is current. Enter and leave events are sent by hand, so the result does not
 * hang on the real pointer. A second button without pictures is clicked and grabbed to check the
 * signal and its face.
 */
#include "platform/widgets/PictureButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QPixmap solid(Qt::GlobalColor c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}
} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void pictureFollowsHoverAndPress()
    {
        widgets::PictureButton b;
        b.setPictures(solid(Qt::red), solid(Qt::green), solid(Qt::blue));
        b.resize(80, 80);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QEvent leave(QEvent::Leave); // the offscreen pointer may start over the button
        QCoreApplication::sendEvent(&b, &leave);
        // The spies are attached after the first leave event, so that one is not counted.
        QSignalSpy entered(&b, &widgets::PictureButton::mouseEntered);
        QSignalSpy left(&b, &widgets::PictureButton::mouseLeft);
        QCOMPARE(b.currentPicture().toImage().pixel(0, 0), QColor(Qt::red).rgb());

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&b, &enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(b.currentPicture().toImage().pixel(0, 0), QColor(Qt::green).rgb());

        // The pointer still counts as inside here, so this shows that the pressed picture wins
        // over the hover one.
        b.setDown(true);
        QCOMPARE(b.currentPicture().toImage().pixel(0, 0), QColor(Qt::blue).rgb());
        b.setDown(false);

        QCoreApplication::sendEvent(&b, &leave);
        QCOMPARE(left.count(), 1);
        QCOMPARE(b.currentPicture().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    }

    void clickEmitsClickedAndFacePaintsBackColour()
    {
        widgets::PictureButton b;
        b.resize(60, 40);
        b.setBackColour(raster::rgb(255, 192, 255));
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        const QImage face = b.grab().toImage();
        // The middle of the 60 x 40 face.
        QCOMPARE(QColor(face.pixel(30, 20)), QColor(255, 192, 255));
    }
};

QTEST_MAIN(TestPictureButton)
#include "test_PictureButton.moc"
