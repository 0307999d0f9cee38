/*
 * Drives the video frame extractor window with short videos that ffmpeg makes on the spot. The
 * file, the folder and the answers to questions are set in the fixture before the step that asks
 * for them, and the fixture records the messages to check. Opening a video writes its frames and
 * any sound to the temp folder and fills the list; saving must bring the ticked frames to the
 * chosen folder byte for byte as they are there. The tests that make a video fail at their
 * empty-path check when ffmpeg is not on the path.
 */
#include "document/frmFexAvi.h"

#include "ExtractorFixture.h"
#include "core/CommonFolders.h"
#include "document/frmFexGif.h"

#include <QMediaPlayer>
#include <QProcess>
#include <QTimer>
#include <QStandardPaths>

namespace {

// A lossless video of frames frames at 5 a second, with a sine sound when withSound, made by the ffmpeg tool.
QString makeAvi(const QString& folder, const QString& name, int frames, bool withSound)
{
    const QString path = folder + '/' + name;
    // At 5 frames a second, 3 frames give "0.6" and 40 give "8". The sine source has no end of its
    // own, so -t is what stops the sound.
    const QString seconds = QString::number(frames / 5.0);
    QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5"};
    if (withSound)
        args << "-f" << "lavfi" << "-i" << "sine=frequency=440:sample_rate=8000";
    // The frame count is given besides the length, so rounding of the time cannot add a picture.
    args << "-t" << seconds << "-frames:v" << QString::number(frames) << "-c:v" << "rawvideo" << "-pix_fmt"
         << "bgr24";
    if (withSound)
        args << "-c:a" << "pcm_s16le";
    args << path;
    // A missing tool, a failed start and a non-zero exit all end in an empty path, which the
    // callers check before they open anything.
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || QProcess::execute("ffmpeg", args) != 0)
        return {};
    return path;
}

} // namespace

class TestFrmFexAvi : public QObject {
    Q_OBJECT

    std::unique_ptr<ExtractorFixture> fx;

private slots:
    // Made anew for every test and data row: answers, messages and shown folders gather in the
    // fixture and would otherwise spill into the next test.
    void init() { fx = std::make_unique<ExtractorFixture>(); }
    void cleanup() { fx.reset(); }

    void outputNames_data()
    {
        // Video frames are padded to at least three digits (12 gives 012, 1000 stays as it is);
        // GIF frames are not padded.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("avi");
        QTest::addColumn<QString>("gif");
        QTest::newRow("1") << 1 << "Avi_Frame 001.bmp" << "Frame1.bmp";
        QTest::newRow("12") << 12 << "Avi_Frame 012.bmp" << "Frame12.bmp";
        QTest::newRow("999") << 999 << "Avi_Frame 999.bmp" << "Frame999.bmp";
        QTest::newRow("1000") << 1000 << "Avi_Frame 1000.bmp" << "Frame1000.bmp";
    }
    void outputNames()
    {
        QFETCH(int, n);
        QFETCH(QString, avi);
        QFETCH(QString, gif);
        QCOMPARE(frmFexAvi::frameFileName(n), avi);
        QCOMPARE(frmFexGif::frameFileName(n), gif);
    }

