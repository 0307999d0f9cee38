#pragma once
// A whole sound file decoded into 16-bit interleaved samples, ready for the audio output.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace movalo::media {

struct DecodedSound {
    QAudioFormat format; // 16-bit samples at the rate and channel count asked for
    QByteArray samples;
    bool isNull() const { return samples.isEmpty(); }
    qint64 durationMs() const;
};

// The longest sound kept in memory; a longer one plays its first part.
constexpr int kMaxSoundSeconds = 30 * 60;

// Decodes the first sound stream of a file of any format the FFmpeg libraries read. rate and channels (1 or 2) say
// what the output wants; 0 keeps the file's own. A file that is missing, not sound, or damaged before its first
// sample gives a null sound and, when asked, the reason.
DecodedSound decodeSound(const QString& path, int rate, int channels, QString* why = nullptr);

}  // namespace movalo::media
