/*
 * Encodes equal-sized pictures as Video 1 and interleaves them with one optional sound stream into
 * an AVI that takes its target's place only when complete. open() prepares the sound, the encoder
 * and the muxer, then creates the side file and writes the header; addFrame() encodes one picture
 * and lets writeSound() catch up with it; close() drains the encoder and the sound, writes the
 * trailer and commits. All progress lives in one State, and its absence means nothing is open.
 * Failures go through fail(), which destroys that State, so the caller then has to begin again
 * with open().
 */
#include "platform/video/AviWriter.h"

#include "platform/raster/Picture.h"
#include "platform/video/Ffmpeg.h"
#include "platform/win/SideFile.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace video {

using namespace detail;

namespace {

constexpr int kBlock = 4;

// The nearest 5-bit level for each 8-bit one, as decoders widen it back: (v << 3) | (v >> 2).
std::array<std::uint16_t, 256> fiveBitLevels()
{
    std::array<std::uint16_t, 256> levels{};
    for (int x = 0; x < 256; ++x) {
        int best = 0;
        // Rounding to the nearest level differs from dropping the low three bits: 7 >> 3 is 0, but
        // level 1 widens to 8, so 7 becomes 1. On a tie, as for 4 between 0 and 8, the strict
        // comparison keeps the lower level.
        for (int v = 1; v < 32; ++v)
            if (std::abs(((v << 3) | (v >> 2)) - x) < std::abs(((best << 3) | (best >> 2)) - x))
                best = v;
        levels[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(best);
    }
    return levels;
}

// For sides of 1 or more: 5 gives (5 + 3) / 4 * 4 = 8, and 8 gives 11 / 4 * 4 = 8, so whole blocks
// stay as they are.
int roundUpToBlock(int side)
{
    return (side + kBlock - 1) / kBlock * kBlock;
}

} // namespace

struct AviWriter::State {
    // This body runs before the fields are destroyed, so the muxer's file handle is closed before
    // side lets go of the file. avformat_free_context() does not close pb, hence the separate
    // step; pb is null when open() failed early or finishOutput() has already closed it.
    ~State()
    {
        if (output) {
            if (output->pb)
                avio_closep(&output->pb);
            avformat_free_context(output);
        }
    }

    QString target;
    // The file written until close(); it goes with the state unless it took the target's place. Declared before
    // the muxer's fields so that it outlives them.
    std::unique_ptr<win::SideFile> side;
    QString temporary;
    QString soundName;
    QSize size;
    QSize encoded;
    AVRational frameTime = {1, 1}; // the time base: one frame
    int frames = 0;
    AVFormatContext* output = nullptr;
    CodecPtr encoder;
    AVStream* videoStream = nullptr;
    FramePtr frame;
    PacketPtr packet;
    // SoundPackets keeps a plain pointer to this context, so sound is declared below it and is
    // destroyed first.
    InputPtr soundInput;
    std::unique_ptr<SoundPackets> sound;
    AVStream* soundStream = nullptr;
    // One packet read ahead: its start time must be known to decide whether it goes before the
    // next picture. soundPending tells whether it holds one.
    PacketPtr pendingSound;
    bool soundPending = false;
};

AviWriter::AviWriter() = default;

AviWriter::~AviWriter()
{
    abandon();
}

QSize AviWriter::encodedSize(QSize pictureSize)
{
    return {roundUpToBlock(pictureSize.width()), roundUpToBlock(pictureSize.height())};
}

bool AviWriter::isOpen() const
{
    return state_ != nullptr;
}

int AviWriter::framesWritten() const
{
    return state_ ? state_->frames : 0;
}

void AviWriter::abandon()
{
    state_.reset(); // closes the muxer and its file, then removes the side file
}

// Callers build what from the state's own fields, which happens before abandon() destroys them.
// References into the state dangle afterwards, so a caller must return at once. error may be null.
bool AviWriter::fail(Error* error, const Error& what)
{
    abandon();
    if (error)
        *error = what;
    return false;
}

bool AviWriter::open(const QString& target, QSize size, FrameRate rate, const QString& soundPath, Error* error,
                     win::Placing placing)
{
    abandon();
    quietLog();
    if (size.width() < 1 || size.height() < 1 || raster::absurdPictureSize(size.width(), size.height()))
        return fail(error, makeError(ErrorCode::InvalidArgument,
                                     QStringLiteral("A video of %1 x %2 pixels cannot be made.")
                                         .arg(size.width()).arg(size.height())));
    // The product is taken in long long because 1000 * seconds passes INT_MAX from 2147484 seconds
    // on. The limit applies to the ratio: 2000 frames in 2 seconds pass, 2001 do not.
    if (rate.frames < 1 || rate.seconds < 1 || rate.frames > static_cast<long long>(kMaxFrameRate) * rate.seconds)
        return fail(error, makeError(ErrorCode::InvalidArgument,
                                     QStringLiteral("A video of %1 frames in %2 seconds cannot be made.")
                                         .arg(rate.frames)
                                         .arg(rate.seconds)));
    if (target.isEmpty())
        return fail(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("The video has no file name.")));

