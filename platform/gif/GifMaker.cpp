/*
 * Builds an animated GIF in memory from 8-bit BMP pictures and writes it out in one go at the end.
 * CreateGIF checks the target and empties the state, AddBmp decodes and compresses a picture into
 * a new slot of images_, and the palette and transparency calls edit slots already filled.
 * CloseGIF has encode() join the filled slots into one byte string, which then replaces the
 * target. ConvertTo256 stands apart: it prepares a BMP for AddBmp and touches no state but the
 * error text.
 */
#include "platform/gif/GifMaker.h"

#include "platform/gif/ColourReduction.h"
#include "platform/gif/Lzw.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/IndexedBmp.h"
#include "platform/raster/ReplaceFile.h"
#include "platform/win/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace gif {

namespace {

// Larger than any 8-bit BMP of a picture the program accepts (16384 x 4096 pixels and a full colour table).
constexpr qint64 kMaxIndexedBmpBytes = 54 + 1024 + 64LL * 1024 * 1024 + 4 * 16384;
// The GIF stores a delay in one 16-bit word.
constexpr int kMaxDelay = 65535;

// Red sits in the lowest byte here, while QRgb keeps blue there. Red 1, green 2, blue 3 gives 1 +
// 512 + 196608 = 197121.
int oleColour(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }
// The reverse of oleColour. Bits above the lowest 24 are dropped, and qRgb makes the colour
// opaque.
QRgb fromOle(int v) { return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// GIF words are stored low byte first: 300 is 0x012C and goes out as 2C 01. Higher bits are
// dropped, so callers keep values within 0..65535.
void putWord(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

} // namespace

// Six colours give 3, since 4 entries are too few and 8 are enough. The result is never below 1,
// even for an empty table, and stays 8 above 256 colours.
int tableBits(int colours)
{
    int n = 1;
    while (n < 8 && (1 << n) < colours)
        ++n;
    return n;
}

// Destroying an open writer writes nothing: the images it holds are lost unless CloseGIF ran
// first.
GifMaker::~GifMaker() = default;

bool GifMaker::fail(const QString& why)
{
    error_ = why;
    return false;
}

bool GifMaker::CreateGIF(const QString& fileName, int loop, win::Placing placing)
{
    if (open_)
        CloseGIF();
    // Reset before the checks, so that a refused name leaves no slots of an earlier file behind.
    // open_ turns true only after every check has passed.
    open_ = false;
    images_.clear();
    error_.clear();
    // The file is written at CloseGIF; here only whether its folder takes a new file.
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || info.isDir())
        return fail(QStringLiteral("\"%1\" is not a file name.").arg(fileName));
    const win::SideFile probe(info.absoluteFilePath(), placing);
    if (!probe.isOpen())
        return fail(QStringLiteral("\"%1\" cannot be written: %2").arg(fileName, probe.errorString()));
    // Kept absolute, so that a change of the working directory before CloseGIF does not move the
    // target.
    path_ = info.absoluteFilePath();
    // The loop block holds the count in 16 bits. A negative count becomes 0, which plays without
    // end.
    loop_ = std::clamp(loop, 0, 65535);
    placing_ = placing;
    open_ = true;
    return true;
}

// Turns an allocation failure anywhere in convert() into an ordinary failed call with a message.
bool GifMaker::ConvertTo256(const QString& inputFileName, const QString& outputFileName)
{
    try {
        return convert(inputFileName, outputFileName);
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("There is not enough memory to reduce \"%1\" to 256 colours.").arg(inputFileName));
    }
}

bool GifMaker::convert(const QString& inputFileName, const QString& outputFileName)
{
    QFile in(inputFileName);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("\"%1\" cannot be read: %2").arg(inputFileName, in.errorString()));
    // The headers alone are read first, so that a file of the wrong kind is turned away before its
    // pixels are loaded.
    const QByteArray head = in.read(raster::kBmpHeadersSize);
    const raster::BmpLayout layout = raster::inspectBmp(head, in.size());
    if (layout.kind != raster::BmpLayout::Kind::Direct || layout.bytesPerPixel != 3
        || layout.pixelOffset != raster::kBmpHeadersSize)
        return fail(QStringLiteral("\"%1\" is not a 24-bit uncompressed BMP picture.").arg(inputFileName));
    QString problem;
    const QImage pixels = raster::readBmpPixels(in, layout, &problem);
    if (pixels.isNull())
        return fail(QStringLiteral("\"%1\" %2").arg(inputFileName, problem));
    const QByteArray bytes = raster::encodeIndexedBmp(reduceTo256(pixels));
    // The writing function reports a short write as failure. replaceFile gets error_ itself, so
    // its message needs no call of fail().
    return raster::replaceFile(outputFileName, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); }, &error_);
}

