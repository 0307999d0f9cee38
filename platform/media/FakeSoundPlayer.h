#pragma once
// A sound player for tests: it plays nothing and records what it was told.
#include "platform/media/SoundPlayer.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace movalo::media {

// What one fake player was told; it outlives the player, so a test can read it after its window is gone.
struct SoundPlayerRecord {
    QString file;
    bool playing = false;
    int volume = SoundPlayer::kFullVolume;
    int starts = 0;   // playFromStart and playFrom calls that started a file
    qint64 startMs = 0; // where the last start began
    // Every call in order: "file <path>", "play", "play from <ms>", "stop", "volume <n>".
    QStringList calls;
};

class FakeSoundPlayer final : public SoundPlayer {
public:
    explicit FakeSoundPlayer(std::shared_ptr<SoundPlayerRecord> record = std::make_shared<SoundPlayerRecord>());

    void setFile(const QString& path) override;
    QString file() const override { return record_->file; }
    void playFromStart() override;
    void playFrom(qint64 milliseconds) override;
    void stop() override;
    bool isPlaying() const override { return record_->playing; }
    void setVolume(int percent) override;
    int volume() const override { return record_->volume; }

    const SoundPlayerRecord& record() const { return *record_; }

private:
    std::shared_ptr<SoundPlayerRecord> record_;
};

// While it lives, makeSoundPlayer returns fakes; their records stay here in the order the players were made.
class FakeSoundPlayers {
public:
    FakeSoundPlayers();
    ~FakeSoundPlayers();
    FakeSoundPlayers(const FakeSoundPlayers&) = delete;
    FakeSoundPlayers& operator=(const FakeSoundPlayers&) = delete;

    const std::vector<std::shared_ptr<SoundPlayerRecord>>& records() const { return *records_; }
    // The record of the player made last; null when none was made.
    const SoundPlayerRecord* last() const;

private:
    std::shared_ptr<std::vector<std::shared_ptr<SoundPlayerRecord>>> records_;
};

}  // namespace movalo::media
