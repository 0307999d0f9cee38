#include "SimpleFixture.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "simple/SimpleFiles.h"

namespace {
// A click on the strip's add place.
void clickAddPlace(widgets::FilmStrip& s)
{
    QTest::mouseClick(&s, Qt::LeftButton, {}, s.cellRect(s.ImageCount()).center());
}
} // namespace

class TestFrmSimpleModeIIFrames : public QObject {
    Q_OBJECT
private slots:
    // Frames are added at the add place up to the limit; the new frame is blank and selected, the frame left
    // keeps its drawing, and the add place's picture says when the strip is full.
    void addingUpToTheLimit()
    {
        SimpleFixture fx;
        movalo::Options.SimpleMaxFrames = 6;
        fx.open();
        fx.stroke({40, 40}, {80, 40});
        widgets::FilmStrip& s = fx.strip();
        s.resize(2000, s.height()); // every cell in view
        clickAddPlace(s);
        QCOMPARE(s.ImageCount(), 5);
        QCOMPARE(s.SelectedImage(), 4);
        QCOMPARE(fx.canvas().image().pixelColor(60, 40), QColor(Qt::white));
        QCOMPARE(s.picture(4).pixelColor(60, 40), QColor(Qt::white));
        QCOMPARE(s.picture(0).pixelColor(60, 40), QColor(255, 0, 0));
        QVERIFY(s.adding());
        clickAddPlace(s);
        QCOMPARE(s.ImageCount(), 6);
        QVERIFY(!s.adding());
        clickAddPlace(s);
        QCOMPARE(s.ImageCount(), 6);
        // Deleting a frame from a full strip lets the child add one again.
        fx.keyUp(Qt::Key_Delete);
        QCOMPARE(s.ImageCount(), 5);
        QVERIFY(s.adding());
        clickAddPlace(s);
        QCOMPARE(s.ImageCount(), 6);
        // A limit lowered below the count leaves adding on: the rule is an inequality.
        movalo::Options.SimpleMaxFrames = 5;
        fx.window->ApplyAddingRule();
        QVERIFY(s.adding());
        movalo::Options.SimpleMaxFrames = 6;
        fx.window->ApplyOptions();
        QVERIFY(!s.adding());
    }

