#pragma once
// Writes a WebM movie: VP8 pictures at a constant frame rate and quality with a key frame every second, and a mono
// Vorbis sound. Bit-exact settings and one thread, so the same pictures and sound give the same bytes.
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace helpgen {

class WebmWriter {
public:
    WebmWriter();
    ~WebmWriter();
    WebmWriter(const WebmWriter&) = delete;
    WebmWriter& operator=(const WebmWriter&) = delete;

    static constexpr int kSampleRate = 22050;

    // Starts path (written beside it and renamed at finish). sound holds the whole movie's samples (-1..1).
    bool open(const QString& path, int width, int height, int fps, std::vector<float> sound);
    bool addFrame(const QImage& picture);
    bool finish();
    QString errorString() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    QString error_;
};

} // namespace helpgen
