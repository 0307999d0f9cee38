// The help content the build lays into the program folder: every movie of the catalogue resolves to a WebM file
// with the frames the generator wrote, the list pictures, the sample animations and the help pages.
#include "document/DocumentFile.h"
#include "help/HelpCatalogue.h"
#include "platform/gif/GifAnimation.h"
#include "platform/media/FakeSoundPlayer.h"
#include "platform/media/VideoMovieEngine.h"

#include "HelpMovieLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Runs the program's own catalogue, movie engine, GIF reader and document opener over the
// installed help files and checks what they return. Paths start at MOVALO_PROGRAM_DIR, and the
// last test also compares pages with the language source under MOVALO_SOURCE_DIR. Movie sizes and
// frame counts are compared with the generator's constants from HelpMovieLayout.h, so both sides
// change together. Playback tests pump the event loop, which needs the application object made in
// SetUpTestSuite. Many tests first check how many items they found, since a loop over an empty
// list would pass.
class HelpContent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application object refers to argc and argv for as long as it lives, hence static
        // storage.
        static int argc = 1;
        static char name[] = "help_content_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
    static QString program() { return qEnvironmentVariable("MOVALO_PROGRAM_DIR"); }
};

TEST_F(HelpContent, EveryCatalogueMovieResolvesToTheWrittenFrames)
{
    // These two movies are added by name to the catalogue's list, so the count of 20 below
    // requires allMovies to return 18.
    QStringList movies{help::kIntroMovie, help::kInbetweeningMovie};
    for (const auto& item : help::allMovies())
        movies << item.target;
    ASSERT_EQ(movies.size(), 20);
    // A set drops repeats, so its size of 20 at the end shows that no two movies resolved to the
    // same file.
    QSet<QString> files;
    for (const QString& m : movies) {
        SCOPED_TRACE(m.toStdString());
        const QString path = help::resolveMovie(program(), m);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(path.endsWith(".webm"));
        files << path;
        // A new engine for each movie keeps a failed load from being hidden by the state of the
        // one before.
        movalo::media::VideoMovieEngine engine;
        ASSERT_TRUE(engine.load(path)) << engine.errorString().toStdString();
        EXPECT_EQ(engine.totalFrames(), helpgen::kMovieFrames);
        EXPECT_DOUBLE_EQ(engine.framesPerSecond(), helpgen::kMovieFps);
        EXPECT_EQ(engine.picture().size(), QSize(helpgen::kMovieWidth, helpgen::kMovieHeight));
    }
    EXPECT_EQ(files.size(), 20);
    // With 20 different files resolved above, an extra .webm in this folder fails here.
    EXPECT_EQ(QDir(program() + "/Help/Videos").entryList({"*.webm"}).size(), 20);
    // The absolute catalogue path (as the browser gives it) and a name in other letter case resolve too.
    EXPECT_FALSE(help::resolveMovie(program(), program() + "/Help/Videos/Loader.swf").isEmpty());
    // The names asked for end in .swf although the movies above resolve to .webm files, so the
    // resolver cannot be matching the suffix literally.
    EXPECT_FALSE(help::resolveMovie(program(), "help/videos/LOADER.swf").isEmpty());
    EXPECT_TRUE(help::resolveMovie(program(), "Help/Videos/no such movie.swf").isEmpty());
}

