/*
 * Drives the scan window against SANE's test devices, from the list of sources through scanning
 * and editing to handing over the saved picture. The backend is set up once, before any window
 * looks for sources. The tests share the folder the scan is saved in and the program-wide
 * ScanManually flag, which a new window sets back to automatic. Qt Test runs the tests in the
 * order they are declared, and the check that no scan file exists relies on this, as the last test
 * writes one.
 */
#include "core/AppState.h"
#include "platform/scan/ScanOptionsDialog.h"
#include "platform/scan/tests/SaneTestBackend.h"
#include "platform/widgets/PictureView.h"
#include "tools/frmScan.h"
#include "tools/tests/EnglishTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

void click(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// A missing widget counts as not visible. isVisible() also needs every parent to be shown, so this
// tells nothing about a window that is not open.
bool visible(QWidget* window, const char* name)
{
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisible();
}

// The controls that are locked while a scan runs. The exit tip's test uses the same list for what
// the tip may not cover, so a control added here is checked for both.
const char* const kStepControls[] = {"cmdScanNow", "cmdCancel", "cmdDone", "MainToolbar1", "optAutomatic", "optManual",
                                     "cboSelect"};

// One disabled control is enough for false. Its negation therefore means "not all enabled" and not
// "all disabled".
bool stepControlsEnabled(QWidget* window)
{
    for (const char* name : kStepControls)
        if (!window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
            return false;
    return true;
}

} // namespace

class TestFrmScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(toolstest::useEnglishTexts(program_));
        // Has to come before the first frmScan, which lists its sources from this backend.
        QVERIFY(scantest::useSaneTestBackend(sane_.path()));
    }

    void listsTheSourcesWithEveryTextInPlace()
    {
        frmScan window(folder_.path());
        auto* list = window.findChild<QComboBox*>(QStringLiteral("cboSelect"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("Noname frontend-tester (test:0)"));
        QCOMPARE(list->itemText(1), QStringLiteral("Noname frontend-tester (test:1)"));
        QCOMPARE(list->currentIndex(), 0);
        // A text the language file did not fill still holds "xxx".
        for (const QLabel* label : window.findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QStringLiteral("xxx")), qPrintable(label->objectName()));
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            QVERIFY2(!button->text().contains(QStringLiteral("xxx")), qPrintable(button->objectName()));
            QVERIFY2(!button->toolTip().contains(QStringLiteral("xxx")), qPrintable(button->objectName()));
        }
    }

    void scansAutomaticallyAndGivesTheControlsBack()
    {
        frmScan window(folder_.path());
        window.show();
        click(&window, QStringLiteral("cmdScanNow"));
        // Read straight after the click, so the scan has to be finished when the button's handler
        // returns.
        QCOMPARE(window.view()->picture().size(), QSize(157, 196));
        QCOMPARE(window.view()->picture().pixel(80, 100), qRgb(0, 0, 0));
        // The lock has to be lifted after a scan that went well; the failures are tested below.
        QVERIFY(stepControlsEnabled(&window));
        QVERIFY(window.isVisible());
    }

    void manualScansShowTheSettingsAndFailuresChangeNothing()
    {
        frmScan window(folder_.path());
        QStringList seen;
        QString status = QStringLiteral("Default");
        bool accept = true;
        // Takes the place of the settings dialog. It sets the device's options itself and returns
        // whether the dialog was accepted. status and accept are held by reference, so changing
        // them below changes what the next scan meets.
        window.setSourceDialog([&](scan::Device& device, QWidget*) {
            seen.append(device.name());
            // Noted here and checked later, because QVERIFY cannot return from a function that
            // gives a bool.
            EXPECT_CONTROLS_DISABLED = !stepControlsEnabled(&window);
            device.setOption(QStringLiteral("mode"), QStringLiteral("Color"));
            device.setOption(QStringLiteral("test-picture"), QStringLiteral("Color pattern"));
            device.setOption(QStringLiteral("read-return-value"), status);
            return accept;
        });
        window.show();
        click(&window, QStringLiteral("cmdScanNow"));
        QVERIFY(seen.isEmpty()); // automatic: no settings
        click(&window, QStringLiteral("optManual"));
        // The button writes through to the shared state at once, before any scan.
        QVERIFY(movalo::State.ScanManually);
        click(&window, QStringLiteral("cmdScanNow"));
        QCOMPARE(seen, QStringList({QStringLiteral("test:0")}));
        QVERIFY(EXPECT_CONTROLS_DISABLED);
        const QImage colour = window.view()->picture();
        // Two points are looked at because a colour pattern may well be black at one of them.
        QVERIFY(colour.pixel(5, 5) != qRgb(0, 0, 0) || colour.pixel(100, 5) != qRgb(0, 0, 0));

        // A jam, a cancelled scan and a cancelled settings dialog: the picture stays, the controls come back.
        for (const char* failure : {"SANE_STATUS_JAMMED", "SANE_STATUS_CANCELLED", "SANE_STATUS_NO_DOCS", ""}) {
            // The empty entry stands for the refused dialog: the device is left at Default and
            // accept turns false. The other entries accept the dialog and make the device return
            // that status on reading.
            status = *failure ? QString::fromLatin1(failure) : QStringLiteral("Default");
            accept = *failure != '\0';
            click(&window, QStringLiteral("cmdScanNow"));
            QCOMPARE(window.view()->picture(), colour);
            QVERIFY2(stepControlsEnabled(&window), failure);
        }

        // The next opening scans automatically again.
        frmScan again(folder_.path());
        // The first window is still open and had set this to true, so it is the new window's
        // constructor that resets it.
        QVERIFY(!movalo::State.ScanManually);
        QVERIFY(again.findChild<QRadioButton*>(QStringLiteral("optAutomatic"))->isChecked());
    }

    void cropMirrorAndFlipUndoBackToTheScan()
    {
        frmScan window(folder_.path());
        // A colour pattern, because a plain black page would look the same after a mirror or a
        // flip and prove nothing. Returning setOption's result counts the dialog as accepted only
        // if the device took the pattern.
        window.setSourceDialog([](scan::Device& device, QWidget*) {
            device.setOption(QStringLiteral("mode"), QStringLiteral("Color"));
            return device.setOption(QStringLiteral("test-picture"), QStringLiteral("Color pattern"));
        });
        window.show();
        click(&window, QStringLiteral("optManual"));
        click(&window, QStringLiteral("cmdScanNow"));
        const QImage scanned = window.view()->picture();
        widgets::PictureView* view = window.view();
        const QString testShots = qEnvironmentVariable("MOVALO_TEST_SHOTS");
        for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
            window.resize(size);
            QCoreApplication::processEvents();
            if (!testShots.isEmpty())
                window.grab().save(QDir(testShots).filePath(
                    QStringLiteral("frmScan-%1x%2.png").arg(size.width()).arg(size.height())));
        }

        // Cropping without a selection shows a tip instead and must not add an undo point, or the
        // next undo would seem to do nothing.
        click(&window, QStringLiteral("MainToolbar1_7"));
        QVERIFY(visible(&window, "picSelect"));
        QVERIFY(!view->canUndo());
        // A press on the picture hides the tip; so does a click on the tip.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!visible(&window, "picSelect"));

        // A selection 50 wide and 40 high at (10, 20); the crop has to equal that very part of the
        // scan.
        view->setSelection(QRect(10, 20, 50, 40));
        click(&window, QStringLiteral("MainToolbar1_7"));
        QCOMPARE(view->picture(), scanned.copy(10, 20, 50, 40));
        // The cropped page is smaller, so the old scroll position would no longer fit it.
        QCOMPARE(view->viewPosition(), QPoint(0, 0));
        // Button 4 undoes and button 5 redoes.
        click(&window, QStringLiteral("MainToolbar1_4"));
        QCOMPARE(view->picture(), scanned);

        click(&window, QStringLiteral("MainToolbar1_10"));
        QCOMPARE(view->picture(), scanned.mirrored(true, false));
        // Works on the picture already mirrored, so the result is turned both ways and takes two
        // undos to get back.
        click(&window, QStringLiteral("MainToolbar1_11"));
        QCOMPARE(view->picture(), scanned.mirrored(true, true));
        click(&window, QStringLiteral("MainToolbar1_4"));
        click(&window, QStringLiteral("MainToolbar1_4"));
        QCOMPARE(view->picture(), scanned);
        // One redo brings back the mirror alone, which shows that the two were kept as separate
        // steps.
        click(&window, QStringLiteral("MainToolbar1_5"));
        QCOMPARE(view->picture(), scanned.mirrored(true, false));

        // The page shows fitted at first; zooming lets go of the fit, keeps no undo point and never reaches 0;
        // the fit tool toggles.
        QCOMPARE(view->fitMode(), 1);
        for (int i = 0; i < 8; ++i)
            click(&window, QStringLiteral("MainToolbar1_2"));
        // Further clicks at the lower limit change nothing, so the single step up below lands
        // exactly 25 above it.
        QCOMPARE(view->zoom(), widgets::PictureView::kMinZoom);
        click(&window, QStringLiteral("MainToolbar1_1"));
        QCOMPARE(view->zoom(), widgets::PictureView::kMinZoom + 25);
        QCOMPARE(view->fitMode(), 0);
        click(&window, QStringLiteral("MainToolbar1_8"));
        QCOMPARE(view->fitMode(), 1);
        click(&window, QStringLiteral("MainToolbar1_8"));
        QCOMPARE(view->fitMode(), 0);

        const QString shots = toolstest::screenshotFolder();
        if (!shots.isEmpty()) {
            view->setSelection(QRect(20, 30, 90, 80));
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmScan_selection.png")));
            click(&window, QStringLiteral("MainToolbar1_7"));
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmScan_cropped.png")));
            // Session, device and dialog are declared in this order so that they go in reverse:
            // the dialog before the device it shows, the device before its session.
            scan::Session session;
            auto device = session.open(QStringLiteral("test:0"));
            scan::ScanOptionsDialog dialog(*device, {QStringLiteral("Scanner settings")}, &window);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.grab().save(QDir(shots).filePath(QStringLiteral("ScanOptionsDialog.png")));
        }
    }

    void onlyDoneAndCancelCloseTheWindow()
    {
        frmScan window(folder_.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This button only shows the tip that points to Done and Cancel.
        click(&window, QStringLiteral("cmdExit"));
        QVERIFY(window.isVisible());
        QVERIFY(visible(&window, "picExitTip"));
        // A click on the label inside the tip has to count as one on the tip itself.
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblTip1")), Qt::LeftButton);
        QVERIFY(!visible(&window, "picExitTip"));
        // close() returns false when the window refuses the close event.
        QVERIFY(!window.close());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QVERIFY(visible(&window, "picExitTip"));
        // The tip covers none of the side panel's controls.
        auto* tip = window.findChild<QWidget*>(QStringLiteral("picExitTip"));
        for (const char* name : kStepControls) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            // The control may lie in a nested panel, so its corner is mapped to the window. The
            // tip's geometry is relative to its own parent, so the two compare only while the tip
            // is a direct child of the window.
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            QVERIFY2(!tip->geometry().intersects(place), name);
        }
        const QString shots = toolstest::screenshotFolder();
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmScan_exit_tip.png")));
        // Done without a picture stays open.
        click(&window, QStringLiteral("cmdDone"));
        QVERIFY(window.isVisible());
        QVERIFY(!window.scanned());
        click(&window, QStringLiteral("cmdCancel"));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // Holds only while no earlier test saves a scan into the shared folder.
        QVERIFY(!QFile::exists(QDir(folder_.path()).filePath(frmScan::kScanFileName)));
    }

    void doneSavesThePictureAndHandsItOver()
    {
        QList<QSize> handed;
        bool refuse = true;
        // Runs inside ShowFor's event loop. The captured locals stay valid because ShowFor does
        // not return before the window closes.
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window && window->objectName() == QStringLiteral("frmScan"));
            click(window, QStringLiteral("cmdScanNow"));
            const QString shots = toolstest::screenshotFolder();
            if (!shots.isEmpty())
                window->grab().save(QDir(shots).filePath(QStringLiteral("frmScan_scanned.png")));
            click(window, QStringLiteral("cmdDone")); // the background is refused: the window stays
            QVERIFY(window->isVisible());
            // Changes the answer of the function passed to ShowFor, so the second Done is taken.
            refuse = false;
            click(window, QStringLiteral("cmdDone"));
        });
        // The last argument is called on Done with the picture and its path; false keeps the
        // window open.
        const auto scanned = frmScan::ShowFor(nullptr, folder_.path(), [&](const QImage& picture, const QString& path) {
            handed.append(picture.size());
            EXPECT_PATH = path;
            return !refuse;
        });
        QVERIFY(scanned.has_value());
        // One entry for each Done, the refused one included, both with the full scan.
        QCOMPARE(handed, QList<QSize>({QSize(157, 196), QSize(157, 196)}));
        QCOMPARE(scanned->path, QDir(folder_.path()).filePath(frmScan::kScanFileName));
        QCOMPARE(EXPECT_PATH, scanned->path);
        // Read back from disk, so the file has to be complete when ShowFor returns.
        QCOMPARE(QImage(scanned->path).size(), QSize(157, 196));
        QCOMPARE(scanned->picture.size(), QSize(157, 196));
    }

private:
    // In turn the language texts, the test backend's files and the saved scan, each kept for the
    // whole run.
    QTemporaryDir program_;
    QTemporaryDir sane_;
    QTemporaryDir folder_;
    // Written by the settings function during a scan and read after it.
    bool EXPECT_CONTROLS_DISABLED = false;
    QString EXPECT_PATH;
};

QTEST_MAIN(TestFrmScan)
#include "test_frmScan.moc"
