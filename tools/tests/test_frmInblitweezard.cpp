#include "canvas/FilePaths.h"
#include "platform/raster/BmpFile.h"
#include "tools/frmInblitweezard.h"
#include "tools/tests/EnglishTexts.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr raster::OleColour kRed = 0x0000FF;
constexpr raster::OleColour kGreen = 0x00FF00;
constexpr raster::OleColour kWhite = 0xFFFFFF;
constexpr int kSide = 80; // the pictures are kSide x kSide
const QRect kSquare(10, 10, 20, 20); // frame 0's red square, in picture pixels

struct Call {
    short start = 0, end = 0;
    tavx::SelectionRect a, b;
    int w = 0, h = 0;
    QString folder;
};

} // namespace

class TestFrmInblitweezard : public QObject {
    Q_OBJECT

    QTemporaryDir program_;
    std::unique_ptr<QTemporaryDir> folder_;
    QList<Call> calls_;
    bool transitionResult_ = true;
    QStringList progress_;
    int failures_ = 0;
    QStringList reports_;

    // Frame 0 holds a red square; the other frames are blank pairs.
    void writeFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            raster::Surface fore(kSide, kSide, kWhite), mask(kSide, kSide, kWhite);
            if (i == 0)
                for (int y = kSquare.top(); y <= kSquare.bottom(); ++y)
                    for (int x = kSquare.left(); x <= kSquare.right(); ++x) {
                        fore.setPixel(x, y, kRed);
                        mask.setPixel(x, y, raster::kBlack);
                    }
            QVERIFY(raster::saveBmp(fore, QDir(folder_->path()).filePath(tavx::frameForegroundName(i))));
            QVERIFY(raster::saveBmp(mask, QDir(folder_->path()).filePath(tavx::frameMaskName(i))));
        }
    }

    frmInblitweezard::Host host(int count)
    {
        frmInblitweezard::Host h;
        h.frameCount = count;
        h.folder = folder_->path();
        h.pictureWidth = kSide;
        h.pictureHeight = kSide;
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        h.background = raster::Picture(green);
        h.transition = [this](short s, short e, const tavx::SelectionRect& a, const tavx::SelectionRect& b, int w,
                              int hh, const QString& folder, QString* error) {
            calls_ << Call{s, e, a, b, w, hh, folder};
            if (!transitionResult_)
                *error = QStringLiteral("disk full");
            return transitionResult_;
        };
        h.startProgress = [this](const QString& caption) { progress_ << caption; };
        h.afterFailure = [this] { ++failures_; };
        h.report = [this](QWidget*, const QString& text) { reports_ << text; };
        return h;
    }

    std::unique_ptr<frmInblitweezard> open(int count)
    {
        writeFrames(count);
        auto w = std::make_unique<frmInblitweezard>(host(count));
        w->resize(900, 650);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }

    static QWidget* child(QWidget* w, const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name)); }
    static void shoot(QWidget* w, const char* name)
    {
        const QString folder = toolstest::screenshotFolder();
        if (!folder.isEmpty())
            w->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
    }
    // Focus-view pixels of a point given in picture pixels.
    static int focusOf(const frmInblitweezard& w, int picturePixels)
    {
        return picturePixels * w.layout().focusInner.width() / kSide;
    }

