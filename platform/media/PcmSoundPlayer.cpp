/*
 * Decodes a whole file into memory in setFile and plays it from there through a QAudioSink. A
 * sound can run in two ways, through the sink or on the silentEnd_ timer when there is no device
 * or the sink fails, and playing_ covers both. playFrom clears the old sink and timer before it
 * starts a new run.
 */
#include "platform/media/PcmSoundPlayer.h"

#include "platform/media/MediaBackend.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>

#include <algorithm>
#include <limits>

namespace movalo::media {

namespace {

QAudioDevice outputDevice()
{
    useSupportedBackend();
    return QMediaDevices::defaultAudioOutput();
}

}  // namespace

PcmSoundPlayer::PcmSoundPlayer()
{
    silentEnd_.setSingleShot(true);
    QObject::connect(&silentEnd_, &QTimer::timeout, [this] { playing_ = false; });
}

PcmSoundPlayer::~PcmSoundPlayer()
{
    dropOutput();
}

void PcmSoundPlayer::setFile(const QString& path)
{
    // A document's sound keeps its name when another sound replaces it: reload when the file itself changed.
    const QFileInfo info(path);
    // A missing file gets size -1, which tells it from an empty one; its path is remembered but
    // nothing is decoded.
    const FileStamp stamp{info.lastModified(), info.exists() ? info.size() : -1};
    if (path == file_ && stamp == stamp_)
        return;
    stop();
    file_ = path;
    stamp_ = stamp;
    sound_ = {};
    if (path.isEmpty() || stamp.size < 0)
        return;
    // Samples as the output takes them, so that it needs no conversion of its own.
    const QAudioDevice device = outputDevice();
    // Without a device the default format gives 0 for rate and channels, and decodeSound then goes
    // by the file's own.
    const QAudioFormat preferred = device.isNull() ? QAudioFormat() : device.preferredFormat();
    sound_ = decodeSound(path, preferred.sampleRate(), preferred.channelCount());
}

void PcmSoundPlayer::playFrom(qint64 milliseconds)
{
    dropOutput();
    silentEnd_.stop();
    playing_ = false;
    const qint64 duration = sound_.durationMs();
    // The test for above 0 lets a sound shorter than one millisecond, whose duration rounds down
    // to 0, still start from its beginning.
    if (sound_.isNull() || (milliseconds > 0 && milliseconds >= duration))
        return;
    const qint64 start = std::max<qint64>(0, milliseconds);
    const qint64 frameBytes = qint64(sound_.format.bytesPerFrame());
    // Dividing before multiplying by the frame size keeps the offset on a frame boundary: 1500 ms
    // at 44100 Hz with 4-byte frames is 66150 frames, so byte 264600.
    const qint64 offset = start * sound_.format.sampleRate() / 1000 * frameBytes;
    const qint64 remaining = std::max<qint64>(0, duration - start);
    playing_ = true;
    const QAudioDevice device = outputDevice();
    if (device.isNull()) {
        runSilently(remaining);
        return;
    }
    auto* output = new QAudioSink(device, sound_.format);
    auto* samples = new QBuffer(output);
    samples->setData(sound_.samples);
    samples->open(QIODevice::ReadOnly);
    samples->seek(offset);
    output->setVolume(static_cast<qreal>(volume_) / kFullVolume);
    QObject::connect(output, &QAudioSink::stateChanged, output, [this, output, remaining](QAudio::State state) {
        if (output != output_)
            return;
        if (state == QAudio::IdleState) {
            finished();
        } else if (state == QAudio::StoppedState && output->error() != QAudio::NoError) {
            // The output failed on the way: the rest runs silently.
            const qint64 heard = output->processedUSecs() / 1000;
            // finished clears playing_, so it is set again for the silent rest; with 5000 ms
            // remaining and 2000 heard, the timer runs 3000.
            finished();
            playing_ = true;
            runSilently(std::max<qint64>(0, remaining - heard));
        }
    });
    // Set before start, since the state handler ignores a sink that is not output_.
    output_ = output;
    output->start(samples);
    if (output->error() != QAudio::NoError) {
        dropOutput();
        runSilently(remaining);
    }
}

void PcmSoundPlayer::runSilently(qint64 milliseconds)
{
    silentEnd_.start(static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max())));
}

void PcmSoundPlayer::finished()
{
    playing_ = false;
    // Called from the output's own signal: it goes once that signal has returned.
    if (output_) {
        output_->disconnect();
        output_->stop();
        output_->deleteLater();
        output_ = nullptr;
    }
}

void PcmSoundPlayer::dropOutput()
{
    if (!output_)
        return;
    QAudioSink* output = output_;
    // Cleared and disconnected before stop, so that the state change stop causes cannot reach the
    // handler.
    output_ = nullptr;
    output->disconnect();
    output->stop();
    delete output;
}

void PcmSoundPlayer::stop()
{
    dropOutput();
    silentEnd_.stop();
    playing_ = false;
}

void PcmSoundPlayer::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, kFullVolume);
    if (output_)
        output_->setVolume(static_cast<qreal>(volume_) / kFullVolume);
}

}  // namespace movalo::media
