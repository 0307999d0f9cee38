/*
 * Reads a GIF from memory through giflib in two walks over the same bytes and composes its frames
 * on demand. scan goes through the records without decompressing pixels, applies the limits and
 * settles the screen size and the number of frames to read. decode then stores the visible part of
 * a frame as palette indices, with its delay, disposal and palette. frame and framePicture replay
 * the stored frames onto one cached canvas, so asking in rising order is cheap and going back
 * starts over. That canvas, its saved copy and composed_ change inside const methods.
 */
#include "platform/gif/GifAnimation.h"

#include <QFile>
#include <QLocale>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace gif {

namespace {

// The bytes are borrowed and must outlive the GIF opened on them. decode also looks at the
// position to tell a file that simply ends from one damaged midway.
struct MemoryInput {
    const QByteArray* bytes;
    qsizetype at = 0;
};

// giflib's read callback. It copies what is left when less than asked for remains; giflib takes a
// short count as a read error, so a cut file surfaces as a failed call.
int readMemory(GifFileType* g, GifByteType* buffer, int length)
{
    auto* in = static_cast<MemoryInput*>(g->UserData);
    const qsizetype n = std::min<qsizetype>(length, in->bytes->size() - in->at);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, in->bytes->constData() + in->at, static_cast<std::size_t>(n));
    in->at += n;
    return static_cast<int>(n);
}

// Lets unique_ptr close the GIF on every way out, early returns and exceptions included. The close
// error is dropped.
struct CloseGif {
    void operator()(GifFileType* g) const
    {
        int error = 0;
        DGifCloseFile(g, &error);
    }
};

// Figures in the reader's own texts, grouped the same way whatever the user's language.
QString pixelsText(qint64 n) { return QLocale(QLocale::English).toString(n); }

QString damage(int code)
{
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(code);
}

QVector<QRgb> paletteOf(const ColorMapObject* map)
{
    QVector<QRgb> palette;
    if (map && map->Colors && map->ColorCount > 0) {
        palette.reserve(map->ColorCount);
        for (int i = 0; i < map->ColorCount; ++i)
            palette.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    } else {
        // No colour table at all: a grey ramp shows the picture's shapes.
        palette.reserve(256);
        for (int i = 0; i < 256; ++i)
            palette.push_back(qRgb(i, i, i));
    }
    return palette;
}

