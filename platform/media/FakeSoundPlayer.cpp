/*
 * Writes what a player is told into a record shared with the test, and lets a scope object route
 * makeSoundPlayer to such players. The scope object's factory adds one record for each player
 * made. Starting without a file is logged but changes nothing else.
 */
#include "platform/media/FakeSoundPlayer.h"

#include <algorithm>

namespace movalo::media {

FakeSoundPlayer::FakeSoundPlayer(std::shared_ptr<SoundPlayerRecord> record)
    : record_(std::move(record))
{
}

void FakeSoundPlayer::setFile(const QString& path)
{
    record_->calls << QStringLiteral("file ") + path;
    // Naming the loaded file again leaves a running sound playing; another path ends it.
    if (path == record_->file)
        return;
    record_->file = path;
    record_->playing = false;
}

void FakeSoundPlayer::playFromStart()
{
    record_->calls << QStringLiteral("play");
    if (record_->file.isEmpty())
        return;
    record_->playing = true;
    record_->startMs = 0;
    ++record_->starts;
}

void FakeSoundPlayer::playFrom(qint64 milliseconds)
{
    record_->calls << QStringLiteral("play from %1").arg(milliseconds);
    if (record_->file.isEmpty())
        return;
    record_->playing = true;
    record_->startMs = milliseconds;
    ++record_->starts;
}

void FakeSoundPlayer::stop()
{
    record_->calls << QStringLiteral("stop");
    record_->playing = false;
}

void FakeSoundPlayer::setVolume(int percent)
{
    // The log holds the clamped value: 150 is recorded as volume 100.
    record_->volume = std::clamp(percent, 0, kFullVolume);
    record_->calls << QStringLiteral("volume %1").arg(record_->volume);
}

FakeSoundPlayers::FakeSoundPlayers()
    : records_(std::make_shared<std::vector<std::shared_ptr<SoundPlayerRecord>>>())
{
    // The lambda holds its own reference to the list, so it does not depend on this object's
    // lifetime.
    setSoundPlayerFactory([records = records_]() -> std::unique_ptr<SoundPlayer> {
        auto record = std::make_shared<SoundPlayerRecord>();
        records->push_back(record);
        return std::make_unique<FakeSoundPlayer>(record);
    });
}

FakeSoundPlayers::~FakeSoundPlayers()
{
    setSoundPlayerFactory({});
}

const SoundPlayerRecord* FakeSoundPlayers::last() const
{
    return records_->empty() ? nullptr : records_->back().get();
}

}  // namespace movalo::media