    state_ = std::make_unique<State>();
    State& s = *state_;
    s.target = target;
    s.size = size;
    s.encoded = encodedSize(size);
    // A frame lasts the inverse of the rate: 100 frames in 79 seconds give 79/100. Reducing turns
    // 50 frames in 2 seconds from 2/50 into 1/25.
    s.frameTime = av_make_q(rate.seconds, rate.frames);
    av_reduce(&s.frameTime.num, &s.frameTime.den, s.frameTime.num, s.frameTime.den, INT_MAX);

    int r = avformat_alloc_output_context2(&s.output, nullptr, "avi", nullptr);
    if (r < 0)
        return fail(error, makeError(r, ErrorCode::OutOfMemory, QStringLiteral("The AVI writer cannot start.")));

    // The sound is opened before the side file exists, so a bad sound file is reported without
    // touching the target's folder.
    if (!soundPath.isEmpty()) {
        s.soundName = QFileInfo(soundPath).fileName();
        if (!QFileInfo(soundPath).isFile())
            return fail(error, makeError(ErrorCode::FileNotFound,
                                         QStringLiteral("The sound file \"%1\" was not found.").arg(soundPath)));
        AVFormatContext* input = nullptr;
        r = openInputFile(&input, soundPath, nullptr);
        s.soundInput.reset(input);
        if (r >= 0)
            r = avformat_find_stream_info(input, nullptr);
        if (r < 0)
            return fail(error, makeError(r, ErrorCode::BadFormat,
                                         QStringLiteral("The sound file \"%1\" cannot be read: %2.")
                                             .arg(soundPath, averrorText(r))));
        const int stream = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (stream < 0)
            return fail(error, makeError(ErrorCode::BadFormat,
                                         QStringLiteral("The file \"%1\" holds no sound.").arg(soundPath)));
        s.sound = std::make_unique<SoundPackets>();
        Error soundError;
        if (!s.sound->open(input, stream, s.output->oformat, SoundPackets::Copy::WhatTargetHolds, s.soundName,
                            &soundError))
            return fail(error, soundError);
    }

