#pragma once
// Fixtures made at test time with the field's own tools (ffmpeg, ffprobe) and checks of what they say.
#include "platform/testing/OutsideTool.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace videotest {

using testing_tools::runTool;
using testing_tools::ToolRun;

// Runs ffmpeg quietly with the arguments; the test fails when it does.
inline void ffmpeg(const QStringList& arguments)
{
    const ToolRun run = runTool(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// ffprobe's key=value lines for the entries of one stream ("v:0", "a:0"); empty when it has no such stream.
inline QMap<QString, QString> probeStream(const QString& path, const QString& stream,
                                          const QString& entries = QStringLiteral(
                                              "codec_name,codec_tag_string,width,height,r_frame_rate,nb_frames,"
                                              "sample_rate,channels,duration,nb_read_packets"))
{
    const ToolRun run = runTool(QStringLiteral("ffprobe"),
                                {"-v", "error", "-count_packets", "-select_streams", stream, "-show_entries",
                                 "stream=" + entries, "-of", "default=noprint_wrappers=1", path});
    QMap<QString, QString> values;
    for (const QByteArray& line : run.out.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

// A sine tone in the given codec and container (by the file's extension).
inline void makeTone(const QString& path, const QString& codec, int sampleRate = 22050, double seconds = 1.25,
                     int channels = 1)
{
    ffmpeg({"-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(sampleRate).arg(seconds), "-ac",
            QString::number(channels), "-c:a", codec, path});
}

// The sound of a file decoded by ffmpeg as raw 16-bit samples.
inline QByteArray decodedSamples(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("ffmpeg"),
                                {"-v", "error", "-nostdin", "-i", path, "-map", "0:a:0", "-f", "s16le", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.out;
}

// The frames of a video decoded by ffmpeg as RGB pictures of width x height.
inline QList<QImage> decodedFrames(const QString& path, int width, int height)
{
    const ToolRun run = runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", path, "-map", "0:v:0",
                                                           "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QList<QImage> frames;
    const qsizetype frameBytes = qsizetype(width) * height * 3;
    for (qsizetype at = 0; at + frameBytes <= run.out.size(); at += frameBytes)
        frames.append(QImage(reinterpret_cast<const uchar*>(run.out.constData() + at), width, height, width * 3,
                             QImage::Format_RGB888)
                          .convertToFormat(QImage::Format_RGB32));
    return frames;
}

// Whether two colours differ by at most tolerance in every channel (the video codecs are lossy).
inline bool near(QRgb a, QRgb b, int tolerance = 10)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QString colourText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace videotest
