#pragma once
// Plays one sound file from its start: clip sounds, the click sound and an animation's sound.
#include <QString>

#include <functional>
#include <memory>

namespace movalo::media {

class SoundPlayer {
public:
    static constexpr int kFullVolume = 100;

    virtual ~SoundPlayer() = default;
    // The file to play; "" leaves the player without a sound. The same file again, unchanged on disk, stays loaded.
    virtual void setFile(const QString& path) = 0;
    virtual QString file() const = 0;
    // Starts the file from its beginning, also when it is playing already; without a file, nothing plays.
    virtual void playFromStart() = 0;
    // Starts the file milliseconds after its beginning (a movie's sound joining its pictures); past its end, nothing
    // plays.
    virtual void playFrom(qint64 milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // 0 (silent) to kFullVolume; values outside are clamped.
    virtual void setVolume(int percent) = 0;
    virtual int volume() const = 0;
};

using SoundPlayerFactory = std::function<std::unique_ptr<SoundPlayer>()>;

// A new player: the system's, or what a test installed. Without an audio device it plays silently.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
// Replaces the players that makeSoundPlayer returns; an empty factory puts the system's own back.
void setSoundPlayerFactory(SoundPlayerFactory factory);

}  // namespace movalo::media
