#pragma once
// Reads an AVI file: its pictures in order as RGB32 images of one size, its frame rate, and its sound as a WAV file.
#include "platform/video/VideoError.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace video {

class AviReader {
public:
    AviReader();
    ~AviReader();
    AviReader(const AviReader&) = delete;
    AviReader& operator=(const AviReader&) = delete;

    // Opens path and counts its frames. Refuses, with a clear error, what is not an AVI with a readable video,
    // a file cut short, and pictures of absurd size (before anything of that size is made).
    bool open(const QString& path, Error* error = nullptr);
    void close();
    bool isOpen() const;

    int width() const;
    int height() const;
    // Video chunks in the file: one frame each.
    int frameCount() const;
    // Frames a second as a fraction; frameRate() its value.
    int frameRateNumerator() const;
    int frameRateDenominator() const;
    double frameRate() const;
    bool hasSound() const;

    // The next frame in order, width() x height(); an empty chunk repeats the frame before it. Nothing at the end,
    // or on failure with error set (the frames before it stay good).
    std::optional<QImage> nextFrame(Error* error = nullptr);
    // Starts again at the first frame.
    bool rewind(Error* error = nullptr);

    // Writes the sound track to wavPath as a WAV file: PCM is copied, other codecs become 16-bit PCM.
    // A video without sound gives ErrorCode::NoSoundTrack and writes nothing; an existing file at wavPath is
    // replaced only by a complete one.
    bool extractWav(const QString& wavPath, Error* error = nullptr);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace video
