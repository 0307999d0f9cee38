// The document-changed flag: the cover over the frame row and the keys and entry that need a change.
#include "EditorFixture.h"

#include "core/OptionsDevices.h"
#include "platform/activex/Units.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {
QFrame* cover(frmMain& e) { return e.findChild<QFrame*>("pnlCover"); }
const QStringList kChangeKeys = {"keySave", "keyAdd", "keyDelete", "keyUndo", "keyPlay", "keyTween", "keySound"};

// The cover lies over the frame row from the first-frame button to past the window's right edge.
void verifyCoversFrameRow(frmMain& e)
{
    const QWidget* first = e.findChild<QToolButton*>("cmdfirstFrame");
    const QRect c = cover(e)->geometry();
    QCOMPARE(c.topLeft(), first->geometry().topLeft());
    QCOMPARE(c.left() + c.width(), e.width() + activex::twipsToPixels(40));
    QCOMPARE(c.height(), first->height() + activex::twipsToPixels(40));
}
} // namespace

class TestFrmMainDocumentState : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { movalo::resetOptionsDevices(); }

    // Unchanged: the commands that need a change are off and the frame row is covered; a change turns them on,
    // the print key only where a printer is installed.
    void flagSwitchesCommandsAndCover_data()
    {
        QTest::addColumn<int>("printers"); // -1: the system cannot tell
        QTest::newRow("no printer") << 0;
        QTest::newRow("unknown") << -1;
        QTest::newRow("a printer") << 1;
    }
    void flagSwitchesCommandsAndCover()
    {
        QFETCH(int, printers);
        movalo::optionsDevices().printers = [printers]() -> std::optional<QStringList> {
            if (printers < 0)
                return std::nullopt;
            return printers ? QStringList{"Office"} : QStringList{};
        };
        EditorFixture fx;
        frmMain& e = fx.open();
        auto* sfx = e.findChild<QAction*>("mnuFSFX");
        QVERIFY(!e.DirtyDoc());
        for (const QString& k : kChangeKeys + QStringList{"keyPrint"})
            QVERIFY2(!toolbarKey(e, k)->isEnabled(), qPrintable(k));
        QVERIFY(!sfx->isEnabled());
        QVERIFY(cover(e)->isVisible());
        QVERIFY(e.findChild<QLabel*>("imgGhost")->isVisible());
        verifyCoversFrameRow(e);
        // The commands that need no change stay on.
        for (const char* k : {"keyNew", "keyOpen"})
            QVERIFY(toolbarKey(e, k)->isEnabled());

        fx.draw(testcolours::kRed);
        QVERIFY(e.DirtyDoc());
        for (const QString& k : kChangeKeys)
            QVERIFY2(toolbarKey(e, k)->isEnabled(), qPrintable(k));
        QCOMPARE(toolbarKey(e, "keyPrint")->isEnabled(), printers > 0);
        QVERIFY(sfx->isEnabled());
        QVERIFY(!cover(e)->isVisible());

        e.setDirtyDoc(false);
        QVERIFY(!toolbarKey(e, "keyPrint")->isEnabled());
        QVERIFY(!toolbarKey(e, "keySave")->isEnabled());
        QVERIFY(cover(e)->isVisible());
    }

    // The cover follows the window's width; the busy cover keeps the panel while it is up.
    void coverFollowsTheWindowAndGivesWayToBusyWork()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.resize(e.width() - 100, e.height());
        QTRY_COMPARE(cover(e)->x() + cover(e)->width(), e.width() + activex::twipsToPixels(40));
        verifyCoversFrameRow(e);

        e.StartProgress("Busy");
        const QRect busy = cover(e)->geometry();
        e.setDirtyDoc(false);
        QCOMPARE(cover(e)->geometry(), busy);
        QVERIFY(!e.findChild<QLabel*>("imgGhost")->isVisible());
        e.EndProgress();
        QVERIFY(!cover(e)->isVisible());
        e.setDirtyDoc(false);
        verifyCoversFrameRow(e);
        QVERIFY(cover(e)->isVisible());
    }

    // Saving clears the flag: the commands go off again and the row is covered.
    void savingClearsTheFlag()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kBlue);
        QVERIFY(toolbarKey(e, "keySave")->isEnabled());
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/a.mvla"));
        QTest::mouseClick(toolbarKey(e, "keySave"), Qt::LeftButton);
        QVERIFY(QFile::exists(fx.root.path() + "/a.mvla"));
        QVERIFY(!e.DirtyDoc());
        QVERIFY(!toolbarKey(e, "keySave")->isEnabled());
        QVERIFY(cover(e)->isVisible());
    }
};

QTEST_MAIN(TestFrmMainDocumentState)
#include "test_frmMainDocumentState.moc"
