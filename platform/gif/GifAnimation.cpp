#include "platform/gif/GifAnimation.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace gif {

namespace {

struct MemoryInput {
    const QByteArray* bytes;
    qsizetype at = 0;
};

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

struct CloseGif {
    void operator()(GifFileType* g) const
    {
        int error = 0;
        DGifCloseFile(g, &error);
    }
};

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

void GifAnimation::clear()
{
    width_ = height_ = 0;
    loop_ = -1;
    truncated_ = false;
    error_.clear();
    frames_.clear();
    canvas_ = QImage();
    saved_ = QImage();
    composed_ = -1;
}

bool GifAnimation::load(const QString& path, const GifLimits& limits)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > limits.maxFileBytes) {
        error_ = QStringLiteral("\"%1\" is too large for an animation.").arg(path);
        return false;
    }
    const bool ok = loadFromData(file.readAll(), limits);
    if (!error_.isEmpty())
        error_ = QStringLiteral("\"%1\" %2").arg(path, error_);
    return ok;
}

bool GifAnimation::loadFromData(const QByteArray& bytes, const GifLimits& limits)
{
    try {
        return decode(bytes, limits);
    } catch (const std::bad_alloc&) {
        clear();
        error_ = QStringLiteral("is too large for the memory there is.");
        return false;
    }
}

bool GifAnimation::decode(const QByteArray& bytes, const GifLimits& limits)
{
    clear();
    if (bytes.isEmpty()) {
        error_ = QStringLiteral("is empty.");
        return false;
    }
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")) {
        error_ = QStringLiteral("is not a GIF picture.");
        return false;
    }
    MemoryInput input{&bytes};
    int openError = 0;
    std::unique_ptr<GifFileType, CloseGif> g(DGifOpen(&input, readMemory, &openError));
    if (!g) {
        error_ = QStringLiteral("cannot be read as a GIF picture (%1).").arg(damage(openError));
        return false;
    }
    width_ = g->SWidth;
    height_ = g->SHeight;
    const auto screenFits = [&](long long w, long long h) {
        return w > 0 && h > 0 && w <= limits.maxSide && h <= limits.maxSide && w * h <= limits.maxScreenPixels;
    };
    if ((width_ != 0 || height_ != 0) && !screenFits(width_, height_)) {
        error_ = QStringLiteral("has absurd dimensions (%1 x %2).").arg(width_).arg(height_);
        width_ = height_ = 0;
        return false;
    }
    const QVector<QRgb> globalPalette = g->SColorMap ? paletteOf(g->SColorMap) : QVector<QRgb>();

    qint64 stored = 0;
    int pendingDelay = 0, pendingDisposal = 0, pendingTransparent = -1;
    bool done = false;
    QString problem;
    std::vector<std::uint8_t> row;
    while (!done && problem.isEmpty()) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(g.get(), &type) == GIF_ERROR) {
            problem = damage(g->Error);
            break;
        }
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE: {
            if (DGifGetImageDesc(g.get()) == GIF_ERROR) {
                problem = damage(g->Error);
                break;
            }
            const GifImageDesc& desc = g->Image;
            const long long fw = desc.Width, fh = desc.Height;
            if (fw * fh > limits.maxFramePixels) {
                problem = QStringLiteral("a frame of absurd size (%1 x %2)").arg(fw).arg(fh);
                break;
            }
            if (width_ == 0 && height_ == 0) {
                // A screen of no size: the first frame's extent stands for it.
                if (!screenFits(desc.Left + fw, desc.Top + fh)) {
                    problem = QStringLiteral("a screen of absurd size");
                    break;
                }
                width_ = static_cast<int>(desc.Left + fw);
                height_ = static_cast<int>(desc.Top + fh);
            }
            Frame f;
            f.delay = pendingDelay;
            f.disposal = pendingDisposal;
            f.transparent = pendingTransparent;
            pendingDelay = pendingDisposal = 0;
            pendingTransparent = -1;
            f.palette = desc.ColorMap ? paletteOf(desc.ColorMap)
                                      : (globalPalette.isEmpty() ? paletteOf(nullptr) : globalPalette);
            const int x0 = std::clamp<int>(desc.Left, 0, width_), y0 = std::clamp<int>(desc.Top, 0, height_);
            const int x1 = static_cast<int>(std::clamp<long long>(desc.Left + fw, 0, width_));
            const int y1 = static_cast<int>(std::clamp<long long>(desc.Top + fh, 0, height_));
            f.left = x0;
            f.top = y0;
            f.width = x1 - x0;
            f.height = y1 - y0;
            stored += static_cast<qint64>(f.width) * f.height;
            if (stored > limits.maxStoredPixels) {
                problem = QStringLiteral("more frames than can be held");
                break;
            }
            if (fw == 0 || fh == 0) {
                if (!skipImageData(g.get()))
                    problem = damage(g->Error);
                else
                    frames_.push_back(std::move(f));
                break;
            }
            f.indices.assign(static_cast<std::size_t>(f.width) * f.height, 0);
            row.resize(static_cast<std::size_t>(fw));
            // Interlaced rows arrive in four passes.
            static constexpr int kStart[] = {0, 4, 2, 1};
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
                    const long long sy = desc.Top + y;
                    if (sy < y0 || sy >= y1 || f.width == 0)
                        continue;
                    std::memcpy(f.indices.data() + (sy - y0) * f.width, row.data() + (x0 - desc.Left),
                                static_cast<std::size_t>(f.width));
                }
            }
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
                    pendingDisposal = (block[1] >> 2) & 7;
                    pendingDelay = block[2] | (block[3] << 8);
                    pendingTransparent = (block[1] & 1) ? block[4] : -1;
                } else if (first && code == APPLICATION_EXT_FUNC_CODE && length == 11) {
                    loopBlockNext = std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0
                                    || std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0;
                } else if (!first && loopBlockNext && length >= 3 && block[1] == 1) {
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
        if (frames_.empty()) {
            error_ = QStringLiteral("cannot be read as a GIF picture (%1).").arg(problem);
            return false;
        }
        truncated_ = true;
        error_ = QStringLiteral("is damaged after frame %1 (%2).").arg(frames_.size()).arg(problem);
        return true;
    }
    if (frames_.empty()) {
        error_ = QStringLiteral("holds no picture.");
        return false;
    }
    return true;
}

int GifAnimation::delay(int i) const { return i >= 0 && i < frameCount() ? frames_[i].delay : 0; }

int GifAnimation::playbackDelayMs(int i) const
{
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
    const QVector<QRgb>& palette = frames_[i].palette;
    return t < palette.size() ? palette[t] : qRgb(0, 0, 0);
}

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
        for (int x = 0; x < composed.width(); ++x)
            dst[x] = qAlpha(src[x]) == 0 ? paint : src[x];
    }
    return out;
}

} // namespace gif
