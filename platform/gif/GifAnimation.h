#pragma once
// Reads animated GIF files and composes each frame as a viewer shows it: the earlier frames underneath, disposal
// methods, per-frame transparency, frames smaller than (or outside) the screen, delays and the loop count.
// Files come from outside: the screen, every frame's declared size, the frame count and the pixels all of them will
// cost to decode are checked in a walk over the file that decodes nothing, so that a refused file costs no pixels;
// a file cut short keeps the frames decoded before the damage.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>
#include <vector>

namespace gif {

// What the reader takes at most. The program reads animations with the smaller limits of
// tavx::animationGifLimits(); these defaults are the reader's own.
struct GifLimits {
    qint64 maxFileBytes = 256LL * 1024 * 1024;
    int maxSide = 16384;                                 // of the screen and of a frame as the file declares it
    qint64 maxScreenPixels = 16LL * 1024 * 1024;         // one composed frame
    qint64 maxFramePixels = 64LL * 1024 * 1024;          // one frame as the file declares it
    int maxFrames = 100000;
    // Every decoded frame's pixels together at its declared size, not only the part that shows: what decoding
    // costs. The file is cut before the frame that goes past it, or refused when cutAtDecoded is off.
    qint64 maxDecodedPixels = 512LL * 1024 * 1024;
    bool cutAtDecoded = true;
    // Frames x the pixels each frame costs, for callers that keep every frame; -1: any. A frame costs the screen, or
    // keptFramePixels when the caller keeps it larger (fitted on a canvas).
    qint64 maxComposedPixels = -1;
    qint64 keptFramePixels = 0;
};

// The limit a file went past: refused for File, Screen, Frame, Frames and Composed; cut after the frames that fit for
// Decoded (refused when the limits say so).
enum class SizeLimit { None, File, Screen, Frame, Frames, Decoded, Composed };
struct SizeRefusal {
    SizeLimit kind = SizeLimit::None;
    long long width = 0, height = 0; // the screen's or the frame's size as declared
    long long frames = 0;            // Decoded: the frames kept (0 when refused); Composed: the frame count
    long long most = 0;              // the limit gone past: bytes, frames or pixels in all
    long long side = 0;              // Screen, Frame: the longest side that may be read
};

// What was wrong with a file that is not a whole GIF, beside the limits: it could not be read at all, held nothing,
// was no GIF, was damaged (cut short or spoilt; the frames before the damage are kept when there are any), had a
// screen of no width or height, or needed more memory than there is.
enum class ReadProblem { None, Unreadable, EmptyFile, NotGif, Damaged, EmptyScreen, NoPicture, NoMemory };

class GifAnimation {
public:
    // False when the file is no GIF or not one frame could be read; sizeRefusal() or problem() say why, and
    // errorString() in a developer's words. When some frames were read before damage, the result is true,
    // isTruncated() is set and problem() is Damaged (or sizeRefusal() the limit that cut it).
    // The program passes tavx::animationGifLimits(); the default limits are the reader's own, larger ones.
    bool load(const QString& path, const GifLimits& limits = {});
    bool loadFromData(const QByteArray& bytes, const GifLimits& limits = {});
    void clear();

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The NETSCAPE loop count: 0 plays without end, -1 when the file has no loop block (play once).
    int loopCount() const { return loop_; }
    bool isTruncated() const { return truncated_; }
    QString errorString() const { return error_; }
    // Which limit refused the file or cut it; SizeLimit::None for damage or success.
    SizeRefusal sizeRefusal() const { return refusal_; }
    // What else refused the file, or cut it (Damaged with frames kept); ReadProblem::None for a limit or success.
    // A file that lacks only its end marker is whole.
    ReadProblem problem() const { return problem_; }

    // Delay of frame i in hundredths of a second, as stored.
    int delay(int i) const;
    // How long a player shows frame i: delays below 2 hundredths play at 100 ms, as common viewers do.
    int playbackDelayMs(int i) const;
    int disposal(int i) const;
    // The frame's transparent palette index and its colour; -1 and nothing when it has none.
    int transparentIndex(int i) const;
    std::optional<QRgb> transparentColour(int i) const;

    // Frame i composed at the screen's size as ARGB32; alpha 0 where no frame has painted. A null image for an index
    // out of range, or when memory runs out. Stepping forward is cheap; stepping back composes again from frame 0.
    QImage frame(int i) const;
    // The same over paintColour (RGB32): what a viewer with that background shows.
    QImage framePicture(int i, QRgb paintColour) const;

private:
    struct Frame {
        int left = 0, top = 0, width = 0, height = 0; // the part inside the screen
        std::vector<std::uint8_t> indices;
        QVector<QRgb> palette;
        int delay = 0;
        int disposal = 0;
        int transparent = -1;
    };
    bool decode(const QByteArray& bytes, const GifLimits& limits);
    // Walks the file without decoding: sets the screen and returns how many frames to decode, or -1 when the file is
    // refused (error_ and refusal_ say why).
    int scan(const QByteArray& bytes, const GifLimits& limits);
    bool refuse(SizeRefusal refusal, const QString& why);
    bool failWith(ReadProblem problem, const QString& why);
    // Composes the frame after the last composed one; false when there is no memory for the screen.
    bool composeNext() const;

    int width_ = 0;
    int height_ = 0;
    int loop_ = -1;
    bool truncated_ = false;
    QString error_;
    SizeRefusal refusal_;
    ReadProblem problem_ = ReadProblem::None;
    std::vector<Frame> frames_;

    mutable QImage canvas_;
    mutable QImage saved_; // the screen before a frame that restores to previous
    mutable int composed_ = -1;
};

} // namespace gif
