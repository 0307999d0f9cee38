/*
 * Gives the video code a narrow way into FFmpeg: files are opened as local files only, error codes
 * become Error values, and SoundPackets turns one sound stream into packets an output format can
 * hold. Its open() decides between copying packets and re-encoding them as 16-bit PCM, and leaves
 * decoder_ null for copying. next() hands out packets from ready_ and calls readInput() while that
 * queue is empty; when re-encoding, readInput() passes decoded frames through encodeFrame(), which
 * fills the same queue.
 */
#include "platform/video/Ffmpeg.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace video::detail {

namespace {

// Sound beyond these is not sound this program could have made or play.
constexpr int kMaxSampleRate = 768000;
constexpr int kMaxChannels = 32;

QByteArray fileUrl(const QString& path)
{
    // "file:" keeps a name such as "http:x.avi" or "concat:a|b" a plain file name.
    return QByteArrayLiteral("file:") + QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

// The whitelist also covers files that the opened one refers to, so a playlist naming a network
// address is refused. The caller frees the dictionary, in which FFmpeg leaves the options it did
// not use.
AVDictionary* fileOnly()
{
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    return options;
}

} // namespace

void quietLog()
{
    av_log_set_level(AV_LOG_ERROR);
}

QString averrorText(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

Error makeError(int averror, ErrorCode fallback, const QString& description)
{
    ErrorCode code = fallback;
    switch (averror) {
    // The fallback shows what was being done: AviWriter passes BadFormat when reading sound, where
    // the file itself is missing, and FileAccess when creating its output, which fails this way
    // when the folder is missing.
    case AVERROR(ENOENT): code = fallback == ErrorCode::BadFormat ? ErrorCode::FileNotFound : ErrorCode::PathNotFound; break;
    case AVERROR(ENOTDIR): code = ErrorCode::PathNotFound; break;
    case AVERROR(EACCES):
    case AVERROR(EPERM):
    case AVERROR(EROFS):
    case AVERROR(EISDIR): code = ErrorCode::FileAccess; break;
    case AVERROR(ENOSPC):
    case AVERROR(EDQUOT): code = ErrorCode::DiskFull; break;
    case AVERROR(ENOMEM): code = ErrorCode::OutOfMemory; break;
    default: break;
    }
    return {code, description};
}

Error makeError(ErrorCode code, const QString& description)
{
    return {code, description};
}

int openInputFile(AVFormatContext** context, const QString& path, const AVInputFormat* format)
{
    AVDictionary* options = fileOnly();
    const int result = avformat_open_input(context, fileUrl(path).constData(), format, &options);
    av_dict_free(&options);
    return result;
}

int openOutputFile(AVIOContext** io, const QString& path)
{
    AVDictionary* options = fileOnly();
    const int result = avio_open2(io, fileUrl(path).constData(), AVIO_FLAG_WRITE, nullptr, &options);
    av_dict_free(&options);
    return result;
}

// Errors are taken in order: the trailer, then recorded write errors, then the close, whose flush
// can fail on a full disk. After one of the first two, pb stays open for its owner to close.
int finishOutput(AVFormatContext* output)
{
    int r = av_write_trailer(output);
    // The trailer's flush records a failed write here.
    if (r >= 0 && output->pb->error < 0)
        r = output->pb->error;
    if (r >= 0)
        r = avio_closep(&output->pb);
    return r;
}

SoundPackets::~SoundPackets()
{
    avcodec_parameters_free(&parameters_);
}

bool SoundPackets::fail(Error* error, int averror, const QString& what)
{
    if (error)
        *error = makeError(averror, ErrorCode::BadFormat,
                           QStringLiteral("The sound of \"%1\" %2: %3.").arg(name_, what, averrorText(averror)));
    return false;
}

// input is kept but not owned, so it must outlive this object, and next() moves its read position.
bool SoundPackets::open(AVFormatContext* input, int streamIndex, const AVOutputFormat* target, Copy copy,
                        const QString& name, Error* error)
{
    input_ = input;
    stream_ = streamIndex;
    name_ = name;
    const AVCodecParameters* source = input->streams[streamIndex]->codecpar;
    if (source->sample_rate <= 0 || source->sample_rate > kMaxSampleRate || source->ch_layout.nb_channels <= 0
        || source->ch_layout.nb_channels > kMaxChannels)
        return fail(error, AVERROR_INVALIDDATA, QStringLiteral("has no usable rate or channels"));
    sampleRate_ = source->sample_rate;
    parameters_ = avcodec_parameters_alloc();
    if (!parameters_)
        return fail(error, AVERROR(ENOMEM), QStringLiteral("cannot be prepared"));

    // FFmpeg numbers its plain PCM codecs in one block that ends where the ADPCM codecs start.
    const bool pcm = source->codec_id >= AV_CODEC_ID_FIRST_AUDIO && source->codec_id < AV_CODEC_ID_ADPCM_IMA_QT;
    // PCM is copied whenever the target can hold it, other codecs only with WhatTargetHolds. Any
    // query result but 1, including an error for an unknown answer, leads to re-encoding.
    // Returning here leaves decoder_ null, which readInput() takes as the sign to copy.
    if (source->codec_id != AV_CODEC_ID_NONE && (copy == Copy::WhatTargetHolds || pcm)
        && avformat_query_codec(target, source->codec_id, FF_COMPLIANCE_NORMAL) == 1) {
        const int r = avcodec_parameters_copy(parameters_, source);
        parameters_->codec_tag = 0; // the target chooses its own tag for the codec
        return r >= 0 || fail(error, r, QStringLiteral("cannot be copied"));
    }

    const AVCodec* decoder = avcodec_find_decoder(source->codec_id);
    if (!decoder)
        return fail(error, AVERROR_DECODER_NOT_FOUND, QStringLiteral("is in a format that cannot be read"));
    decoder_.reset(avcodec_alloc_context3(decoder));
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    encoder_.reset(avcodec_alloc_context3(encoder));
    decoded_.reset(av_frame_alloc());
    converted_.reset(av_frame_alloc());
    resampler_.reset(swr_alloc());
    if (!decoder_ || !encoder_ || !decoded_ || !converted_ || !resampler_)
        return fail(error, AVERROR(ENOMEM), QStringLiteral("cannot be prepared"));
    int r = avcodec_parameters_to_context(decoder_.get(), source);
    decoder_->pkt_timebase = input->streams[streamIndex]->time_base;
    decoder_->thread_count = 1;
    if (r >= 0)
        r = avcodec_open2(decoder_.get(), decoder, nullptr);
    if (r < 0)
        return fail(error, r, QStringLiteral("cannot be decoded"));

    encoder_->sample_fmt = AV_SAMPLE_FMT_S16;
    encoder_->sample_rate = sampleRate_;
    encoder_->time_base = {1, sampleRate_};
    // Some sources give only a channel count; the default layout for it is used, stereo for 2. On
    // that path r still holds the success of opening the decoder.
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&encoder_->ch_layout, source->ch_layout.nb_channels);
    else
        r = av_channel_layout_copy(&encoder_->ch_layout, &source->ch_layout);
    if (r >= 0)
        r = avcodec_open2(encoder_.get(), encoder, nullptr);
    if (r >= 0)
        r = avcodec_parameters_from_context(parameters_, encoder_.get());
    return r >= 0 || fail(error, r, QStringLiteral("cannot be converted to 16-bit PCM"));
}

bool SoundPackets::next(AVPacket* packet, Error* error)
{
    // One read may queue nothing, when the decoder wants more input, or several packets, hence the
    // loop. False means the end as well as failure; only a failure fills error.
    while (ready_.empty()) {
        if (inputDone_)
            return false;
        if (!readInput(error))
            return false;
    }
    // The move overwrites packet without releasing it, so it must come in blank.
    av_packet_move_ref(packet, ready_.front().get());
    ready_.pop_front();
    return true;
}

bool SoundPackets::readInput(Error* error)
{
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        return fail(error, AVERROR(ENOMEM), QStringLiteral("cannot be read"));
    int r = 0;
    while ((r = av_read_frame(input_, packet.get())) >= 0 && packet->stream_index != stream_)
        av_packet_unref(packet.get());
    if (r < 0 && r != AVERROR_EOF)
        return fail(error, r, QStringLiteral("cannot be read"));
    const bool atEnd = r == AVERROR_EOF;

    if (!decoder_) {
        if (atEnd) {
            inputDone_ = true;
            return true;
        }
        av_packet_rescale_ts(packet.get(), input_->streams[stream_]->time_base, timeBase());
        // A packet without a time starts where the previous one ended: after one at 1152 lasting
        // 1152, at 2304. A negative duration counts as 0, so that this end does not lie before the
        // packet's start.
        if (packet->pts == AV_NOPTS_VALUE)
            packet->pts = copiedEnd_;
        packet->dts = packet->pts;
        copiedEnd_ = packet->pts + std::max<int64_t>(packet->duration, 0);
        packet->pos = -1;
        packet->stream_index = 0;
        ready_.push_back(std::move(packet));
        return true;
    }

    r = avcodec_send_packet(decoder_.get(), atEnd ? nullptr : packet.get());
    // A damaged packet costs a moment of sound, not the whole track.
    if (r < 0 && r != AVERROR_INVALIDDATA)
        return fail(error, r, QStringLiteral("cannot be decoded"));
    while ((r = avcodec_receive_frame(decoder_.get(), decoded_.get())) >= 0) {
        const bool encoded = encodeFrame(decoded_.get(), error);
        av_frame_unref(decoded_.get());
        if (!encoded)
            return false;
    }
    if (r != AVERROR(EAGAIN) && r != AVERROR_EOF && r != AVERROR_INVALIDDATA)
        return fail(error, r, QStringLiteral("cannot be decoded"));
    // inputDone_ is set only after the resampler's rest is queued; next() still hands those
    // packets out before it reports the end.
    if (atEnd) {
        if (!encodeFrame(nullptr, error))
            return false;
        inputDone_ = true;
    }
    return true;
}

// Converts one decoded frame (null: what the resampler still holds) and queues its PCM packets.
bool SoundPackets::encodeFrame(AVFrame* frame, Error* error)
{
    // The resampler is set up by the first frame converted, so without any decoded frame there is
    // nothing to flush.
    if (!frame && !swr_is_initialized(resampler_.get()))
        return true;
    // Clearing the frame also wipes format, rate and layout, so they are set anew; with no buffer
    // given, swr_convert_frame() allocates one that fits.
    av_frame_unref(converted_.get());
    converted_->format = AV_SAMPLE_FMT_S16;
    converted_->sample_rate = sampleRate_;
    int r = av_channel_layout_copy(&converted_->ch_layout, &encoder_->ch_layout);
    // The frame takes the layout chosen in open(), as the resampler is configured from the frame
    // itself.
    if (r >= 0 && frame && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        r = av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout);
    if (r >= 0)
        r = swr_convert_frame(resampler_.get(), converted_.get(), frame);
    if (r < 0)
        return fail(error, r, QStringLiteral("cannot be converted to 16-bit PCM"));
    if (converted_->nb_samples <= 0)
        return true;
    // Times come from counting samples, not from the source: frames of 1024 samples start at 0,
    // 1024, 2048. The encoder's time base is one sample to match.
    converted_->pts = samplesOut_;
    samplesOut_ += converted_->nb_samples;
    r = avcodec_send_frame(encoder_.get(), converted_.get());
    while (r >= 0) {
        // A fresh packet each round, because the queue takes ownership of the last one; the one
        // that finds the encoder empty is freed on leaving.
        PacketPtr packet(av_packet_alloc());
        if (!packet)
            return fail(error, AVERROR(ENOMEM), QStringLiteral("cannot be converted to 16-bit PCM"));
        r = avcodec_receive_packet(encoder_.get(), packet.get());
        if (r < 0)
            break;
        packet->stream_index = 0;
        ready_.push_back(std::move(packet));
    }
    if (r != AVERROR(EAGAIN) && r != AVERROR_EOF)
        return fail(error, r, QStringLiteral("cannot be converted to 16-bit PCM"));
    return true;
}

} // namespace video::detail
