#include "EditorFixture.h"

#include "canvas/FilePaths.h"
#include "core/AppState.h"
#include "document/AnimationExport.h"
#include "editor/EditorServices.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/Picture.h"

#include <QDir>
#include <QProcess>
#include <QToolButton>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs one of the field's tools (scripts/setup installs them).
ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.closeWriteChannel();
    ToolRun run;
    if (!p.waitForFinished(120000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

bool exists(const QString& path) { return QFileInfo::exists(path); }

// An animation made by the ffmpeg tool: a moving test picture of 64 x 48, frames long.
QString ffmpegFile(const QString& folder, const QString& name, int frames, const QStringList& codec)
{
    const QString path = folder + '/' + name;
    const ToolRun run =
        runTool("ffmpeg", QStringList{"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5",
                                      "-frames:v", QString::number(frames)}
                              + codec + QStringList{path});
    return run.exitCode == 0 ? path : QString();
}

QString ffmpegGif(const QString& folder, const QString& name, int frames)
{
    return ffmpegFile(folder, name, frames, {});
}

QString ffmpegAvi(const QString& folder, const QString& name, int frames)
{
    return ffmpegFile(folder, name, frames, {"-c:v", "rawvideo", "-pix_fmt", "bgr24"});
}

// A short video of one colour of any size, made by the ffmpeg tool; empty when it could not be made.
QString solidVideo(const QString& path, QSize size, int frames)
{
    const QString colour = QStringLiteral("color=c=blue:size=%1x%2:rate=5").arg(size.width()).arg(size.height());
    const ToolRun run = runTool("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", colour, "-frames:v",
                                           QString::number(frames), "-c:v", "rawvideo", "-pix_fmt", "bgr24", path});
    return run.exitCode == 0 ? path : QString();
}

// An animated GIF of two 64 x 48 frames: the left half red, the right half green made transparent.
QString halfTransparentGif(const QString& folder)
{
    gif::GifMaker maker;
    const QString path = folder + "/half.gif";
    maker.CreateGIF(path, 0);
    for (int i = 0; i < 2; ++i) {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(qRgb(0, 255, 0));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 32; ++x)
                img.setPixel(x, y, qRgb(255, 0, 0));
        const QString full = folder + QStringLiteral("/full%1.bmp").arg(i);
        const QString reduced = folder + QStringLiteral("/small%1.bmp").arg(i);
        raster::saveBmp(raster::Surface::fromImage(img), full);
        maker.ConvertTo256(full, reduced);
        maker.AddBmp(reduced, 10, -1);
        for (int k = 0, c; (c = maker.getPaletteColour(i, k)) != -1; ++k)
            if (((c >> 8) & 0xFF) > 200)
                maker.setTransparentColour(i, k);
    }
    return maker.CloseGIF() ? path : QString();
}

// The page template and logo of the build, in the fixture's program folder.
bool shipPageFiles(const EditorFixture& fx)
{
    const QString built = qEnvironmentVariable("MOVALO_PROGRAM_DIR");
    return QDir().mkpath(fx.program + "/Data")
           && QFile::copy(built + "/Data/template.html", fx.program + "/Data/template.html")
           && QFile::copy(built + "/Data/stamp.png", fx.program + "/Data/stamp.png");
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QString frameFile(int index) { return movalo::GetTempFolder() + QStringLiteral("cFrameFore%1.bmp").arg(index, 4, 10, QChar('0')); }

} // namespace

