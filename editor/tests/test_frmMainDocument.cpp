#include "EditorFixture.h"

#include "canvas/FilePaths.h"
#include "core/AppState.h"
#include "editor/EditorContent.h"
#include "editor/EditorServices.h"
#include "platform/win/tests/SmallDisk.h"
#include "platform/archive/ZipArchive.h"
#include "platform/raster/Picture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>

namespace {
// A short, valid mono PCM WAV whose samples all hold the clip's number, so each clip has its own bytes.
QByteArray clipWav(int number)
{
    const QByteArray samples(1600, char(number));
    auto le32 = [](quint32 v) {
        const char b[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        const char b[] = {char(v), char(v >> 8)};
        return QByteArray(b, 2);
    };
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000)
           + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
}
// The frame files of the working folder, by name, with their bytes.
QMap<QString, QByteArray> frameFiles()
{
    QMap<QString, QByteArray> files;
    const QDir dir(movalo::GetTempFolder());
    for (const QString& name : dir.entryList({"cFrameFore*.bmp", "cFrameMask*.bmp"}, QDir::Files))
        files.insert(name, bytesOf(dir.filePath(name)));
    return files;
}

// A background of two halves, so that a stretched or cropped copy shows.

void nextFrame(frmMain& e)
{
    QTest::mouseClick(e.findChild<QToolButton*>("cmdNextFrame"), Qt::LeftButton);
}

// The picture a document entry holds; null when the document has no such entry.
QImage entryPicture(const QString& document, const QString& name)
{
    archive::ZipReader zip;
    if (!zip.open(document))
        return {};
    return raster::loadPictureFromData(zip.readHead(name, 1 << 20)).image();
}
} // namespace

