#include "EditorFixture.h"

#include "canvas/InBlitween.h"
#include "tools/frmInblitweezard.h"
#include "tools/frmTweenJobbie.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace testcolours;

namespace {

std::int32_t filePixel(const QString& path, int x, int y)
{
    return raster::loadPicture(path).toSurface().pixel(x, y);
}

// In the wizard: the start area is the picture's top-left 250 x 250 pixels, the end area the same size moved
// 230 pixels right and down, on a picture of 480 x 480.
void moveTheSquare(frmInblitweezard& w)
{
    const int f = w.layout().focusInner.width();
    const int s = f * 250 / 480, d = f * 230 / 480;
    w.SetStartRect(0, 0, s, s);
    w.picEnd_Click();
    w.SetEndRect(d, d, d + s, d + s);
    QTest::mouseClick(w.findChild<QToolButton*>("Toolbar1_3"), Qt::LeftButton);
}

} // namespace

class TestFrmMainTween : public QObject {
    Q_OBJECT
private slots:
    // Tween stores the frame and opens the wizard; Apply draws the square on the frames between, the strip follows,
    // and the canvas shows the new frame, so stepping away never stores the old picture over it.
    void applyDrawsTheFramesBetweenAndReloadsTheCanvas()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed, QRect(100, 100, 100, 100));
        QTest::mouseClick(e.findChild<QToolButton*>("cmdNextFrame"), Qt::LeftButton);
        QTest::mouseClick(e.findChild<QToolButton*>("cmdNextFrame"), Qt::LeftButton);
        QCOMPARE(fx.strip().SelectedImage(), 2);
        const QImage blankThumb = fx.strip().picture(3);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<frmInblitweezard*>(QApplication::activeModalWidget())) {
                opened = w->StartFrame() == 0 && w->EndFrame() == 3;
                moveTheSquare(*w);
            }
        });
        e.cmdToolButtons_Click("keyTween");
        QVERIFY(opened);
        QVERIFY(!e.BusyCover());
        // Frame k holds the square moved by k steps of 77 pixels (230 / 3).
        QCOMPARE(fx.canvasPixel(300, 300), std::int32_t(kRed));
        QCOMPARE(fx.canvasPixel(150, 150), std::int32_t(kWhite));
        QVERIFY(fx.strip().picture(3) != blankThumb);
        QVERIFY(fx.strip().picture(3) != fx.strip().picture(2));
        QTest::mouseClick(e.findChild<QToolButton*>("cmdPreviousFrame"), Qt::LeftButton);
        QCOMPARE(fx.canvasPixel(220, 220), std::int32_t(kRed));
        QCOMPARE(filePixel(fx.tempFile("cFrameFore0002.bmp"), 300, 300), std::int32_t(kRed));
        QCOMPARE(filePixel(fx.tempFile("cFrameFore0003.bmp"), 380, 380), std::int32_t(kRed));
        QCOMPARE(filePixel(fx.tempFile("cFrameFore0000.bmp"), 150, 150), std::int32_t(kRed));
    }

    // A frame that cannot be read stops the run: the message says so, the progress ends, the frames written
    // before stay, and the editor goes on.
    void aStoppedRunIsReportedAndTheEditorGoesOn()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed, QRect(100, 100, 100, 100));
        QFile bad(fx.tempFile("cFrameFore0002.bmp"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        QFile::copy(fx.tempFile("cFrameFore0000.bmp"), fx.tempFile("cFrameMask0002.bmp"));
        fx.messages->clear();
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<frmInblitweezard*>(QApplication::activeModalWidget()))
                moveTheSquare(*w);
        });
        e.cmdToolButtons_Click("keyTween");
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        QVERIFY(fx.messages->messages().front().text.startsWith(frmInblitweezard::FailureText()));
        QVERIFY(!e.BusyCover());
        QVERIFY(!e.findChild<QWidget*>("barProgress")->isVisible());
        QCOMPARE(filePixel(fx.tempFile("cFrameFore0001.bmp"), 220, 220), std::int32_t(kRed));
        QCOMPARE(fx.canvasPixel(150, 150), std::int32_t(kRed));
        QVERIFY(e.isVisible());
    }

    // Ctrl+Shift+T fills the developer dialog from the selection and the frame count; TWEEN! stores the canvas and
    // runs at the document's own picture size, and boxes without a whole number or a frame outside the document do nothing.
    void developerDialogUsesThePictureSize()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QVERIFY(fx.canvas().NewPicture(320, 240));
        fx.draw(kRed, QRect(20, 20, 40, 40));
        QSignalSpy progress(e.findChild<tavx::InBlitween*>("InBlitween1"), &tavx::InBlitween::ProgressUpdate);
        QStringList filled;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmTweenJobbie*>(QApplication::activeModalWidget());
            if (!d)
                return;
            auto box = [d](int i) { return d->findChild<QLineEdit*>(QStringLiteral("txtDoey_%1").arg(i)); };
            for (int i = 0; i < 10; ++i)
                filled << box(i)->text();
            auto* run = d->findChild<QPushButton*>("cmdTween");
            box(9)->setText("4");
            QTest::mouseClick(run, Qt::LeftButton);
            box(9)->setText("3");
            box(0)->setText("ten");
            QTest::mouseClick(run, Qt::LeftButton);
            const QStringList values = {"0", "100", "0", "100", "200", "300", "100", "200", "0", "3"};
            for (int i = 0; i < 10; ++i)
                box(i)->setText(values[i]);
            QTest::mouseClick(run, Qt::LeftButton);
            d->reject();
        });
        typeKey(e, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(filled.mid(8), QStringList({"0", "3"}));
        QCOMPARE(progress.size(), 4);
        const raster::Picture third = raster::loadPicture(fx.tempFile("cFrameFore0003.bmp"));
        QCOMPARE(third.width(), 320);
        QCOMPARE(third.height(), 240);
        QCOMPARE(third.toSurface().pixel(230, 130), std::int32_t(kRed));
        QVERIFY(!e.BusyCover());
        // The drawing on the canvas was stored before the run and is back after the reload.
        QCOMPARE(fx.canvasPixel(30, 30), std::int32_t(kRed));
    }
};

QTEST_MAIN(TestFrmMainTween)
#include "test_frmMainTween.moc"