private slots:
    void initTestCase() { QVERIFY(toolstest::useEnglishTexts(program_)); }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        calls_.clear();
        progress_.clear();
        reports_.clear();
        failures_ = 0;
        transitionResult_ = true;
    }

    // A new wizard edits the start: frame 0 to the last frame, both rectangles (50, 50)-(150, 150).
    void newWizardStartsAtFirstAndLastFrame()
    {
        auto w = open(4);
        QVERIFY(w);
        shoot(w.get(), "wizard_start");
        QCOMPARE(w->StartFrame(), short(0));
        QCOMPARE(w->EndFrame(), short(3));
        QCOMPARE(w->EditingEnd(), 0);
        for (const tavx::SelectionRect& r : {w->StartRect(), w->EndRect()})
            QCOMPARE(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), QRect(50, 50, 100, 100));
        QCOMPARE(w->selectionOutline(), QRect(50, 50, 100, 100));
        QVERIFY(child(w.get(), "picGrab_0")->isVisible());
        // Texts come from the language file; the video link is hidden without the movie.
        QCOMPARE(w->findChild<QToolButton*>("Toolbar1_1")->text(), QString("Preview"));
        QVERIFY(!w->findChild<QLabel*>("lblGuidance")->text().contains("xxx"));
        QVERIFY(!child(w.get(), "lblVideo")->isVisible());
    }

    // Choosing the other end's frame switches ends instead of making the two frames one; the right-most strip
    // pixel chooses the last frame.
    void choosingTheOtherEndsFrameSwitchesEnds()
    {
        auto w = open(3);
        QVERIFY(w);
        QWidget* strip = child(w.get(), "picFrameRange");
        const int slot = w->layout().slotWidth;
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 * slot + slot / 2, 5));
        QCOMPARE(w->EditingEnd(), 1);
        QCOMPARE(w->StartFrame(), short(0));
        QCOMPARE(w->EndFrame(), short(2));
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(slot + 1, 5));
        QCOMPARE(w->EndFrame(), short(1));
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 1, 5));
        QCOMPARE(w->EndFrame(), short(2));
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(1, 5));
        QCOMPARE(w->EditingEnd(), 0);
        QCOMPARE(w->StartFrame(), short(0));
    }

    // Committing the start makes the end rectangle equal to it again.
    void startCommitResetsTheEndRectangle()
    {
        auto w = open(4);
        QVERIFY(w);
        w->picEnd_Click();
        w->SetEndRect(100, 20, 180, 90);
        QCOMPARE(w->EndRect().Left, 100);
        QCOMPARE(w->RectStep().Left, 17); // 50 / 3 = 16.67
        QCOMPARE(w->RectStep().Top, -10);
        w->picStart_Click();
        QCOMPARE(w->EndRect().Left, 50);
        QCOMPARE(w->EndRect().Bottom, 150);
        QCOMPARE(w->RectStep().Left, 0);
    }

    // A corner dragged past the opposite corner stores an inverted rectangle; the release normalises it. A drag
    // that starts outside the outline moves nothing.
    void handleDragAndOutsideDrag()
    {
        auto w = open(4);
        QVERIFY(w);
        QWidget* focus = child(w.get(), "picFocusInner");
        QWidget* handle = child(w.get(), "picGrab_3");
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(12, 12));
        QCOMPARE(w->GrabMode(), 3);
        QVERIFY(!handle->isVisible());
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), focus->mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(QWidget::mouseGrabber() ? QWidget::mouseGrabber() : focus, &move);
        QCOMPARE(w->StartRect().Left, 50);
        QCOMPARE(w->StartRect().Right, 30);
        QCOMPARE(w->StartRect().Bottom, 40);
        QCOMPARE(w->selectionOutline(), QRect(30, 40, 20, 10));
        QTest::mouseRelease(focus, Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(w->GrabMode(), 4);
        QCOMPARE(w->StartRect().Left, 30);
        QCOMPARE(w->StartRect().Top, 40);
        QCOMPARE(w->StartRect().Right, 50);
        QCOMPARE(w->StartRect().Bottom, 50);
        QVERIFY(handle->isVisible());
        QVERIFY(!QWidget::mouseGrabber());

        const QRect before = w->selectionOutline();
        QTest::mousePress(focus, Qt::LeftButton, {}, QPoint(200, 200));
        QMouseEvent away(QEvent::MouseMove, QPointF(250, 260), focus->mapToGlobal(QPointF(250, 260)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(focus, &away);
        QTest::mouseRelease(focus, Qt::LeftButton, {}, QPoint(250, 260));
        QCOMPARE(w->selectionOutline(), before);

        // A drag from inside centres the outline on the pointer.
        QTest::mousePress(focus, Qt::LeftButton, {}, QPoint(40, 45));
        QMouseEvent drag(QEvent::MouseMove, QPointF(100, 100), focus->mapToGlobal(QPointF(100, 100)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(focus, &drag);
        QTest::mouseRelease(focus, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(w->StartRect().Left, 90);
        QCOMPARE(w->StartRect().Top, 95);
        QCOMPARE(w->EndRect().Left, 90);
    }

    // Thumbnails show painted pixels in the foreground colour and the rest as the background; the focus view shows
    // the drawing alone, and on the end frame the start area at the end rectangle. The preview draws the area on
    // the end frame's thumbnail and leaves the start frame's plain.
    void thumbnailsFocusAndPreviewPixels()
    {
        auto w = open(4);
        QVERIFY(w);
        const auto& l = w->layout();
        auto thumb = [&](int slot, int picX, int picY) {
            return w->stripImage().pixel(slot * l.slotWidth + picX * l.thumbWidth / kSide, picY * l.thumbHeight / kSide);
        };
        QCOMPARE(thumb(0, 20, 20), std::int32_t(kRed));
        QCOMPARE(thumb(0, 60, 60), std::int32_t(kGreen));
        // At first both rectangles are one: the preview shows the square unmoved on the later frames.
        QCOMPARE(thumb(3, 20, 20), std::int32_t(kRed));
        QCOMPARE(thumb(3, 60, 60), std::int32_t(kGreen));
        QCOMPARE(w->focusImage().pixel(focusOf(*w, 20), focusOf(*w, 20)), std::int32_t(kRed));
        QCOMPARE(w->focusImage().pixel(focusOf(*w, 60), focusOf(*w, 60)), std::int32_t(kWhite));

        // The start area is the picture's top-left half; the end rectangle its bottom-right half.
        const int half = focusOf(*w, 40), full = focusOf(*w, 80);
        w->SetStartRect(0, 0, half, half);
        w->picEnd_Click();
        w->SetEndRect(half, half, full, full);
        shoot(w.get(), "wizard_end");
        QCOMPARE(w->focusImage().pixel(focusOf(*w, 60), focusOf(*w, 60)), std::int32_t(kRed));
        QCOMPARE(w->focusImage().pixel(focusOf(*w, 20), focusOf(*w, 20)), std::int32_t(kWhite));
        QCOMPARE(thumb(3, 60, 60), std::int32_t(kRed));
        QCOMPARE(thumb(3, 20, 20), std::int32_t(kGreen));
        QCOMPARE(thumb(0, 60, 60), std::int32_t(kGreen));
        QCOMPARE(thumb(0, 20, 20), std::int32_t(kRed));

        // Every thumbnail of the strip has its outline, not only the chosen frame's.
        const QImage strip = child(w.get(), "picFrameRange")->grab().toImage();
        for (int slot = 1; slot < 3; ++slot) {
            const int left = movalo::tween::slotLeft(l.strip.width(), 4, slot);
            QCOMPARE(strip.pixel(left, l.thumbHeight / 2), qRgb(64, 64, 64));
            QCOMPARE(strip.pixel(left + l.thumbWidth / 2, l.thumbHeight - 1), qRgb(64, 64, 64));
            QVERIFY(strip.pixel(left + l.thumbWidth / 2, l.thumbHeight / 2) != qRgb(64, 64, 64));
        }
    }

    // The player shows each slot once and stops after the last; Preview again restarts from the first.
    void previewPlaysEveryFrameOnce()
    {
        auto w = open(4);
        QVERIFY(w);
        QTest::mouseClick(w->findChild<QToolButton*>("Toolbar1_1"), Qt::LeftButton);
        QVERIFY(w->previewRunning());
        QVERIFY(!child(w.get(), "picStart")->isVisible());
        QVERIFY(!child(w.get(), "picFocusInner")->isEnabled());
        w->tmrPreview_Timer();
        w->tmrPreview_Timer();
        QCOMPARE(w->PreviewIndex(), 2);
        shoot(w.get(), "wizard_preview");
        w->StartPreview();
        QCOMPARE(w->PreviewIndex(), 0);
        for (int i = 0; i < 4; ++i)
            w->tmrPreview_Timer();
        QVERIFY(w->previewRunning());
        w->tmrPreview_Timer();
        QVERIFY(!w->previewRunning());
        QVERIFY(child(w.get(), "picStart")->isVisible());
        QVERIFY(child(w.get(), "picFocusInner")->isEnabled());
        QVERIFY(!child(w.get(), "picPreview")->isVisible());
    }

    // Apply converts both rectangles with one factor and runs the control once with the progress display.
    void applyHandsPicturePixelsToTheControl()
    {
        auto w = open(4);
        QVERIFY(w);
        w->SetStartRect(10, 20, 30, 40);
        w->picEnd_Click();
        w->SetEndRect(50, 60, 70, 80);
        QTest::mouseClick(w->findChild<QToolButton*>("Toolbar1_3"), Qt::LeftButton);
        QCOMPARE(calls_.size(), 1);
        const Call& c = calls_.front();
        QCOMPARE(c.start, short(0));
        QCOMPARE(c.end, short(3));
        const auto expected = [&](const tavx::SelectionRect& r) {
            return movalo::tween::toPicturePixels(r, kSide, w->layout().focusInner.width());
        };
        const tavx::SelectionRect a = expected({10, 20, 30, 40}), b = expected({50, 60, 70, 80});
        QCOMPARE(QList<int>({c.a.Left, c.a.Top, c.a.Right, c.a.Bottom}), QList<int>({a.Left, a.Top, a.Right, a.Bottom}));
        QCOMPARE(QList<int>({c.b.Left, c.b.Top, c.b.Right, c.b.Bottom}), QList<int>({b.Left, b.Top, b.Right, b.Bottom}));
        QCOMPARE(c.w, kSide);
        QCOMPARE(c.h, kSide);
        QCOMPARE(c.folder, folder_->path());
        QCOMPARE(progress_, QStringList{"In-betweening"});
        QVERIFY(w->applied());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(failures_, 0);
    }

    // A run that stops is reported, the editor redraws what is on disk, and the wizard closes.
    void failedRunIsReportedAndCloses()
    {
        auto w = open(4);
        QVERIFY(w);
        transitionResult_ = false;
        w->ApplyInbetween();
        QCOMPARE(calls_.size(), 1);
        QCOMPARE(failures_, 1);
        QCOMPARE(reports_.size(), 1);
        QVERIFY(reports_.front().contains("disk full"));
        QVERIFY(!w->applied());
        QVERIFY(!w->isVisible());
    }

    // With one frame there is no end frame: Apply runs nothing and writes no file.
    void oneFrameAppliesNothing()
    {
        auto w = open(1);
        QVERIFY(w);
        QCOMPARE(w->EndFrame(), short(-1));
        QCOMPARE(w->StartFrame(), short(0));
        const QStringList before = QDir(folder_->path()).entryList(QDir::Files);
        w->ApplyInbetween();
        QVERIFY(calls_.isEmpty());
        QVERIFY(progress_.isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), before);
    }

    // The video link shows once the program has a movie on in-betweening, whatever its format.
    void videoLinkFollowsTheMovie()
    {
        const QString videos = program_.path() + "/Help/Videos";
        QVERIFY(QDir().mkpath(videos));
        QFile movie(videos + "/inbetweening.webm");
        QVERIFY(movie.open(QIODevice::WriteOnly));
        movie.close();
        auto w = open(2);
        QVERIFY(w);
        QVERIFY(w->findChild<QLabel*>("lblVideo")->isVisible());
        QCOMPARE(frmInblitweezard::helpMoviePath(), videos + "/inbetweening.webm");
        QVERIFY(QDir(videos).removeRecursively());
    }

    // A missing or unreadable frame file shows as a blank frame.
    void unreadableFrameShowsBlank()
    {
        writeFrames(3);
        QFile bad(QDir(folder_->path()).filePath(tavx::frameForegroundName(0)));
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("not a picture");
        bad.close();
        QFile::remove(QDir(folder_->path()).filePath(tavx::frameMaskName(1)));
        frmInblitweezard w(host(3));
        w.resize(900, 650);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.stripImage().pixel(w.layout().thumbWidth / 4, w.layout().thumbHeight / 4), std::int32_t(kGreen));
        QCOMPARE(w.focusImage().pixel(focusOf(w, 20), focusOf(w, 20)), std::int32_t(kWhite));
    }
};

QTEST_MAIN(TestFrmInblitweezard)
#include "test_frmInblitweezard.moc"