class TestFrmMainDocument : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        movalo::State.SoundPath.clear();
        movalo::State.HasSound = false;
    }

    // Drawn, given a background, saved, closed and started again with the file: the same frame files,
    // background, speed and frame count come back.
    void savedDocumentComesBackWhole()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.strip().setImageCount(3);
        const QImage background = EditorFixture::twoToneBackground({200, 100});
        e.SetBackground(raster::Picture(background), false);
        QCOMPARE(raster::loadPicture(fx.tempFile("BGTav.bmp")).image(), background.convertToFormat(QImage::Format_RGB32));
        const raster::OleColour colours[] = {0x0000FF, 0x00FF00, 0x800080};
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                nextFrame(e);
            fx.draw(colours[i], QRect(20 * i, 10, 50, 60));
        }
        e.setDirtyDoc(true);
        movalo::State.CurrentFrameSpeed = 70;

        const QString path = fx.root.path() + "/film";
        fx.files.push_back(document::FileDialogResult::confirmed(path));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QCOMPARE(fx.asked, (QStringList{"saveAs", "done"}));
        QVERIFY(!e.DirtyDoc());
        QVERIFY(fx.messages->messages().empty());
        const QMap<QString, QByteArray> saved = frameFiles();
        QCOMPARE(saved.size(), 6);

        fx.answers = {true};
        QVERIFY(e.close());
        QVERIFY(frameFiles().isEmpty());
        fx.editor.reset();
        movalo::State.CurrentFrameSpeed = 10;

        frmMain& again = fx.open(path + ".mvla");
        QVERIFY(fx.messages->messages().empty());
        QCOMPARE(frameFiles(), saved);
        QCOMPARE(fx.strip().ImageCount(), 3);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(movalo::State.CurrentFrameSpeed, 70);
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(raster::loadPicture(fx.tempFile("BGTav.bmp")).image(), background.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(fx.canvasPixel(30, 30), std::int32_t(colours[0]));
        QVERIFY(again.DirtyDoc());
        // The thumbnails show the background's halves beside the frames.
        const QImage thumb = fx.strip().picture(2);
        QCOMPARE(thumb.pixelColor(5, 30), QColor(0, 0, 255));
        QCOMPARE(thumb.pixelColor(96, 30), QColor(255, 255, 0));
    }

    // A damaged document whose frame 1 lacks its foreground and frame 2 its mask: each shows what it holds (the
    // mask's shape over white, the whole foreground), on the canvas and in the strip, and unchanged Saves write it
    // back, before the frames were looked at (the files as they are) and after (as the canvas stores them).
    void aFrameLackingAFileShowsAndSavesWhatItHas()
    {
        EditorFixture fx;
        const QSize size(120, 80);
        raster::Surface red(size.width(), size.height(), testcolours::kRed);
        raster::Surface green(size.width(), size.height(), testcolours::kGreen);
        raster::Surface full(size.width(), size.height(), raster::kBlack);
        raster::Surface leftHalf(size.width(), size.height(), raster::kWhite);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                leftHalf.setPixel(x, y, raster::kBlack);
        const QString path = fx.root.path() + "/damaged.mvla";
        QVERIFY(archive::writeArchive(path, {{tavx::frameForegroundName(0), {}, raster::encodeBmp(red)},
                                             {tavx::frameMaskName(0), {}, raster::encodeBmp(full)},
                                             {tavx::frameMaskName(1), {}, raster::encodeBmp(leftHalf)},
                                             {tavx::frameForegroundName(2), {}, raster::encodeBmp(green)}}));
        frmMain& e = fx.open(path);
        QVERIFY(fx.messages->messages().empty());
        QCOMPARE(fx.strip().ImageCount(), 3);
        QCOMPARE(fx.thumbCentre(2), testcolours::qt(testcolours::kGreen));

        const auto savedFramesHoldTheirPictures = [&](bool looked) {
            fx.files.push_back(document::FileDialogResult::confirmed(path));
            QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
            QVERIFY(fx.messages->messages().empty());
            QCOMPARE(entryPicture(path, tavx::frameMaskName(1)), raster::Picture(leftHalf.image()).image());
            QCOMPARE(entryPicture(path, tavx::frameForegroundName(2)), raster::Picture(green.image()).image());
            // Once looked at, the canvas stores each frame whole: white where the foreground was missing, a full
            // mask where the mask was.
            if (looked) {
                QCOMPARE(entryPicture(path, tavx::frameForegroundName(1)),
                         raster::Picture(raster::Surface(size.width(), size.height()).image()).image());
                QCOMPARE(entryPicture(path, tavx::frameMaskName(2)), raster::Picture(full.image()).image());
            }
        };
        savedFramesHoldTheirPictures(false);

        nextFrame(e);
        const auto& mask = fx.canvas().layer(tavx::CanvasTavx::MaskLayer);
        QCOMPARE(mask.pixel(10, 10), std::int32_t(raster::kBlack));
        QCOMPARE(mask.pixel(100, 10), std::int32_t(raster::kWhite));
        QCOMPARE(fx.canvasPixel(10, 10), std::int32_t(raster::kWhite));
        nextFrame(e);
        QCOMPARE(fx.canvasPixel(100, 70), std::int32_t(testcolours::kGreen));
        QCOMPARE(mask.pixel(100, 70), std::int32_t(raster::kBlack));
        savedFramesHoldTheirPictures(true);
    }

    // A save says what it costs before it starts: one that packs gigabytes of blank frames asks first (No, or a
    // closed box, writes nothing), and one the disk cannot take is refused naming both figures.
    void aSaveSaysWhatItCostsBeforeItStarts()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QVERIFY(fx.canvas().NewPicture(1024, 1024));
        fx.strip().setImageCount(800);
        fx.draw(testcolours::kRed);
        e.setDirtyDoc(true);
        const QString big = fx.root.path() + "/big";
        fx.files.push_back(document::FileDialogResult::confirmed(big));
        fx.messages->queueAnswer(activex::vbNo);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Cancelled);
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        const auto& question = fx.messages->messages().front();
        QVERIFY2(question.text.startsWith("This animation is large: saving it writes up to "), qPrintable(question.text));
        QVERIFY(question.text.endsWith(" and may take several minutes. Save it now?"));
        QCOMPARE(question.style & 0xF, int(activex::vbYesNo));
        QVERIFY(!QFileInfo::exists(big + ".mvla"));
        QVERIFY(!fx.asked.contains("done"));
        QVERIFY(e.UnsavedChanges());

        SmallDisk disk(fx.root.path() + "/disk", 1024);
        if (!disk.mounted)
            QSKIP("no small disk can be made here");
        fx.messages->clear();
        fx.files.push_back(document::FileDialogResult::confirmed(disk.path + "/film"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Failed);
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        const QString refusal = fx.messages->messages().front().text;
        QVERIFY2(refusal.startsWith("Unable to Save!\nThis save needs up to "), qPrintable(refusal));
        QVERIFY(refusal.contains(" of disk space, but the disk has only "));
        QVERIFY(QDir(disk.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // A document that cannot be written is reported; the window stays open with the changes still marked, and
    // the close road does not let the working files go.
    void failedSaveKeepsTheDocument()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(0x0000FF);
        e.setDirtyDoc(true);
        fx.write("notAFolder", "x");
        const QString target = fx.program + "/notAFolder/film.mvla";
        fx.files.push_back(document::FileDialogResult::confirmed(target));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Failed);
        QVERIFY(e.DirtyDoc());
        QVERIFY(!fx.asked.contains("done"));
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        // The document by its name and why: "notAFolder/film" is no name.
        QCOMPARE(fx.messages->messages().front().text,
                 QStringLiteral("Unable to Save!\nfilm.mvla\nA name cannot hold the character \"/\"."));
        QVERIFY(fx.messages->messages().front().style & activex::vbCritical);

        fx.answers = {true, true};
        fx.files.push_back(document::FileDialogResult::confirmed(target));
        QVERIFY(!e.close());
        QVERIFY(e.isVisible());
        QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
    }

    // The system-style save proposes the animation's own name in its folder, a new animation "Untitled"; the
    // dialog asks nothing about an existing file itself: the save asks once, naming every file it writes.
    void theSystemSaveProposesTheAnimationsOwnName()
    {
        EditorFixture fx;
        const QString d = fx.root.path();
        const struct {
            QString open;
            QString proposed;
        } cases[] = {{QString(), "Untitled.mvla"}, {d + "/my.cat.gif", d + "/my.cat.mvla"},
                     {d + "/Robot.mvla", d + "/Robot.mvla"}};
        for (const auto& c : cases) {
            movalo::State.OpenAnimation = c.open;
            QStringList selected;
            bool confirms = true;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                selected = dialog->selectedFiles();
                confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                dialog->reject();
            });
            QVERIFY(!frmMain::defaultDialogs().saveFile(nullptr, true).isConfirmed());
            QCOMPARE(selected.size(), 1);
            QVERIFY2(c.open.isEmpty() ? selected[0].endsWith('/' + c.proposed) : selected[0] == c.proposed,
                     qPrintable(selected[0]));
            QVERIFY(!confirms);
        }
        movalo::State.OpenAnimation.clear();
    }

    // An open that is cancelled or cannot be done leaves the document, its sound and the working files alone.
    void openThatFailsChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("reported");
        QTest::newRow("not a zip") << "broken.mvla" << QByteArray("not a zip at all") << true;
        QTest::newRow("missing") << "gone.mvla" << QByteArray() << true;
        QTest::newRow("broken gif") << "loop.gif" << QByteArray("GIF89a") << true;
        QTest::newRow("cancelled") << QString() << QByteArray() << false;
    }
    void openThatFailsChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, reported);
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(0x00FF00);
        nextFrame(e);
        const QMap<QString, QByteArray> before = frameFiles();
        QVERIFY(!before.isEmpty());
        movalo::State.SoundPath = fx.tempFile("currSound.noi");
        movalo::State.HasSound = true;
        if (!name.isEmpty()) {
            if (!content.isEmpty())
                fx.write(name, content);
            fx.files.push_back(document::FileDialogResult::confirmed(fx.program + '/' + name));
        }
        QVERIFY(!e.OpenAnimation());
        QCOMPARE(fx.messages->messages().size(), size_t(reported ? 1 : 0));
        if (reported) {
            QVERIFY(fx.messages->messages().front().text.startsWith("Unable to Open!"));
            QVERIFY(fx.messages->messages().front().text.contains(name));
        }
        QCOMPARE(frameFiles(), before);
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QCOMPARE(movalo::State.SoundPath, fx.tempFile("currSound.noi"));
        QVERIFY(movalo::State.HasSound);
        QVERIFY(e.DirtyDoc());
    }

    // New asks for the size, then (the document having changes) the save question, then for the background; the
    // maker's choice starts a four-frame document of that size; cancelled in either dialog, New changes nothing.
    void newAsksForTheSizeThenTheBackground()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.SetBackground(raster::Picture(EditorFixture::twoToneBackground({200, 100})), false);
        fx.draw(0x0000FF);
        nextFrame(e);
        e.setDirtyDoc(true);
        movalo::State.SoundPath = fx.tempFile("currSound.noi");
        movalo::State.HasSound = true;
        const QMap<QString, QByteArray> before = frameFiles();

        QVERIFY(!e.NewAnimation());
        fx.newSize = QSize(240, 180);
        QVERIFY(!e.NewAnimation());
        QCOMPARE(fx.asked, (QStringList{"size", "size", "save", "background"}));
        QCOMPARE(frameFiles(), before);
        QCOMPARE(movalo::State.SoundPath, fx.tempFile("currSound.noi"));
        QVERIFY(movalo::State.HasSound);
        QVERIFY(e.DirtyDoc());

        QSize asked;
        fx.background = [&](frmMain& editor, QSize size) {
            asked = size;
            editor.canvas()->NewPicture(size.width(), size.height());
            editor.SetBackground(raster::Picture(), true);
            return true;
        };
        fx.strip().setImageCount(6);
        QVERIFY(e.NewAnimation());
        QCOMPARE(asked, QSize(240, 180));
        QCOMPARE(fx.canvas().PictureWidth(), 240);
        QCOMPARE(fx.canvas().PictureHeight().toInt(), 180);
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QVERIFY(frameFiles().isEmpty());
        QVERIFY(!QFile::exists(fx.tempFile("BGTav.bmp")));
        QVERIFY(fx.canvas().Transparent());
        QCOMPARE(fx.thumbCentre(0), QColor(Qt::white));
        QVERIFY(!e.DirtyDoc());
        QVERIFY(movalo::State.SoundPath.isEmpty());
        QVERIFY(!movalo::State.HasSound);
    }

    // The New key runs the size dialog, then the background maker of the system; a colour gives four frames
    // over that colour.
    void newKeyShowsTheSystemsBackgroundMaker_data()
    {
        QTest::addColumn<bool>("windows98");
        QTest::addColumn<QString>("maker");
        QTest::newRow("this system") << false << "frmMakeBG";
        QTest::newRow("the old system") << true << "frmMakeBG98";
    }
    void newKeyShowsTheSystemsBackgroundMaker()
    {
        QFETCH(bool, windows98);
        QFETCH(QString, maker);
        EditorFixture fx;
        QVERIFY(fx.copyTree(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Background", fx.program + "/Background"));
        frmMain& e = fx.open();
        fx.draw(0x00FF00);
        e.setDirtyDoc(true);
        frmMain::setWindows98ForTesting(windows98);
        fx.newSize = QSize(320, 240);
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            shown = dialog->objectName();
            if (auto* red = dialog->findChild<QAbstractButton*>("cmdColor7"))
                red->click();
        });
        auto dialogs = frmMain::defaultDialogs();
        fx.background = dialogs.makeBackground;
        e.cmdToolButtons_Click("keyNew");
        frmMain::setWindows98ForTesting(false);
        QCOMPARE(shown, maker);
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.canvas().PictureWidth(), 320);
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(fx.canvas().Picture().image().pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(fx.thumbCentre(0), QColor(255, 0, 0));
        QVERIFY(frameFiles().isEmpty());
        QVERIFY(!e.DirtyDoc());
    }

    // Each road that replaces a changed document asks the save question once, after its own dialog was
    // confirmed: a cancelled dialog asks nothing, Yes with a cancelled save keeps the drawing, Yes writes the
    // document before it goes, No lets it go only after the question.
    void replacingAChangedDocumentAsksToSaveFirst_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Open key, system-style dialog") << "open";
        QTest::newRow("Open key, simple dialog") << "open-simple";
        QTest::newRow("Open key, a GIF") << "open-gif";
        QTest::newRow("Open key, an AVI") << "open-avi";
        QTest::newRow("New key") << "new";
        QTest::newRow("Ctrl+Shift+N") << "new-keys";
        QTest::newRow("a sample from the help window") << "sample";
    }
    void replacingAChangedDocumentAsksToSaveFirst()
    {
        QFETCH(QString, road);
        EditorFixture fx;
        frmMain& e = fx.open();
        // What there is to open: a blue document saved with its GIF copy and, as it has a sound, its AVI copy.
        fx.draw(testcolours::kBlue);
        fx.write("clip.wav", clipWav(1));
        movalo::editor::AttachSound({frmInsertSound::Choice::File, fx.program + "/clip.wav", true});
        const QString blue = fx.root.path() + "/blue";
        fx.files.push_back(document::FileDialogResult::confirmed(blue));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(QFile::exists(blue + ".gif") && QFile::exists(blue + ".avi"));
        movalo::editor::AttachSound({frmInsertSound::Choice::NoSound, QString(), false});

        movalo::Options.WindowsStyleDialogs = road != "open-simple";
        const bool opens = road.startsWith("open");
        const QString file = road == "open-avi"                           ? blue + ".avi"
                             : road == "open-gif" || road == "sample" ? blue + ".gif"
                                                                          : blue + ".mvla";
        const QString dialog = opens ? "open" : road.startsWith("new") ? "size" : QString();
        fx.background = [](frmMain& editor, QSize size) {
            editor.canvas()->NewPicture(size.width(), size.height());
            editor.SetBackground(raster::Picture(), true);
            return true;
        };
        auto confirmDialog = [&] {
            if (opens)
                fx.files.push_back(document::FileDialogResult::confirmed(file));
            fx.newSize = QSize(240, 180);
        };
        auto run = [&] {
            fx.asked.clear();
            if (opens)
                QTest::mouseClick(toolbarKey(e, "keyOpen"), Qt::LeftButton);
            else if (road == "new")
                QTest::mouseClick(toolbarKey(e, "keyNew"), Qt::LeftButton);
            else if (road == "new-keys")
                typeKey(e, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            else
                movalo::editor::LoadGif(file);
        };
        // The questions around the save question: the road's own dialog before, the background maker of New after
        // it when the road goes on.
        auto around = [&](QStringList asked, bool goesOn) {
            if (!dialog.isEmpty())
                asked.prepend(dialog);
            if (goesOn && dialog == "size")
                asked.append("background");
            return asked;
        };
        // The changed document: red on its second frame.
        const auto red = std::int32_t(testcolours::kRed);
        nextFrame(e);
        fx.draw(testcolours::kRed);
        QVERIFY(e.DirtyDoc());

        if (!dialog.isEmpty()) {
            fx.newSize.reset();
            run();
            QCOMPARE(fx.asked, QStringList{dialog});
            QCOMPARE(fx.canvasPixel(), red);
            QCOMPARE(fx.strip().SelectedImage(), 1);
        }

        fx.answers = {true};
        confirmDialog();
        run();
        QCOMPARE(fx.asked, around({"save", "saveAs"}, false));
        QCOMPARE(fx.canvasPixel(), red);
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QVERIFY(e.DirtyDoc());
        fx.files.clear();

        // Cancel (and Escape, which presses it) stops the road with the drawing kept.
        fx.saveCancels = true;
        fx.answers = {false};
        confirmDialog();
        run();
        fx.saveCancels = false;
        QCOMPARE(fx.asked, around({"save"}, false));
        QCOMPARE(fx.canvasPixel(), red);
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QVERIFY(e.UnsavedChanges());
        fx.files.clear();

        const QString kept = fx.root.path() + "/kept";
        fx.answers = {true};
        confirmDialog();
        fx.files.push_back(document::FileDialogResult::confirmed(kept));
        run();
        QCOMPARE(fx.asked, around({"save", "saveAs", "done"}, true));
        QVERIFY(fx.canvasPixel() != red);

        nextFrame(e);
        fx.draw(testcolours::kRed);
        std::int32_t atQuestion = 0;
        fx.whileAsked = [&](const QString& name) {
            if (name == "save")
                atQuestion = fx.canvasPixel();
        };
        fx.answers = {false};
        confirmDialog();
        run();
        fx.whileAsked = nullptr;
        QCOMPARE(fx.asked, around({"save"}, true));
        QCOMPARE(atQuestion, red);
        QVERIFY(fx.canvasPixel() != red);
        QVERIFY(fx.messages->messages().empty());

        // What Yes wrote was the red drawing.
        fx.files.push_back(document::FileDialogResult::confirmed(kept + ".mvla"));
        QVERIFY(e.OpenAnimation());
        nextFrame(e);
        QCOMPARE(fx.canvasPixel(), red);

        // An opened document left as it is keeps its commands but is replaced, and the editor left, without the
        // save question.
        QVERIFY(e.DirtyDoc() && toolbarKey(e, "keySave")->isEnabled());
        confirmDialog();
        run();
        QCOMPARE(fx.asked, around({}, true));
        fx.files.push_back(document::FileDialogResult::confirmed(kept + ".mvla"));
        QVERIFY(e.OpenAnimation());
        fx.asked.clear();
        fx.answers = {true};
        QVERIFY(e.close());
        QCOMPARE(fx.asked, QStringList{"exit"});
    }

    // A chosen name that is no file (gone, or a folder) replaces nothing: no save question, the drawing stays.
    void aNameThatIsNoFileAsksNothing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        const auto red = std::int32_t(testcolours::kRed);
        fx.draw(testcolours::kRed);
        QVERIFY(e.DirtyDoc());
        QVERIFY(QDir().mkpath(fx.root.path() + "/folder.mvla"));
        QVERIFY(QDir().mkpath(fx.root.path() + "/folder.gif"));
        for (const char* name : {"gone.mvla", "folder.mvla", "gone.gif", "folder.gif"}) {
            const QString path = fx.root.path() + '/' + name;
            fx.asked.clear();
            fx.answers = {true};
            fx.files = {document::FileDialogResult::confirmed(path)};
            QTest::mouseClick(toolbarKey(e, "keyOpen"), Qt::LeftButton);
            QCOMPARE(fx.asked, QStringList{"open"});
            fx.asked.clear();
            movalo::editor::LoadGif(path);
            QCOMPARE(fx.asked, QStringList());
        }
        fx.files.clear();
        QCOMPARE(fx.canvasPixel(), red);
        QVERIFY(e.DirtyDoc());
    }

    // The sound chosen with the Sound key is copied into the document, saved with it and back on open;
    // "No sound" takes it away again.
    void chosenSoundTravelsWithTheDocument()
    {
        EditorFixture fx;
        for (int i = 1; i <= 9; ++i)
            fx.write(QStringLiteral("Clipsound/%1.wav").arg(i, 2, 10, QChar('0')), clipWav(i));
        // The window's own sound chooser, driven below.
        frmMain::Dialogs dialogs = fx.scripted();
        dialogs.chooseSound = frmMain::defaultDialogs().chooseSound;
        fx.editor = std::make_unique<frmMain>(nullptr, dialogs);
        frmMain& e = *fx.editor;
        e.show();
        fx.draw(0x0000FF);
        e.setDirtyDoc(true);
        auto chooseAndOk = [&](const char* button) {
            QTimer::singleShot(0, [button] {
                QWidget* chooser = QApplication::activeModalWidget();
                if (!chooser || chooser->objectName() != "frmInsertSound")
                    return;
                chooser->findChild<QAbstractButton*>(button)->click();
                chooser->findChild<QAbstractButton*>("cmdOK")->click();
            });
            e.cmdToolButtons_Click("keySound");
        };
        chooseAndOk("cmdSound3");
        const QString sound = fx.tempFile("currSound.noi");
        QCOMPARE(bytesOf(sound), clipWav(3));
        QCOMPARE(movalo::State.SoundPath, sound);
        QVERIFY(movalo::State.HasSound);
        QVERIFY(e.findChild<QWidget*>("pnlCover")->isHidden());

        const QString withSound = fx.root.path() + "/with.mvla";
        fx.files.push_back(document::FileDialogResult::confirmed(withSound));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        chooseAndOk("cmdNoSound");
        QVERIFY(movalo::State.SoundPath.isEmpty());
        QVERIFY(!movalo::State.HasSound);
        const QString without = fx.root.path() + "/without.mvla";
        fx.files.push_back(document::FileDialogResult::confirmed(without));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);

        fx.files.push_back(document::FileDialogResult::confirmed(withSound));
        QVERIFY(e.OpenAnimation());
        QCOMPARE(movalo::State.SoundPath, sound);
        QVERIFY(movalo::State.HasSound);
        QCOMPARE(bytesOf(sound), clipWav(3));
        fx.files.push_back(document::FileDialogResult::confirmed(without));
        QVERIFY(e.OpenAnimation());
        QVERIFY(movalo::State.SoundPath.isEmpty());
        QVERIFY(!movalo::State.HasSound);
        QVERIFY(fx.messages->messages().empty());
    }

    // A sound that cannot be copied is reported; the document keeps the sound it had.
    void soundThatCannotBeCopiedChangesNothing()
    {
        EditorFixture fx;
        fx.open();
        fx.write("old.wav", "RIFF old");
        movalo::editor::AttachSound({frmInsertSound::Choice::File, fx.program + "/old.wav", true});
        QVERIFY(fx.messages->messages().empty());
        movalo::editor::AttachSound({frmInsertSound::Choice::File, fx.program + "/gone.wav", true});
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QVERIFY(fx.messages->messages().front().text.startsWith("The sound could not be added."));
        QCOMPARE(movalo::State.SoundPath, fx.tempFile("currSound.noi"));
        QCOMPARE(bytesOf(fx.tempFile("currSound.noi")), QByteArray("RIFF old"));
        QVERIFY(movalo::State.HasSound);
    }

    // The system-style dialog asked about "my.dog"; the save writes "my.dog.mvla", so the editor asks about that
    // file when another animation's is there. The open animation saved again under its own name is not asked about.
    void theEndingASaveAddsIsAskedAboutWhenItNamesAnotherFile()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(0x0000FF);
        const QString other = fx.root.path() + "/my.dog.mvla";
        QFile old(other);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("another child's animation");
        old.close();

        fx.messages->queueAnswer(activex::vbNo);
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/my.dog"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Cancelled);
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QCOMPARE(fx.messages->messages()[0].text,
                 QStringLiteral("my.dog.mvla already exists.\nDo you want to replace it?"));
        QCOMPARE(bytesOf(other), QByteArray("another child's animation"));
        QVERIFY(!QFileInfo::exists(fx.root.path() + "/my.dog"));
        QVERIFY(!QFileInfo::exists(fx.root.path() + "/my.dog.gif"));

        fx.messages->queueAnswer(activex::vbYes);
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/my.dog"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QCOMPARE(fx.messages->messages().size(), size_t(2));
        QVERIFY(bytesOf(other).startsWith("PK"));

        // Now the open animation: its own name again, typed without or with an ending, asks nothing.
        for (const char* typed : {"/my.dog", "/my.dog.gif"}) {
            fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + typed));
            QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        }
        QCOMPARE(fx.messages->messages().size(), size_t(2));
        QVERIFY(!QFileInfo::exists(fx.root.path() + "/my.dog.gif.mvla"));
    }

    // The system's dialog asks about the document only; the copies a save writes beside it (the GIF, the page, the
    // video of an animation with a sound) are asked about when another animation's file is there.
    void theCopiesASaveWritesAreAskedAbout()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(0x0000FF);
        fx.write("tune.wav", "RIFF tune");
        movalo::editor::AttachSound({frmInsertSound::Choice::File, fx.program + "/tune.wav", true});
        struct Case {
            const char* theirs;
            int choice; // 1 GIF copy, 2 and a page, 3 the document only
        } cases[] = {{"/film.gif", 1}, {"/film.html", 2}, {"/film.avi", 3}};
        for (const Case& c : cases) {
            const QString theirs = fx.root.path() + c.theirs;
            QFile old(theirs);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("another child's file");
            old.close();
            fx.messages->clear();
            fx.messages->queueAnswer(activex::vbNo);
            document::FileDialogResult chosen = document::FileDialogResult::confirmed(fx.root.path() + "/film.mvla");
            chosen.saveChoice = c.choice;
            fx.files.push_back(chosen);
            QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Cancelled);
            QCOMPARE(fx.messages->messages().size(), size_t(1));
            QCOMPARE(fx.messages->messages()[0].text,
                     QFileInfo(theirs).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"));
            QCOMPARE(bytesOf(theirs), QByteArray("another child's file"));
            QVERIFY(!QFileInfo::exists(fx.root.path() + "/film.mvla"));
            QFile::remove(theirs);
        }
    }
};

QTEST_MAIN(TestFrmMainDocument)
#include "test_frmMainDocument.moc"