    const AVCodec* codec = avcodec_find_encoder_by_name("msvideo1");
    if (!codec)
        return fail(error, makeError(ErrorCode::BadFormat, QStringLiteral("The Video 1 encoder is missing.")));
    s.encoder.reset(avcodec_alloc_context3(codec));
    s.frame.reset(av_frame_alloc());
    s.packet.reset(av_packet_alloc());
    s.pendingSound.reset(av_packet_alloc());
    if (!s.encoder || !s.frame || !s.packet || !s.pendingSound)
        return fail(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("The AVI writer cannot start.")));
    s.encoder->width = s.encoded.width();
    s.encoder->height = s.encoded.height();
    s.encoder->pix_fmt = AV_PIX_FMT_RGB555LE;
    // Encoder timestamps count frames, which lets addFrame() use the frame number as pts. This has
    // to be set before avcodec_open2().
    s.encoder->time_base = s.frameTime;
    s.encoder->framerate = av_inv_q(s.frameTime);
    r = avcodec_open2(s.encoder.get(), codec, nullptr);
    if (r < 0)
        return fail(error, makeError(r, ErrorCode::InvalidArgument,
                                     QStringLiteral("The Video 1 encoder refuses the video: %1.").arg(averrorText(r))));

    s.videoStream = avformat_new_stream(s.output, nullptr);
    if (s.videoStream)
        r = avcodec_parameters_from_context(s.videoStream->codecpar, s.encoder.get());
    if (!s.videoStream || r < 0)
        return fail(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("The AVI writer cannot start.")));
    // Set after the parameters are copied, because the copy overwrites codec_tag with the
    // encoder's own.
    s.videoStream->codecpar->codec_tag = MKTAG('m', 's', 'v', 'c');
    // Only a request: avformat_write_header() may choose another time base, which is why
    // writePacket() rescales to whatever the stream has by then.
    s.videoStream->time_base = s.frameTime;
    s.videoStream->avg_frame_rate = av_inv_q(s.frameTime);
    if (s.sound) {
        s.soundStream = avformat_new_stream(s.output, nullptr);
        if (s.soundStream)
            r = avcodec_parameters_copy(s.soundStream->codecpar, s.sound->parameters());
        if (!s.soundStream || r < 0)
            return fail(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("The AVI writer cannot start.")));
        s.soundStream->time_base = s.sound->timeBase();
    }

    // What an interrupted save of the target left goes; the new file is written beside it under a name no file of
    // the user's has.
    win::removeStaleSideFiles(target);
    s.side = std::make_unique<win::SideFile>(target, placing);
    if (!s.side->isOpen()) {
        const bool folderThere = QFileInfo(target).absoluteDir().exists();
        return fail(error, makeError(folderThere ? ErrorCode::FileAccess : ErrorCode::PathNotFound,
                                     QStringLiteral("\"%1\" cannot be created: %2.").arg(target, s.side->errorString())));
    }
    s.temporary = s.side->path();
    r = openOutputFile(&s.output->pb, s.temporary);
    if (r < 0)
        return fail(error, makeError(r, ErrorCode::FileAccess,
                                     QStringLiteral("\"%1\" cannot be created: %2.").arg(s.target, averrorText(r))));
    r = avformat_write_header(s.output, nullptr);
    if (r < 0)
        return fail(error, makeError(r, ErrorCode::FileAccess,
                                     QStringLiteral("\"%1\" cannot be written: %2.").arg(s.target, averrorText(r))));

    s.frame->format = AV_PIX_FMT_RGB555LE;
    s.frame->width = s.encoded.width();
    s.frame->height = s.encoded.height();
    // Alignment 0 leaves the row padding to FFmpeg, so linesize may exceed two bytes a pixel times
    // the width, and rows have to be found through it.
    r = av_frame_get_buffer(s.frame.get(), 0);
    if (r < 0)
        return fail(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("The AVI writer cannot start.")));

    // Loads the first packet for writeSound(). next() returns false both at the end and on
    // failure, so only soundError tells the two apart; it is local because error may be null.
    if (s.sound) {
        Error soundError;
        s.soundPending = s.sound->next(s.pendingSound.get(), &soundError);
        if (soundError)
            return fail(error, soundError);
    }
    return true;
}

namespace {

// Writes one packet of a stream whose timestamps are in from; false with the FFmpeg error on failure.
int writePacket(AVFormatContext* output, AVStream* stream, AVPacket* packet, AVRational from)
{
    av_packet_rescale_ts(packet, from, stream->time_base);
    packet->stream_index = stream->index;
    // Takes over the packet's data and leaves it blank, also on failure, so the caller can fill
    // the same packet again. The muxer may hold data back to order the streams by time.
    return av_interleaved_write_frame(output, packet);
}

Error writeError(int averror, const QString& path)
{
    return makeError(averror, ErrorCode::FileAccess,
                     QStringLiteral("\"%1\" cannot be written: %2.").arg(path, averrorText(averror)));
}

} // namespace

