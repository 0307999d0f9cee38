/*
 * Checks which text of Language.ini reaches which control of the editor window. Each test builds
 * its own fixture, puts the language file in the wanted state and only then opens the window,
 * whose controls are read straight afterwards. They are found by object name, so renaming a
 * control breaks its lookup. A text that was not found shows as "xxx", which lets one search over
 * all texts find the gaps.
 */
#include "EditorFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
// The widget must exist, since the lookup result is used directly.
QString tip(frmMain& e, const QString& name)
{
    return e.findChild<QWidget*>(name)->toolTip();
}
QString toolbarTip(frmMain& e, const QString& key)
{
    // A null button gives an empty text, so the comparison fails instead of crashing the test.
    const QToolButton* b = toolbarKey(e, key);
    return b ? b->toolTip() : QString();
}
// Every text the editor's controls and popup entries show.
QStringList allTexts(frmMain& e)
{
    QStringList out;
    // Children at every depth are visited. One widget can give both a tooltip and a caption, and
    // the object name in front tells a failure's reader where the text came from.
    for (QWidget* w : e.findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty())
            out << w->objectName() + ": " + w->toolTip();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            out << w->objectName() + ": " + b->text();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
            out << w->objectName() + ": " + l->text();
    }
    // Actions are not widgets, so they need a search of their own.
    for (QAction* a : e.findChildren<QAction*>())
        out << a->objectName() + ": " + a->text();
    return out;
}
} // namespace

class TestFrmMainCaptions : public QObject {
    Q_OBJECT
private slots:
    // Texts come from their sections; Fill and Spray land on their own buttons; a missing key shows "xxx".
    void captionsComeFromTheLanguageFile()
    {
        EditorFixture fx;
        // Keys left out here, such as Paste and Tooltip1, leave their controls with the "xxx"
        // expected below.
        fx.write("Language.ini", "[Tools]\nFelttips=Pen\nFill=Bucket\nSpray=Can\nScan=Scanner\n"
                                 "[PanelTitles]\nPanel1=Tools\n[Toolbar]\nTooltip0=Fresh\nTooltip10=Noise\n"
                                 "TOTooltip=Settings\nBtnExit=Bye\n[Menus]\nCut=Snip\nCapture=Grab\n"
                                 "[Frame Navigators]\nLastFrame=End\n[WebCamWindow]\nCaptureInfo=Smile\n");
        frmMain& e = fx.open();
        QCOMPARE(tip(e, "cmdToolBox0"), QString("xxx"));
        QCOMPARE(tip(e, "cmdToolBox1"), QString("Pen"));
        QCOMPARE(tip(e, "cmdToolBox9"), QString("Bucket"));
        QCOMPARE(tip(e, "cmdToolBox8"), QString("Can"));
        QCOMPARE(tip(e, "cmdToolBox14"), QString("Scanner"));
        // The title label adds a space after the text, and does so for a missing text too.
        QCOMPARE(e.findChild<QLabel*>("PanelTitle1")->text(), QString("Tools "));
        QCOMPARE(toolbarTip(e, "keyNew"), QString("Fresh"));
        QCOMPARE(toolbarTip(e, "keySound"), QString("Noise"));
        QCOMPARE(toolbarTip(e, "keyOpen"), QString("xxx"));
        QCOMPARE(e.findChild<QPushButton*>("cmdTOS")->text(), QString("Settings"));
        QCOMPARE(tip(e, "cmdExit"), QString("Bye"));
        QCOMPARE(tip(e, "cmdLastFrame"), QString("End"));
        QCOMPARE(e.findChild<QLabel*>("lblCaptureInfo")->text(), QString("Smile"));
        QCOMPARE(e.findChild<QAction*>("mnuFCut")->text(), QString("Snip"));
        QCOMPARE(e.findChild<QAction*>("mnuFCapture")->text(), QString("Grab"));
        QCOMPARE(e.findChild<QAction*>("mnuFPaste")->text(), QString("xxx"));
    }

    // Without a language file every text reads "xxx" and the window still works.
    void withoutALanguageFile()
    {
        EditorFixture fx;
        QFile::remove(fx.program + "/Language.ini");
        frmMain& e = fx.open();
        QCOMPARE(tip(e, "cmdToolBox0"), QString("xxx"));
        QCOMPARE(toolbarTip(e, "keyAdd"), QString("xxx"));
        QCOMPARE(e.findChild<QAction*>("mnuFSFX")->text(), QString("xxx"));
        QCOMPARE(e.findChild<QLabel*>("PanelTitle1")->text(), QString("xxx "));
    }

    // Our English source has a text for everything the editor shows.
    void englishHasEveryEditorText()
    {
        EditorFixture fx;
        QVERIFY(fx.useEnglishTexts());
        frmMain& e = fx.open();
        const QStringList texts = allTexts(e);
        // Joining the list makes this a search inside the texts; contains on the list itself would
        // match whole entries only.
        QVERIFY2(!texts.join('\n').contains("xxx"), qPrintable(texts.filter("xxx").join(" / ")));
        QCOMPARE(tip(e, "cmdToolBox8"), QString("Spray Can"));
        fx.saveShot(e, "editor.png");
    }

    // The webcam panel's instruction names its one button, which only takes pictures: pressing it to finish
    // would overwrite a frame.
    void theCaptureInstructionNamesItsButton()
    {
        EditorFixture fx;
        QVERIFY(fx.useEnglishTexts());
        frmMain& e = fx.open();
        // Taken from the button itself, so the instruction has to change together with the
        // caption.
        const QString button = e.findChild<QAbstractButton*>("cmdDone")->text();
        QCOMPARE(button, QString("Take Picture"));
        QVERIFY(e.findChild<QLabel*>("lblCaptureInfo")->text().startsWith("Click " + button + " to take a picture"));
    }
};

// Supplies main with the application object that widgets need; the moc include must follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFrmMainCaptions)
#include "test_frmMainCaptions.moc"
