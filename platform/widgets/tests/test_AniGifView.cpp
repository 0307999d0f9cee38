#include "platform/widgets/AniGifView.h"

#include "platform/gif/AnimationLimits.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A GIF of solid frames in the given colours, 6 x 4 pixels, delay in hundredths.
QString makeGif(const QTemporaryDir& dir, const QList<QColor>& colours, int loop, int delay)
{
    gif::GifMaker maker;
    const QString path = dir.filePath(QStringLiteral("anim%1.gif").arg(loop));
    if (!maker.CreateGIF(path, loop))
        return {};
    for (int i = 0; i < colours.size(); ++i) {
        raster::Surface s(6, 4);
        s.paintDevice().fill(colours[i]);
        const QString bmp = dir.filePath(QStringLiteral("f%1.bmp").arg(i));
        const QString bmp8 = dir.filePath(QStringLiteral("f%1_8.bmp").arg(i));
        if (!raster::saveBmp(s, bmp) || !maker.ConvertTo256(bmp, bmp8) || !maker.AddBmp(bmp8, delay, -1))
            return {};
    }
    return maker.CloseGIF() ? path : QString();
}

} // namespace

class TestAniGifView : public QObject {
    Q_OBJECT
private slots:
    void loadsAndHandsOutFrames()
    {
        QTemporaryDir dir;
        const QString path = makeGif(dir, {Qt::red, Qt::green, Qt::blue}, 0, 5);
        QVERIFY(!path.isEmpty());
        widgets::AniGifView view;
        QVERIFY(view.load(path, gif::animationGifLimits()));
        QCOMPARE(view.frameCount(), 3);
        QCOMPARE(view.gifWidth(), 6);
        QCOMPARE(view.gifHeight(), 4);
        QVERIFY(!view.isPlaying());
        QCOMPARE(view.framePicture(1).pixelColor(0, 0).green() > 200, true);
        QVERIFY(view.framePicture(3).isNull());

        // A file that is no GIF leaves the GIF on show as it was, and the failed reader says why.
        view.play();
        QFile text(dir.filePath(QStringLiteral("no.gif")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QVERIFY(!view.load(text.fileName(), gif::animationGifLimits()));
        QCOMPARE(view.failedLoad().problem(), gif::ReadProblem::NotGif);
        QCOMPARE(view.fileName(), path);
        QCOMPARE(view.frameCount(), 3);
        QVERIFY(view.isPlaying());
        view.clear();
        QVERIFY(!view.isLoaded());
        view.play();
        QVERIFY(!view.isPlaying());
        // A load that succeeds forgets the failure.
        QVERIFY(view.load(path, gif::animationGifLimits()));
        QCOMPARE(view.failedLoad().problem(), gif::ReadProblem::None);
    }

    void playsPausesAndHonoursTheLoopCount()
    {
        QTemporaryDir dir;
        widgets::AniGifView view;
        QVERIFY(view.load(makeGif(dir, {Qt::red, Qt::green}, 0, 2), gif::animationGifLimits()));
        QSignalSpy frames(&view, &widgets::AniGifView::frameChanged);
        view.play();
        QVERIFY(view.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 2000); // wraps round without end
        view.pause();
        const int stoppedOn = view.currentFrame();
        const int seen = frames.count();
        QTest::qWait(80);
        QCOMPARE(frames.count(), seen);
        QCOMPARE(view.currentFrame(), stoppedOn);

        // Loop count 1: one repeat after the first pass, then it rests on the last frame.
        QVERIFY(view.load(makeGif(dir, {Qt::red, Qt::green}, 1, 2), gif::animationGifLimits()));
        frames.clear();
        view.play();
        QTRY_VERIFY_WITH_TIMEOUT(!view.isPlaying(), 2000);
        QCOMPARE(frames.count(), 3); // 1, 0, 1
        QCOMPARE(view.currentFrame(), 1);
        view.play(); // starts again from the first frame
        QVERIFY(view.isPlaying());
        QCOMPARE(view.currentFrame(), 0);
    }

    // A small GIF in a large view: twice its size, in the middle, sharp.
    void drawsTheGifFittedAndCentred()
    {
        QTemporaryDir dir;
        widgets::AniGifView view;
        QPalette back = view.palette();
        back.setColor(view.backgroundRole(), Qt::white);
        view.setPalette(back);
        view.resize(40, 40);
        QVERIFY(view.load(makeGif(dir, {Qt::red}, 0, 5), gif::animationGifLimits()));
        const QImage shown = view.grab().toImage();
        // 12 x 8 at (14, 16).
        const QColor red = shown.pixelColor(14, 16);
        QVERIFY2(red.red() > 200 && red.green() < 50, qPrintable(red.name()));
        QCOMPARE(shown.pixelColor(25, 23), red);
        for (const QPoint outside : {QPoint(13, 20), QPoint(26, 20), QPoint(20, 15), QPoint(20, 24), QPoint(0, 0)})
            QCOMPARE(shown.pixelColor(outside), QColor(Qt::white));
    }
};

QTEST_MAIN(TestAniGifView)
#include "test_AniGifView.moc"