bool AviWriter::addFrame(const QImage& picture, Error* error)
{
    if (!state_)
        return fail(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("No AVI file is open for writing.")));
    State& s = *state_;
    if (picture.size() != s.size)
        return fail(error, makeError(ErrorCode::InvalidArgument,
                                     QStringLiteral("Frame %1 is %2 x %3 pixels; the video's frames are %4 x %5.")
                                         .arg(s.frames + 1).arg(picture.width()).arg(picture.height())
                                         .arg(s.size.width()).arg(s.size.height())));
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : raster::Picture(picture).image();
    // The encoder may still hold a reference to the previous frame's buffer; this gives the frame
    // a buffer of its own before it is overwritten.
    int r = av_frame_make_writable(s.frame.get());
    if (r < 0)
        return fail(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("The AVI writer ran out of memory.")));

    static const std::array<std::uint16_t, 256> levels = fiveBitLevels();
    const int w = s.size.width();
    const int h = s.size.height();
    for (int y = 0; y < s.encoded.height(); ++y) {
        auto* row = reinterpret_cast<std::uint16_t*>(s.frame->data[0] + static_cast<std::ptrdiff_t>(y) * s.frame->linesize[0]);
        if (y >= h) { // rows past the picture repeat its last row
            // Row h - 1 has already been widened to the encoded width, so the copy fills the
            // corner too. A 5 x 3 picture is coded as 8 x 4: columns 5 to 7 repeat column 4, then
            // row 3 repeats row 2.
            std::memcpy(row, s.frame->data[0] + static_cast<std::ptrdiff_t>(h - 1) * s.frame->linesize[0],
                        static_cast<std::size_t>(s.encoded.width()) * 2);
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = source[x];
            // Red takes bits 10 to 14, green 5 to 9 and blue 0 to 4: white is 31 in each, 32767,
            // and pure red is 31744.
            row[x] = static_cast<std::uint16_t>(levels[qRed(p)] << 10 | levels[qGreen(p)] << 5 | levels[qBlue(p)]);
        }
        for (int x = w; x < s.encoded.width(); ++x)
            row[x] = row[w - 1];
    }
    s.frame->pts = s.frames;

    r = avcodec_send_frame(s.encoder.get(), s.frame.get());
    // One picture may yield no packet or several, so packets are taken until the encoder answers
    // EAGAIN, the normal way out. An error from sending skips the loop and is caught by the same
    // check below.
    while (r >= 0) {
        r = avcodec_receive_packet(s.encoder.get(), s.packet.get());
        if (r >= 0 && (r = writePacket(s.output, s.videoStream, s.packet.get(), s.encoder->time_base)) < 0)
            return fail(error, writeError(r, s.target));
    }
    if (r != AVERROR(EAGAIN))
        return fail(error, makeError(r, ErrorCode::InvalidArgument,
                                     QStringLiteral("Frame %1 cannot be encoded: %2.").arg(s.frames + 1).arg(averrorText(r))));
    ++s.frames;
    return writeSound(s.frames, error);
}

bool AviWriter::writeSound(long long untilFrame, Error* error)
{
    State& s = *state_;
    // Compares times in different units: at 25 frames a second frame 1 starts at 0.04 s, so with
    // sound timed in 1/44100 s a packet at 1024 (0.023 s) is written and one at 2048 (0.046 s)
    // waits for the next call.
    while (s.soundPending
           && (untilFrame < 0 || av_compare_ts(s.pendingSound->pts, s.sound->timeBase(), untilFrame, s.frameTime) < 0)) {
        const int r = writePacket(s.output, s.soundStream, s.pendingSound.get(), s.sound->timeBase());
        if (r < 0)
            return fail(error, writeError(r, s.target));
        Error soundError;
        s.soundPending = s.sound->next(s.pendingSound.get(), &soundError);
        if (soundError)
            return fail(error, soundError);
    }
    return true;
}

bool AviWriter::close(Error* error)
{
    if (!state_)
        return fail(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("No AVI file is open for writing.")));
    State& s = *state_;
    // A null frame tells the encoder that no more pictures come, so it hands out what it still
    // holds.
    int r = avcodec_send_frame(s.encoder.get(), nullptr);
    while (r >= 0) {
        r = avcodec_receive_packet(s.encoder.get(), s.packet.get());
        if (r >= 0 && (r = writePacket(s.output, s.videoStream, s.packet.get(), s.encoder->time_base)) < 0)
            return fail(error, writeError(r, s.target));
    }
    // The whole sound goes in, also where it runs longer than the pictures.
    if (!writeSound(-1, error))
        return false;
    // Closes the file as well, which has to come before the commit gives it the target's name.
    if ((r = finishOutput(s.output)) < 0)
        return fail(error, writeError(r, s.target));
    QString why;
    if (!s.side->commit(true, &why))
        return fail(error, makeError(ErrorCode::FileAccess,
                                     QStringLiteral("\"%1\" cannot be written: %2.").arg(s.target, why)));
    state_.reset();
    return true;
}

} // namespace video