bool GifMaker::AddBmp(const QString& fileName, int delay, int transparent)
{
    if (!open_)
        return fail(QStringLiteral("No GIF file is open."));
    // The slot is taken before anything about the picture can fail, which keeps the numbering in
    // step with the calls. A call made while no file is open returns earlier and takes no number.
    images_.emplace_back();
    try {
        return add(images_.back(), fileName, delay, transparent);
    } catch (const std::bad_alloc&) {
        // add() may have filled part of the slot before memory ran out; a fresh Image frees that
        // and has added false.
        images_.back() = Image();
        return fail(QStringLiteral("There is not enough memory to add \"%1\".").arg(fileName));
    }
}

bool GifMaker::add(Image& slot, const QString& fileName, int delay, int transparent)
{
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("\"%1\" cannot be read: %2").arg(fileName, in.errorString()));
    // Checked before readAll, so that an oversized file is never loaded.
    if (in.size() > kMaxIndexedBmpBytes)
        return fail(QStringLiteral("\"%1\" is too large.").arg(fileName));
    QString problem;
    raster::IndexedPicture picture = raster::decodeIndexedBmp(in.readAll(), &problem);
    if (picture.isNull())
        return fail(QStringLiteral("\"%1\" %2").arg(fileName, problem));
    // Indices past the table would not fit the code size chosen from it.
    const std::uint8_t highest = *std::max_element(picture.indices.begin(), picture.indices.end());
    // A table of 5 colours refuses index 5, although its three bits could hold it. An empty table
    // is refused too, since even index 0 is past its end.
    if (highest >= picture.palette.size())
        return fail(QStringLiteral("\"%1\" uses colours that its colour table lacks.").arg(fileName));
    slot.width = picture.width;
    slot.height = picture.height;
    slot.delay = std::clamp(delay, 1, kMaxDelay);
    // Values above 255 also mean no transparent index, as negative ones do.
    slot.transparent = transparent >= 0 && transparent <= 255 ? transparent : -1;
    slot.palette = picture.palette;
    // GIF allows no minimum code size below 2, so a two-colour table, which needs one bit, still
    // gets 2.
    slot.minCodeSize = std::max(2, tableBits(static_cast<int>(slot.palette.size())));
    slot.data = lzwEncode(picture.indices.data(), picture.indices.size(), slot.minCodeSize);
    // Set last: until then image() and encode() pass over the slot, so an early return leaves a
    // numbered but empty one.
    slot.added = true;
    return true;
}

// Null for a number out of range and for a failed AddBmp alike. The pointer goes into images_, so
// another AddBmp may invalidate it.
const GifMaker::Image* GifMaker::image(int frameIndex) const
{
    if (frameIndex < 0 || frameIndex >= static_cast<int>(images_.size()) || !images_[frameIndex].added)
        return nullptr;
    return &images_[frameIndex];
}

int GifMaker::getPaletteColour(int frameIndex, int colourIndex) const
{
    const Image* img = image(frameIndex);
    if (!img || colourIndex < 0 || colourIndex >= img->palette.size())
        return -1;
    return oleColour(img->palette[colourIndex]);
}