TEST_F(HelpContent, TheEngineSeeksAndHoldsTheLastFrame)
{
    movalo::media::VideoMovieEngine engine;
    ASSERT_TRUE(engine.load(help::resolveMovie(program(), help::kIntroMovie)));
    const int total = engine.totalFrames();
    // The order mixes long jumps, a step back, a step of one frame (10 to 11) and both ends. The
    // last two lie outside the movie: -5 must land on 0 and total + 20 on total - 1.
    for (int n : {50, 10, 11, 150, total - 1, 0, -5, total + 20}) {
        engine.gotoFrame(n);
        EXPECT_EQ(engine.currentFrame(), std::clamp(n, 0, total - 1)) << n;
    }
    // Frames differ across the movie (the title card, then the steps).
    engine.gotoFrame(0);
    const QImage first = engine.picture();
    engine.gotoFrame(100);
    EXPECT_NE(first, engine.picture());
    // Starting three frames before the end leaves little to play, so the wait below is short.
    engine.setFrameNum(total - 3);
    engine.play();
    EXPECT_TRUE(engine.isPlaying());
    QElapsedTimer t;
    t.start();
    // Events are pumped so that playback can advance. The 5000 ms limit turns a movie that does
    // not end into a failed check below instead of a hanging test.
    while (engine.isPlaying() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(engine.isPlaying());
    EXPECT_EQ(engine.currentFrame(), total - 1);
    EXPECT_FALSE(engine.picture().isNull());
    // A file that is no movie gives nothing to play.
    EXPECT_FALSE(engine.load(program() + "/Help/Start.html"));
    // The intro movie was loaded until now, so zero frames shows that a failed load also drops the
    // previous movie.
    EXPECT_EQ(engine.totalFrames(), 0);
}

TEST_F(HelpContent, TheSoundPlaysWithThePicturesFromTheFrameShown)
{
    // The recorder is not passed to the engine, yet it sees the engine's players. It is declared
    // first so that it exists before the engine can make one and is destroyed after it.
    movalo::media::FakeSoundPlayers sounds;
    movalo::media::VideoMovieEngine engine;
    const QString path = help::resolveMovie(program(), help::kIntroMovie);
    ASSERT_TRUE(engine.load(path));
    const int total = engine.totalFrames();
    // Turns a frame number into the sound position in whole milliseconds: at 25 frames per second,
    // frame 24 would be 24 * 1000 / 25 = 960.
    const auto at = [&](int frame) { return qint64(std::llround(frame * 1000.0 / engine.framesPerSecond())); };
    // Loading and seeking while stopped play nothing.
    engine.gotoFrame(24);
    EXPECT_EQ(sounds.last(), nullptr);
    engine.play();
    ASSERT_EQ(sounds.records().size(), 1u);
    // A reference to the one record, so the later checks see its changes. This works because the
    // engine keeps using the same player, which the final count of one record confirms.
    const auto& sound = *sounds.last();
    EXPECT_EQ(sound.file, path);
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.startMs, at(24));
    // A seek while playing starts it again at the new place, backwards as well as forwards.
    for (int n : {60, 12}) {
        engine.gotoFrame(n);
        EXPECT_TRUE(sound.playing) << n;
        EXPECT_EQ(sound.startMs, at(n)) << n;
    }
    engine.stop();
    EXPECT_FALSE(sound.playing);
    // Once stopped, a seek must move the picture without starting the sound again.
    engine.gotoFrame(30);
    EXPECT_FALSE(sound.playing);
    // The end of the movie ends it.
    engine.setFrameNum(total - 3);
    // Play begins from the frame set just before, so the sound must start at that frame's time and
    // not at zero.
    engine.play();
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.startMs, at(total - 3));
    QElapsedTimer t;
    t.start();
    while (engine.isPlaying() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(engine.isPlaying());
    EXPECT_FALSE(sound.playing);
    // Play from the last frame starts both again from the beginning; another file stops the sound.
    engine.play();
    EXPECT_EQ(sound.startMs, 0);
    EXPECT_TRUE(sound.playing);
    // Even loading the same path again counts as a new movie and must silence the player.
    engine.load(path);
    EXPECT_FALSE(sound.playing);
    EXPECT_EQ(sounds.records().size(), 1u);
}

TEST_F(HelpContent, ListPicturesAre48PixelBmps)
{
    // The sample picture is added to the catalogue's 18 movie pictures, which gives the 19
    // expected below.
    QStringList pictures{help::kSamplePicture};
    for (const auto& item : help::allMovies())
        pictures << item.picture;
    ASSERT_EQ(pictures.size(), 19);
    for (const QString& p : pictures) {
        SCOPED_TRACE(p.toStdString());
        QFile f(program() + "/" + p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // 54 bytes are the 14-byte file header and the 40-byte info header. The check also keeps
        // the reads at offsets 18, 22 and 28 inside the data.
        ASSERT_GE(b.size(), 54);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 18), 48);
        // The height is signed: a bitmap stored top row first has -48 here and fails.
        EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 22), 48);
        // Bits per pixel, so pictures with a palette or an alpha channel fail.
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 28), 24);
    }
}

TEST_F(HelpContent, SamplesAreLoopingAnimations)
{
    QStringList gifs;
    for (const auto& item : help::categoryItems(help::kSamplesCategory))
        gifs << program() + "/" + item.target;
    ASSERT_EQ(gifs.size(), 9);
    // The folder's files are added to the nine from the catalogue, so a GIF found both ways is
    // loaded twice. The minimum of 11 means at least two must lie in Samples.
    for (const QString& name : QDir(program() + "/Samples").entryList({"*.gif"}))
        gifs << program() + "/Samples/" + name;
    EXPECT_GE(gifs.size(), 11);
    for (const QString& g : gifs) {
        SCOPED_TRACE(g.toStdString());
        gif::GifAnimation a;
        ASSERT_TRUE(a.load(g)) << a.errorString().toStdString();
        EXPECT_GE(a.frameCount(), 2);
        // Zero stands for endless repetition, as in the GIF loop extension.
        EXPECT_EQ(a.loopCount(), 0);
    }
}

