#include "platform/media/QtSoundPlayer.h"

#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace movalo::media {

QtSoundPlayer::QtSoundPlayer()
{
    useSupportedBackend();
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    // Always attached: with no audio device GStreamer still runs the sound to its end, silently, whereas a
    // player without an output rejects a file that holds only sound.
    player_->setAudioOutput(output_.get());
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::setFile(const QString& path)
{
    // A document's sound keeps its name when another sound replaces it: reload when the file itself changed.
    const QFileInfo info(path);
    const FileStamp stamp{info.lastModified(), info.exists() ? info.size() : -1};
    if (path == file_ && stamp == stamp_)
        return;
    // The player ignores its own source given again, so it lets go of it first.
    player_->setSource(QUrl());
    file_ = path;
    stamp_ = stamp;
    if (!path.isEmpty())
        player_->setSource(QUrl::fromLocalFile(path));
}

void QtSoundPlayer::playFromStart()
{
    if (file_.isEmpty() || !QFileInfo::exists(file_))
        return;
    player_->setPosition(0);
    player_->play();
}

void QtSoundPlayer::stop()
{
    // Paused rather than stopped: stopping blocks the caller for up to a second on this backend, and the next
    // play starts from the beginning anyway.
    if (player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
}

bool QtSoundPlayer::isPlaying() const
{
    // A file that cannot be played still lets the player switch to its playing state.
    return player_->playbackState() == QMediaPlayer::PlayingState && player_->error() == QMediaPlayer::NoError &&
           player_->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void QtSoundPlayer::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, kFullVolume);
    output_->setVolume(static_cast<float>(volume_) / kFullVolume);
}

}  // namespace movalo::media