// Skips the rest of an image's data without decoding it.
bool skipImageData(GifFileType* g)
{
    // giflib hands out the compressed blocks one by one and gives a null block at the terminator;
    // reading up to it leaves the file at the next record. Nothing is decompressed, so damage
    // inside the codes goes unnoticed here and shows when decode reads the lines.
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(g, &codeSize, &block) == GIF_ERROR)
        return false;
    while (block) {
        if (DGifGetCodeNext(g, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

// composed_ at -1 means that nothing is on the canvas, loop_ at -1 that no loop block was met.
void GifAnimation::clear()
{
    width_ = height_ = 0;
    loop_ = -1;
    truncated_ = false;
    error_.clear();
    refusal_ = {};
    problem_ = ReadProblem::None;
    frames_.clear();
    canvas_ = QImage();
    saved_ = QImage();
    composed_ = -1;
}

bool GifAnimation::load(const QString& path, const GifLimits& limits)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(ReadProblem::Unreadable, QStringLiteral("cannot be read: ") + file.errorString());
    // Tested before readAll, so a file over the limit is never brought into memory. A refusal
    // fills refusal_ and leaves problem_ at None.
    if (file.size() > limits.maxFileBytes) {
        refusal_ = {SizeLimit::File, 0, 0, 0, limits.maxFileBytes};
        error_ = QStringLiteral("has %1 bytes; at most %2 bytes can be read.")
                     .arg(pixelsText(file.size()), pixelsText(limits.maxFileBytes));
        return false;
    }
    return loadFromData(file.readAll(), limits);
}

bool GifAnimation::loadFromData(const QByteArray& bytes, const GifLimits& limits)
{
    try {
        return decode(bytes, limits);
    } catch (const std::bad_alloc&) {
        // clear comes first: it frees the frames read so far, and it would wipe the problem if it
        // ran after failWith.
        clear();
        return failWith(ReadProblem::NoMemory, QStringLiteral("is too large for the memory there is."));
    }
}

namespace {

// What one frame covers of the screen: its declared rectangle clipped to it (empty when it lies wholly outside).
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    qint64 pixels() const { return empty() ? 0 : static_cast<qint64>(x1 - x0) * (y1 - y0); }
};

// The right and bottom edges are added in 64 bits before clamping. On a screen 100 wide, Left 80
// and Width 50 give columns 80 to 99; Left 120 gives x0 = x1 = 100, an empty clip.
Clip clipToScreen(const GifImageDesc& desc, int width, int height)
{
    Clip c;
    c.x0 = std::clamp<int>(desc.Left, 0, width);
    c.y0 = std::clamp<int>(desc.Top, 0, height);
    c.x1 = static_cast<int>(std::clamp<long long>(static_cast<long long>(desc.Left) + desc.Width, 0, width));
    c.y1 = static_cast<int>(std::clamp<long long>(static_cast<long long>(desc.Top) + desc.Height, 0, height));
    return c;
}

// Reads past an extension's blocks; false on damage.
bool skipExtension(GifFileType* g)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(g, &code, &block) == GIF_ERROR)
        return false;
    while (block) {
        if (DGifGetExtensionNext(g, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

bool GifAnimation::failWith(ReadProblem problem, const QString& why)
{
    problem_ = problem;
    error_ = why;
    return false;
}

// Unlike failWith this leaves problem_ alone. The size goes back to zero, which also makes frame
// return nothing.
bool GifAnimation::refuse(SizeRefusal refusal, const QString& why)
{
    refusal_ = refusal;
    error_ = why;
    width_ = height_ = 0;
    return false;
}

// First walk over the file: checks the limits without decompressing anything and returns how many
// frames decode may read, or -1 once an error is set. Damage after the opening is no error here;
// the count so far is returned and decode meets the same spot again.
int GifAnimation::scan(const QByteArray& bytes, const GifLimits& limits)
{
    MemoryInput input{&bytes};
    int openError = 0;
    std::unique_ptr<GifFileType, CloseGif> g(DGifOpen(&input, readMemory, &openError));
    if (!g) {
        failWith(ReadProblem::Damaged, QStringLiteral("cannot be read as a GIF picture (%1).").arg(damage(openError)));
        return -1;
    }
    const auto sizeLimits = QStringLiteral("at most %1 pixels a side and %2 pixels in all can be read")
                                .arg(limits.maxSide)
                                .arg(pixelsText(limits.maxScreenPixels));
    const auto screenFits = [&](long long w, long long h) {
        return w > 0 && h > 0 && w <= limits.maxSide && h <= limits.maxSide && w * h <= limits.maxScreenPixels;
    };
    const auto refuseScreen = [&](long long w, long long h) {
        if (w <= 0 || h <= 0) {
            width_ = height_ = 0;
            failWith(ReadProblem::EmptyScreen, QStringLiteral("has a screen of %1 x %2 pixels.").arg(w).arg(h));
        } else {
            refuse({SizeLimit::Screen, w, h, 0, limits.maxScreenPixels, limits.maxSide},
                   QStringLiteral("has a screen of %1 x %2 pixels; %3.").arg(w).arg(h).arg(sizeLimits));
        }
        return -1;
    };
    width_ = g->SWidth;
    height_ = g->SHeight;
    // A screen of 0 x 0 waits for the first frame; one with a single zero side, such as 0 x 100,
    // is turned down here as empty.
    if ((width_ != 0 || height_ != 0) && !screenFits(width_, height_))
        return refuseScreen(width_, height_);

    long long count = 0;
    long long keep = -1; // frames before the one that goes past the decoded pixels
    qint64 decoded = 0;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(g.get(), &type) == GIF_ERROR)
            break; // damage: the decoding finds it at the same place
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!skipExtension(g.get()))
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(g.get()) == GIF_ERROR)
            break;
        const GifImageDesc& desc = g->Image;
        const long long fw = desc.Width, fh = desc.Height;
        if (width_ == 0 && height_ == 0) {
            // A screen of no size: the first frame's extent stands for it.
            if (!screenFits(desc.Left + fw, desc.Top + fh))
                return refuseScreen(desc.Left + fw, desc.Top + fh);
            width_ = static_cast<int>(desc.Left + fw);
            height_ = static_cast<int>(desc.Top + fh);
        }
        const Clip clip = clipToScreen(desc, width_, height_);
        // A frame wholly outside the screen shows nothing: its size does not matter, its pixels are never decoded.
        if (!clip.empty() && (fw > limits.maxSide || fh > limits.maxSide || fw * fh > limits.maxFramePixels)) {
            refuse({SizeLimit::Frame, fw, fh, 0, limits.maxFramePixels, limits.maxSide},
                   QStringLiteral("has a frame of %1 x %2 pixels; at most %3 pixels a side and %4 pixels in all can be "
                                  "read.")
                       .arg(fw)
                       .arg(fh)
                       .arg(limits.maxSide)
                       .arg(pixelsText(limits.maxFramePixels)));
            return -1;
        }
        if (++count > limits.maxFrames) {
            refuse({SizeLimit::Frames, 0, 0, 0, limits.maxFrames},
                   QStringLiteral("has more than %1 frames, the most that can be read.").arg(limits.maxFrames));
            return -1;
        }
        // Decoding costs the frame's declared size, however little of it shows; a frame wholly outside is skipped.
        if (!clip.empty())
            decoded += fw * fh;
        // Only the first crossing is kept: with a limit of 100 and frames of 40 pixels, the third
        // brings 120 and keep becomes 2. When cutting is allowed the walk goes on, so the limits
        // on frame count and composed pixels still see the frames after the cut.
        if (keep < 0 && decoded > limits.maxDecodedPixels) {
            keep = count - 1;
            if (!limits.cutAtDecoded) {
                refuse({SizeLimit::Decoded, fw, fh, 0, limits.maxDecodedPixels},
                       QStringLiteral("has frames of more than %1 pixels in all; at most that many can be read.")
                           .arg(pixelsText(limits.maxDecodedPixels)));
                return -1;
            }
        }
        if (!skipImageData(g.get()))
            break;
    }
    // A frame costs the screen while it is composed and what the caller keeps it at, whichever is larger.
    const long long kept = std::max<long long>(limits.keptFramePixels, static_cast<long long>(width_) * height_);
    // A negative limit turns this check off. Three frames on a 100 x 50 screen with
    // keptFramePixels 8000 count as 3 * 8000 = 24000. The full count is used, also when the
    // animation will be cut.
    if (limits.maxComposedPixels >= 0 && count * kept > limits.maxComposedPixels) {
        const long long w = width_, h = height_;
        refuse({SizeLimit::Composed, w, h, count, limits.maxComposedPixels},
               QStringLiteral("has %1 frames of %2 x %3 pixels; at most %4 pixels in all can be read.")
                   .arg(count)
                   .arg(w)
                   .arg(h)
                   .arg(pixelsText(limits.maxComposedPixels)));
        return -1;
    }
    if (keep < 0)
        return static_cast<int>(count);
    // Not a failure: the refusal records why the animation is cut, and decode reads it to tell a
    // cut from damage.
    refusal_ = {SizeLimit::Decoded, width_, height_, keep, limits.maxDecodedPixels};
    return static_cast<int>(keep);
}

