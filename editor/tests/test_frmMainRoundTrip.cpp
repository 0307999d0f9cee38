// Saved from the main editor and opened again, an animation comes back frame for frame: the count, every frame's
// pixels, the speed, the transparency, the background and the sound. The simple editor opens as many frames.
#include "EditorFixture.h"

#include "canvas/FilePaths.h"
#include "core/AppState.h"
#include "document/DocumentFile.h"
#include "document/frmNew.h"
#include "platform/archive/ZipArchive.h"
#include "platform/raster/Picture.h"
#include "simple/SimpleFiles.h"

#include <QDir>
#include <QtEndian>

#include <functional>

namespace {

// The click on a frame of the film strip, as the user chooses it.
void selectFrame(widgets::FilmStrip& strip, int index)
{
    strip.setFirstImageShown(index);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.cellRect(index).center());
}

// What each drawn frame holds: its own colour in its own place.
raster::OleColour colourOf(int frame) { return 0x102030u + static_cast<raster::OleColour>(frame) * 0x020301u; }
QRect placeOf(int frame) { return {10 + frame % 40, 20 + frame % 30, 60, 40}; }

// A frame's two layers as the canvas shows them: the drawing over white, black in the mask where drawn.
std::pair<QImage, QImage> expectedLayers(QSize size, bool drawn, int frame)
{
    raster::Surface fore(size.width(), size.height());
    raster::Surface mask(size.width(), size.height());
    if (drawn) {
        const QRect r = placeOf(frame);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                fore.setPixel(x, y, colourOf(frame));
                mask.setPixel(x, y, raster::kBlack);
            }
    }
    return {fore.image(), mask.image()};
}

// The document at path written again as copy, without the entries left out; false when it cannot be.
bool copyWithout(const QString& path, const QString& copy, const std::function<bool(const QString&)>& leftOut)
{
    archive::ZipReader zip;
    if (!zip.open(path))
        return false;
    std::vector<archive::ArchiveEntry> kept;
    for (const archive::EntryInfo& e : zip.entryInfo())
        if (!leftOut(e.name))
            kept.push_back({e.name, {}, zip.readHead(e.name, e.size)});
    return archive::writeArchive(copy, kept);
}

} // namespace

class TestFrmMainRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        movalo::State.SoundPath.clear();
        movalo::State.HasSound = false;
    }

    void savedThenOpenedGivesBackTheSameAnimation_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("speed");
        QTest::newRow("one frame") << 1 << QList<int>{0} << true << false << 40;
        QTest::newRow("four frames, only the first drawn") << 4 << QList<int>{0} << true << false << 50;
        QTest::newRow("blank last frame") << 4 << QList<int>{0, 1, 2} << true << true << 60;
        QTest::newRow("blank middle frame, transparent") << 4 << QList<int>{0, 2, 3} << false << false << 70;
        QTest::newRow("blank first frame with sound, transparent") << 3 << QList<int>{1} << false << true << 80;
        QTest::newRow("a hundred frames") << 100 << QList<int>{0, 57, 98} << true << true << 90;
    }
    void savedThenOpenedGivesBackTheSameAnimation()
    {
        QFETCH(int, frames);
        QFETCH(QList<int>, drawn);
        QFETCH(bool, background);
        QFETCH(bool, sound);
        QFETCH(int, speed);
        EditorFixture fx;
        frmMain& e = fx.open();
        const QSize size = frmNew::kMedium;
        const QImage backdrop = EditorFixture::twoToneBackground(size);
        fx.newSize = size;
        fx.background = [&](frmMain& editor, QSize chosen) {
            editor.canvas()->NewPicture(chosen.width(), chosen.height());
            editor.SetBackground(background ? raster::Picture(backdrop) : raster::Picture(), true);
            return true;
        };
        QVERIFY(e.NewAnimation());
        QCOMPARE(fx.canvas().Transparent(), !background);
        fx.strip().setImageCount(frames);
        for (int i : drawn) {
            selectFrame(fx.strip(), i);
            QCOMPARE(fx.strip().SelectedImage(), i);
            fx.draw(colourOf(i), placeOf(i));
        }
        // A short mono PCM WAV: the save's copies play it too.
        const QByteArray samples(800, char(frames));
        QByteArray soundBytes = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray::fromHex("10000000" "0100" "0100"
                                "401f0000" "803e0000" "0200" "1000") + "data" + QByteArray(4, '\0') + samples;
        qToLittleEndian<quint32>(quint32(soundBytes.size() - 8), soundBytes.data() + 4);
        qToLittleEndian<quint32>(quint32(samples.size()), soundBytes.data() + 40);
        if (sound) {
            fx.write("clip.wav", soundBytes);
            QVERIFY(QFile::copy(fx.program + "/clip.wav", fx.tempFile("currSound.noi")));
            movalo::State.SoundPath = fx.tempFile("currSound.noi");
            movalo::State.HasSound = true;
        }
        movalo::State.CurrentFrameSpeed = speed;
        const QString path = fx.root.path() + "/Round trip";
        fx.files.push_back(document::FileDialogResult::confirmed(path));
        QCOMPARE(e.SaveAnimation(), frmMain::SaveResult::Saved);
        QVERIFY2(fx.messages->messages().empty(),
                 qPrintable(fx.messages->messages().empty() ? QString() : fx.messages->messages().front().text));

        // Either half of the document brings every frame back alone: without its record, the pair of every frame
        // (a blank one for a frame never drawn); without the pairs of the frames never drawn, the record's count.
        const auto undrawnPair = [&](const QString& name) {
            for (int i = 0; i < frames; ++i)
                if (!drawn.contains(i) && (name == tavx::frameForegroundName(i) || name == tavx::frameMaskName(i)))
                    return true;
            return false;
        };
        const QString halves = fx.root.path() + "/halves";
        QVERIFY(QDir().mkpath(halves));
        for (const auto& [name, leftOut] :
             {std::pair<QString, std::function<bool(const QString&)>>{
                  "record lost", [](const QString& entry) { return entry == document::kDocInfoName; }},
              {"blank pairs lost", undrawnPair}}) {
            const QString half = fx.root.path() + "/half.mvla";
            QVERIFY(copyWithout(path + ".mvla", half, leftOut));
            const document::OpenResult opened = document::OpenDocumentZip(half, halves, {});
            QVERIFY2(opened.opened, qPrintable(opened.detail));
            QVERIFY2(opened.frameCount == frames, qPrintable(name));
        }

        // The simple editor opens as many frames, the drawn ones as drawn.
        const QString simpleWork = fx.root.path() + "/simple";
        QDir().mkpath(simpleWork);
        const auto simple = movalo::simple::OpenSimpleFile(path + ".mvla", simpleWork);
        QCOMPARE(simple.kind, movalo::simple::SimpleOpenResult::Kind::Opened);
        QCOMPARE(int(simple.animation.frames.size()), frames);
        QCOMPARE(simple.animation.frames[drawn.front()].pixelColor(placeOf(drawn.front()).center()),
                 testcolours::qt(colourOf(drawn.front())));

        fx.answers = {true};
        QVERIFY(e.close());
        fx.editor.reset();
        movalo::State.CurrentFrameSpeed = 10;
        movalo::State.SoundPath.clear();
        movalo::State.HasSound = false;

        frmMain& again = fx.open();
        fx.files.push_back(document::FileDialogResult::confirmed(path + ".mvla"));
        QVERIFY(again.OpenAnimation());
        QVERIFY(fx.messages->messages().empty());
        QCOMPARE(fx.strip().ImageCount(), frames);
        QCOMPARE(movalo::State.CurrentFrameSpeed, speed);
        QCOMPARE(fx.canvas().Transparent(), !background);
        QCOMPARE(QFile::exists(fx.tempFile("BGTav.bmp")), background);
        if (background)
            QCOMPARE(raster::loadPicture(fx.tempFile("BGTav.bmp")).image(), backdrop);
        QCOMPARE(movalo::State.HasSound, sound);
        if (sound)
            QCOMPARE(bytesOf(movalo::State.SoundPath), soundBytes);
        QCOMPARE(fx.canvas().PictureWidth(), size.width());
        for (int i = 0; i < frames; ++i) {
            if (i > 0)
                selectFrame(fx.strip(), i);
            QCOMPARE(fx.strip().SelectedImage(), i);
            const auto [fore, mask] = expectedLayers(size, drawn.contains(i), i);
            QVERIFY2(fx.canvas().layer(tavx::CanvasTavx::ForegroundLayer).image() == fore,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
            QVERIFY2(fx.canvas().layer(tavx::CanvasTavx::MaskLayer).image() == mask,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }
};

QTEST_MAIN(TestFrmMainRoundTrip)
#include "test_frmMainRoundTrip.moc"
