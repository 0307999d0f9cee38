// Makes the program's help content into a program folder: the help movies (WebM), their list pictures, the sample
// animations, the user guide and curriculum pages, the scanning help, the web window's start page and the samples
// of the simple open dialog. movalo_help <program folder>. Everything is drawn and synthesised here, and the same
// build writes the same bytes.
#include "HelpMovieLayout.h"
#include "Scenes.h"
#include "WebmWriter.h"

#include "help/HelpCatalogue.h"
#include "movalo_config.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>
#include <cmath>
#include <cstdio>

using namespace helpgen;

namespace {

// Turns a list of topics into help movies, then adds still pictures, animated GIFs and HTML pages
// under the same program folder. A Topic carries what one movie needs: where it goes, its heading,
// the scene to animate and the words for the thing that moves. writeMovie() takes a topic through
// a title card, the drawing steps and a finale, painting on one reused picture and handing it to
// the WebmWriter after each drawing. The writing functions return false on failure; main() still
// goes on to the remaining items and reports the failure in its exit code.
struct Topic {
    QString target; // catalogue movie path
    QString title;
    Scene scene;
    // Follows "Draw" and "Move" in the step captions, so it has to be a noun phrase in lower case:
    // "the ball" gives "4  Move the ball a little on each new frame".
    QString subject;
};

// Pairs the catalogue's movies with scenes by position and then appends the two movies that are
// passed separately. The catalogue movies must stay in front, because main() takes the first 18
// entries for the numbered list pictures.
QVector<Topic> topics()
{
    // Row i belongs to movie i of help::allMovies(), with no name to check the match. A movie
    // added, removed or moved in the catalogue needs the same change at the same place here, and
    // there must be a row for every movie.
    const struct {
        Scene scene;
        const char* subject;
    } kinds[] = {{Scene::Pulling, "the child and the cart"},  {Scene::Pushing, "the child and the cart"},
                 {Scene::Habitat, "the bird"},                {Scene::HabitatBird, "the bird and the fish"},
                 {Scene::Evaporate, "the rising water"},      {Scene::Cloud, "the cloud"},
                 {Scene::Rain, "the rain"},                   {Scene::Fire, "the flames"},
                 {Scene::FireSpread, "the spreading flames"}, {Scene::Arm, "the arm"},
                 {Scene::Lungs, "the tar"},                   {Scene::Word, "the letters"},
                 {Scene::Pigs, "the wolf's breath"},          {Scene::Jump, "the ball"},
                 {Scene::Rub, "the rubbed-out patch"},        {Scene::Volcano, "the lava"},
                 {Scene::VolcanoSmoke, "the smoke"},          {Scene::Tween, "the ball"}};
    QVector<Topic> list;
    const auto movies = help::allMovies();
    for (int i = 0; i < movies.size(); ++i)
        list.push_back({movies[i].target, movies[i].text.trimmed(), kinds[i].scene,
                        QString::fromUtf8(kinds[i].subject)});
    // From here on the titles are written out rather than taken from the catalogue text, and the
    // entries come after those that main() gives a list picture.
    list.push_back({help::kIntroMovie, QStringLiteral("Welcome to Movalo"), Scene::Intro, QStringLiteral("the star")});
    list.push_back({help::kInbetweeningMovie, QStringLiteral("Inbetweening"), Scene::Tween, QStringLiteral("the ball")});
    return list;
}

// The movie pictures are laid out on a 320 x 240 plan and drawn at the movie's size, so letters and lines are drawn
// at full resolution rather than enlarged.
constexpr int kPlanWidth = 320;
constexpr int kPlanHeight = 240;

// Sizes are in pixels rather than points, so they don't depend on the screen's resolution. The
// painter's scale then enlarges them with everything else: on a movie twice the plan's size,
// font(22) comes out 44 pixels high.
QFont font(int pixels, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Unhinted, so the text keeps its plan layout when drawn larger.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QColor kNavy(0, 0, 128);
const QColor kPanel(236, 233, 216);

// Must be called on each new painter before anything is drawn, since scale and render hints belong
// to the painter and not to the picture. After it, all coordinates are plan units.
void drawOnPlan(QPainter& p)
{
    // The two directions are scaled separately, so the plan always fills the movie. A movie that
    // is not 4:3 like the plan would stretch the shapes.
    p.scale(kMovieWidth / double(kPlanWidth), kMovieHeight / double(kPlanHeight));
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

// Paints one frame of the opening part. The heading has the upper half, from 20 to 120, the small
// scene runs from 130 to 220 and the footer starts at 222, so a long title can wrap without
// touching the scene.
void drawTitleCard(QImage& img, const Topic& topic, int frame)
{
    img.fill(kNavy);
    QPainter p(&img);
    drawOnPlan(p);
    // The scene's time is the fraction of the title part that has passed. It starts at 0 and stays
    // just below 1, because frame stops at kTitleFrames - 1.
    drawScene(p, QRectF(100, 130, 120, 90), topic.scene, frame / double(kTitleFrames));
    p.setPen(Qt::white);
    p.setFont(font(22));
    p.drawText(QRectF(10, 20, 300, 100), Qt::AlignCenter | Qt::TextWordWrap, topic.title);
    p.setFont(font(12, false));
    p.drawText(QRectF(10, 222, 300, 16), Qt::AlignCenter, QStringLiteral("Movalo help"));
}

// drawStep() indexes this list with its step number, so there has to be a caption for every step
// up to kSteps, in the order of the cases in its switch. The finale carries number 5 in its own
// text.
QStringList stepCaptions(const Topic& topic)
{
    return {QStringLiteral("1  Draw the background with the paint tools"),
            QStringLiteral("2  Draw %1 on the first frame").arg(topic.subject),
            QStringLiteral("3  Add a frame: copy the first frame onto it"),
            QStringLiteral("4  Move %1 a little on each new frame").arg(topic.subject)};
}

// One step: the caption over an editor-like canvas with the film strip of the frames drawn so far.
void drawStep(QImage& img, const Topic& topic, int step, int frame)
{
    img.fill(kPanel);
    QPainter p(&img);
    drawOnPlan(p);
    p.fillRect(QRect(0, 0, kPlanWidth, 40), kNavy);
    p.setPen(Qt::white);
    p.setFont(font(13));
    p.drawText(QRectF(6, 0, 308, 40), Qt::AlignVCenter | Qt::TextWordWrap, stepCaptions(topic)[step]);

    // The canvas is 224 x 168, the same 4:3 shape as the full plan, so a scene keeps its
    // proportions between the steps and the finale. It ends at 216, just above the frame label at
    // 218.
    const QRectF canvas(8, 48, 224, 168);
    // The number of film strip places for this step: one while the first frame is being drawn, two
    // once it has been copied and four when the animation grows. The loop below may stop earlier,
    // at the newest frame.
    const int strip = step == 0 ? 1 : step == 1 ? 1 : step == 2 ? 2 : 4;
    // Progress through the step, from 0 to just below 1. The timings below are fractions of it, so
    // they keep their proportions when kStepFrames changes.
    const double u = frame / double(kStepFrames);
    // Index of the newest frame, counted from 0. It stays 0 in the first two steps, where only one
    // frame exists, and drives the label, the strip and its highlight.
    int shown = 0;
    double t = 0;
    switch (step) {
    case 0: // the background appears from left to right as it is painted
        p.save();
        // The clip reaches full width at u = 2/3, which leaves the last third of the step to look
        // at the finished background. At u = 0.5 it is 0.75 of the canvas, or 168 of 224 units.
        // The save and restore around it keep the clip from cutting off the strip and the pen
        // drawn later.
        p.setClipRect(QRectF(canvas.left(), canvas.top(), canvas.width() * std::min(1.0, u * 1.5), canvas.height()));
        drawScene(p, canvas, topic.scene, 0, false);
        p.restore();
        break;
    case 1:
        // The canvas still shows the bare background for the first 30 percent of the step, then
        // the moving parts appear on it.
        drawScene(p, canvas, topic.scene, 0, u > 0.3);
        break;
    case 2:
        // The copy appears halfway through. Both frames are drawn at time 0, so the canvas doesn't
        // change; only the label, the strip and the highlight move on to frame 2.
        shown = u < 0.5 ? 0 : 1;
        drawScene(p, canvas, topic.scene, 0, true);
        break;
    default:
        // Splits the step into four equal parts, one for each frame. With u = 0.6, int(2.4) gives
        // 2, so the third frame is being drawn at scene time 0.16. The min keeps the index within
        // the four strip places.
        shown = std::min(3, int(u * 4));
        t = shown * 0.08;
        // the last frame shows faintly under the new one, as the onion skin does
        if (shown > 0) {
            // The faint frame has to go down first, at the time of the frame before, and the
            // opacity has to be back at 1 before the new frame and the rest of the window are
            // drawn.
            p.setOpacity(0.35);
            drawScene(p, canvas, topic.scene, (shown - 1) * 0.08, true);
            p.setOpacity(1.0);
        }
        drawScene(p, canvas, topic.scene, t, true);
        break;
    }
    // The outline comes after the scene so that the scene can't paint over it. The empty brush
    // matters here: drawRect() fills with the current brush and would otherwise be able to cover
    // the canvas.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(canvas);
    p.setFont(font(10, false));
    p.setPen(Qt::black);
    p.drawText(QRectF(8, 218, 224, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Frame %1").arg(step < 2 ? 1 : shown + 1));
    // the film strip
    for (int i = 0; i < strip; ++i) {
        // Places are 44 units apart and 40 high, which leaves a gap of 4. The fourth one runs from
        // 180 to 220, so four is as many as fit beside the canvas.
        const QRectF thumb(244, 48 + i * 44, 68, 40);
        // Leaves out frames that have not been made yet: when shown is 1 in the last step, places
        // 0 and 1 are drawn and the loop ends at 2.
        if (step >= 2 && i > shown)
            break;
        // Uses the same 0.08 time step as the canvas, so a strip picture shows what the canvas
        // showed when that frame was drawn. Before the last step all frames are at time 0, and in
        // the first step they have no moving parts.
        drawScene(p, thumb, topic.scene, step < 3 ? 0 : i * 0.08, step > 0);
        // The newest frame gets the pink outline as the selected one, the others a black one.
        p.setPen(QPen(i == (step < 2 ? 0 : shown) ? QColor(255, 128, 255) : Qt::black, 2));
        p.drawRect(thumb);
    }
    // the pen, where the child draws
    const QPointF pen(canvas.left() + canvas.width() * (0.2 + 0.6 * u),
                      canvas.top() + canvas.height() * (0.5 + 0.3 * std::sin(u * 6)));
    // The point sweeps from 20 to 80 percent of the canvas width while the sine moves it up and
    // down between 20 and 80 percent of the height. At u = 0 it is at (52.8, 132). The pen's body
    // leans up and to the right of that point, as y grows downwards.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(250, 220, 60));
    p.drawPolygon(QPolygonF{pen, pen + QPointF(6, -14), pen + QPointF(12, -10)});
}

// Plays the scene over the full picture and then lays the caption bar on top, so the scene's
// uppermost 24 units are hidden.
void drawFinale(QImage& img, const Topic& topic, int frame)
{
    img.fill(kNavy);
    QPainter p(&img);
    drawOnPlan(p);
    // Dividing by half the finale's length and keeping the fraction plays the scene twice: the
    // time climbs from 0 towards 1, drops back to 0 at the middle frame and climbs again.
    const double t = std::fmod(frame / double(kFinaleFrames / 2), 1.0);
    drawScene(p, QRectF(0, 0, kPlanWidth, kPlanHeight), topic.scene, t);
    p.fillRect(QRect(0, 0, kPlanWidth, 24), kNavy);
    p.setPen(Qt::white);
    p.setFont(font(12));
    p.drawText(QRectF(6, 0, 308, 24), Qt::AlignVCenter, QStringLiteral("5  Press Play to watch your animation"));
}

// A chime at the start of each part, quiet in between.
std::vector<float> movieSound()
{
    const int rate = WebmWriter::kSampleRate;
    // As many samples as the movie's pictures last, all silent to begin with. The size_t comes
    // first so that the product of frames and rate is worked out in that wider type before the
    // division.
    std::vector<float> s(size_t(kMovieFrames) * rate / kMovieFps, 0.0f);
    std::vector<int> starts{0};
    // Adds the first sample of every step and, with i equal to kSteps, that of the finale; the 0
    // already in the list is the title card. The multiplication comes before the division so that
    // little is lost to rounding.
    for (int i = 0; i <= kSteps; ++i)
        starts.push_back((kTitleFrames + i * kStepFrames) * rate / kMovieFps);
    for (size_t k = 0; k < starts.size(); ++k) {
        // Each chime is two semitones above the one before, starting again after five. k = 0 gives
        // 523.25 Hz, k = 1 about 587.3 Hz, k = 4 about 830.6 Hz, and k = 5 is back at 523.25 Hz.
        const double hz = 523.25 * std::pow(2.0, (k % 5) * 2 / 12.0);
        // A chime lasts half a second at most and is cut at the end of the movie, so a late start
        // can't write past the samples.
        for (int i = 0; i < rate / 2 && starts[k] + i < int(s.size()); ++i) {
            const double t = double(i) / rate;
            // The sine starts at zero, so there is no click at the beginning, and the decay has
            // brought the peak from 0.3 down to about 0.005 by the end of the half second. Adding
            // rather than assigning lets chimes overlap if the parts are shorter than that.
            s[size_t(starts[k] + i)] += float(0.3 * std::exp(-t * 8) * std::sin(2 * M_PI * hz * t));
        }
    }
    return s;
}

// Opens the writer with the complete sound, adds the pictures in playing order and finishes. The
// three parts together must come to kMovieFrames pictures, the length movieSound() is made for. ok
// is tested in every loop, so the first failure stops the drawing and also skips finish(), the
// call that gives the file its final name.
bool writeMovie(const QString& folder, const Topic& topic)
{
    const QString path = QDir(folder).filePath(help::shippedMovieName(topic.target));
    WebmWriter w;
    bool ok = w.open(path, kMovieWidth, kMovieHeight, kMovieFps, movieSound());
    // One picture drawn over for every frame: a fresh one each time costs more than drawing it.
    QImage picture(kMovieWidth, kMovieHeight, QImage::Format_RGB32);
    for (int f = 0; ok && f < kTitleFrames; ++f) {
        // The drawing functions fill the whole picture first, so nothing of the previous frame
        // remains. Their painter is gone when they return, so the picture is complete before
        // addFrame() reads it.
        drawTitleCard(picture, topic, f);
        ok = w.addFrame(picture);
    }
    for (int s = 0; ok && s < kSteps; ++s) {
        for (int f = 0; ok && f < kStepFrames; ++f) {
            drawStep(picture, topic, s, f);
            ok = w.addFrame(picture);
        }
    }
    for (int f = 0; ok && f < kFinaleFrames; ++f) {
        drawFinale(picture, topic, f);
        ok = w.addFrame(picture);
    }
    ok = ok && w.finish();
    if (!ok)
        std::fprintf(stderr, "movalo_help: %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
    return ok;
}

// Creates the folder of the target when needed, so callers can pass any path, and prints the
// reason itself when saving fails. The result of mkpath() is not needed: a missing folder shows up
// as a failed save.
bool saveBmp(const QImage& img, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (raster::saveBmp(raster::Surface::fromImage(img), path, &why))
        return true;
    std::fprintf(stderr, "movalo_help: %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

// Draws the scene halfway through its time, when the movement is under way. The two-unit border is
// centred on a rectangle from 1 to 47, so it covers 0 to 2 and 46 to 48 and meets the picture's
// edge exactly.
QImage listPicture(Scene scene)
{
    QImage img(48, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawScene(p, QRectF(2, 6, 44, 36), scene, 0.5);
    p.setPen(QPen(kNavy, 2));
    p.drawRect(QRectF(1, 1, 46, 46));
    return img;
}

// A piece of film with a scene on it. The five holes in a row start at 6, 14, 22, 30 and 38,
// inside the black band from 4 to 44; the scene takes the rows from 16 to 32, between the two rows
// of holes.
QImage samplesPicture()
{
    QImage img(48, 48, QImage::Format_RGB32);
    img.fill(QColor(255, 240, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(4, 10, 40, 28), Qt::black);
    for (int i = 0; i < 5; ++i) {
        p.fillRect(QRect(6 + i * 8, 12, 4, 3), Qt::white);
        p.fillRect(QRect(6 + i * 8, 33, 4, 3), Qt::white);
    }
    drawScene(p, QRectF(8, 16, 32, 16), Scene::Jump, 0.3);
    return img;
}

// Makes each frame in three stages: a full-colour BMP in the scratch folder, a 256-colour copy
// beside it, then that copy added to the GIF. The two scratch names are used again for every
// frame, so two calls must not share a scratch folder at the same time.
bool writeGif(const QString& path, Scene scene, int frames, const QSize& size, const QString& scratch)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    gif::GifMaker maker;
    if (!maker.CreateGIF(path, 0))
        return false;
    for (int i = 0; i < frames; ++i) {
        QImage img(size, QImage::Format_RGB32);
        QPainter p(&img);
        // The last frame stops one step short of time 1. With 8 frames the times are 0, 0.125 and
        // so on up to 0.875, so a scene that ends where it began doesn't show the same picture
        // twice when the GIF repeats.
        drawScene(p, QRectF(QPointF(0, 0), size), scene, i / double(frames));
        // The painter has to be finished before the picture is read for saving.
        p.end();
        const QString full = QDir(scratch).filePath(QStringLiteral("gif24.bmp"));
        const QString reduced = QDir(scratch).filePath(QStringLiteral("gif8.bmp"));
        if (!saveBmp(img, full) || !maker.ConvertTo256(full, reduced) || !maker.AddBmp(reduced, 12, -1)) {
            std::fprintf(stderr, "movalo_help: %s: %s\n", qPrintable(path), qPrintable(maker.errorString()));
            return false;
        }
    }
    return maker.CloseGIF();
}

// Replaces an existing file and writes UTF-8, which is the encoding that page() declares in its
// header. An empty text still counts as success, since only a negative count from write() is an
// error.
bool writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "movalo_help: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Title and body go in as HTML without escaping, so callers pass ready markup and escape plain
// text themselves. An empty back leaves out the link, as the contents pages and the pages directly
// in the help folder need; the default suits pages lying beside a Loader.html.
QString page(const QString& title, const QString& body, const QString& back = QStringLiteral("Loader.html"))
{
    QString nav = back.isEmpty() ? QString()
                                 : QStringLiteral("<p><a href=\"%1\">Back to the contents</a></p>\n").arg(back);
    // One arg() call with all three texts replaces the markers in a single pass, so a percent sign
    // and digit inside the body is left as it is. Chained calls would replace it as well.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body bgcolor=\"#ffffff\" style=\"font-family: sans-serif\">\n"
                          "<h1><font color=\"#000080\">%1</font></h1>\n%2\n%3</body></html>\n")
        .arg(title, body, nav);
}

// A strip of four frames of a scene, the picture of a guide page.
QImage stripPicture(Scene scene)
{
    // Room for four pictures of 100 units with margins of 10: they start at 10, 120, 230 and 340,
    // and the last ends at 440 of 450.
    QImage img(4 * 110 + 10, 90, QImage::Format_RGB32);
    img.fill(kPanel);
    QPainter p(&img);
    for (int i = 0; i < 4; ++i) {
        const QRectF r(10 + i * 110, 10, 100, 70);
        drawScene(p, r, scene, i * 0.15);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r);
    }
    return img;
}

// One page of a set. The texts are string literals, so the pointers stay valid for the whole run.
// The file name must end in .html, since the name of its picture is made from it, and body is
// HTML.
struct PageSpec {
    const char* file;
    const char* title;
    Scene scene;
    const char* body;
};

// A contents page (Loader.html) linking a set of pages, each with a picture of its own in images/.
bool writePageSet(const QString& dir, const QString& title, const QString& intro, const QString& outro,
                  const std::vector<PageSpec>& pages)
{
    QDir().mkpath(dir + QStringLiteral("/images"));
    bool ok = true;
    QString index = intro + QStringLiteral("\n<ul>\n");
    for (const auto& pg : pages) {
        const QString file = QString::fromLatin1(pg.file);
        // "launcher.html" becomes "images/launcher.png". The path is relative to the page, so the
        // same text serves for saving below dir and for the link in the page.
        const QString picture = QStringLiteral("images/") + QString(file).replace(QStringLiteral(".html"), QStringLiteral(".png"));
        // The work stands before "&& ok" here and below, so that a page is still written after an
        // earlier one has failed, while the failure is kept.
        ok = stripPicture(pg.scene).save(dir + QLatin1Char('/') + picture, "PNG") && ok;
        const QString body = QStringLiteral("<p><img src=\"%1\" alt=\"\"></p>\n%2").arg(picture, QString::fromUtf8(pg.body));
        ok = writeText(dir + QLatin1Char('/') + file, page(QString::fromUtf8(pg.title), body)) && ok;
        index += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, QString::fromUtf8(pg.title));
    }
    index += QStringLiteral("</ul>\n") + outro;
    // Written last, when the list of links is complete. The empty third argument keeps the
    // contents page from linking back to itself.
    return writeText(dir + QStringLiteral("/Loader.html"), page(title, index, {})) && ok;
}

bool writeGuide(const QString& help)
{
    // The order here is the order of the links on the contents page. The texts name buttons and
    // keys of the program, so a change to those has to be repeated here, and for keys in both the
    // page concerned and the table of keys.html.
    const std::vector<PageSpec> pages{
        {"launcher.html", "The start window", Scene::Intro,
         "<p>When Movalo starts, the start window shows four big buttons:</p><ul>"
         "<li><b>Simple Mode</b> opens the simple editor, made for young children.</li>"
         "<li><b>Advanced Mode</b> opens the main editor with every tool.</li>"
         "<li><b>Frame Extractor</b> takes the frames out of an AVI movie or an animated GIF.</li>"
         "<li><b>Help</b> opens the help videos, this guide, the curriculum pages and the About box.</li></ul>"
         "<p>The Help menu also starts the GIF wizard and the GIF viewer.</p>"},
        {"editor.html", "The main editor", Scene::Jump,
         "<p>The main editor has the toolbar and, under it, the film strip of frames at the top, the tool box and "
         "the colour palette on the left and the canvas in the middle.</p><ol>"
         "<li>Choose a tool (pen, line, rectangle, ellipse, fill, spray, stamp, eraser) and a colour.</li>"
         "<li>Draw the first frame on the canvas.</li>"
         "<li>Press <b>Add Frame</b>: a copy of a frame is made by dragging it with Ctrl held down.</li>"
         "<li>Change the new frame a little; repeat.</li>"
         "<li>Press <b>Play</b> to watch, <b>Save</b> to keep your animation.</li></ol>"
         "<p>The onion skin shows the last frame faintly under the canvas, so each move stays small.</p>"},
        {"simple.html", "The simple editor", Scene::Stickman,
         "<p>The simple editor has big buttons and fewer tools. Draw, add a frame with the plus button, and press "
         "Play. Open a sample from the <b>Samples</b> folder to see how others made theirs.</p>"
         "<p>Keys of the simple editor, for the teacher:</p><ul>"
         "<li><b>Delete</b> removes the selected frame (when there are more than two).</li>"
         "<li><b>Ctrl+Shift+O</b> opens the options.</li>"
         "<li><b>Ctrl+Shift+P</b> asks, then prints the frames.</li></ul>"},
        {"extractors.html", "The frame extractors", Scene::Volcano,
         "<p>The frame extractors take single pictures out of a video (AVI) or an animated GIF, for instance to "
         "use one as a background or to print it. Start them with <b>Frame Extractor</b> in the start window.</p>"
         "<ol><li>Press the first button of the toolbar, <b>Open a video</b> (or <b>Open an animation</b>), and "
         "choose the video or the animation. Its frames are listed on the left.</li>"
         "<li>Click a frame in the list to see it on the <b>Frame</b> tab; the other tab plays the whole video or "
         "animation.</li>"
         "<li>Tick the frames you want to keep, or tick them all with the <b>Tick all frames</b> button.</li>"
         "<li>Press <b>Save the ticked frames</b> and choose a folder: each ticked frame is saved there as a "
         "picture (a BMP file), and the folder opens so that you can see them.</li></ol>"
         "<p>Press <b>F1</b> for this page. The dark blue button with the white cross, at the top right, closes "
         "the window.</p>"},
        {"wizard.html", "The GIF wizard", Scene::Butterfly,
         "<p>The GIF wizard turns a set of pictures into an animated GIF in a few pages: choose the pictures, put "
         "them in order, choose the speed and the size, and save. The preview page plays the animation.</p>"},
        {"viewer.html", "The GIF viewer", Scene::Rocket,
         "<p>The GIF viewer plays animated GIF files. Choose a file with its <b>Open</b> button; the picture plays "
         "with the speeds stored in the file. <b>Pause</b> stops it and <b>Play</b> starts it again.</p>"},
        {"keys.html", "Keyboard commands", Scene::Word,
         "<table border=\"1\" cellpadding=\"4\"><tr><th>Keys</th><th>Where</th><th>What</th></tr>"
         "<tr><td>F1</td><td>start window</td><td>the help videos</td></tr>"
         "<tr><td>F1</td><td>main editor</td><td>this guide</td></tr>"
         "<tr><td>F1</td><td>frame extractors</td><td>this guide's page about them</td></tr>"
         "<tr><td>Ctrl+Shift+O</td><td>main editor, simple editor</td><td>the options</td></tr>"
         "<tr><td>Ctrl+Shift+N</td><td>main editor</td><td>a new animation</td></tr>"
         "<tr><td>Ctrl+Shift+T</td><td>main editor</td><td>the in-betweening dialog for developers</td></tr>"
         "<tr><td>Delete</td><td>main editor</td><td>removes the selected frame, after asking; with the selection "
         "tool it cuts the selection</td></tr>"
         "<tr><td>Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V</td><td>main editor's canvas</td><td>undo, cut, copy, paste</td></tr>"
         "<tr><td>Delete</td><td>simple editor</td><td>removes the selected frame</td></tr>"
         "<tr><td>Ctrl+Shift+P</td><td>simple editor</td><td>asks, then prints the frames</td></tr>"
         "<tr><td>Ctrl+Shift+O</td><td>frame extractors</td><td>the About box</td></tr>"
         "<tr><td>Ctrl+F1</td><td>GIF wizard, GIF viewer</td><td>the About box</td></tr>"
         "<tr><td>Alt+F4</td><td>any window</td><td>closes it</td></tr></table>"},
    };
    // The closing picture is the one made for launcher.html, so renaming that page would leave
    // this link without its file.
    return writePageSet(help + QStringLiteral("/Userguide"), QStringLiteral("Movalo User Guide"),
                        QStringLiteral("<p>Welcome to the Movalo user guide. Choose a page:</p>"),
                        QStringLiteral("<p><img src=\"images/launcher.png\" alt=\"\"></p>\n"), pages);
}

bool writeCurriculum(const QString& help)
{
    const std::vector<PageSpec> pages{
        {"science.html", "Science", Scene::Rain,
         "<p>Children show forces, habitats and the water cycle by animating them: a cart pulled across the "
         "ground, a bird in its habitat, rain falling from a cloud. The help videos of the Science list show each "
         "step.</p>"},
        {"humanities.html", "Humanities", Scene::FireSpread,
         "<p>History comes alive when children animate it: the Great Fire of London spreading from house to "
         "house. Health lessons show how the body works.</p>"},
        {"literacy.html", "Literacy", Scene::Pigs,
         "<p>Animated spellings and retold stories: the letters of a tricky word appear one by one; the wolf "
         "blows down the straw house.</p>"},
    };
    return writePageSet(help + QStringLiteral("/QCA"), QStringLiteral("Movalo in the Curriculum"),
                        QStringLiteral("<p>Ideas for using Movalo across the curriculum:</p>"), QString(), pages);
}

// Writes both page sets and then three single pages into the help folder itself. Those link to
// Userguide and QCA with relative paths, so the folder names must match the ones in writeGuide()
// and writeCurriculum().
bool writePages(const QString& help)
{
    bool ok = writeGuide(help);
    ok = writeCurriculum(help) && ok;
    const QString web = QStringLiteral(MOVALO_WEB_ADDRESS);
    // Only the last part of the catalogue path is used, because help is already the folder the
    // page belongs in.
    ok = writeText(help + QLatin1Char('/') + QFileInfo(help::kStartPage).fileName(),
                   page(QStringLiteral("Movalo"),
                        QStringLiteral("<p>Movalo helps children make animations frame by frame.</p>\n"
                                       "<p>Visit our web site for news, lesson ideas and updates:<br>\n"
                                       "<a href=\"%1\">%1</a></p>\n"
                                       "<p>Or read the <a href=\"Userguide/Loader.html\">user guide</a> and the "
                                       "<a href=\"QCA/Loader.html\">curriculum pages</a>.</p>\n")
                            .arg(web.toHtmlEscaped()),
                        {})) &&
         ok;
    ok = writeText(help + QLatin1Char('/') + QFileInfo(help::kScanPage).fileName(),
                   page(QStringLiteral("Scanning a picture"),
                        QStringLiteral("<ol><li>Put the picture face down on the scanner and close the lid.</li>\n"
                                       "<li><b>Choose your scanner</b> in the list.</li>\n"
                                       "<li><b>How to scan</b>: <b>Automatic</b> scans the whole page at once; "
                                       "<b>Choose the settings myself</b> shows the scanner's settings first.</li>\n"
                                       "<li>Press <b>Scan Now</b>: the page shows in the window.</li>\n"
                                       "<li>To keep only a part, drag a box round it on the picture and press the "
                                       "toolbar button <b>Cut the picture to the box</b>. The other toolbar buttons "
                                       "zoom, undo, mirror and flip.</li>\n"
                                       "<li>Press <b>Done</b>: the picture becomes the background of your "
                                       "animation. <b>Cancel</b> leaves it as it was.</li></ol>\n"
                                       "<p>See also the <a href=\"Userguide/editor.html\">main editor</a> page.</p>\n"),
                        {})) &&
         ok;
    ok = writeText(help + QLatin1Char('/') + QFileInfo(help::kSoundPage).fileName(),
                   page(QStringLiteral("Adding a sound"),
                        QStringLiteral(
                            "<p>A sound plays with your animation when you press <b>Play</b>, and it is saved with "
                            "it. In the main editor, press the <b>Add a Sound</b> button of the toolbar, or "
                            "right-click the canvas and choose <b>Add Sound...</b>.</p>\n"
                            "<h2>Choose a sound</h2>\n"
                            "<ol><li>Click one of the nine sound buttons. You hear the sound at once, and its name "
                            "shows under the buttons.</li>\n"
                            "<li>Or click the folder button to use a sound of your own (a WAV file): find it in the "
                            "dialog and press <b>Open</b>.</li>\n"
                            "<li>Press <b>OK</b>: the sound now belongs to your animation.</li></ol>\n"
                            "<h2>Listen before you choose</h2>\n"
                            "<p>Click a sound button as often as you like: each click plays its sound again. In the "
                            "dialog for your own sounds, a click on a file plays it, and its name shows under the "
                            "list.</p>\n"
                            "<h2>Remove the sound</h2>\n"
                            "<p>Click the button with the crossed-out speaker (<b>No sound</b>), then press "
                            "<b>OK</b>: the animation plays silently again. <b>Cancel</b> closes the window and "
                            "keeps the sound you had.</p>\n"
                            "<p>See also the <a href=\"Userguide/editor.html\">main editor</a> page.</p>\n"),
                        {})) &&
         ok;
    return ok;
}

} // namespace

// Returns 0 when everything was written, 1 when something failed and 2 when the arguments are
// wrong.
int main(int argc, char** argv)
{
    // Needed although no window is opened: Qt's fonts, and so the text drawing in the movies,
    // require an application object.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: movalo_help <program folder>\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString help = program + QStringLiteral("/Help");
    // writeMovie() creates no folders, unlike the picture, GIF and text functions, so this comes
    // before the movies.
    QDir().mkpath(help + QStringLiteral("/Videos"));
    // Holds the intermediate BMP files of writeGif(). The folder is deleted with its contents when
    // main() returns.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/movalo_help-XXXXXX"));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "movalo_help: no temporary folder\n");
        return 1;
    }
    bool ok = true;
    const QVector<Topic> list = topics();
    for (const Topic& t : list)
        ok = writeMovie(program, t) && ok;
    // The pictures are numbered from 1 in catalogue order: list[0] becomes 1.bmp and list[17]
    // becomes 18.bmp. The two movies added at the end of topics() get none.
    for (int i = 0; i < 18; ++i)
        ok = saveBmp(listPicture(list[i].scene), help + QStringLiteral("/Videos/%1.bmp").arg(i + 1)) && ok;
    ok = saveBmp(samplesPicture(), program + QLatin1Char('/') + help::kSamplePicture) && ok;

    // Matched by position with the items of the samples category, as in topics(): sample i gets
    // scene i, so the category may not have more items than there are scenes here, and a change of
    // its order has to be made here too.
    const Scene sampleScenes[] = {Scene::AppleTree, Scene::ClayCar,  Scene::Clown, Scene::Rocket,  Scene::Butterfly,
                                  Scene::Froggles,  Scene::Pig,      Scene::Pizza, Scene::Stickman};
    const auto& samples = help::categoryItems(help::kSamplesCategory);
    for (int i = 0; i < samples.size(); ++i)
        ok = writeGif(program + QLatin1Char('/') + samples[i].target, sampleScenes[i], 8, QSize(160, 120),
                      scratch.path()) &&
             ok;
    const struct {
        const char* name;
        Scene scene;
    } simpleSamples[] = {{"Bouncing Ball.gif", Scene::Jump}, {"Rocket.gif", Scene::Rocket},
                         {"Butterfly.gif", Scene::Butterfly}, {"Stickman.gif", Scene::Stickman}};
    for (const auto& s : simpleSamples)
        ok = writeGif(program + QStringLiteral("/Samples/") + QString::fromUtf8(s.name), s.scene, 10, QSize(320, 240),
                      scratch.path()) &&
             ok;
    ok = writePages(help) && ok;
    return ok ? 0 : 1;
}