// Second walk, which decompresses and stores the frames. It returns true also for a cut or damaged
// file once one frame was read, so truncated_ must be looked at to know the animation is whole.
bool GifAnimation::decode(const QByteArray& bytes, const GifLimits& limits)
{
    clear();
    if (bytes.isEmpty())
        return failWith(ReadProblem::EmptyFile, QStringLiteral("is empty."));
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return failWith(ReadProblem::NotGif, QStringLiteral("is not a GIF picture."));
    const int planned = scan(bytes, limits);
    if (planned < 0)
        return false;
    MemoryInput input{&bytes};
    int openError = 0;
    std::unique_ptr<GifFileType, CloseGif> g(DGifOpen(&input, readMemory, &openError));
    if (!g)
        return failWith(ReadProblem::Damaged,
                        QStringLiteral("cannot be read as a GIF picture (%1).").arg(damage(openError)));
    const QVector<QRgb> globalPalette = g->SColorMap ? paletteOf(g->SColorMap) : QVector<QRgb>();

    // A graphics control block comes before the image it describes, so its values wait here until
    // that image takes them.
    int pendingDelay = 0, pendingDisposal = 0, pendingTransparent = -1;
    bool done = false;
    bool atLimit = false; // stopped at the frames that fit the decoded pixels
    QString problem;
    std::vector<std::uint8_t> row;
    while (!done && problem.isEmpty()) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(g.get(), &type) == GIF_ERROR) {
            // Every frame read and the file ends where only its end marker is missing: a whole GIF.
            if (input.at >= bytes.size() && frameCount() == planned && !frames_.empty()) {
                done = true;
                break;
            }
            problem = damage(g->Error);
            break;
        }
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE: {
            if (frameCount() >= planned) {
                // The frames after these hold more pixels than can be decoded (or the walk stopped at damage here).
                atLimit = refusal_.kind == SizeLimit::Decoded;
                problem = atLimit ? QStringLiteral("its frames hold more than %1 pixels, the most that can be read")
                                        .arg(pixelsText(limits.maxDecodedPixels))
                                  : QStringLiteral("a frame that cannot be read");
                break;
            }
            if (DGifGetImageDesc(g.get()) == GIF_ERROR) {
                problem = damage(g->Error);
                break;
            }
            const GifImageDesc& desc = g->Image;
            const long long fw = desc.Width, fh = desc.Height;
            Frame f;
            f.delay = pendingDelay;
            f.disposal = pendingDisposal;
            f.transparent = pendingTransparent;
            // Reset at once, so a following frame without its own block does not inherit them.
            pendingDelay = pendingDisposal = 0;
            pendingTransparent = -1;
            // The frame's own table wins over the global one, and the grey ramp stands in when
            // both are missing. QVector shares its data, so frames on the global table hold no
            // copies of it.
            f.palette = desc.ColorMap ? paletteOf(desc.ColorMap)
                                      : (globalPalette.isEmpty() ? paletteOf(nullptr) : globalPalette);
            const Clip clip = clipToScreen(desc, width_, height_);
            if (clip.empty()) {
                // Nothing of it shows: its place on the film is kept, its pixels are skipped.
                if (!skipImageData(g.get()))
                    problem = damage(g->Error);
                else
                    frames_.push_back(std::move(f));
                break;
            }
            f.left = clip.x0;
            f.top = clip.y0;
            f.width = clip.x1 - clip.x0;
            f.height = clip.y1 - clip.y0;
            f.indices.assign(static_cast<std::size_t>(f.width) * f.height, 0);
            row.resize(static_cast<std::size_t>(fw));
            // Interlaced rows arrive in four passes.
            static constexpr int kStart[] = {0, 4, 2, 1};
            // Ten rows arrive as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            static constexpr int kStep[] = {8, 8, 4, 2};
            const int passes = desc.Interlace ? 4 : 1;
            for (int pass = 0; pass < passes && problem.isEmpty(); ++pass) {
                const int start = desc.Interlace ? kStart[pass] : 0;
                const int step = desc.Interlace ? kStep[pass] : 1;
                for (long long y = start; y < fh; y += step) {
                    if (DGifGetLine(g.get(), row.data(), static_cast<int>(fw)) == GIF_ERROR) {
                        problem = damage(g->Error);
                        break;
                    }
                    // A row off the screen has still been read, because the compressed stream must
                    // be consumed in order.
                    const long long sy = desc.Top + y;
                    if (sy < clip.y0 || sy >= clip.y1)
                        continue;
                    std::memcpy(f.indices.data() + (sy - clip.y0) * f.width, row.data() + (clip.x0 - desc.Left),
                                static_cast<std::size_t>(f.width));
                }
            }
            // A frame that broke off midway is dropped, not shown half-filled.
            if (problem.isEmpty())
                frames_.push_back(std::move(f));
            break;
        }
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(g.get(), &code, &block) == GIF_ERROR) {
                problem = damage(g->Error);
                break;
            }
            bool loopBlockNext = false;
            bool first = true;
            while (block) {
                const int length = block[0];
                if (first && code == GRAPHICS_EXT_FUNC_CODE && length >= 4) {
                    // With a packed byte of 9, 9 >> 2 gives disposal 2 and the low bit marks
                    // block[4] as transparent. The delay is little-endian, in hundredths of a
                    // second: bytes 44 and 1 make 300.
                    pendingDisposal = (block[1] >> 2) & 7;
                    pendingDelay = block[2] | (block[3] << 8);
                    pendingTransparent = (block[1] & 1) ? block[4] : -1;
                } else if (first && code == APPLICATION_EXT_FUNC_CODE && length == 11) {
                    // Either name announces that the next block of this extension holds the loop
                    // count.
                    loopBlockNext = std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0
                                    || std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0;
                } else if (!first && loopBlockNext && length >= 3 && block[1] == 1) {
                    // The first count found stays; data bytes 1, 5, 0 set it to 5.
                    if (loop_ < 0)
                        loop_ = block[2] | (block[3] << 8);
                    loopBlockNext = false;
                }
                first = false;
                if (DGifGetExtensionNext(g.get(), &block) == GIF_ERROR) {
                    problem = damage(g->Error);
                    break;
                }
            }
            break;
        }
        case TERMINATE_RECORD_TYPE:
            done = true;
            break;
        default:
            break;
        }
    }
    if (!problem.isEmpty()) {
        // scan may have noted a cut further on that was never reached.
        if (!atLimit)
            refusal_ = {}; // damage came before the limit
        // When the first frame alone passes the decoded limit and cutting is allowed, planned is 0
        // and this path is taken with refusal_ still filled.
        if (frames_.empty())
            return failWith(ReadProblem::Damaged, QStringLiteral("cannot be read as a GIF picture (%1).").arg(problem));
        truncated_ = true;
        if (!atLimit)
            problem_ = ReadProblem::Damaged;
        error_ = atLimit ? QStringLiteral("is cut after frame %1: %2.").arg(frames_.size()).arg(problem)
                         : QStringLiteral("is damaged after frame %1 (%2).").arg(frames_.size()).arg(problem);
        return true;
    }
    // No frame and no size means the 0 x 0 screen never got an extent from a frame.
    if (frames_.empty())
        return failWith(width_ > 0 && height_ > 0 ? ReadProblem::NoPicture : ReadProblem::EmptyScreen,
                        QStringLiteral("holds no picture."));
    return true;
}

