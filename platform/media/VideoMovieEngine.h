#pragma once
// The movie engine on the FFmpeg libraries: it decodes the pictures itself on the user-interface thread, paced by a
// timer at the movie's frame rate, so no media pipeline can block the program while a file is prepared. The frame
// total is counted when the file loads (a WebM file stores none). The sound track plays with the pictures from the
// frame shown, through a sound player that decodes it on the first play.
#include "platform/media/MovieEngine.h"

#include <QTimer>

#include <memory>

namespace movalo::media {

class SoundPlayer;

class VideoMovieEngine : public MovieEngine {
    Q_OBJECT
public:
    explicit VideoMovieEngine(QObject* parent = nullptr);
    ~VideoMovieEngine() override;

    bool load(const QString& path) override;
    int totalFrames() const override { return total_; }
    int currentFrame() const override { return current_; }
    void setFrameNum(int n) override { seek(n); }
    void gotoFrame(int n) override { seek(n); }
    void play() override;
    void stop() override;
    void stopPlayRequest() override { stop(); }
    bool isPlaying() const override { return timer_.isActive(); }
    QImage picture() const override { return picture_; }

    double framesPerSecond() const { return fps_; }
    QString errorString() const { return error_; }

private:
    struct Decoder;
    void seek(int n);
    void tick();
    bool rewind();
    // Decodes the next picture into picture_ and current_; false at the end of the movie or on an error.
    bool decodeNext();
    // The sound from the frame shown, or silence when the movie has none.
    void startSound();
    void stopSound();

    std::unique_ptr<Decoder> d_;
    QTimer timer_;
    QImage picture_;
    int total_ = 0;
    int current_ = 0;
    double fps_ = 0;
    QString error_;
    QString path_;
    bool hasSound_ = false;
    std::unique_ptr<SoundPlayer> sound_;
};

} // namespace movalo::media
