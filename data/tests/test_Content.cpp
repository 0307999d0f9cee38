// The pictures and sounds that the build lays into the program folder: each is there, under its exact name, and
// decodes to what the windows that use it expect.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Decodes the installed swatches, background templates and sounds and compares them with fixed
// expectations. Paths start at the folder named by MOVALO_PROGRAM_DIR. Pictures go through
// QImageReader, while sounds go through readWav, which parses the bytes itself and reports a
// problem as text in Wav::error. The tests share nothing but the Qt application object, which is
// made once before them and stays alive.
class Content : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "content_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }

    static QString programFile(const QString& relative)
    {
        return qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/" + relative;
    }
};

TEST_F(Content, ColourSwatchesHoldExactlyTheirColour)
{
    const struct {
        const char* name;
        QRgb rgb;
    } swatches[] = {{"white", qRgb(255, 255, 255)}, {"yellow", qRgb(255, 255, 0)}, {"brown", qRgb(170, 100, 0)},
                    {"green", qRgb(0, 255, 0)},     {"orange", qRgb(255, 128, 0)}, {"red", qRgb(255, 0, 0)},
                    {"purple", qRgb(128, 0, 128)},  {"blue", qRgb(0, 0, 255)},     {"grey", qRgb(210, 210, 210)},
                    {"black", qRgb(0, 0, 0)}};
    for (const auto& s : swatches) {
        SCOPED_TRACE(s.name);
        QImageReader reader(programFile(QString("Background/Colours/%1.bmp").arg(s.name)));
        EXPECT_EQ(reader.format().toStdString(), "bmp");
        // A failed read gives a null image, and converting that stays null, so the check below
        // still catches it.
        const QImage img = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull()) << qPrintable(reader.errorString());
        EXPECT_FALSE(img.size().isEmpty());
        // Wrong pixels are counted so that a bad swatch gives one failure, not one per pixel. The
        // mask drops the top byte, which is not colour.
        int wrong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                wrong += (img.pixel(x, y) & 0xffffff) != (s.rgb & 0xffffff);
        EXPECT_EQ(wrong, 0) << "first pixel " << std::hex << (img.pixel(0, 0) & 0xffffff);
    }
}

TEST_F(Content, TemplatesAreFullSizeDrawnJpegs)
{
    const char* const names[] = {"arctic.jpg",  "crossSection.jpg", "desert.jpg", "garden.jpg",       "ocean.jpg",
                                 "pastoral.jpg", "seaside.jpg",     "space.jpg",  "UK/europemap.jpg", "Street.jpg"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QImageReader reader(programFile(QString("Background/") + name));
        EXPECT_EQ(reader.format().toStdString(), "jpeg");
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << qPrintable(reader.errorString());
        EXPECT_EQ(img.size(), QSize(640, 480));
        // A scene, not a flat fill: many coarse colours across the picture.
        QSet<QRgb> coarse;
        // Steps of 8 both ways give 80 * 60 = 4800 samples. The mask keeps the top three bits per
        // channel, so 0x65 and 0x7f both count as 0x60.
        for (int y = 0; y < img.height(); y += 8)
            for (int x = 0; x < img.width(); x += 8)
                coarse.insert(img.pixel(x, y) & 0xe0e0e0);
        EXPECT_GE(coarse.size(), 8);
    }
}

// An empty error means the walk succeeded; otherwise the other fields may still be zero.
struct Wav {
    QString error;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qsizetype dataBytes = 0;
    double peak = 0;
};

// Walks the RIFF chunks as a strict reader would and measures the 16-bit PCM samples.
Wav readWav(const QString& path)
{
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"cannot open"};
    const QByteArray b = f.readAll();
    // Neither of these two readers checks bounds, so a size test has to come before they are used.
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {"not a RIFF WAVE file"};
    if (u32(4) != quint32(b.size() - 8))
        return {"RIFF size does not match the file"};
    bool fmt = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype len = u32(at + 4);
        if (at + 8 + len > b.size())
            return {"chunk runs past the end"};
        if (id == "fmt ") {
            // Offsets count from the chunk's id: the format tag is at 8, channels at 10, rate at
            // 12 and bits at 22.
            if (len < 16 || u16(at + 8) != 1)
                return {"not PCM"};
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
            fmt = true;
        } else if (id == "data") {
            if (!fmt)
                return {"data before fmt"};
            w.dataBytes = len;
            // The bound leaves out an odd last byte. The sample widens to int before abs, so
            // -32768 gives a peak of 1.0.
            for (qsizetype i = 0; i + 1 < len; i += 2)
                w.peak = std::max(w.peak, std::abs(qFromLittleEndian<qint16>(b.constData() + at + 8 + i)) / 32768.0);
        }
        // Chunks start on even offsets: a length of 5 moves on by 8 + 5 + 1 = 14, past the padding
        // byte.
        at += 8 + len + (len & 1);
    }
    if (!fmt || w.dataBytes == 0)
        w.error = "no fmt or no sound data";
    return w;
}

TEST_F(Content, SoundsAreShortAudiblePcmWavs)
{
    QStringList files{"Movalo.snd"};
    for (int i = 1; i <= 9; ++i)
        files << QString("Clipsound/%1.wav").arg(i, 2, 10, QChar('0'));
    for (const QString& file : files) {
        SCOPED_TRACE(qPrintable(file));
        const Wav w = readWav(programFile(file));
        ASSERT_TRUE(w.error.isEmpty()) << qPrintable(w.error);
        EXPECT_EQ(w.bits, 16);
        EXPECT_GE(w.channels, 1);
        EXPECT_GE(w.rate, 8000);
        // The divisor is bytes per second, 44100 for 22050 Hz mono. A zero rate or channel count
        // makes the result infinite, which fails the upper limit.
        const double seconds = double(w.dataBytes) / (w.rate * w.channels * 2);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 3.0);
        EXPECT_GT(w.peak, 0.1) << "silent";
    }
}

} // namespace
