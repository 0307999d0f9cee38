/*
 * Encodes pictures and one mono sound track into a WebM file with VP8 and Vorbis. open takes the
 * whole sound and sets up muxer, encoders and buffers; each addFrame then encodes one picture and
 * the sound up to that picture's end, and finish sends the rest, flushes both encoders and commits
 * the file. Both streams go through Impl's drain, which moves finished packets into the muxer. The
 * calls must come in that order, and addFrame and finish need an open that succeeded.
 */
#include "WebmWriter.h"

#include "platform/video/Ffmpeg.h"
#include "platform/win/SideFile.h"

#include <QFile>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace helpgen {

using namespace video::detail;

struct WebmWriter::Impl {
    AVFormatContext* out = nullptr;
    CodecPtr video;
    CodecPtr audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsPtr sws;
    FramePtr picture;
    FramePtr samples;
    PacketPtr packet;
    std::vector<float> sound;
    // Counts the samples already handed to the encoder and also serves as the next block's
    // timestamp.
    size_t soundDone = 0;
    int64_t frames = 0;
    int fps = 12;
    QString path;
    std::unique_ptr<win::SideFile> side;  // the movie while it is written; goes unless it took path's place

    // This body runs before the members are destroyed, so the output file is closed before side
    // goes. After finish, out is null and nothing is left to do here.
    ~Impl()
    {
        if (out) {
            if (out->pb)
                avio_closep(&out->pb);
            avformat_free_context(out);
        }
    }

    // Must follow each send, because an encoder may return no packet, one or several for a frame.
    // EAGAIN means it wants more input and EOF that it is flushed; both count as success.
    int drain(AVCodecContext* codec, AVStream* stream)
    {
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return 0;
            if (r < 0)
                return r;
            // The muxer may have chosen another time base than the encoder's when the header was
            // written. With milliseconds, picture 6 at 12 fps becomes 500.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet empty, so the same one
            // serves the next round.
            const int w = av_interleaved_write_frame(out, packet.get());
            if (w < 0)
                return w;
        }
    }

    // Feeds the sound up to the given sample, whole encoder frames only (the rest at the end).
    int feedSound(size_t until, bool last)
    {
        const size_t frameSize = size_t(audio->frame_size > 0 ? audio->frame_size : 1024);
        until = std::min(until, sound.size());
        // With blocks of 1024 and until at 2500, two blocks go out and 452 samples wait for the
        // next call; with last set they follow as a short block. A sound shorter than the pictures
        // simply runs out.
        while (soundDone + frameSize <= until || (last && soundDone < until)) {
            const size_t n = std::min(frameSize, until - soundDone);
            samples->nb_samples = int(n);
            // The encoder may still hold the previous block's buffer, and writing into it would
            // change sound already queued.
            int r = av_frame_make_writable(samples.get());
            if (r < 0)
                return r;
            auto* data = reinterpret_cast<float*>(samples->data[0]);
            std::copy(sound.begin() + soundDone, sound.begin() + soundDone + n, data);
            samples->pts = int64_t(soundDone);
            soundDone += n;
            r = avcodec_send_frame(audio.get(), samples.get());
            if (r < 0)
                return r;
            r = drain(audio.get(), audioStream);
            if (r < 0)
                return r;
        }
        return 0;
    }
};

WebmWriter::WebmWriter() = default;
WebmWriter::~WebmWriter() = default;

