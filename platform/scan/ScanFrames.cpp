/*
 * Checks each frame's format against its data, works out how many whole rows arrived, and writes
 * the samples into one RGB32 picture. A grey or RGB frame starts a new picture, while red, green
 * and blue passes each fill their own channel of a shared one. The frame marked as last closes the
 * assembler, and later frames are refused.
 */
#include "platform/scan/ScanFrames.h"

#include "platform/raster/Picture.h"

#include <cstdint>
#include <cstring>

namespace scan {

namespace {

int samplesPerPixel(FrameFormat::Kind kind) { return kind == FrameFormat::Rgb ? 3 : 1; }

// Sample i of a row as 0..255. 16-bit samples are in the machine's byte order; of a 1-bit sample, 1 means on.
int sample(const uchar* line, int i, int depth)
{
    switch (depth) {
    case 1:
        // The leftmost pixel is the highest bit: sample 10 is in byte 1, shifted right by 5.
        return (line[i / 8] >> (7 - i % 8)) & 1 ? 255 : 0;
    case 16: {
        std::uint16_t v;
        // Copied rather than read through a pointer, since a row need not start at an address
        // aligned for 16 bits.
        std::memcpy(&v, line + 2 * i, sizeof v);
        return v >> 8;
    }
    default:
        return line[i];
    }
}

} // namespace

bool FrameAssembler::addFrame(const FrameFormat& f, const QByteArray& data)
{
    if (complete_ || (f.depth != 1 && f.depth != 8 && f.depth != 16) || f.pixelsPerLine < 1 || f.bytesPerLine < 1)
        return false;
    // Widened before multiplying so a huge width can't overflow. Ten 1-bit grey pixels need 10
    // bits, rounded up to 2 bytes; rows may be longer than that because of padding.
    const long long rowBits = static_cast<long long>(f.pixelsPerLine) * samplesPerPixel(f.kind) * f.depth;
    if (f.bytesPerLine < (rowBits + 7) / 8)
        return false;
    // A hand scanner says how many rows there were only by the data; a short page keeps its whole rows.
    long long lines = data.size() / f.bytesPerLine;
    if (f.lines >= 0 && f.lines < lines)
        lines = f.lines;
    if (lines < 1 || raster::absurdPictureSize(f.pixelsPerLine, lines))
        return false;
    const int w = f.pixelsPerLine;
    const int h = static_cast<int>(lines);
    const bool channel = f.kind == FrameFormat::Red || f.kind == FrameFormat::Green || f.kind == FrameFormat::Blue;
    // A second or third colour pass must match the first in size, since it keeps the channels
    // already stored there.
    if (channel && !picture_.isNull()) {
        if (picture_.size() != QSize(w, h))
            return false;
    } else {
        picture_ = QImage(w, h, QImage::Format_RGB32);
        if (picture_.isNull())
            return false;
        // Channels that have not arrived yet must read as zero, because each pass copies the other
        // two from the pixel.
        picture_.fill(qRgb(0, 0, 0));
    }
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by bytesPerLine, not by the pixel width, so padding is skipped.
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + static_cast<long long>(y) * f.bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (f.kind) {
            case FrameFormat::Gray: {
                // Line art: a set bit is black.
                const int v = f.depth == 1 ? 255 - sample(in, x, 1) : sample(in, x, f.depth);
                out[x] = qRgb(v, v, v);
                break;
            }
            case FrameFormat::Rgb:
                out[x] = qRgb(sample(in, 3 * x, f.depth), sample(in, 3 * x + 1, f.depth),
                              sample(in, 3 * x + 2, f.depth));
                break;
            case FrameFormat::Red:
                out[x] = qRgb(sample(in, x, f.depth), qGreen(out[x]), qBlue(out[x]));
                break;
            case FrameFormat::Green:
                out[x] = qRgb(qRed(out[x]), sample(in, x, f.depth), qBlue(out[x]));
                break;
            case FrameFormat::Blue:
                out[x] = qRgb(qRed(out[x]), qGreen(out[x]), sample(in, x, f.depth));
                break;
            }
        }
    }
    complete_ = f.lastFrame;
    return true;
}

} // namespace scan
