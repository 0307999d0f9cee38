#pragma once
// The sound player: a file decoded with the FFmpeg libraries, its samples played through the audio output.
#include "platform/media/SoundDecoding.h"
#include "platform/media/SoundPlayer.h"

#include <QDateTime>
#include <QTimer>

#include <memory>

class QAudioSink;

namespace movalo::media {

class PcmSoundPlayer final : public SoundPlayer {
public:
    PcmSoundPlayer();
    ~PcmSoundPlayer() override;

    void setFile(const QString& path) override;
    QString file() const override { return file_; }
    void playFromStart() override { playFrom(0); }
    void playFrom(qint64 milliseconds) override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    void setVolume(int percent) override;
    int volume() const override { return volume_; }

private:
    struct FileStamp {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };

    // Without an audio output (or when it fails) the sound runs its time silently.
    void runSilently(qint64 milliseconds);
    void finished();
    void dropOutput();

    QString file_;
    FileStamp stamp_;
    DecodedSound sound_;
    int volume_ = kFullVolume;
    bool playing_ = false;
    QAudioSink* output_ = nullptr; // owns the buffer it reads; deleted later when it ends in its own signal
    QTimer silentEnd_;
};

}  // namespace movalo::media
