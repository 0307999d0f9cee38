#include "EditorFixture.h"

#include "core/OptionsDevices.h"
#include "platform/activex/Units.h"
#include "platform/widgets/KeyedButtonRow.h"
#include "help/frmVideos.h"
#include "tools/frmSFX.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {
// The darkest grey a button shows as drawn on the screen.
int darkestGrey(QWidget* button)
{
    const QImage shown = button->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    return darkest;
}
} // namespace

class TestFrmMainToolbar : public QObject {
    Q_OBJECT
private slots:
    // The setters find buttons by key; an unknown key is error 4582 naming the setter and the key.
    void settersFindButtonsByKey()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.TBarBToolTip("keyUndo", "Back");
        QCOMPARE(toolbarKey(e, "keyUndo")->toolTip(), QString("Back"));
        e.TBarBEnabled("keyPlay", false);
        QVERIFY(!toolbarKey(e, "keyPlay")->isEnabled());
        try {
            e.TBarBVis("keyX", true);
            QFAIL("no error");
        } catch (const widgets::ToolbarKeyNotFound& err) {
            QCOMPARE(err.number, 4582);
            QCOMPARE(err.description, QString("Key not found"));
            QCOMPARE(err.source, QString("TBarBVis(keyX)"));
        }
    }

    // The settings show the keys, and the shown ones are packed from the left.
    void settingsShowAndPackTheKeys()
    {
        EditorFixture fx;
        movalo::Options.ShowNew = false;
        movalo::Options.ShowSounds = true;
        frmMain& e = fx.open();
        QVERIFY(toolbarKey(e, "keyNew")->isHidden());
        QVERIFY(!toolbarKey(e, "keySound")->isHidden());
        QVERIFY(toolbarKey(e, "keyCam")->isHidden());
        QCOMPARE(toolbarKey(e, "keyOpen")->x(), activex::twipsToPixels(40));
        QCOMPARE(toolbarKey(e, "keySave")->x(), activex::twipsToPixels(1600));
        movalo::Options.ShowNew = true;
        movalo::Options.ShowSounds = false;
    }

    // Add stores the frame first; Delete asks; the commands still to come say so; nothing acts while busy.
    void keysReachTheirCommands()
    {
        EditorFixture fx;
        // The print key works only with a printer.
        movalo::optionsDevices().printers = []() -> std::optional<QStringList> { return QStringList{"Office"}; };
        frmMain& e = fx.open();
        fx.draw(raster::rgb(0, 0, 255));
        QTest::mouseClick(toolbarKey(e, "keyAdd"), Qt::LeftButton);
        QCOMPARE(fx.strip().ImageCount(), 5);
        QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
        QTest::mouseClick(toolbarKey(e, "keyDelete"), Qt::LeftButton);
        QCOMPARE(fx.asked, QStringList{"remove"});
        QTest::mouseClick(toolbarKey(e, "keyNew"), Qt::LeftButton);
        QTest::mouseClick(toolbarKey(e, "keyOpen"), Qt::LeftButton);
        QCOMPARE(fx.asked, (QStringList{"remove", "size", "open"}));
        fx.asked = QStringList{"remove"};
        QVERIFY(toolbarKey(e, "keySave")->parentWidget()->isEnabled());

        e.StartProgress("Busy");
        QTest::mouseClick(toolbarKey(e, "keyAdd"), Qt::LeftButton);
        typeKey(e, Qt::Key_Delete, Qt::NoModifier);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QTest::mouseClick(e.findChild<QToolButton*>("cmdLastFrame"), Qt::LeftButton);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        e.EndProgress();
        QCOMPARE(fx.strip().ImageCount(), 5);
        QCOMPARE(fx.asked.size(), 1);
        QTest::mouseClick(e.findChild<QToolButton*>("cmdLastFrame"), Qt::LeftButton);
        QCOMPARE(fx.strip().SelectedImage(), 4);
        movalo::resetOptionsDevices();
    }

    // The key table counts the editor's own, non-repeated releases; Delete cuts while selecting, quietly.
    void keyTableInTheWindow()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        typeKey(e, Qt::Key_Delete, Qt::NoModifier, true);
        QVERIFY(fx.asked.isEmpty());
        typeKey(e, Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(fx.asked.isEmpty());
        typeKey(e, Qt::Key_Delete, Qt::KeypadModifier);
        QCOMPARE(fx.asked, QStringList{"remove"});

        fx.canvas().setSelectedTool(tavx::Tavx_Selection_Tool);
        typeKey(e, Qt::Key_Delete, Qt::NoModifier); // nothing selected: the cut fails quietly
        QCOMPARE(fx.asked.size(), 1);

        QDialog dialog(&e);
        QKeyEvent ev(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(&dialog, &ev);
        QVERIFY(fx.asked.size() == 1);
        typeKey(e, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fx.asked.size(), 2);
        QCOMPARE(fx.asked.back(), QString("size"));
        QCOMPARE(fx.strip().SelectedImage(), 0);
    }

    // One press runs its command once: its dialog shows once, also when the same keys are typed again while it
    // is open.
    void aKeyRunsItsCommandOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("question"); // the scripted question the command asks, or none for a dialog
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Shift+O options") << int(Qt::Key_O) << ctrlShift << QString();
        QTest::newRow("Ctrl+Shift+T in-betweening") << int(Qt::Key_T) << ctrlShift << QString();
        QTest::newRow("F1 guide") << int(Qt::Key_F1) << 0 << QString();
        QTest::newRow("Ctrl+Shift+N size") << int(Qt::Key_N) << ctrlShift << QString("size");
        QTest::newRow("Delete remove question") << int(Qt::Key_Delete) << 0 << QString("remove");
        QTest::newRow("Alt+F4 exit question") << int(Qt::Key_F4) << int(Qt::AltModifier) << QString("exit");
    }
    void aKeyRunsItsCommandOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, question);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        EditorFixture fx;
        fx.write("Help/Videos/intro.mp4", "x");
        frmMain& e = fx.open();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QCOMPARE(timesShownWhenTypedTwice(fx, e, key, mods, question), 1);
        QVERIFY(e.isVisible());
    }

    // A drop is a picture, else the first local file that loads as one; it is pasted as a selection.
    void droppedPictures()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage green(5, 5, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QString a = fx.root.path() + "/a.bmp", b = fx.root.path() + "/b.bmp", t = fx.root.path() + "/c.txt";
        QVERIFY(red.save(a) && green.save(b));
        QFile text(t);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("hello") > 0);
        text.close();
        QClipboard* clip = QGuiApplication::clipboard();

        QMimeData textOnly;
        textOnly.setText("words");
        clip->setText("kept");
        QVERIFY(!e.pasteDropped(&textOnly));
        QMimeData textFile;
        textFile.setUrls({QUrl::fromLocalFile(t)});
        QVERIFY(!e.pasteDropped(&textFile));
        QCOMPARE(clip->text(), QString("kept"));

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
        files.setText(a + "\n" + b);
        QVERIFY(e.pasteDropped(&files));
        QCOMPARE(clip->image().size(), QSize(20, 10));
        const tavx::SelectionRect r = fx.canvas().GetSelectionRect();
        QCOMPARE(QSize(r.Right - r.Left, r.Bottom - r.Top), QSize(20, 10)); // the first file, as a selection
        QVERIFY(e.DirtyDoc());

        QMimeData image;
        image.setImageData(green);
        QVERIFY(e.pasteDropped(&image));
        QCOMPARE(clip->image().size(), QSize(5, 5));

        // A file larger than a picture may be is refused with a message, before it is decoded.
        QImage wide(4097, 2, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        const QString w = fx.root.path() + "/wide.png";
        QVERIFY(wide.save(w));
        QMimeData wideFile;
        wideFile.setUrls({QUrl::fromLocalFile(w)});
        QVERIFY(!e.pasteDropped(&wideFile));
        QCOMPARE(clip->image().size(), QSize(5, 5));
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        QVERIFY(fx.messages->messages().back().text.startsWith("This picture is too big to paste."));
    }

    // The effects entry opens the effects window on the selected frame once the document has changed.
    void effectsEntryOpensTheEffectsWindow()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(raster::rgb(0, 0, 255));
        auto* sfx = e.findChild<QAction*>("mnuFSFX");
        QVERIFY(sfx->isEnabled());
        int frame = -1;
        QSize size;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<frmSFX*>(QApplication::activeModalWidget())) {
                frame = d->intFrameIndex();
                size = d->size();
                d->reject();
            }
        });
        sfx->trigger();
        QCOMPARE(frame, 0);
        QVERIFY(!size.isEmpty());
    }

    // A key that cannot act is drawn faded; enabled keys, Exit and the help key are drawn plainly in ink.
    void disabledKeysLookFadedAndEnabledOnesPlain()
    {
        EditorFixture fx;
        fx.write("Help/Videos/intro.mp4", "x");
        frmMain& e = fx.open();
        constexpr int kInk = 110;   // an enabled key's outline is at least this dark
        constexpr int kFaded = 150; // nothing of a disabled key is darker than this
        int enabled = 0, disabled = 0;
        for (QToolButton* key : e.findChildren<QToolButton*>(QRegularExpression("^cmdToolButtons\\d+$"))) {
            if (!key->isVisibleTo(&e))
                continue;
            const int darkest = darkestGrey(key);
            if (key->isEnabled()) {
                ++enabled;
                QVERIFY2(darkest < kInk, qPrintable(key->property("key").toString()));
            } else {
                ++disabled;
                QVERIFY2(darkest > kFaded, qPrintable(key->property("key").toString()));
            }
        }
        QVERIFY(enabled > 0 && disabled > 0);
        for (const char* name : {"cmdExit", "cmdLancher"}) {
            auto* key = e.findChild<QPushButton*>(name);
            QVERIFY(key->isVisibleTo(&e) && key->isEnabled());
            QVERIFY2(darkestGrey(key) < kInk, name);
        }
    }

    // The help button opens the videos window, but not while busy or capturing.
    void helpButtonOpensTheVideos()
    {
        EditorFixture fx;
        fx.write("Help/Videos/intro.mp4", "x");
        frmMain& e = fx.open();
        auto* help = e.findChild<QPushButton*>("cmdLancher");
        QVERIFY(help->isVisible());
        auto videos = [&] { return e.findChild<frmVideos*>(); };
        movalo::State.InCaptureMode = true;
        QTest::mouseClick(help, Qt::LeftButton);
        movalo::State.InCaptureMode = false;
        e.StartProgress("Busy");
        QTest::mouseClick(help, Qt::LeftButton);
        e.EndProgress();
        QVERIFY(!videos());
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(videos() && videos()->isVisible());
        QVERIFY(movalo::State.VideosFromEditor);
    }

    // The popup hides Add Sound on the old system and offers Capture only with a camera.
    void popupMenuEntries()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        frmMain::setWindows98ForTesting(true);
        movalo::State.NoCamera = true;
        bool addSoundVisible = true, captureEnabled = true, sfxEnabled = true;
        QTimer::singleShot(0, [&] {
            auto* menu = e.findChild<QMenu*>("mnuFFile");
            addSoundVisible = e.findChild<QAction*>("mnuFAddSound")->isVisible();
            captureEnabled = e.findChild<QAction*>("mnuFCapture")->isEnabled();
            sfxEnabled = e.findChild<QAction*>("mnuFSFX")->isEnabled();
            menu->close();
        });
        emit fx.canvas().MenuRequest(10, 10);
        frmMain::setWindows98ForTesting(false);
        QVERIFY(!addSoundVisible);
        QVERIFY(!captureEnabled);
        QVERIFY(!sfxEnabled); // an unchanged document has no effects to apply
    }
};

QTEST_MAIN(TestFrmMainToolbar)
#include "test_frmMainToolbar.moc"