int GifAnimation::delay(int i) const { return i >= 0 && i < frameCount() ? frames_[i].delay : 0; }

int GifAnimation::playbackDelayMs(int i) const
{
    // Delays are hundredths of a second: 0 and 1 play as 100 ms, 2 as 20 ms. A bad index also
    // gives 100 ms, as delay returns 0.
    const int d = delay(i);
    return d < 2 ? 100 : d * 10;
}

int GifAnimation::disposal(int i) const { return i >= 0 && i < frameCount() ? frames_[i].disposal : 0; }

int GifAnimation::transparentIndex(int i) const { return i >= 0 && i < frameCount() ? frames_[i].transparent : -1; }

std::optional<QRgb> GifAnimation::transparentColour(int i) const
{
    const int t = transparentIndex(i);
    if (t < 0)
        return std::nullopt;
    // transparentIndex has already turned down an i out of range. A transparent index past the
    // table gives black, as in composeNext.
    const QVector<QRgb>& palette = frames_[i].palette;
    return t < palette.size() ? palette[t] : qRgb(0, 0, 0);
}

// Advances the canvas by one frame: applies the previous frame's disposal, saves the canvas if
// this frame will need undoing, then paints. The order matters, as the saved copy must hold the
// picture before this frame is painted. After a false return the canvas may be half done, so frame
// starts over.
bool GifAnimation::composeNext() const
{
    const int k = composed_ + 1;
    if (k == 0) {
        canvas_ = QImage(width_, height_, QImage::Format_ARGB32);
        if (canvas_.isNull())
            return false; // no memory for the screen
        canvas_.fill(0);
    } else {
        const Frame& previous = frames_[k - 1];
        // Disposal 2 clears the previous frame's rectangle to transparent, not to a background
        // colour; 3 brings back the canvas saved before it was painted; other values leave it as
        // it is.
        if (previous.disposal == 2) {
            for (int y = 0; y < previous.height; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(canvas_.scanLine(previous.top + y)) + previous.left;
                std::fill(line, line + previous.width, 0);
            }
        } else if (previous.disposal == 3 && !saved_.isNull()) {
            canvas_ = saved_;
        }
    }
    if (canvas_.isNull())
        return false;
    const Frame& f = frames_[k];
    if (f.disposal == 3) {
        saved_ = canvas_.copy();
        if (saved_.isNull())
            return false;
    }
    const int colours = static_cast<int>(f.palette.size());
    for (int y = 0; y < f.height; ++y) {
        // scanLine detaches the canvas when a caller still holds an image from frame, so pictures
        // handed out do not change.
        QRgb* line = reinterpret_cast<QRgb*>(canvas_.scanLine(f.top + y)) + f.left;
        const std::uint8_t* src = f.indices.data() + static_cast<std::size_t>(y) * f.width;
        for (int x = 0; x < f.width; ++x) {
            const int index = src[x];
            if (index == f.transparent)
                continue;
            // An index past the table shows black.
            line[x] = index < colours ? (f.palette[index] | 0xFF000000u) : 0xFF000000u;
        }
    }
    composed_ = k;
    return true;
}

QImage GifAnimation::frame(int i) const
{
    if (i < 0 || i >= frameCount() || width_ <= 0 || height_ <= 0)
        return {};
    // Frames build on one another, so going back starts again at 0: with 7 on the canvas, asking
    // for 5 composes six frames, asking for 9 composes two.
    if (i < composed_)
        composed_ = -1;
    while (composed_ < i) {
        if (!composeNext()) {
            composed_ = -1;
            return {};
        }
    }
    return canvas_;
}

QImage GifAnimation::framePicture(int i, QRgb paintColour) const
{
    const QImage composed = frame(i);
    if (composed.isNull())
        return {};
    QImage out(composed.size(), QImage::Format_RGB32);
    const QRgb paint = paintColour | 0xFF000000u;
    for (int y = 0; y < composed.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(composed.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Canvas pixels have an alpha of 0 or 255, so testing for 0 is enough.
        for (int x = 0; x < composed.width(); ++x)
            dst[x] = qAlpha(src[x]) == 0 ? paint : src[x];
    }
    return out;
}

} // namespace gif
