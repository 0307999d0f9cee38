#pragma once
// A movie engine for tests: records every call in order and answers with scripted values.
#include "platform/media/MovieEngine.h"

#include <QStringList>

namespace movalo::media {

class FakeMovieEngine : public MovieEngine {
    Q_OBJECT
public:
    using MovieEngine::MovieEngine;

    bool load(const QString& path) override;
    int totalFrames() const override { return total; }
    int currentFrame() const override { return current; }
    void setFrameNum(int n) override;
    void gotoFrame(int n) override;
    void play() override;
    void stop() override;
    void stopPlayRequest() override;
    bool isPlaying() const override { return playing; }
    QImage picture() const override { return image; }

    // Scripted answers; the total given to the next load.
    int total = 0;
    int totalOnLoad = 100;
    int current = 0;
    bool playing = false;
    QImage image;
    QStringList calls; // "load:<path>", "setFrameNum:3", "gotoFrame:5", "play", "stop", "stopPlayRequest"
};

} // namespace movalo::media
