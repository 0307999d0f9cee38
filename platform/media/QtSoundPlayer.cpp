#include "platform/media/QtSoundPlayer.h"

#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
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

QtSoundPlayer::~QtSoundPlayer()
{
    player_->setAudioOutput(nullptr);
}

void QtSoundPlayer::setFile(const QString& path)
{
    if (path == file_)
        return;
    file_ = path;
    player_->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void QtSoundPlayer::playFromStart()
{
    if (file_.isEmpty())
        return;
    player_->setPosition(0);
    player_->play();
}

void QtSoundPlayer::stop()
{
    if (player_->playbackState() != QMediaPlayer::StoppedState)
        player_->stop();
}

bool QtSoundPlayer::isPlaying() const
{
    return player_->playbackState() == QMediaPlayer::PlayingState;
}

void QtSoundPlayer::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, kFullVolume);
    output_->setVolume(static_cast<float>(volume_) / kFullVolume);
}

}  // namespace movalo::media