class TestFrmMainExport : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        movalo::State.SoundPath.clear();
        movalo::State.HasSound = false;
    }

    // Open of a GIF made elsewhere: its frames replace the document's, the picture takes its size, and the old
    // document's later frames are gone.
    void openedGifReplacesTheFrames()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        for (int i = 0; i < 6; ++i)
            fx.writeFrame(i, testcolours::kBlue);
        fx.strip().setImageCount(6);
        const QString gif = ffmpegGif(fx.root.path(), "made.gif", 4);
        QVERIFY(!gif.isEmpty());
        fx.files.push_back(document::FileDialogResult::confirmed(gif));
        QVERIFY(e.OpenAnimation());
        QVERIFY(fx.messages->messages().empty());
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.canvas().PictureWidth(), 64);
        QCOMPARE(fx.canvas().PictureHeight().toInt(), 48);
        QVERIFY(e.DirtyDoc());
        QVERIFY(exists(frameFile(3)));
        QVERIFY(!exists(frameFile(4)));
        QVERIFY(!exists(frameFile(5)));
        // ffmpeg's test picture starts with a light top-left corner, never the blue of the old frames.
        QVERIFY(fx.canvasPixel(2, 2) != static_cast<std::int32_t>(testcolours::kBlue));
        ProgramFolderFixture::saveShot(e, "editor-gif-opened.png");
    }

    // A GIF opened into a document that is not transparent shows, where its frames are transparent, what a save
    // lays under them: the document's background picture, or white; on the canvas and in the thumbnails alike.
    void gifOverAnOpaqueDocumentShowsWhatASaveWrites_data()
    {
        QTest::addColumn<bool>("withBackground");
        QTest::newRow("no background picture") << false;
        QTest::newRow("background picture") << true;
    }
    void gifOverAnOpaqueDocumentShowsWhatASaveWrites()
    {
        QFETCH(bool, withBackground);
        EditorFixture fx;
        frmMain& e = fx.open();
        QVERIFY(!fx.canvas().Transparent());
        const QColor under = withBackground ? QColor(Qt::blue) : QColor(Qt::white);
        if (withBackground) {
            QImage background(480, 480, QImage::Format_RGB32);
            background.fill(under);
            e.SetBackground(raster::Picture(background), false);
        }
        const QString gif = halfTransparentGif(fx.root.path());
        QVERIFY(!gif.isEmpty());
        fx.files.push_back(document::FileDialogResult::confirmed(gif));
        QVERIFY(e.OpenAnimation());
        QVERIFY(!fx.canvas().Transparent());
        const QImage shown = fx.canvas().layer(tavx::CanvasTavx::CompositeLayer).image();
        QCOMPARE(shown.size(), QSize(64, 48));
        QVERIFY(shown.pixelColor(10, 24).red() > 200 && shown.pixelColor(10, 24).green() < 40);
        for (const QPoint p : {QPoint(40, 3), QPoint(50, 24), QPoint(62, 45)})
            QCOMPARE(shown.pixelColor(p), under);
        for (int i = 0; i < 2; ++i) {
            const QImage thumb = fx.strip().picture(i);
            QCOMPARE(thumb.pixelColor(thumb.width() * 3 / 4, thumb.height() / 2), under);
        }
    }

    // The help window's examples open in the loaded editor; its sound file stays, nothing else is deleted.
    void helpWindowOpensAGifInTheLoadedEditor()
    {
        EditorFixture fx;
        fx.open();
        const QString sound = fx.tempFile("currSound.noi");
        QFile(sound).open(QIODevice::WriteOnly);
        const QString gif = ffmpegGif(fx.root.path(), "example.gif", 3);
        QVERIFY(movalo::editor::LoadGif(gif));
        QCOMPARE(fx.strip().ImageCount(), 3);
        QCOMPARE(fx.canvas().PictureWidth(), 64);
        QVERIFY(exists(sound));
        // A changed document asks first; Cancel there opens nothing, and the help window learns it.
        fx.editor->setDirtyDoc(true);
        fx.saveCancels = true;
        fx.asked.clear();
        QVERIFY(!movalo::editor::LoadGif(gif));
        QCOMPARE(fx.asked, QStringList{"save"});
        QVERIFY(fx.editor->UnsavedChanges());
        fx.editor.reset();
        QVERIFY(!movalo::editor::LoadGif(gif)); // no editor: nothing happens
    }

    // Files that cannot be imported say so and leave the document, its frames and its sound as they were.
    void refusedImportsChangeNothing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.writeFrame(0, testcolours::kGreen);
        fx.writeFrame(1, testcolours::kRed);
        fx.strip().setImageCount(2);
        const QString sound = fx.tempFile("currSound.noi");
        QFile(sound).open(QIODevice::WriteOnly);
        movalo::State.SoundPath = sound;
        const int width = fx.canvas().PictureWidth();

        QFile broken(fx.root.path() + "/broken.avi");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF....AVI LIST not really");
        broken.close();
        // One-pixel frames, one more than an animation may have.
        QByteArray many("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
        for (int i = 0; i <= tavx::kMaxFrames; ++i)
            many += QByteArray::fromHex("2c00000000010001000002024401" "00");
        many += ';';
        QFile manyFile(fx.root.path() + "/many.gif");
        QVERIFY(manyFile.open(QIODevice::WriteOnly));
        manyFile.write(many);
        manyFile.close();
        fx.files.push_back(document::FileDialogResult::confirmed(ffmpegGif(fx.root.path(), "still.gif", 1)));
        fx.files.push_back(document::FileDialogResult::confirmed(broken.fileName()));
        fx.files.push_back(document::FileDialogResult::confirmed(manyFile.fileName()));
        QVERIFY(!e.OpenAnimation());
        QVERIFY(!e.OpenAnimation());
        QVERIFY(!e.OpenAnimation());
        const auto& shown = fx.messages->messages();
        QCOMPARE(shown.size(), std::size_t(3));
        QCOMPARE(shown[0].text, QString("Not an animation"));
        QCOMPARE(shown[0].style, activex::vbOKOnly | activex::vbInformation);
        QCOMPARE(shown[0].title, QString());
        QVERIFY(shown[1].text.startsWith("Unable to Open!"));
        QVERIFY2(!shown[1].text.contains(fx.root.path()), qPrintable(shown[1].text));
        QCOMPARE(shown[1].title, QString("Error"));
        QCOMPARE(shown[2].text, QString("Unable to Open!\nmany.gif\nThe animation has more than 5,000 frames. Movalo "
                                        "works with at most 5,000 frames."));
        QCOMPARE(fx.strip().ImageCount(), 2);
        QCOMPARE(fx.canvas().PictureWidth(), width);
        QVERIFY(exists(frameFile(1)));
        QVERIFY(exists(sound));
        QCOMPARE(movalo::State.SoundPath, sound);

        // A GIF cut short opens with the frames before the cut: a notice says it is damaged and how many frames
        // could be read, as a cut video does.
        QFile cut(fx.root.path() + "/cut.gif");
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(many.left(19 + 3 * 15 + 4));
        cut.close();
        fx.files.push_back(document::FileDialogResult::confirmed(cut.fileName()));
        QVERIFY(e.OpenAnimation());
        QCOMPARE(fx.strip().ImageCount(), 3);
        QCOMPARE(shown.size(), std::size_t(4));
        QCOMPARE(shown[3].text, QString("cut.gif\nThe GIF is damaged. Only its first 3 frames could be read."));
        QCOMPARE(shown[3].style, activex::vbOKOnly | activex::vbInformation);

        // Damaged at its second frame: no "Not an animation", but the damage, and nothing opened.
        QFile second(fx.root.path() + "/second.gif");
        QVERIFY(second.open(QIODevice::WriteOnly));
        second.write(many.left(19 + 15 + 4));
        second.close();
        fx.files.push_back(document::FileDialogResult::confirmed(second.fileName()));
        QVERIFY(!e.OpenAnimation());
        QCOMPARE(shown.size(), std::size_t(5));
        QCOMPARE(shown[4].text, QString("Unable to Open!\nsecond.gif\nThe GIF is damaged. Only its first frame could "
                                        "be read."));
        QCOMPARE(fx.strip().ImageCount(), 3);

        // Whole but for its end marker: it opens without a word.
        fx.files.push_back(document::FileDialogResult::confirmed(ffmpegGif(fx.root.path(), "three.gif", 3)));
        QFile three(fx.root.path() + "/three.gif");
        QVERIFY(three.open(QIODevice::ReadWrite));
        QVERIFY(three.resize(three.size() - 1));
        three.close();
        QVERIFY(e.OpenAnimation());
        QCOMPARE(shown.size(), std::size_t(5));
        QCOMPARE(fx.strip().ImageCount(), 3);
    }

    // The open command doubles a video; the start-up file keeps its size and the canvas's.
    void videosOpenAsFrames()
    {
        {
            EditorFixture fx;
            frmMain& e = fx.open();
            const QString avi = ffmpegAvi(fx.root.path(), "made.avi", 3);
            QVERIFY(!avi.isEmpty());
            fx.files.push_back(document::FileDialogResult::confirmed(avi));
            QVERIFY(e.OpenAnimation());
            QCOMPARE(fx.strip().ImageCount(), 3);
            QCOMPARE(fx.canvas().PictureWidth(), 128);
            QCOMPARE(fx.canvas().PictureHeight().toInt(), 96);
            QCOMPARE(raster::loadPicture(frameFile(2)).width(), 128);
            QVERIFY(e.DirtyDoc());
        }
        {
            EditorFixture fx;
            const QString avi = ffmpegAvi(fx.root.path(), "start.avi", 5);
            frmMain& e = fx.open(avi);
            QCOMPARE(fx.strip().ImageCount(), 5);
            QVERIFY(fx.canvas().PictureWidth() != 64);
            QCOMPARE(raster::loadPicture(frameFile(4)).width(), 64);
            QVERIFY(fx.messages->messages().empty());
            Q_UNUSED(e);
        }
    }

    // A video given at start keeps the canvas's size and its frames their own, larger than full HD: the save says
    // "All saved!" and the editor's own Open takes the document back, every frame.
    void startUpVideoSavedThenOpened_data()
    {
        QTest::addColumn<QSize>("video");
        QTest::newRow("2560 x 1440") << QSize(2560, 1440);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    }
    void startUpVideoSavedThenOpened()
    {
        QFETCH(QSize, video);
        EditorFixture fx;
        const QString avi = solidVideo(fx.root.path() + "/start.avi", video, 2);
        QVERIFY(!avi.isEmpty());
        frmMain& e = fx.open(avi);
        QCOMPARE(fx.strip().ImageCount(), 2);
        const QSize canvas(fx.canvas().PictureWidth(), fx.canvas().PictureHeight().toInt());
        QVERIFY(canvas != video);
        const QString path = fx.root.path() + "/Start video";
        fx.files.push_back(document::FileDialogResult::confirmed(path));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(fx.messages->messages().empty());
        QVERIFY(fx.asked.contains("done"));

        fx.answers = {true};
        QVERIFY(e.close());
        fx.editor.reset();
        frmMain& again = fx.open();
        fx.files.push_back(document::FileDialogResult::confirmed(path + ".mvla"));
        QVERIFY(again.OpenAnimation());
        QVERIFY2(fx.messages->messages().empty(),
                 qPrintable(fx.messages->messages().empty() ? QString() : fx.messages->messages().front().text));
        QCOMPARE(fx.strip().ImageCount(), 2);
        QCOMPARE(raster::declaredPictureSize(fx.tempFile(tavx::frameForegroundName(1))), video);
        // The video's frame shows on the canvas, fitted to its size (blue, give or take the video's rounding).
        QTest::mouseClick(again.findChild<QToolButton*>("cmdNextFrame"), Qt::LeftButton);
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QCOMPARE(fx.canvasPixel(canvas.width() / 2, canvas.height() / 2) & 0xF0F0F0, std::int32_t(0xF00000));
    }

    // A document with a sound saved with the web page choice leaves the archive, the AVI, the GIF and the page;
    // without a sound and with "Movalo File Only" the archive alone.
    void saveWritesTheChosenCopies()
    {
        EditorFixture fx;
        QVERIFY(shipPageFiles(fx));
        frmMain& e = fx.open();
        fx.canvas().NewPicture(120, 80);
        fx.strip().setImageCount(3);
        fx.draw(testcolours::kRed, QRect(10, 10, 30, 30));
        QTest::mouseClick(e.findChild<QToolButton*>("cmdNextFrame"), Qt::LeftButton);
        fx.draw(testcolours::kBlue, QRect(50, 20, 30, 30));
        const ToolRun tone = runTool(
            "ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1",
                       "-c:a", "pcm_s16le", "-f", "wav", fx.tempFile("currSound.noi")});
        QCOMPARE(tone.exitCode, 0);
        movalo::State.SoundPath = fx.tempFile("currSound.noi");
        movalo::State.CurrentFrameSpeed = 75;

        document::FileDialogResult withPage = document::FileDialogResult::confirmed(fx.root.path() + "/film.mvla");
        withPage.saveChoice = 2;
        fx.files.push_back(withPage);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY2(fx.messages->messages().empty(),
                 qPrintable(fx.messages->messages().empty() ? QString() : fx.messages->messages()[0].text));
        for (const char* name : {"film.mvla", "film.gif", "film.html", "film.avi"})
            QVERIFY2(exists(fx.root.path() + '/' + name), name);
        QCOMPARE(QDir(fx.root.path()).entryList({"film*"}, QDir::Files),
                 QStringList({"film.avi", "film.gif", "film.html", "film.mvla"}));
        const ToolRun gif = runTool("gifsicle", {"--info", fx.root.path() + "/film.gif"});
        QCOMPARE(gif.exitCode, 0);
        QVERIFY2(gif.out.contains("3 images"), gif.out.constData());
        QVERIFY2(gif.out.contains("delay 0.25s"), gif.out.constData());
        const ToolRun probe = runTool(
            "ffprobe", {"-v", "error", "-count_frames", "-show_streams", fx.root.path() + "/film.avi"});
        QVERIFY2(probe.out.contains("codec_name=msvideo1"), probe.out.constData());
        QVERIFY2(probe.out.contains("r_frame_rate=4/1"), probe.out.constData());
        QVERIFY2(probe.out.contains("nb_read_frames=3"), probe.out.constData());
        QVERIFY2(probe.out.contains("codec_type=audio"), probe.out.constData());
        QVERIFY2(runTool("unzip", {"-l", fx.root.path() + "/film.mvla"}).out.contains("currSound.noi"), "sound kept");

        movalo::State.SoundPath.clear();
        document::FileDialogResult only = document::FileDialogResult::confirmed(fx.root.path() + "/bare.mvla");
        only.saveChoice = 3;
        fx.files.push_back(only);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(exists(fx.root.path() + "/bare.mvla"));
        for (const char* name : {"bare.gif", "bare.html", "bare.avi"})
            QVERIFY2(!exists(fx.root.path() + '/' + name), name);
    }

    // A GIF copy or web page that cannot be written keeps the earlier GIF whole and is named instead of "All saved!";
    // the document itself is saved.
    void aCopyThatFailsIsSaidAndKeepsTheEarlierCopy()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.canvas().NewPicture(60, 40);
        fx.strip().setImageCount(3);
        fx.draw(testcolours::kRed, QRect(5, 5, 10, 10));
        const QString gif = fx.root.path() + "/cat.gif";
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/cat.mvla"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QCOMPARE(fx.asked.last(), QStringLiteral("done"));
        QFile earlier(gif);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();

        // The second frame's 256-colour picture cannot be made in the working folder (as when it is full).
        QFile::remove(document::reducedFramePath(fx.canvas().TempPath(), 1));
        QVERIFY(QDir().mkpath(document::reducedFramePath(fx.canvas().TempPath(), 1)));
        fx.draw(testcolours::kBlue, QRect(20, 5, 10, 10));
        fx.messages->clear();
        fx.asked.clear();
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/cat.mvla"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(!fx.asked.contains(QStringLiteral("done")));
        QVERIFY(!e.DirtyDoc());
        // One message, naming the copy and why it is missing: no "Unable to Save!" before it.
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QVERIFY2(fx.messages->messages().back().text.startsWith(
                     "Your animation is saved, but this copy of it could not be written: cat.gif ("),
                 qPrintable(fx.messages->messages().back().text));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
        QCOMPARE(QDir(fx.root.path()).entryList({"cat*"}, QDir::Files), QStringList({"cat.gif", "cat.mvla"}));

        // The web page: no template in the program folder, so it cannot be written, and the message says so.
        QDir().rmdir(document::reducedFramePath(fx.canvas().TempPath(), 1));
        fx.messages->clear();
        document::FileDialogResult withPage = document::FileDialogResult::confirmed(fx.root.path() + "/cat.mvla");
        withPage.saveChoice = 2;
        fx.files.push_back(withPage);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(!fx.messages->messages().empty());
        QCOMPARE(fx.messages->messages().back().text,
                 QStringLiteral("Your animation is saved, but this copy of it could not be written: cat.html (The web "
                                "page's template is missing from the program folder.)"));

        // The AVI copy: a sound the video cannot take. The earlier film stays, and nothing is left beside it.
        fx.write("film.txt", "not a sound");
        movalo::State.SoundPath = fx.program + "/film.txt";
        QFile film(fx.root.path() + "/cat.avi");
        QVERIFY(film.open(QIODevice::WriteOnly));
        film.write("an earlier film");
        film.close();
        fx.messages->clear();
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/cat.mvla"));
        fx.messages->queueAnswer(activex::vbYes); // the earlier film is no copy of this document's saves
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        movalo::State.SoundPath.clear();
        QCOMPARE(fx.messages->messages().size(), size_t(2));
        QCOMPARE(fx.messages->messages().front().text,
                 QStringLiteral("These files already exist:\ncat.mvla\ncat.avi\ncat.gif\nDo you want to replace them?"));
        QVERIFY2(fx.messages->messages().back().text.startsWith(
                     "Your animation is saved, but this copy of it could not be written: cat.avi ("),
                 qPrintable(fx.messages->messages().back().text));
        QVERIFY(film.open(QIODevice::ReadOnly));
        QCOMPARE(film.readAll(), QByteArray("an earlier film"));
        QCOMPARE(QDir(fx.root.path()).entryList({"cat*"}, QDir::Files),
                 QStringList({"cat.avi", "cat.gif", "cat.mvla"}));
    }

    // Started with a GIF and saved under its name with the web page: the document and the stamp picture already
    // there are other files. One question names every file the save would replace, with No the default; No touches
    // nothing, Yes replaces them. The next save of the same document replaces its own files unasked.
    void theReplaceQuestionNamesEveryFileAndNoTouchesNothing()
    {
        EditorFixture fx;
        QVERIFY(shipPageFiles(fx));
        frmMain& e = fx.open();
        fx.canvas().NewPicture(60, 40);
        fx.draw(testcolours::kRed, QRect(5, 5, 10, 10));
        const QString d = fx.root.path();
        writeBytes(d + "/cat.mvla", "another document");
        writeBytes(d + "/cat.gif", "the GIF it started with");
        writeBytes(d + "/stamp.png", "a picture of a stamp");
        movalo::State.OpenAnimation = d + "/cat.gif";
        document::FileDialogResult withPage = document::FileDialogResult::confirmed(d + "/cat");
        withPage.saveChoice = 2;

        fx.files.push_back(withPage);
        fx.messages->queueAnswer(activex::vbNo);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Cancelled);
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        const auto& question = fx.messages->messages().front();
        QCOMPARE(question.text, QStringLiteral("These files already exist:\ncat.mvla\ncat.gif\nstamp.png\n"
                                               "Do you want to replace them?"));
        QCOMPARE(question.style, activex::vbYesNo | activex::vbExclamation | activex::vbDefaultButton2);
        QCOMPARE(bytes(d + "/cat.mvla"), QByteArray("another document"));
        QCOMPARE(bytes(d + "/cat.gif"), QByteArray("the GIF it started with"));
        QCOMPARE(bytes(d + "/stamp.png"), QByteArray("a picture of a stamp"));
        QCOMPARE(QDir(d).entryList(QDir::Files), QStringList({"cat.gif", "cat.mvla", "stamp.png"}));
        QVERIFY(!fx.asked.contains("done"));

        fx.files.push_back(withPage);
        fx.messages->queueAnswer(activex::vbYes);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QCOMPARE(fx.asked.last(), QStringLiteral("done"));
        QVERIFY(bytes(d + "/cat.mvla").startsWith("PK"));
        QVERIFY(bytes(d + "/cat.gif").startsWith("GIF8"));
        QCOMPARE(bytes(d + "/stamp.png"), bytes(fx.program + "/Data/stamp.png"));
        QVERIFY(exists(d + "/cat.html"));

        fx.messages->clear();
        fx.files.push_back(withPage);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(fx.messages->messages().empty());
    }

    // A folder holding a name the save writes is said at once, and a name that is only an ending is refused: the
    // save writes nothing. Two animation endings are kept and one added, never doubled.
    void aFolderInTheWayOrNoNameWritesNothing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.canvas().NewPicture(60, 40);
        fx.draw(testcolours::kRed, QRect(5, 5, 10, 10));
        const QString d = fx.root.path() + "/anims";
        QVERIFY(QDir().mkpath(d + "/dog.gif"));
        const struct {
            const char* typed;
            const char* said;
        } cases[] = {{"dog", "dog.gif is a folder."}, {"dog.mvla", "dog.gif is a folder."},
                     {".mvla", "Type a name for your animation."}, {"..gif", "Type a name for your animation."}};
        for (const auto& c : cases) {
            fx.messages->clear();
            fx.files.push_back(document::FileDialogResult::confirmed(d + '/' + c.typed));
            QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Cancelled);
            QCOMPARE(fx.messages->messages().size(), size_t(1));
            QCOMPARE(fx.messages->messages().front().text, QString::fromLatin1(c.said));
            QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"dog.gif"});
        }
        document::FileDialogResult only = document::FileDialogResult::confirmed(d + "/x.mvla.gif");
        only.saveChoice = 3;
        fx.files.push_back(only);
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(exists(d + "/x.mvla.gif.mvla"));
    }

    // The sound removed and the document saved under the same name: the video of the earlier save is not left
    // looking current. The save asks whether to remove it (No the default); No leaves it as it was, Yes removes it.
    void aCopyTheSaveNoLongerWritesIsOfferedForRemoving()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.canvas().NewPicture(60, 40);
        fx.strip().setImageCount(2);
        fx.draw(testcolours::kRed, QRect(5, 5, 10, 10));
        const ToolRun tone = runTool(
            "ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1",
                       "-c:a", "pcm_s16le", "-f", "wav", fx.tempFile("currSound.noi")});
        QCOMPARE(tone.exitCode, 0);
        movalo::State.SoundPath = fx.tempFile("currSound.noi");
        const QString d = fx.root.path();
        fx.files.push_back(document::FileDialogResult::confirmed(d + "/cat"));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY(exists(d + "/cat.avi"));
        const QByteArray video = bytes(d + "/cat.avi");
        movalo::State.SoundPath.clear();

        const QString question = QStringLiteral("cat.avi beside your animation was not made by this save, so it shows "
                                                "an earlier version.\nDo you want to remove it?");
        for (const int answer : {activex::vbNo, activex::vbYes}) {
            fx.messages->clear();
            fx.asked.clear();
            fx.draw(testcolours::kBlue, QRect(20, 5, 10, 10));
            fx.files.push_back(document::FileDialogResult::confirmed(d + "/cat"));
            fx.messages->queueAnswer(answer);
            QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
            QCOMPARE(fx.messages->messages().size(), size_t(1));
            QCOMPARE(fx.messages->messages().front().text, question);
            QVERIFY(fx.messages->messages().front().style & activex::vbDefaultButton2);
            QCOMPARE(fx.asked, QStringList({"saveAs", "done"}));
            QCOMPARE(bytes(d + "/cat.avi"), answer == activex::vbNo ? video : QByteArray());
        }
        QCOMPARE(QDir(d).entryList(QDir::Files), QStringList({"cat.gif", "cat.mvla"}));
    }
};

QTEST_MAIN(TestFrmMainExport)
#include "test_frmMainExport.moc"