    void readsEveryFrameAndSavesTheTickedOnesWithTheSound()
    {
        const QString avi = makeAvi(fx->work.path(), "three.avi", 3, true);
        QVERIFY(!avi.isEmpty());
        frmFexAvi w;
        w.show();
        // Set before the click, because the file is asked for while the click is being handled.
        fx->fileAnswer = avi;
        fx->click(&w, FrameExtractor::kOpen);
        QCOMPARE(fx->items(&w), QStringList({"Frame 1", "Frame 2", "Frame 3"}));
        const QString temp = movalo::GetTempFolder();
        // The names are joined straight on, so GetTempFolder has to return a path that ends in a
        // separator.
        for (const char* name : {"Avi_Frame 001.bmp", "Avi_Frame 002.bmp", "Avi_Frame 003.bmp", "AVI_Sound.wav"})
            QVERIFY2(QFile::exists(temp + name), name);
        const QImage first(temp + "Avi_Frame 001.bmp");
        QCOMPARE(first.size(), QSize(64, 48));
        // Opening alone shows frame 1. Both sides are in RGB32 because QImage's comparison also
        // looks at the format.
        QCOMPARE(fx->preview(&w), first.convertToFormat(QImage::Format_RGB32));
        QVERIFY(fx->toolButton(&w, FrameExtractor::kSave)->isEnabled());
        QVERIFY(!w.findChild<QWidget*>("Pbar")->isVisible());
        QVERIFY(fx->messages->messages().empty());

        // Rows count from 0, so 1 and 2 are Frame 2 and Frame 3.
        fx->tick(&w, {1, 2});
        fx->folderAnswer = fx->makeFolder("my frames");
        // A frame of an earlier run is asked about, and Yes replaces it.
        QFile old(fx->folderAnswer + "/Avi_Frame 002.bmp");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // What a stopped copy of a frame left goes; a side file of another file stays.
        for (const char* name : {"Avi_Frame 003.bmp.movalo-Stop01", "holiday.jpg.movalo-Kept01"}) {
            QFile left(fx->folderAnswer + '/' + name);
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        fx->messages->queueAnswer(activex::vbYes);
        fx->click(&w, FrameExtractor::kSave);
        // The sound comes along although it has no row to tick, and the unticked frame 1 is left
        // out.
        QCOMPARE(fx->filesIn(fx->folderAnswer), QStringList({"AVI_Sound.wav", "Avi_Frame 002.bmp", "Avi_Frame 003.bmp",
                                                             "holiday.jpg.movalo-Kept01"}));
        for (const char* name : {"Avi_Frame 002.bmp", "Avi_Frame 003.bmp", "AVI_Sound.wav"}) {
            QFile a(temp + name), b(fx->folderAnswer + '/' + name);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), a.readAll());
        }
        QCOMPARE(fx->messages->messages().size(), size_t(2));
        QCOMPARE(fx->messages->messages()[0].text,
                 QString("\"Avi_Frame 002.bmp\" is already in this folder. Do you want to replace it?"));
        QCOMPARE(fx->messages->messages()[1].text, QString("Frame(s) Extracted!"));
        QCOMPARE(fx->messages->messages()[1].style, int(activex::vbInformation));
        QCOMPARE(fx->messages->messages()[1].title, QStringLiteral("Movalo Frame Extractor - Videos"));
        QCOMPARE(fx->shownFolders, QStringList(fx->folderAnswer));
    }

    void aSilentVideoReplacesTheListAndLeavesNoSoundBehind()
    {
        const QString loud = makeAvi(fx->work.path(), "loud.avi", 3, true);
        const QString silent = makeAvi(fx->work.path(), "silent.avi", 2, false);
        QVERIFY(!loud.isEmpty() && !silent.isEmpty());
        frmFexAvi w;
        // The video with sound goes first so that AVI_Sound.wav exists. If it outlived the second
        // opening, saving would put the wrong sound beside the silent video's frames.
        w.OpenVideo(loud);
        w.OpenVideo(silent);
        QCOMPARE(fx->items(&w), QStringList({"Frame 1", "Frame 2"}));
        QVERIFY(fx->messages->messages().empty());
        QVERIFY(!QFile::exists(movalo::GetTempFolder() + "AVI_Sound.wav"));

        w.toggleTicks(true);
        fx->folderAnswer = fx->makeFolder("out");
        w.SaveFrames();
        QCOMPARE(fx->filesIn(fx->folderAnswer), QStringList({"Avi_Frame 001.bmp", "Avi_Frame 002.bmp"}));
        QCOMPARE(fx->messages->messages().size(), size_t(1));
    }

    void aFileThatIsNoVideoIsReportedAndTheListStays()
    {
        const QString avi = makeAvi(fx->work.path(), "three.avi", 3, false);
        QVERIFY(!avi.isEmpty());
        frmFexAvi w;
        w.OpenVideo(avi);
        QFile bad(fx->work.path() + "/bad.avi");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The length is passed because the text holds zero bytes; as a plain C string it would end
        // after 5 of its 16 bytes. The file starts like an AVI and stops at its first LIST.
        bad.write(QByteArray("RIFF\x10\0\0\0AVI LIST", 16));
        bad.close();
        w.OpenVideo(bad.fileName());
        // The three frames of the good video stay listed, whereas the GIF window empties its list
        // after a failed opening.
        QCOMPARE(fx->items(&w).size(), 3);
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        QCOMPARE(fx->messages->messages()[0].text,
                 QString("Unable to Open!\nbad.avi\nThe video is damaged, or it is not a video Movalo can read."));
        QCOMPARE(fx->messages->messages()[0].style, int(activex::vbCritical));
        QCOMPARE(fx->messages->messages()[0].title, QString("Error"));
    }

    void closingWhileReadingStopsTheReadingFirst()
    {
        const QString avi = makeAvi(fx->work.path(), "long.avi", 40, false);
        QVERIFY(!avi.isEmpty());
        frmFexAvi w;
        w.show();
        // The timer can fire only when events are processed, so the close arrives in the middle of
        // OpenVideo, which has to handle events while it reads.
        QTimer::singleShot(0, &w, &QWidget::close);
        w.OpenVideo(avi);
        QVERIFY(!w.isVisible());
        // How many frames were read depends on the machine's speed; fewer than 40 is enough to
        // show that the reading stopped early.
        QVERIFY(fx->items(&w).size() < 40);
        QVERIFY(fx->messages->messages().empty());
    }

    // The Video tab already showing when a video is opened plays it, also the second video opened there.
    void theVideoTabShowingPlaysTheVideoOpened()
    {
        const QString first = makeAvi(fx->work.path(), "first.avi", 3, false);
        const QString second = makeAvi(fx->work.path(), "second.avi", 2, false);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        frmFexAvi w;
        w.show();
        w.findChild<QTabWidget*>("Tab1")->setCurrentIndex(1);
        // In the second round the tab is already in front, so no tab change comes to start the
        // player; opening the video has to do it.
        for (const QString& video : {first, second}) {
            fx->fileAnswer = video;
            fx->click(&w, FrameExtractor::kOpen);
            auto* player = w.findChild<QMediaPlayer*>();
            QVERIFY(player);
            QCOMPARE(player->source(), QUrl::fromLocalFile(video));
            QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        }
    }

    void textsComeFromTheLanguageFile()
    {
        frmFexAvi w;
        auto* tabs = w.findChild<QTabWidget*>("Tab1");
        QCOMPARE(tabs->tabText(1), QString(" Video"));
        QVERIFY(w.findChild<QWidget*>("AVI1"));
        QCOMPARE(w.toolbarAction(FrameExtractor::kOpen)->toolTip(), QString("Open a video"));
    }
};

// The class is declared in a .cpp file, so its moc code has to be included below or the program
// does not link.
QTEST_MAIN(TestFrmFexAvi)
#include "test_frmFexAvi.moc"
