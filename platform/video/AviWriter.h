#pragma once
// Writes an AVI file: pictures as Microsoft Video 1 ("msvc") at a frame rate that may be a fraction, with the sound of a sound file
// copied in (or re-encoded as 16-bit PCM when the AVI cannot hold its codec).
#include "platform/win/SideFile.h"
#include "platform/video/VideoError.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace video {

// Frames a second as a fraction: frames every so many seconds (100 frames every 79 seconds, for frames of 0.79 s).
struct FrameRate {
    FrameRate(int perSecond = 1) : frames(perSecond) {}
    FrameRate(int frames_, int seconds_) : frames(frames_), seconds(seconds_) {}
    int frames = 1;
    int seconds = 1;
    bool operator==(const FrameRate&) const = default;
};

class AviWriter {
public:
    // Frame rates beyond this are refused.
    static constexpr int kMaxFrameRate = 1000;

    AviWriter();
    ~AviWriter(); // an unfinished file is abandoned
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // The encoded size: the codec works on whole 4 x 4 blocks, so each side is rounded up to a multiple of 4.
    static QSize encodedSize(QSize pictureSize);

    // Starts the file for pictures of size at rate, with the sound of soundPath (probed by content;
    // empty: no sound). The file is written beside the target (win::SideFile), so an existing target stays
    // untouched until close() succeeds. With win::Placing::NewOnly (nothing was asked) close() leaves a file that
    // appeared at target meanwhile and fails with win::kTargetAppearedText.
    bool open(const QString& target, QSize size, FrameRate rate, const QString& soundPath, Error* error = nullptr,
              win::Placing placing = win::Placing::Replace);
    // Adds the next frame; it must have the size given to open(). Extra rows and columns repeat its edge.
    bool addFrame(const QImage& picture, Error* error = nullptr);
    // Finishes the file: the rest of the sound, the index, then the rename over the target.
    bool close(Error* error = nullptr);
    // Stops writing and deletes the side file. Every failing call above has done this already.
    void abandon();

    bool isOpen() const;
    int framesWritten() const;

private:
    struct State;
    bool fail(Error* error, const Error& what);
    // Writes the sound that plays before frame untilFrame starts (all of it for -1).
    bool writeSound(long long untilFrame, Error* error);
    std::unique_ptr<State> state_;
};

} // namespace video
