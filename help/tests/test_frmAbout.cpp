// The About box's credits and web link, and the web window's layout, toolbar and exit.
#include "help/frmAbout.h"
#include "help/frmWWW.h"
#include "platform/activex/MessageService.h"

#include "LauncherStandIn.h"
#include "ProgramFolderFixture.h"
#include "core/InternetStatus.h"
#include "help/HelpBrowser.h"
#include "movalo_config.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Answers the online question with a fixed value, so the web link can be tested both ways without
// touching the real network.
struct FixedStatus : movalo::InternetStatus {
    bool online;
    explicit FixedStatus(bool on) : online(on) {}
    bool IsOnline() override { return online; }
};
} // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> fx;
    // Addresses handed to the external opener during the current test; init() empties it, and a
    // test that expects no outside program checks that it stays empty.
    QList<QUrl> opened;

private slots:
    void init()
    {
        fx = std::make_unique<ProgramFolderFixture>();
        // Each test gets its own copy of the help pages in the fixture's program folder. The check
        // returns from init() on failure, before the opener below is installed.
        QVERIFY(ProgramFolderFixture::copyTree(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Help", fx->program + "/Help"));
        opened.clear();
        // The recorder stands in for the desktop's browser; returning true reports that the
        // address was taken, so no error message is due.
        help::setExternalUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    void cleanup()
    {
        // The opener lives outside this object and captures it, so it is taken out again after
        // each test.
        help::setExternalUrlOpener({});
        fx.reset();
    }

    void creditsScrollByTick()
    {
        frmAbout box;
        // The delay timer is stopped so that it cannot start the scroll by itself; the ticks below
        // are then called by hand, and their count is exact.
        box.delayTimer()->stop();
        QVERIFY(!box.creditsTimer()->isActive());
        // Before the delay nothing moves; a click then starts the scroll early.
        box.lblNames_Click();
        QVERIFY(box.creditsTimer()->isActive());
        // A second click stops the running scroll, which also keeps real timer ticks out of the
        // counting that follows.
        box.lblNames_Click();
        QVERIFY(!box.creditsTimer()->isActive());
        for (int i = 0; i < 799; ++i)
            box.tmrCredits_Timer();
        // 799 ticks of 15 units upward give 799 * -15 = -11985, one step short of -12000. The next
        // tick wraps the text to the bottom edge of the box instead of going on.
        QCOMPARE(box.creditsTop(), -11985);
        box.tmrCredits_Timer();
        QCOMPARE(box.creditsTop(), frmAbout::kBoxHeight);
        // A full round from the bottom edge takes 897 ticks and ends on the same value, so the
        // scroll repeats without drifting.
        for (int i = 0; i < 897; ++i)
            box.tmrCredits_Timer();
        QCOMPARE(box.creditsTop(), frmAbout::kBoxHeight);
        box.tmrDelay_Timer();
        QVERIFY(box.creditsTimer()->isActive());
        QVERIFY(frmAbout::creditsText().startsWith("Program Design:"));
        QVERIFY(frmAbout::versionText().startsWith("Version " MOVALO_VERSION_TEXT " - "));
        box.show();
        ProgramFolderFixture::saveShot(box, "frmAbout.png");
    }

    // No credit line loses its ends: nothing is drawn in the label's outer columns, and the text fits its height.
    void creditLinesAreWhole()
    {
        frmAbout box;
        box.delayTimer()->stop();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* names = box.findChild<QLabel*>("lblNames");
        const QImage shown = names->grab().toImage();
        // Checks two pixel columns at each side over the full height. A grey value of 160 or less
        // there means that a letter reaches the edge, and the message gives its x,y position.
        for (int y = 0; y < shown.height(); ++y)
            for (int x : {0, 1, shown.width() - 2, shown.width() - 1})
                QVERIFY2(qGray(shown.pixel(x, y)) > 160, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QVERIFY(names->heightForWidth(names->width()) <= names->height());
        // Somewhere the text is drawn at all.
        int dark = 0;
        // Counts dark pixels in the middle column. Without this an empty label would pass the edge
        // check above.
        for (int y = 0; y < shown.height(); ++y)
            dark += qGray(shown.pixel(shown.width() / 2, y)) < 100;
        QVERIFY(dark > 0);
        ProgramFolderFixture::saveShot(box, "frmAbout-credits.png");
        ProgramFolderFixture::saveShot(*names, "lblNames.png");
    }

    void webLinkOnlineAndOffline()
    {
        frmAbout box;
        box.show();
        box.setInternetStatus(std::make_shared<FixedStatus>(true));
        box.lblWWW_Click();
        QCOMPARE(opened, QList<QUrl>{QUrl(MOVALO_WEB_ADDRESS)});
        QVERIFY(box.isVisible());
        box.setInternetStatus(std::make_shared<FixedStatus>(false));
        QString said;
        // The click below blocks in the message box's own event loop, so the answer has to be
        // queued first. It runs inside that loop, keeps the text and accepts the box, which lets
        // the click return.
        QTimer::singleShot(0, [&] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = m->text();
                m->accept();
            }
        });
        box.lblWWW_Click();
        QCOMPARE(said, QString("This requires an internet connection."));
        // Still the one address from the online click: the offline click opened nothing.
        QCOMPARE(opened.size(), 1);
        QVERIFY(box.isVisible());
    }

    // A web link with no browser to take it says so.
    void aWebLinkWithoutABrowserSaysSo()
    {
        auto messages = std::make_shared<activex::RecordingMessageService>();
        activex::setMessageService(messages);
        // Replaces the recorder from init() with an opener that refuses the address; cleanup()
        // removes it.
        help::setExternalUrlOpener([](const QUrl&) { return false; });
        help::HelpBrowser browser;
        browser.navigate(QUrl(MOVALO_WEB_ADDRESS));
        // The service is put back before the checks, because a failing check returns at once and
        // would leave the recorder in place for later tests.
        activex::setMessageService(nullptr);
        QCOMPARE(messages->messages().size(), std::size_t(1));
        QVERIFY2(messages->messages()[0].text.startsWith("No web browser could be started to show " MOVALO_WEB_ADDRESS),
                 qPrintable(messages->messages()[0].text));
    }

    void backgroundClickClosesAndDragMoves()
    {
        frmAbout box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* picture = box.findChild<QWidget*>("picAbout");
        const QPoint start = box.pos();
        // The drag comes first because a plain click closes the box. Moving from (10, 10) to (60,
        // 40) with the button down must shift the window, and its release must not count as a
        // click.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(picture, QPoint(60, 40));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(60, 40));
        QVERIFY(box.isVisible());
        QVERIFY(box.pos() != start);
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!box.isVisible());
    }

    // The box has the keys as soon as it shows, without a click: they go where the desktop sends them, to the
    // focused widget, else the active window. Escape closes it, Enter presses OK.
    void keysWorkAtOnce()
    {
        // Another window is active first, so the box has to take the activation from it, as it
        // does when opened from a running program.
        QWidget opener;
        opener.show();
        QVERIFY(QTest::qWaitForWindowActive(&opener));
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            auto* box = new frmAbout;
            // The box deletes itself on closing, so it lives on the heap and the guarded pointer
            // turning null proves that it closed. The deletion comes through the event loop, hence
            // the waiting check.
            box->setAttribute(Qt::WA_DeleteOnClose);
            QPointer<frmAbout> guard(box);
            box->show();
            QVERIFY(QTest::qWaitForWindowActive(box));
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            QTest::keyClick(keys, key);
            QTRY_VERIFY(!guard);
        }
    }

    void webWindow()
    {
        LauncherStandIn launcher;
        launcher.show();
        launcher.setWindowState(Qt::WindowMinimized);
        frmWWW www;
        // A normal window state is set so that the sizes given below are the ones the layout works
        // from.
        www.setWindowState(Qt::WindowNoState);
        QVERIFY(www.IE1()->toPlainText().contains(MOVALO_WEB_ADDRESS));
        // Resize: sizes that would be negative keep the old ones.
        www.resize(800, 600);
        www.ReSizeMe();
        QCOMPARE(www.IE1()->size(), QSize(800 - 17, 600 - 73));
        // 10 - 17 and 20 - 73 are both negative, so the browser stays at 783 x 527.
        www.resize(10, 20);
        www.ReSizeMe();
        QCOMPARE(www.IE1()->size(), QSize(800 - 17, 600 - 73));
        // Home shows our start page here, never in another program; back and forward walk the local pages.
        www.IE1()->navigate(QUrl::fromLocalFile(fx->program + "/Help/Userguide/Loader.html"));
        QTest::mouseClick(www.findChild<QAbstractButton*>("Toolbar1Button4"), Qt::LeftButton);
        QVERIFY(www.IE1()->source().toLocalFile().endsWith("Help/Start.html"));
        QVERIFY(opened.isEmpty());
        www.Toolbar1_ButtonClick(3);
        QVERIFY(opened.isEmpty());
        // Puts the user guide after the start page in the history, so that button 1 has a page to
        // go back to and button 2 one to go forward to.
        www.IE1()->navigate(QUrl::fromLocalFile(fx->program + "/Help/Userguide/Loader.html"));
        www.Toolbar1_ButtonClick(1);
        QVERIFY(www.IE1()->source().toLocalFile().endsWith("Help/Start.html"));
        www.Toolbar1_ButtonClick(2);
        QVERIFY(www.IE1()->source().toLocalFile().endsWith("Userguide/Loader.html"));
        www.show();
        ProgramFolderFixture::saveShot(www, "frmWWW.png");
        // Closing the window must bring back the launcher that was minimised at the start.
        www.close();
        QVERIFY(!(launcher.windowState() & Qt::WindowMinimized));
    }
};

QTEST_MAIN(TestFrmAbout)
#include "test_frmAbout.moc"
