// Draws the small "Movalo" logo that web pages written beside saved animations link to.
//   movalo-stampgen <output.png>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

// Paints a 120 by 40 picture in three passes over one QImage and saves it as PNG. The background
// goes first because it sets every pixel of the new image, whose contents start undefined; the
// film, then the word, go on top. The letters come from the small bitmaps below, so no font is
// needed.
constexpr int kWidth = 120;
constexpr int kHeight = 40;
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kTextScale = 2;
constexpr int kTextLeft = 38;
constexpr int kTextTop = 13;

using Glyph = std::array<const char*, kGlyphHeight>;
// A row must hold kGlyphWidth characters and a glyph kGlyphHeight rows, because drawWord indexes
// them without checking; an X is inked and a dot leaves the background.
constexpr Glyph kM = {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"};
constexpr Glyph kO = {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."};
constexpr Glyph kV = {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."};
constexpr Glyph kA = {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"};
constexpr Glyph kL = {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"};
constexpr std::array<const Glyph*, 6> kWord = {&kM, &kO, &kV, &kA, &kL, &kO};

const QColor kTop(0xff, 0xd3, 0x6e);
const QColor kBottom(0xff, 0x8f, 0xb1);
const QColor kInk(0x5b, 0x2a, 0x86);
const QColor kFilm(0x33, 0x33, 0x44);
const QColor kBall(0x2e, 0xb8, 0xe6);

void drawBackground(QImage& image) {
    for (int y = 0; y < kHeight; ++y) {
        const double t = static_cast<double>(y) / (kHeight - 1);
        const QColor c = QColor::fromRgbF(kTop.redF() + (kBottom.redF() - kTop.redF()) * t,
                                          kTop.greenF() + (kBottom.greenF() - kTop.greenF()) * t,
                                          kTop.blueF() + (kBottom.blueF() - kTop.blueF()) * t);
        for (int x = 0; x < kWidth; ++x)
            image.setPixelColor(x, y, c);
    }
    QPainter p(&image);
    // With a pen but no brush only the outline is drawn, and the gradient stays. The outline
    // reaches one pixel past the given size, hence the - 1.
    p.setPen(kInk);
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
}

// A piece of film with a bouncing ball drawn over three positions.
void drawFilm(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kFilm);
    p.drawRoundedRect(QRectF(6, 5, 24, 30), 3, 3);
    p.setBrush(Qt::white);
    // Holes start at y = 8, 14, 20, 26 and 32; the last ends at 35, the film's lower edge.
    for (int y = 8; y < 33; y += 6) {
        p.drawRect(QRectF(8, y, 3, 3));
        p.drawRect(QRectF(25, y, 3, 3));
    }
    p.setBrush(QColor(0xff, 0xff, 0xff, 0xe0));
    p.drawRect(QRectF(12.5, 7, 11, 26));
    const std::array<QPointF, 3> ball = {QPointF(15, 12), QPointF(18, 28), QPointF(21, 14)};
    for (std::size_t i = 0; i < ball.size(); ++i) {
        QColor c = kBall;
        // Opacity runs 0.35, 0.65, 0.95, so later positions look more solid. A fourth ball would
        // reach 1.25, beyond the allowed 1.
        c.setAlphaF(0.35 + 0.3 * static_cast<double>(i));
        p.setBrush(c);
        p.drawEllipse(ball[i], 2.6, 2.6);
    }
}

void drawWord(QImage& image) {
    int left = kTextLeft;
    for (const Glyph* glyph : kWord) {
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if ((*glyph)[row][col] == 'X')
                    for (int dy = 0; dy < kTextScale; ++dy)
                        for (int dx = 0; dx < kTextScale; ++dx)
                            image.setPixelColor(left + col * kTextScale + dx, kTextTop + row * kTextScale + dy, kInk);
        // Five columns and a blank one at scale 2 advance 12 pixels, so the last letter starts at
        // 38 + 5 * 12 = 98 and ends inside the image.
        left += (kGlyphWidth + 1) * kTextScale;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: movalo-stampgen <output.png>\n");
        return 2;
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    drawBackground(image);
    drawFilm(image);
    drawWord(image);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "movalo-stampgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
