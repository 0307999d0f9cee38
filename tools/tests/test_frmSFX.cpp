/*
 * Drives the effects window from a given picture through its effect buttons, undo and redo to
 * Apply, which writes a foreground and a mask file for one frame and then calls the reload
 * function with the frame's number. Each test starts in a fresh folder whose two files hold plain
 * marker text, so a file that was left alone can be told from one that was rewritten. Where
 * ShowFor opens the window modally, a timer armed beforehand does the clicking, as the call
 * returns only once the window closes.
 */
#include "canvas/FilePaths.h"
#include "platform/raster/Surface.h"
#include "platform/widgets/PictureView.h"
#include "tools/ToolPictures.h"
#include "tools/frmSFX.h"
#include "tools/tests/EnglishTexts.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A pattern without symmetry or large even areas, so that an effect leaves a visible change. Each
// channel wraps at 256: pixel (5, 5) is red 45, green 35, blue 50, and red at x = 29 is 261 - 256
// = 5.
QImage scene(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 9) % 256, (y * 7) % 256, ((x + y) * 5) % 256));
    return image;
}

// Creates no folders: the one in the path has to exist.
void writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// QImage's comparison also looks at the format, so the file's picture is brought to the RGB32 that
// scene() uses. A file that cannot be read gives a null image, which equals no real picture.
QImage loaded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// Finds tool buttons only; a button of another class fails the check even if its name fits.
void click(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QToolButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestFrmSFX : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(toolstest::useEnglishTexts(program_)); }

    void init()
    {
        // Replacing the pointer deletes the last test's folder with all its files.
        folder_ = std::make_unique<QTemporaryDir>();
        fore_ = QDir(folder_->path()).filePath(tavx::frameForegroundName(7));
        mask_ = QDir(folder_->path()).filePath(tavx::frameMaskName(7));
        writeBytes(fore_, "old foreground");
        writeBytes(mask_, "old mask");
        reloaded_.clear();
    }

    void applyWritesTheFramePairAndReloadsIt()
    {
        frmSFX window;
        window.setIntFrameIndex(7);
        window.setWorkingFolder(folder_->path());
        window.setPicture(scene(40, 30));
        window.setFrameReload([this](int i) { reloaded_.append(i); });
        window.show();
        click(&window, QStringLiteral("TBSFX_1"));
        const QImage grey = window.picture();
        // In the scene these two are 45 and 50, so equal values show that the effect ran.
        QCOMPARE(qRed(grey.pixel(5, 5)), qBlue(grey.pixel(5, 5)));
        // The bar has to be back at its start once the effect is done.
        QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("pbProgress"))->value(), 0);
        click(&window, QStringLiteral("Toolbar1_1"));

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(reloaded_, QList<int>({7}));
        // Pixel for pixel the same as in the window, so the foreground must be saved without loss.
        QCOMPARE(loaded(fore_), grey);
        // The mask has the picture's size and is black all over, which marks every pixel as part
        // of the frame.
        QImage black(40, 30, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        QCOMPARE(loaded(mask_), black);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files).size(), 2); // nothing left beside the pair
    }

    void theOpenerShowsTheWindowModallyAndReportsApply()
    {
        // Fires once ShowFor runs its event loop. Without this click the modal window would stay
        // open and the test would hang.
        QTimer::singleShot(0, [] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window && window->objectName() == QStringLiteral("frmSFX"));
            click(window, QStringLiteral("Toolbar1_1"));
        });
        // Apply straight away still flattens the frame: the picture as given, over an all-black mask.
        QVERIFY(frmSFX::ShowFor(nullptr, folder_->path(), 7, scene(12, 9), [this](int i) { reloaded_.append(i); }));
        QCOMPARE(reloaded_, QList<int>({7}));
        QCOMPARE(loaded(fore_), scene(12, 9));
    }

    void cancelEscapeAndExitWriteNothing()
    {
        const char* const ways[] = {"Toolbar1_3", "cmdExit", "escape"};
        for (const char* way : ways) {
            // Armed again in each round, since a single shot serves one window only.
            QTimer::singleShot(0, [way] {
                QWidget* window = QApplication::activeModalWidget();
                QVERIFY(window);
                // Two effects come first, so there are changes that leaving has to throw away.
                click(window, QStringLiteral("TBSFX_8"));
                click(window, QStringLiteral("TBSFX_11"));
                if (QString::fromLatin1(way) == QStringLiteral("escape"))
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    click(window, QString::fromLatin1(way));
            });
            QVERIFY(!frmSFX::ShowFor(nullptr, folder_->path(), 7, scene(20, 10), [this](int i) { reloaded_.append(i); }));
            QVERIFY(reloaded_.isEmpty());
            // The marker text shows that the files were not touched, not even rewritten with the
            // same picture.
            QCOMPARE(bytesOf(fore_), QByteArray("old foreground"));
            QCOMPARE(bytesOf(mask_), QByteArray("old mask"));
        }
    }

    void aFailedWriteKeepsTheOldPairAndTheWindowOpen()
    {
        // The foreground's name is taken by a folder: the pair cannot be replaced.
        QVERIFY(QFile::remove(fore_));
        // Opening or replacing a file under the name of a folder fails, whatever rights the user
        // has.
        QVERIFY(QDir().mkdir(fore_));
        frmSFX window;
        window.setIntFrameIndex(7);
        window.setWorkingFolder(folder_->path());
        window.setPicture(scene(10, 10));
        window.setFrameReload([this](int i) { reloaded_.append(i); });
        QStringList reports;
        window.setErrorReport([&](QWidget*, const QString& text) { reports.append(text); });
        window.show();
        click(&window, QStringLiteral("Toolbar1_1"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().startsWith(QStringLiteral("The frame could not be saved.")));
        QVERIFY(window.isVisible());
        QVERIFY(reloaded_.isEmpty());
        // The mask alone could have been written; it stays old because the two files change
        // together or not at all.
        QCOMPARE(bytesOf(mask_), QByteArray("old mask"));
        // The folder in the foreground's place is not listed under Files, so the mask standing
        // alone means that no half-written file was left.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList({tavx::frameMaskName(7)}));

        // A working folder that has gone.
        window.setWorkingFolder(QDir(folder_->path()).filePath(QStringLiteral("gone")));
        // The same window is used again, so a failed Apply must leave it able to try once more.
        click(&window, QStringLiteral("Toolbar1_1"));
        QCOMPARE(reports.size(), 2);
        QVERIFY(reloaded_.isEmpty());
    }

    void aFailedEffectStillTakesOneUndoStep()
    {
        frmSFX window;
        // A single row of nine pixels, too small for the tile effect below.
        const QImage original = scene(9, 1);
        window.setPicture(original);
        window.show();
        click(&window, QStringLiteral("TBSFX_1")); // grey
        const QImage grey = window.picture();
        // Guards the rest: if grey looked like the original, the undo checks would prove nothing.
        QVERIFY(grey != original);
        click(&window, QStringLiteral("TBSFX_15")); // tiles of 0 x 0: refused
        QCOMPARE(window.picture(), grey);
        // The refused effect added a step that holds the same picture. The history is original,
        // grey, grey: the first undo still shows grey, the second the original, and two redos lead
        // back to grey.
        click(&window, QStringLiteral("Toolbar1_5"));
        QCOMPARE(window.picture(), grey);
        click(&window, QStringLiteral("Toolbar1_5"));
        QCOMPARE(window.picture(), original);
        click(&window, QStringLiteral("Toolbar1_6"));
        click(&window, QStringLiteral("Toolbar1_6"));
        QCOMPARE(window.picture(), grey);
    }

    void everyEffectButtonChangesThePicture()
    {
        frmSFX window;
        const QImage original = movalo::EffectSampleScene(320, 240);
        window.setPicture(original);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString shots = toolstest::screenshotFolder();
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmSFX_00.png")));
        for (int i = 1; i <= 16; ++i) {
            click(&window, QStringLiteral("TBSFX_%1").arg(i));
            QVERIFY2(window.picture() != original, qPrintable(QString::number(i)));
            if (!shots.isEmpty())
                window.grab().save(QDir(shots).filePath(QStringLiteral("frmSFX_%1.png").arg(i, 2, 10, QLatin1Char('0'))));
            // Undone after each effect, so every button starts from the same picture and one step
            // has to bring it back.
            click(&window, QStringLiteral("Toolbar1_5"));
            QCOMPARE(window.picture(), original);
        }
    }

    // The frame fills the grey area as far as the shared fit lets it, proportions kept, in its middle.
    void thePictureIsFittedAndCentred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void thePictureIsFittedAndCentred()
    {
        QFETCH(QSize, size);
        frmSFX window;
        // Plain red at 4:3, so the picture can be found in the grabbed view by colour alone.
        QImage red(320, 240, QImage::Format_RGB32);
        red.fill(Qt::red);
        window.setPicture(red);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<widgets::PictureView*>("picCanvas");
        const QImage shown = view->viewport()->grab().toImage();
        // The red's bounding box.
        QRect box;
        // Each red pixel is joined to the box as a 1x1 rectangle; an empty box joined with it
        // gives that rectangle.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == QColor(Qt::red))
                    box |= QRect(x, y, 1, 1);
        QVERIFY(!box.isEmpty());
        // Centres are whole numbers, so an odd amount of spare room may put them one pixel apart.
        QVERIFY(std::abs(box.center().x() - shown.rect().center().x()) <= 1);
        QVERIFY(std::abs(box.center().y() - shown.rect().center().y()) <= 1);
        // At 4:3 three widths equal four heights: 640x480 gives 1920 on both sides. One row less
        // gives a difference of 4, so 8 allows for rounding by two rows.
        QVERIFY(std::abs(box.width() * 3 - box.height() * 4) <= 8);
        // As large as the area allows, up to twice the picture's size.
        QVERIFY(box.width() == 640 || box.height() >= shown.height() - 1 || box.width() >= shown.width() - 1);
        const QString shots = qEnvironmentVariable("MOVALO_TEST_SHOTS");
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmSFX-%1x%2.png").arg(size.width()).arg(size.height())));
    }

    void aDocumentWithoutBackgroundIsComposedOverWhite()
    {
        // Foreground red in the middle, mask black there and white around it.
        raster::Surface fore(6, 4, raster::kWhite);
        // Black in the mask lets the foreground through and white leaves the background, which is
        // white here.
        raster::Surface mask(6, 4, raster::kWhite);
        fore.setPixel(2, 1, raster::rgb(255, 0, 0));
        mask.setPixel(2, 1, raster::kBlack);
        const QImage frame = frmSFX::FrameOverWhite(fore, mask);
        QCOMPARE(frame.pixel(2, 1), qRgb(255, 0, 0));
        QCOMPARE(frame.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(frame.pixel(5, 3), qRgb(255, 255, 255));
    }

private:
    QTemporaryDir program_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString fore_;
    QString mask_;
    // The frame numbers passed to the reload function; an empty list means that it was not called.
    QList<int> reloaded_;
};

QTEST_MAIN(TestFrmSFX)
#include "test_frmSFX.moc"
