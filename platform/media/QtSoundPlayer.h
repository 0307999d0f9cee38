#pragma once
// The sound player over Qt Multimedia.
#include "platform/media/SoundPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace movalo::media {

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void setFile(const QString& path) override;
    QString file() const override { return file_; }
    void playFromStart() override;
    void stop() override;
    bool isPlaying() const override;
    void setVolume(int percent) override;
    int volume() const override { return volume_; }

private:
    QString file_;
    int volume_ = kFullVolume;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace movalo::media
