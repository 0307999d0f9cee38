/*
 * Holds a QMediaPlayer and the QAudioOutput it plays into, with the path and file stamp by which
 * setFile tells whether the source must be loaded again.
 */
#pragma once
// The sound player over Qt Multimedia.
#include "platform/media/SoundPlayer.h"

#include <QDateTime>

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
    struct FileStamp {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };

    QString file_;
    FileStamp stamp_;
    int volume_ = kFullVolume;
    // Declared before player_ so that it is destroyed after it: the player is given a plain
    // pointer to this output.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace movalo::media
