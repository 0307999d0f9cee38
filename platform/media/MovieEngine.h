#pragma once
// Plays one movie file as a stream of pictures for the movie player control: frames numbered from 0, a frame total
// known as soon as the file is loaded, seeking to any frame, and play that runs once and holds the last frame.
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace movalo::media {

class MovieEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MovieEngine() override = default;

    // Loads path, stopped on frame 0; "" unloads. False when the file gives no playable picture (total 0).
    virtual bool load(const QString& path) = 0;
    virtual int totalFrames() const = 0;
    // The frame shown, from 0; total - 1 once play has reached the end.
    virtual int currentFrame() const = 0;
    // Shows frame n (clamped to the movie); playing goes on from there.
    virtual void setFrameNum(int n) = 0;
    virtual void gotoFrame(int n) = 0;
    virtual void play() = 0;
    // Halts on the frame shown.
    virtual void stop() = 0;
    virtual void stopPlayRequest() = 0;
    virtual bool isPlaying() const = 0;
    // The frame shown; null before a movie is loaded.
    virtual QImage picture() const = 0;

signals:
    void pictureChanged();
};

using MovieEngineFactory = std::function<std::unique_ptr<MovieEngine>()>;

// A new engine: the FFmpeg one, or what a test installed.
std::unique_ptr<MovieEngine> makeMovieEngine();
// Replaces the engines that makeMovieEngine returns; an empty factory puts the real one back.
void setMovieEngineFactory(MovieEngineFactory factory);

} // namespace movalo::media
