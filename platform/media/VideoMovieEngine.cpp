/*
 * Plays a movie by decoding its pictures one after another on a timer, with the sound run by a
 * separate SoundPlayer. load opens the file, counts the pictures by decoding them all, then goes
 * back and shows the first. From then on decodeNext is the step that moves current_ and picture_
 * forward, and tick, seek and play go through it. A jump in the file sets current_ to -1, meaning
 * that no picture has been decoded since, so decodeNext must follow. The sound is placed by
 * current_ each time it starts.
 */
#include "platform/media/VideoMovieEngine.h"

#include "platform/media/SoundPlayer.h"
#include "platform/video/Ffmpeg.h"

#include <algorithm>
#include <cmath>

namespace movalo::media {

using namespace video::detail;

struct VideoMovieEngine::Decoder {
    InputPtr input;
    CodecPtr codec;
    FramePtr frame;
    PacketPtr packet;
    SwsContext* sws = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    AVRational rate{0, 1};
    int64_t start = 0;
    // Set when the file has been read to its end and the decoder told to drain; it is cleared
    // wherever the decoder is flushed.
    bool demuxDone = false;

    ~Decoder() { sws_freeContext(sws); }

    // Turns a timestamp into a frame number, or gives -1 when the frame has none. With a time base
    // of 1/12800, 25 pictures a second and start 0, timestamp 5120 is 0.4 s and so frame 10.
    int indexOf(const AVFrame* f) const
    {
        int64_t ts = f->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            ts = f->pts;
        if (ts == AV_NOPTS_VALUE)
            return -1;
        // frames = (ts - start) * timeBase * rate, rounded
        const double frames = double(ts - start) * av_q2d(timeBase) * av_q2d(rate);
        return int(std::llround(frames));
    }
};

namespace {

std::unique_ptr<MovieEngine> makeVideoEngine() { return std::make_unique<VideoMovieEngine>(); }

MovieEngineFactory& factory()
{
    static MovieEngineFactory f;
    return f;
}

} // namespace

std::unique_ptr<MovieEngine> makeMovieEngine() { return factory() ? factory()() : makeVideoEngine(); }

void setMovieEngineFactory(MovieEngineFactory f) { factory() = std::move(f); }

VideoMovieEngine::VideoMovieEngine(QObject* parent) : MovieEngine(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VideoMovieEngine::tick);
}

VideoMovieEngine::~VideoMovieEngine() = default;

bool VideoMovieEngine::load(const QString& path)
{
    timer_.stop();
    stopSound();
    path_.clear();
    hasSound_ = false;
    d_.reset();
    picture_ = QImage();
    total_ = 0;
    current_ = 0;
    fps_ = 0;
    error_.clear();
    if (path.isEmpty()) {
        emit pictureChanged();
        return false;
    }
    quietLog();
    auto d = std::make_unique<Decoder>();
    AVFormatContext* raw = nullptr;
    int r = openInputFile(&raw, path, nullptr);
    // Owned from here on, so that each early return closes the file; raw stays as a plain alias.
    d->input.reset(raw);
    const AVCodec* codec = nullptr;
    if (r >= 0)
        r = avformat_find_stream_info(raw, nullptr);
    if (r >= 0)
        r = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (r < 0 || !codec) {
        error_ = averrorText(r < 0 ? r : AVERROR_DECODER_NOT_FOUND);
        emit pictureChanged();
        return false;
    }
    d->stream = r;
    const AVStream* st = raw->streams[d->stream];
    d->timeBase = st->time_base;
    d->rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (d->rate.num <= 0 || d->rate.den <= 0)
        d->rate = {25, 1};
    d->start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
    d->codec.reset(avcodec_alloc_context3(codec));
    d->frame.reset(av_frame_alloc());
    d->packet.reset(av_packet_alloc());
    if (!d->codec || !d->frame || !d->packet || avcodec_parameters_to_context(d->codec.get(), st->codecpar) < 0 ||
        (d->codec->thread_count = 1, avcodec_open2(d->codec.get(), codec, nullptr)) < 0) {
        error_ = QStringLiteral("The movie's pictures cannot be decoded.");
        emit pictureChanged();
        return false;
    }
    hasSound_ = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    // Ignore every other stream while reading: the sound player reads the sound on its own.
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        raw->streams[i]->discard = int(i) == d->stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    d_ = std::move(d);
    fps_ = av_q2d(d_->rate);

    // Count the pictures: the container does not store their number.
    int count = 0;
    // EAGAIN means the decoder wants another packet. At the end of the file a null packet makes it
    // give out the frames it still holds, and the first result after them ends the count.
    while (true) {
        const int r2 = avcodec_receive_frame(d_->codec.get(), d_->frame.get());
        if (r2 == 0) {
            ++count;
            continue;
        }
        if (r2 != AVERROR(EAGAIN) || d_->demuxDone)
            break;
        if (av_read_frame(d_->input.get(), d_->packet.get()) < 0) {
            d_->demuxDone = true;
            avcodec_send_packet(d_->codec.get(), nullptr);
            continue;
        }
        if (d_->packet->stream_index == d_->stream)
            avcodec_send_packet(d_->codec.get(), d_->packet.get());
        av_packet_unref(d_->packet.get());
    }
    total_ = count;
    // total_ is set before this because decodeNext clamps to it. Counting left the file at its
    // end, hence the rewind.
    if (total_ == 0 || !rewind() || !decodeNext()) {
        error_ = QStringLiteral("The movie holds no pictures.");
        total_ = 0;
        d_.reset();
        emit pictureChanged();
        return false;
    }
    current_ = 0;
    path_ = path;
    emit pictureChanged();
    return true;
}

