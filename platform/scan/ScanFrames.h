#pragma once
// Turns the sample rows a scanner delivers (grey at 1, 8 or 16 bits, colour at 8 or 16 bits, or one colour
// channel per pass) into an RGB32 picture.
#include <QByteArray>
#include <QImage>

namespace scan {

struct FrameFormat {
    enum Kind { Gray, Rgb, Red, Green, Blue };
    Kind kind = Gray;
    bool lastFrame = true;
    int bytesPerLine = 0;
    int pixelsPerLine = 0;
    int lines = 0; // -1: not known before the end (a hand scanner), taken from the data
    int depth = 8;
};

class FrameAssembler {
public:
    // Adds one frame of rows; false when its format is unusable or does not fit the frames before it.
    bool addFrame(const FrameFormat& format, const QByteArray& data);
    // The picture once a last frame has arrived, else a null image.
    QImage picture() const { return complete_ ? picture_ : QImage(); }

private:
    QImage picture_;
    bool complete_ = false;
};

} // namespace scan