    // Every change of the frames marks the document changed: a stroke, a frame added, copied or deleted; New
    // clears the mark, and choosing another frame is no change.
    void changesOfTheFramesMarkTheDocument()
    {
        SimpleFixture fx;
        frmSimpleModeII& w = fx.open();
        widgets::FilmStrip& s = fx.strip();
        s.resize(2000, s.height());
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"stroke", [&] { fx.stroke({40, 40}, {80, 40}); }},
            {"add", [&] { clickAddPlace(s); }},
            {"copy", [&] { emit s.FrameCopy(1, 0); }},
            {"delete", [&] { fx.keyUp(Qt::Key_Delete); }},
        };
        for (const auto& [name, change] : changes) {
            fx.button(0)->click();
            QVERIFY2(!w.DirtyDoc(), name);
            change();
            QVERIFY2(w.DirtyDoc(), name);
        }
        fx.button(0)->click();
        fx.child<QToolButton>("cmdNextFrame")->click();
        QVERIFY(!w.DirtyDoc());
    }

    // A strip that may grow (no limit, or above a lowered one) stops where the frames in memory would pass what the
    // simple editor holds, and always at the frame limit of any animation.
    void addingStopsWhereTheFramesNoLongerFit()
    {
        SimpleFixture fx;
        movalo::Options.SimpleMaxFrames = 0;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        const QSize canvas = fx.canvas().image().size();
        const int fitting = static_cast<int>(movalo::simple::kMaxTotalPixels / (qint64(canvas.width()) * canvas.height()));
        QVERIFY(fitting < tavx::kMaxFrames);
        s.setImageCount(fitting - 1);
        fx.window->ApplyAddingRule();
        QVERIFY(s.adding());
        s.setImageCount(fitting);
        fx.window->ApplyAddingRule();
        QVERIFY(!s.adding());
        s.setFirstImageShown(fitting - 1);
        clickAddPlace(s);
        QCOMPARE(s.ImageCount(), fitting);
    }

    // On a canvas small enough for 5,000 frames in memory, the strip stops at 5,000 frames, with no limit of the
    // options and above a lowered one.
    void addingStopsAtTheFrameLimitOfAnyAnimation()
    {
        for (const int limit : {0, 10}) {
            SimpleFixture fx;
            movalo::Options.SimpleMaxFrames = limit;
            fx.open();
            widgets::FilmStrip& s = fx.strip();
            fx.canvas().resize(100, 80);
            QCOMPARE(fx.canvas().image().size(), QSize(100, 80));
            QVERIFY(qint64(tavx::kMaxFrames + 1) * 100 * 80 <= movalo::simple::kMaxTotalPixels);
            s.setImageCount(tavx::kMaxFrames - 1);
            fx.window->ApplyAddingRule();
            QVERIFY(s.adding());
            s.setImageCount(tavx::kMaxFrames);
            fx.window->ApplyAddingRule();
            QVERIFY2(!s.adding(), qPrintable(QString::number(limit)));
        }
    }

    // Choosing a frame shows it stretched over the canvas; a stroke changes only that frame.
    void selectionShowsTheFrame()
    {
        SimpleFixture fx;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        s.setPicture(1, SimpleFixture::filled(Qt::green, QSize(12, 9)));
        fx.child<QToolButton>("cmdNextFrame")->click();
        QCOMPARE(s.SelectedImage(), 1);
        const QImage& shown = fx.canvas().image();
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::green));
        fx.stroke({10, 10}, {10, 10});
        QCOMPARE(s.picture(1).size(), shown.size());
        fx.child<QToolButton>("cmdPreviousFrame")->click();
        QCOMPARE(s.SelectedImage(), 0);
        QCOMPARE(fx.canvas().image().pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::white));
    }

    // First and Last; Last fills the strip with the last frames and the add place, or shows all from the first.
    void firstAndLast()
    {
        SimpleFixture fx;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        fx.child<QToolButton>("cmdLastFrame")->click();
        QCOMPARE(s.SelectedImage(), 3);
        QCOMPARE(s.FirstImageShown(), 0);
        s.setImageCount(40);
        QVERIFY(s.visibleCells() < 40);
        fx.child<QToolButton>("cmdLastFrame")->click();
        QCOMPARE(s.SelectedImage(), 39);
        QCOMPARE(s.FirstImageShown(), 40 + 1 - s.visibleCells());
        fx.child<QToolButton>("cmdfirstFrame")->click();
        QCOMPARE(s.SelectedImage(), 0);
        QCOMPARE(s.FirstImageShown(), 0);
        s.setImageCount(2);
        fx.child<QToolButton>("cmdLastFrame")->click();
        QCOMPARE(s.SelectedImage(), 1);
        QCOMPARE(s.FirstImageShown(), 0);
    }

    // A copy onto the selected frame shows on the canvas, so the next stroke keeps it.
    void copyOntoTheSelectedFrame()
    {
        SimpleFixture fx;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        s.setPicture(2, SimpleFixture::filled(Qt::blue));
        emit s.FrameCopy(2, 0);
        QCOMPARE(fx.canvas().image().pixelColor(300, 200), QColor(Qt::blue));
        fx.stroke({10, 10}, {10, 10});
        QCOMPARE(s.picture(0).pixelColor(300, 200), QColor(Qt::blue));
        QCOMPARE(s.picture(0).pixelColor(10, 10), QColor(255, 0, 0));
    }

    // Frame files fill the strip; a missing file keeps that frame as it was.
    void loadFrameFilesSkipsMissingFiles()
    {
        SimpleFixture fx;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        s.setImageCount(3);
        s.setPicture(1, SimpleFixture::filled(Qt::yellow));
        const QString folder = movalo::simple::WorkingFolder();
        QVERIFY(SimpleFixture::filled(Qt::red, {64, 48}).save(folder + tavx::frameForegroundName(0), "BMP"));
        QVERIFY(SimpleFixture::filled(Qt::blue, {64, 48}).save(folder + tavx::frameForegroundName(2), "BMP"));
        // The main editor's files are not the simple editor's.
        QVERIFY(SimpleFixture::filled(Qt::green).save(movalo::GetTempFolder() + tavx::frameForegroundName(1), "BMP"));
        fx.window->LoadFrameFiles();
        QCOMPARE(s.picture(0).pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(s.picture(0).size(), QSize(64, 48));
        QCOMPARE(s.picture(1).pixelColor(1, 1), QColor(Qt::yellow));
        QCOMPARE(s.picture(2).pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(fx.canvas().image().pixelColor(200, 200), QColor(Qt::red));
    }
};

QTEST_MAIN(TestFrmSimpleModeIIFrames)
#include "test_frmSimpleModeIIFrames.moc"