bool GifMaker::setPaletteColour(int frameIndex, int colourIndex, int colourValue)
{
    if (!image(frameIndex) || colourIndex < 0 || colourIndex > 255)
        return false;
    Image& img = images_[frameIndex];
    // New entries between the old end and colourIndex are black: setting entry 6 of a 4-entry
    // table makes 7 entries, with 4 and 5 black.
    if (colourIndex >= img.palette.size())
        img.palette.resize(colourIndex + 1, qRgb(0, 0, 0));
    img.palette[colourIndex] = fromOle(colourValue);
    // Going from 4 to 7 entries raises the size from 2 to 3 and needs new data; going from 2 to 4
    // stays at 2 and leaves the data alone.
    const int codeSize = std::max(2, tableBits(static_cast<int>(img.palette.size())));
    if (codeSize != img.minCodeSize) {
        // A larger table takes a larger minimum code size: the image is coded again.
        std::vector<std::uint8_t> indices;
        // data and minCodeSize change together or not at all, since the data is only readable with
        // the size it was coded for.
        if (lzwDecode(img.data, static_cast<std::size_t>(img.width) * img.height, &indices)) {
            img.data = lzwEncode(indices.data(), indices.size(), codeSize);
            img.minCodeSize = codeSize;
        }
    }
    return true;
}

bool GifMaker::setTransparentColour(int frameIndex, int colourIndex)
{
    if (!image(frameIndex) || colourIndex < -1 || colourIndex > 255)
        return false;
    images_[frameIndex].transparent = colourIndex;
    return true;
}

// Slots without an image are skipped. With no image at all the result is a 0 x 0 screen and the
// end marker, without a loop block.
QByteArray GifMaker::encode() const
{
    QByteArray out("GIF89a");
    const auto first = std::find_if(images_.begin(), images_.end(), [](const Image& i) { return i.added; });
    // The first added image alone sets the screen's size.
    const bool any = first != images_.end();
    putWord(out, any ? first->width : 0);
    putWord(out, any ? first->height : 0);
    // No global table; the resolution and size bits follow the first image's table.
    const int bits = any ? tableBits(static_cast<int>(first->palette.size())) - 1 : 0;
    // The top bit stays clear, which says that no global table follows. A first table of 6 colours
    // has 3 bits, stored as 2 in both fields: 0x22.
    out.append(static_cast<char>((bits << 4) | bits));
    out.append('\0'); // background index
    out.append('\0'); // aspect
    bool loopWritten = false;
    for (const Image& img : images_) {
        if (!img.added)
            continue;
        if (!loopWritten) {
            // The loop block belongs to the whole file, so it goes out once, before the first
            // image. The last two bytes are the length of its data and the block's number; the
            // loop count and a closing zero follow.
            out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
            putWord(out, loop_);
            out.append('\0');
            loopWritten = true;
        }
        out.append("\x21\xF9\x04", 3);
        // Disposal method 2 sits above the two lowest bits: 8 without transparency, 9 with it.
        out.append(static_cast<char>((2 << 2) | (img.transparent >= 0 ? 1 : 0))); // restore to background
        putWord(out, img.delay);
        // Without a transparent index, -1 is written as 255, which readers ignore because the flag
        // bit above is clear.
        out.append(static_cast<char>(img.transparent & 0xFF));
        out.append('\0');
        out.append('\x2C');
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, img.width);
        putWord(out, img.height);
        const int n = tableBits(static_cast<int>(img.palette.size()));
        // The top bit announces a local table of 2^n entries. Six colours give n = 3 and the byte
        // 0x82.
        out.append(static_cast<char>(0x80 | (n - 1)));
        // The table must hold all 2^n entries, so missing ones are written black: 6 colours become
        // 8 entries, 24 bytes.
        for (int i = 0; i < (1 << n); ++i) {
            const QRgb c = i < img.palette.size() ? img.palette[i] : qRgb(0, 0, 0);
            out.append(static_cast<char>(qRed(c)));
            out.append(static_cast<char>(qGreen(c)));
            out.append(static_cast<char>(qBlue(c)));
        }
        // The data already begins with its code size byte and ends with the empty block.
        out.append(img.data);
    }
    out.append('\x3B');
    return out;
}

bool GifMaker::CloseGIF()
{
    if (!open_)
        return fail(QStringLiteral("No GIF file is open."));
    // Closed before the write, so the writer is closed whatever the outcome. The images are
    // dropped as well: after a failed write they must be added again.
    open_ = false;
    const QByteArray bytes = encode();
    images_.clear();
    QString why;
    if (!raster::replaceUserFile(path_, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); }, &why, placing_))
        return fail(why);
    return true;
}

} // namespace gif