bool VideoMovieEngine::rewind()
{
    if (!d_)
        return false;
    if (av_seek_frame(d_->input.get(), d_->stream, d_->start, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(d_->input.get(), d_->stream, INT64_MIN, d_->start, d_->start, 0) < 0)
        return false;
    // A drained decoder takes no packets until it is flushed, and after a jump it must forget the
    // frames of the old place.
    avcodec_flush_buffers(d_->codec.get());
    d_->demuxDone = false;
    current_ = -1;
    return true;
}

bool VideoMovieEngine::decodeNext()
{
    if (!d_)
        return false;
    AVCodecContext* codec = d_->codec.get();
    AVFrame* f = d_->frame.get();
    for (;;) {
        const int r = avcodec_receive_frame(codec, f);
        if (r == 0)
            break;
        if (r != AVERROR(EAGAIN) || d_->demuxDone)
            return false;
        if (av_read_frame(d_->input.get(), d_->packet.get()) < 0) {
            d_->demuxDone = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (d_->packet->stream_index == d_->stream)
            avcodec_send_packet(codec, d_->packet.get());
        av_packet_unref(d_->packet.get());
    }
    const int index = d_->indexOf(f);
    // A frame without a timestamp counts on from the one before, which after a rewind gives -1 + 1
    // = 0. In a movie of 100 frames, a computed index of 100 becomes 99.
    current_ = std::clamp(index < 0 ? current_ + 1 : index, 0, std::max(0, total_ - 1));
    d_->sws = sws_getCachedContext(d_->sws, f->width, f->height, AVPixelFormat(f->format), f->width, f->height,
                                   AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    QImage img(f->width, f->height, QImage::Format_RGB32);
    if (d_->sws && !img.isNull()) {
        uint8_t* dst[1] = {img.bits()};
        const int stride[1] = {int(img.bytesPerLine())};
        sws_scale(d_->sws, f->data, f->linesize, 0, f->height, dst, stride);
        picture_ = img;
    }
    av_frame_unref(f);
    return true;
}

void VideoMovieEngine::seek(int n)
{
    if (!d_ || total_ <= 0)
        return;
    n = std::clamp(n, 0, total_ - 1);
    if (n == current_)
        return;
    // Close ahead: decode forward; otherwise jump to the key frame before and decode up to n.
    if (n < current_ || n - current_ > int(fps_ * 2) + 1) {
        // At 25 pictures a second the limit above is 51 frames: from frame 10, frame 61 is decoded
        // forward and frame 62 is reached by a jump. With a time base of 1/12800, frame 10 lies
        // 5120 past the start.
        const int64_t ts = d_->start + av_rescale_q(n, av_inv_q(d_->rate), d_->timeBase);
        if (av_seek_frame(d_->input.get(), d_->stream, ts, AVSEEK_FLAG_BACKWARD) >= 0) {
            avcodec_flush_buffers(d_->codec.get());
            d_->demuxDone = false;
            current_ = -1;
        } else if (!rewind()) {
            return;
        }
    }
    // current_ is -1 after a jump, so at least one picture is decoded, even for frame 0. The loop
    // ends at the first frame at or past n.
    while (current_ < n)
        if (!decodeNext())
            break;
    if (isPlaying())
        startSound();
    emit pictureChanged();
}

void VideoMovieEngine::play()
{
    if (!d_ || total_ <= 0 || fps_ <= 0)
        return;
    // Play from the last frame starts the movie again.
    if (current_ >= total_ - 1) {
        if (!rewind() || !decodeNext())
            return;
        emit pictureChanged();
    }
    startSound();
    // 25 pictures a second give 40 ms; the lower bound of 1 is there because an interval of 0
    // would fire without pause.
    timer_.start(std::max(1, int(std::lround(1000.0 / fps_))));
}

void VideoMovieEngine::stop()
{
    timer_.stop();
    stopSound();
}

void VideoMovieEngine::startSound()
{
    if (!hasSound_)
        return;
    if (!sound_)
        sound_ = makeSoundPlayer();
    // Decoded once per file: the same unchanged file stays loaded.
    sound_->setFile(path_);
    // Frame 50 at 25 pictures a second starts the sound at 2000 ms.
    sound_->playFrom(std::llround(std::max(0, current_) * 1000.0 / fps_));
}

void VideoMovieEngine::stopSound()
{
    if (sound_)
        sound_->stop();
}

void VideoMovieEngine::tick()
{
    if (!decodeNext()) {
        // The movie plays once and holds its last frame.
        stop();
        // Put on the last frame even if decoding ended earlier, so that the next play starts over.
        current_ = std::max(0, total_ - 1);
        return;
    }
    if (current_ >= total_ - 1)
        stop();
    emit pictureChanged();
}

} // namespace movalo::media