bool WebmWriter::open(const QString& path, int width, int height, int fps, std::vector<float> sound)
{
    quietLog();
    d_ = std::make_unique<Impl>();
    d_->path = path;
    d_->fps = fps;
    d_->sound = std::move(sound);
    auto fail = [this](const QString& what, int r) {
        error_ = what + QStringLiteral(": ") + averrorText(r);
        return false;
    };
    int r = avformat_alloc_output_context2(&d_->out, nullptr, "webm", nullptr);
    if (r < 0 || !d_->out)
        return fail(QStringLiteral("webm muxer"), r);
    d_->out->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* vp8 = avcodec_find_encoder_by_name("libvpx");
    const AVCodec* vorbis = avcodec_find_encoder_by_name("libvorbis");
    if (!vp8 || !vorbis) {
        error_ = QStringLiteral("the VP8 or Vorbis encoder is missing");
        return false;
    }
    d_->video.reset(avcodec_alloc_context3(vp8));
    AVCodecContext* v = d_->video.get();
    v->width = width;
    v->height = height;
    v->pix_fmt = AV_PIX_FMT_YUV420P;
    v->time_base = {1, fps};
    v->framerate = {fps, 1};
    v->gop_size = fps; // a key frame every second
    v->keyint_min = fps;
    // One fixed quantiser decides, not the bit rate: drawn pictures at one even quality, with no smear left where
    // a figure moved across a flat sky and no bits spent beyond that.
    v->bit_rate = 600000;
    v->qmin = 12;
    v->qmax = 12;
    v->thread_count = 1;
    v->flags |= AV_CODEC_FLAG_BITEXACT;
    // Such a container keeps the codec headers in its own header, not in the packets. The flag
    // only works if set before the encoder is opened.
    if (d_->out->oformat->flags & AVFMT_GLOBALHEADER)
        v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // "good" quality: the realtime mode adapts its effort to the clock, which would make builds differ.
    av_opt_set(v->priv_data, "deadline", "good", 0);
    av_opt_set_int(v->priv_data, "cpu-used", 5, 0);
    if ((r = avcodec_open2(v, vp8, nullptr)) < 0)
        return fail(QStringLiteral("VP8 encoder"), r);

    d_->audio.reset(avcodec_alloc_context3(vorbis));
    AVCodecContext* a = d_->audio.get();
    a->sample_rate = kSampleRate;
    a->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&a->ch_layout, 1);
    a->time_base = {1, kSampleRate};
    a->bit_rate = 48000;
    a->thread_count = 1;
    a->flags |= AV_CODEC_FLAG_BITEXACT;
    if (d_->out->oformat->flags & AVFMT_GLOBALHEADER)
        a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((r = avcodec_open2(a, vorbis, nullptr)) < 0)
        return fail(QStringLiteral("Vorbis encoder"), r);

    d_->videoStream = avformat_new_stream(d_->out, nullptr);
    d_->audioStream = avformat_new_stream(d_->out, nullptr);
    if (!d_->videoStream || !d_->audioStream)
        return fail(QStringLiteral("streams"), AVERROR(ENOMEM));
    // Copied after opening, since that is when the encoders fill in their header data.
    avcodec_parameters_from_context(d_->videoStream->codecpar, v);
    avcodec_parameters_from_context(d_->audioStream->codecpar, a);
    d_->videoStream->time_base = v->time_base;
    d_->videoStream->avg_frame_rate = {fps, 1};
    d_->videoStream->r_frame_rate = {fps, 1};
    d_->audioStream->time_base = a->time_base;

    d_->side = std::make_unique<win::SideFile>(path);
    if (!d_->side->isOpen()) {
        error_ = d_->side->errorString();
        return false;
    }
    // The muxer writes to the side file's path; the movie reaches its real name through the commit
    // in finish.
    if ((r = openOutputFile(&d_->out->pb, d_->side->path())) < 0)
        return fail(QStringLiteral("open ") + d_->side->path(), r);
    AVDictionary* options = nullptr;
    if ((r = avformat_write_header(d_->out, &options)) < 0) {
        av_dict_free(&options);
        return fail(QStringLiteral("header"), r);
    }
    // Writing the header can leave a dictionary of unused options behind, so it is freed on both
    // paths.
    av_dict_free(&options);

    d_->picture.reset(av_frame_alloc());
    d_->picture->format = AV_PIX_FMT_YUV420P;
    d_->picture->width = width;
    d_->picture->height = height;
    d_->samples.reset(av_frame_alloc());
    d_->samples->format = AV_SAMPLE_FMT_FLTP;
    d_->samples->sample_rate = kSampleRate;
    av_channel_layout_default(&d_->samples->ch_layout, 1);
    // The block size is known only once the encoder is open, and the format and sizes must be set
    // before the buffers are allocated below.
    d_->samples->nb_samples = a->frame_size > 0 ? a->frame_size : 1024;
    d_->packet.reset(av_packet_alloc());
    if (av_frame_get_buffer(d_->picture.get(), 0) < 0 || av_frame_get_buffer(d_->samples.get(), 0) < 0)
        return fail(QStringLiteral("frames"), AVERROR(ENOMEM));
    // BGRA is how a Format_RGB32 pixel lies in memory on a little-endian machine, so addFrame can
    // pass the image's bytes without reordering.
    d_->sws.reset(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                                 SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
    if (!d_->sws)
        return fail(QStringLiteral("scaler"), AVERROR(ENOMEM));
    return true;
}

bool WebmWriter::addFrame(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    AVFrame* f = d_->picture.get();
    // The scaler and the frame buffer were made for one size, so another can't be accepted later.
    if (rgb.width() != f->width || rgb.height() != f->height) {
        error_ = QStringLiteral("picture of the wrong size");
        return false;
    }
    int r = av_frame_make_writable(f);
    if (r < 0)
        return false;
    const uint8_t* src[1] = {rgb.constBits()};
    const int stride[1] = {int(rgb.bytesPerLine())};
    sws_scale(d_->sws.get(), src, stride, 0, rgb.height(), f->data, f->linesize);
    // The timestamp counts in units of 1/fps from 0. The increment also makes frames the end of
    // this picture for the sound below.
    f->pts = d_->frames++;
    if ((r = avcodec_send_frame(d_->video.get(), f)) < 0 || (r = d_->drain(d_->video.get(), d_->videoStream)) < 0) {
        error_ = QStringLiteral("VP8: ") + averrorText(r);
        return false;
    }
    // Worked out from the total, not added up per picture, so rounding doesn't build up: after 24
    // pictures at 12 fps it is exactly two seconds of samples.
    const size_t soundUntil = size_t(d_->frames * kSampleRate / d_->fps);
    if ((r = d_->feedSound(soundUntil, false)) < 0) {
        error_ = QStringLiteral("Vorbis: ") + averrorText(r);
        return false;
    }
    return true;
}

bool WebmWriter::finish()
{
    // All remaining sound goes in first, even if it outlasts the pictures, because an encoder
    // takes no more input once flushing has begun.
    int r = d_->feedSound(d_->sound.size(), true);
    if (r >= 0)
        r = avcodec_send_frame(d_->video.get(), nullptr);
    if (r >= 0)
        r = d_->drain(d_->video.get(), d_->videoStream);
    if (r >= 0)
        r = avcodec_send_frame(d_->audio.get(), nullptr);
    if (r >= 0)
        r = d_->drain(d_->audio.get(), d_->audioStream);
    if (r >= 0)
        r = finishOutput(d_->out);
    // Reached after a failure too. Closing writes out what is still buffered, so it has to come
    // before the commit.
    if (d_->out->pb)
        avio_closep(&d_->out->pb);
    avformat_free_context(d_->out);
    // Cleared so that the destructor doesn't free the context a second time.
    d_->out = nullptr;
    if (r < 0) {
        error_ = averrorText(r);
        return false;
    }
    QString why;
    if (!d_->side->commit(false, &why)) {
        error_ = why;
        return false;
    }
    return true;
}

} // namespace helpgen