TEST_F(HelpContent, SampleDocumentsOpenAsAnimations)
{
    const QStringList documents = QDir(program() + "/Samples").entryList({"*.mvla"});
    EXPECT_GE(documents.size(), 2);
    for (const QString& name : documents) {
        SCOPED_TRACE(name.toStdString());
        // Each document gets an empty folder of its own, removed at the end of the pass, so
        // nothing left by one can help the next to open.
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const auto opened = document::OpenDocumentZip(program() + "/Samples/" + name, work.path(), {});
        ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
        EXPECT_GE(opened.frameCount, 2);
        // The count stored in the record must agree with the count reported by the opener.
        EXPECT_EQ(opened.record.FrameCount, opened.frameCount);
        EXPECT_EQ(opened.pictureSize, QSize(320, 240));
        EXPECT_EQ(opened.background.size(), QSize(320, 240));
        EXPECT_EQ(opened.record.LoopCount, 0);
    }
}

TEST_F(HelpContent, PagesExistAndTheirLocalLinksResolve)
{
    for (const QString& p :
         {help::kUserGuidePage, help::kCurriculumPage, help::kStartPage, help::kScanPage, help::kSoundPage,
          help::kExtractorsPage})
        EXPECT_TRUE(QFileInfo(program() + "/" + p).isFile()) << p.toStdString();
    // Finds double-quoted targets and captures them without the quotes. The re delimiter is needed
    // because the pattern itself contains a bracket followed by a quote, which would end a plain
    // raw string.
    const QRegularExpression link(R"re((?:href|src)="([^"]+)")re");
    int checked = 0;
    QDirIterator it(program() + "/Help", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive)) << page.toStdString();
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.startsWith("http:") || target.startsWith("https:") || target.startsWith("mailto:"))
                continue;
            // A target is taken relative to its page's folder, not to Help. It is looked up as a
            // whole file name, so a link with a # part would fail.
            EXPECT_TRUE(QFileInfo(QFileInfo(page).dir().filePath(target)).isFile())
                << page.toStdString() << " -> " << target.toStdString();
            ++checked;
        }
    }
    // Without this minimum, a pattern that stopped matching would let the test pass with no link
    // checked.
    EXPECT_GE(checked, 20);
}

// The texts of one section of our English source, as the windows show them.
QStringList sourceTexts(const QString& section)
{
    QFile f(qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/data/sources/languages/English - UK.ini");
    // A missing source gives an empty list, which the calling test rejects.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        // Trimming also removes the carriage return that splitting at line feeds leaves behind. A
        // header line switches collecting on or off, and a text keeps later equals signs: a=b=c
        // gives b=c.
        const QString t = line.trimmed();
        if (t.startsWith(u'['))
            inside = t.compare(u'[' + section + u']', Qt::CaseInsensitive) == 0;
        else if (inside && t.contains(u'='))
            texts << t.section(u'=', 1).trimmed();
    }
    return texts;
}

QString pageText(const QString& relative)
{
    QFile f(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/" + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A page names the buttons and choices of its window as the window shows them, and nothing the window lacks.
TEST_F(HelpContent, PagesNameWhatTheirWindowsShow)
{
    const struct {
        QString page;
        QString section;   // the window's texts in the language source
        // Searched for in the raw HTML without regard to letter case, so an entry with tags
        // forbids the bold name while the plain word stays allowed.
        QStringList never; // what the window does not have
    } pages[] = {
        {help::kScanPage, "ScanDlg", {"Preview", "<b>Scan</b>"}},
        {help::kExtractorsPage, "FrameExtractor", {"red cross"}},
        {"Help/Userguide/viewer.html", "Mvlaexpress", {"drop"}},
    };
    // Matches bold text with no other tag inside it.
    const QRegularExpression bold("<b>([^<]+)</b>");
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page.toStdString());
        const QString text = pageText(p.page);
        ASSERT_FALSE(text.isEmpty());
        QStringList shown = sourceTexts(p.section);
        // This page describes choices whose texts are spread over several sections, so their lists
        // are joined before comparing.
        if (p.section == "FrameExtractor")
            shown << sourceTexts("FrameExtractor GIF") << sourceTexts("FrameExtractor AVI") << sourceTexts("WelcomeDlg");
        ASSERT_FALSE(shown.isEmpty());
        // As shown: no access-key marks, and a step's number before its name stands apart from it.
        for (QString& s : shown)
            s = s.remove(u'&').remove(QRegularExpression(QStringLiteral("^\\d+\\s+")));
        // Counts every bold name, F1 included, because continue still runs the loop's increment.
        // The minimum of two catches a page without bold names.
        int named = 0;
        for (auto m = bold.globalMatch(text); m.hasNext(); ++named) {
            const QString name = m.next().captured(1);
            // Keys are named as keys, not as the window's texts.
            if (name == "F1")
                continue;
            // The whole name must match, letter case included: a window text "Open file" would not
            // cover a bold "Open".
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.trimmed() == name; }))
                << name.toStdString();
        }
        EXPECT_GE(named, 2);
        for (const QString& never : p.never)
            EXPECT_FALSE(text.contains(never, Qt::CaseInsensitive)) << never.toStdString();
    }
}

} // namespace
