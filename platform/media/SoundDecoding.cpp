/*
 * Turns the best audio stream of a file into one block of 16-bit interleaved samples. Packets go
 * from the demuxer to the decoder, and each decoded frame goes through the resampler, which brings
 * it to the output rate and channel count before it is appended to the result. At the end of the
 * file the decoder and then the resampler are drained, so that the tail is not lost. Failures come
 * back as a null sound, with the reason written to why if the caller passed one.
 */
#include "platform/media/SoundDecoding.h"

#include "platform/video/Ffmpeg.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>

namespace movalo::media {

namespace {

using namespace video::detail;

constexpr int kMaxRate = 768000;
constexpr int kBytesPerSample = 2;

DecodedSound failed(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return {};
}

// Converts one decoded frame (null: what the resampler still holds) and appends its samples.
bool appendConverted(SwrContext* resampler, AVFrame* frame, const AVChannelLayout& layout, int rate,
                     QByteArray& samples, qint64 limitBytes)
{
    FramePtr converted(av_frame_alloc());
    if (!converted)
        return false;
    // swr_convert_frame reads the wanted output from these fields: on the first call it sets up
    // the resampler from them and the decoded frame, and it allocates the sample buffer itself.
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = rate;
    if (av_channel_layout_copy(&converted->ch_layout, &layout) < 0)
        return false;
    // A stream can give a channel count without an order; the default layout for that count lets
    // the resampler map the channels.
    if (frame && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    if (swr_convert_frame(resampler, converted.get(), frame) < 0)
        return false;
    const qint64 bytes = qint64(converted->nb_samples) * layout.nb_channels * kBytesPerSample;
    // Only what fits below the limit is appended; the rest of the frame is dropped.
    const qint64 room = limitBytes - samples.size();
    if (bytes > 0 && room > 0)
        samples.append(reinterpret_cast<const char*>(converted->data[0]), int(std::min(bytes, room)));
    return true;
}

}  // namespace

qint64 DecodedSound::durationMs() const
{
    const qint64 frameBytes = qint64(format.channelCount()) * kBytesPerSample;
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return 0;
    // Whole frames first, then time: 176400 bytes of 16-bit stereo are 44100 frames, which at
    // 44100 Hz last 1000 ms.
    return samples.size() / frameBytes * 1000 / format.sampleRate();
}

DecodedSound decodeSound(const QString& path, int rate, int channels, QString* why)
{
    quietLog();
    AVFormatContext* opened = nullptr;
    int r = openInputFile(&opened, path, nullptr);
    if (r < 0)
        return failed(why, averrorText(r));
    InputPtr input(opened);
    r = avformat_find_stream_info(input.get(), nullptr);
    if (r < 0)
        return failed(why, averrorText(r));
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec)
        return failed(why, QStringLiteral("The file holds no sound."));
    const AVCodecParameters* source = input->streams[stream]->codecpar;
    if (source->sample_rate <= 0 || source->sample_rate > kMaxRate || source->ch_layout.nb_channels <= 0)
        return failed(why, QStringLiteral("The sound has no usable rate or channels."));

    CodecPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder)
        return failed(why, averrorText(AVERROR(ENOMEM)));
    r = avcodec_parameters_to_context(decoder.get(), source);
    decoder->pkt_timebase = input->streams[stream]->time_base;
    decoder->thread_count = 1;
    if (r >= 0)
        r = avcodec_open2(decoder.get(), codec, nullptr);
    if (r < 0)
        return failed(why, averrorText(r));

    DecodedSound sound;
    // Asking for 0 and 0 with a 44100 Hz file of 6 channels gives 44100 Hz and 2 channels.
    const int outRate = rate > 0 ? std::min(rate, kMaxRate) : source->sample_rate;
    const int outChannels = std::clamp(channels > 0 ? channels : source->ch_layout.nb_channels, 1, 2);
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.format.setSampleRate(outRate);
    sound.format.setChannelCount(outChannels);
    AVChannelLayout layout;
    av_channel_layout_default(&layout, outChannels);
    SwrPtr resampler(swr_alloc());
    FramePtr decoded(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!resampler || !decoded || !packet)
        return failed(why, averrorText(AVERROR(ENOMEM)));
    // The product is taken in 64 bits: 1800 s of 48000 Hz stereo is 345600000 bytes, and the
    // highest rate would overflow a 32-bit int.
    const qint64 limit = qint64(kMaxSoundSeconds) * outRate * outChannels * kBytesPerSample;

    bool atEnd = false;
    while (!atEnd && sound.samples.size() < limit) {
        r = av_read_frame(input.get(), packet.get());
        if (r < 0 && r != AVERROR_EOF)
            break; // cut short: keep what came before
        atEnd = r == AVERROR_EOF;
        if (!atEnd && packet->stream_index != stream) {
            av_packet_unref(packet.get());
            continue;
        }
        // A null packet at the end of the file tells the decoder to hand out the frames it still
        // holds.
        r = avcodec_send_packet(decoder.get(), atEnd ? nullptr : packet.get());
        av_packet_unref(packet.get());
        // A damaged packet costs a moment of sound, not the whole sound.
        if (r < 0 && r != AVERROR_INVALIDDATA)
            break;
        while (avcodec_receive_frame(decoder.get(), decoded.get()) >= 0) {
            const bool ok = appendConverted(resampler.get(), decoded.get(), layout, outRate, sound.samples, limit);
            av_frame_unref(decoded.get());
            if (!ok)
                return failed(why, QStringLiteral("The sound cannot be converted."));
        }
    }
    // The resampler is set up by the first converted frame; without one there is nothing to drain.
    if (swr_is_initialized(resampler.get()))
        appendConverted(resampler.get(), nullptr, layout, outRate, sound.samples, limit);
    av_channel_layout_uninit(&layout);
    if (sound.samples.isEmpty())
        return failed(why, QStringLiteral("The file holds no sound that can be played."));
    return sound;
}

}  // namespace movalo::media
