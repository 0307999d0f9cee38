/*
 * Decodes the video of an AVI file into RGB32 pictures of one fixed size and copies its sound to a
 * WAV file, both through FFmpeg. Opening checks the RIFF header, reads the whole file once to
 * count the video packets, then rewinds, which opens the file again with a fresh decoder. The
 * reading position lives in State, shared by rewind and nextFrame; extractWav works with a demuxer
 * of its own and leaves that position alone. State exists only while a file is open, and without
 * it the getters give fallback values.
 */
#include "platform/video/AviReader.h"

#include "platform/raster/Picture.h"
#include "platform/video/Ffmpeg.h"
#include "platform/win/SideFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <climits>

namespace video {

using namespace detail;

namespace {

// "RIFF", a four-byte size and the form type "AVI " make 12 bytes.
constexpr int kRiffHeaderSize = 12;

// The stream numbers index input->streams; a negative one means that there is no such stream.
struct Demuxer {
    InputPtr input;
    int video = -1;
    int sound = -1;
};

// Opens path as an AVI (never probed as anything else) and finds its video and sound.
bool openDemuxer(const QString& path, Demuxer& demuxer, Error* error)
{
    AVFormatContext* input = nullptr;
    const int r = openInputFile(&input, path, av_find_input_format("avi"));
    // Ownership passes before r is checked, so the failure path has nothing to free. On a rewind
    // this also releases the input used until then.
    demuxer.input.reset(input);
    if (r < 0) {
        if (error)
            *error = makeError(r, ErrorCode::BadFormat,
                               QStringLiteral("\"%1\" cannot be read as an AVI file: %2.").arg(path, averrorText(r)));
        return false;
    }
    demuxer.video = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A missing sound stream is no error here: sound stays negative, and hasSound and extractWav
    // look at it later.
    demuxer.sound = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (demuxer.video < 0) {
        if (error)
            *error = makeError(ErrorCode::BadFormat, QStringLiteral("\"%1\" holds no video.").arg(path));
        return false;
    }
    return true;
}

Error badFormat(const QString& path, const QString& what)
{
    return makeError(ErrorCode::BadFormat, QStringLiteral("\"%1\" %2").arg(path, what));
}

// Gives false whatever happens, so a caller can report and leave in one statement; error may be
// null.
bool failWith(Error* error, const Error& what)
{
    if (error)
        *error = what;
    return false;
}

// Closes a muxer and its file, and deletes the file unless it was finished.
struct OutputFile {
    // The body runs before the members are destroyed, so the muxer's handle on the file is closed
    // before side goes. avformat_free_context does not close pb itself.
    ~OutputFile()
    {
        if (context) {
            if (context->pb)
                avio_closep(&context->pb);
            avformat_free_context(context);
        }
        // The side file goes with its object unless it took the target's place.
    }
    AVFormatContext* context = nullptr;
    std::unique_ptr<win::SideFile> side;
};

} // namespace

// The width and height are set once from the stream's parameters, and each decoded frame is scaled
// to them, whatever size it has itself.
struct AviReader::State {
    QString path;
    Demuxer demuxer;
    CodecPtr decoder;
    FramePtr frame;
    PacketPtr packet;
    SwsPtr converter;
    int width = 0;
    int height = 0;
    int frameCount = 0;
    AVRational rate{1, 1};
    // The picture that an empty chunk repeats; it has no value until a first frame is decoded.
    std::optional<QImage> last;
    // Counts the pictures given out since the last rewind, repeated ones included; error messages
    // take their frame number from it.
    int decodedFrames = 0;
    // Set once the file has no more packets and the decoder has been told to give up what it still
    // holds.
    bool drained = false;
};

// Defined here, where State is complete, because destroying the owner of a State needs its full
// definition.
AviReader::AviReader() = default;
AviReader::~AviReader() = default;

void AviReader::close()
{
    state_.reset();
}

bool AviReader::isOpen() const
{
    return state_ != nullptr;
}

int AviReader::width() const
{
    return state_ ? state_->width : 0;
}

int AviReader::height() const
{
    return state_ ? state_->height : 0;
}

int AviReader::frameCount() const
{
    return state_ ? state_->frameCount : 0;
}

int AviReader::frameRateNumerator() const
{
    return state_ ? state_->rate.num : 0;
}

int AviReader::frameRateDenominator() const
{
    // 1 and not 0 when closed, so that numerator divided by denominator is still defined.
    return state_ ? state_->rate.den : 1;
}

double AviReader::frameRate() const
{
    return state_ ? av_q2d(state_->rate) : 0.0;
}

bool AviReader::hasSound() const
{
    return state_ && state_->demuxer.sound >= 0;
}

bool AviReader::open(const QString& path, Error* error)
{
    // Closing first means that a failed open leaves the reader closed, not still on the earlier
    // file.
    close();
    quietLog();
    const QFileInfo info(path);
    if (!info.exists())
        return failWith(error, makeError(ErrorCode::FileNotFound, QStringLiteral("\"%1\" was not found.").arg(path)));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return failWith(error, makeError(ErrorCode::FileAccess,
                                         QStringLiteral("\"%1\" cannot be read: %2.").arg(path, file.errorString())));
    const QByteArray head = file.read(kRiffHeaderSize);
    const qint64 fileSize = file.size();
    file.close();
    if (fileSize == 0)
        return failWith(error, badFormat(path, QStringLiteral("is empty.")));
    if (head.size() < kRiffHeaderSize || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
        return failWith(error, badFormat(path, QStringLiteral("is not an AVI file.")));
    // The RIFF size leaves out the first 8 bytes: a file of 1000 bytes states 992, and 993 would
    // mean that a byte is missing. A size of 0 is let through, as are extra bytes after the end.
    // The sum is made in 64 bits because a size near 4 GiB would wrap in 32.
    const quint32 riffSize = qFromLittleEndian<quint32>(head.constData() + 4);
    if (riffSize != 0 && static_cast<qint64>(riffSize) + 8 > fileSize)
        return failWith(error, badFormat(path, QStringLiteral("is cut short.")));

    // Filled aside and moved to state_ only after the count, so the early returns leave the reader
    // closed.
    auto state = std::make_unique<State>();
    state->path = path;
    if (!openDemuxer(path, state->demuxer, error))
        return false;
    const AVStream* stream = state->demuxer.input->streams[state->demuxer.video];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0)
        return failWith(error, badFormat(path, QStringLiteral("has no picture size.")));
    // This bounds the size before nextFrame allocates pictures of it.
    if (raster::absurdPictureSize(parameters->width, parameters->height))
        return failWith(error, badFormat(path, QStringLiteral("has pictures of an absurd size (%1 x %2).")
                                                   .arg(parameters->width).arg(parameters->height)));
    if (!avcodec_find_decoder(parameters->codec_id))
        return failWith(error, badFormat(path, QStringLiteral("holds video in a format that cannot be read.")));
    state->width = parameters->width;
    state->height = parameters->height;
    // Without a usable average rate the inverse of the time base serves, so 1/25 becomes 25/1; if
    // that fails too, the rate is 1/1. The reduction below turns 50/2 into 25/1.
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_inv_q(stream->time_base);
    if (rate.num <= 0 || rate.den <= 0)
        rate = {1, 1};
    av_reduce(&rate.num, &rate.den, rate.num, rate.den, INT_MAX);
    state->rate = rate;

    // The count comes from the chunks themselves: the headers' totals may be wrong.
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        return failWith(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("Out of memory.")));
    int r = 0;
    while ((r = av_read_frame(state->demuxer.input.get(), packet.get())) >= 0) {
        // Packets of size zero count too, since nextFrame answers them by repeating a picture. The
        // limit keeps the counter from overflowing.
        if (packet->stream_index == state->demuxer.video && state->frameCount < INT_MAX)
            ++state->frameCount;
        av_packet_unref(packet.get());
    }
    // Only a clean end of file makes the count valid; a read error in the middle fails the whole
    // open.
    if (r != AVERROR_EOF)
        return failWith(error, makeError(r, ErrorCode::BadFormat,
                                         QStringLiteral("\"%1\" cannot be read: %2.").arg(path, averrorText(r))));
    // rewind works on state_, so the move comes first and is undone if it fails. The count has
    // used up this input, which is why rewind must run before the first frame is read.
    state_ = std::move(state);
    if (!rewind(error)) {
        state_.reset();
        return false;
    }
    return true;
}

// Starts again by opening the file anew instead of seeking, so nothing of the earlier position or
// decoder remains.
bool AviReader::rewind(Error* error)
{
    if (!state_)
        return failWith(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("No AVI file is open.")));
    State& s = *state_;
    if (!openDemuxer(s.path, s.demuxer, error))
        return false;
    const AVCodecParameters* parameters = s.demuxer.input->streams[s.demuxer.video]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    s.decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    s.frame.reset(av_frame_alloc());
    s.packet.reset(av_packet_alloc());
    if (!s.decoder || !s.frame || !s.packet)
        return failWith(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("Out of memory.")));
    // The error is held in r, so avcodec_open2 runs only if the parameters were copied, and one
    // check covers both calls.
    int r = avcodec_parameters_to_context(s.decoder.get(), parameters);
    // The decoder refuses pictures beyond this before making them.
    s.decoder->max_pixels = raster::kMaxPicturePixels;
    // Frame threading would hold pictures back for several packets. An empty chunk repeats s.last,
    // which would then lag behind the chunk before it.
    s.decoder->thread_count = 1;
    s.decoder->pkt_timebase = s.demuxer.input->streams[s.demuxer.video]->time_base;
    if (r >= 0)
        r = avcodec_open2(s.decoder.get(), codec, nullptr);
    if (r < 0)
        return failWith(error, makeError(r, ErrorCode::BadFormat,
                                         QStringLiteral("The video of \"%1\" cannot be decoded: %2.")
                                             .arg(s.path, averrorText(r))));
    s.last.reset();
    s.decodedFrames = 0;
    s.drained = false;
    return true;
}

// Gives nothing both at the end and on failure, but sets error only on failure; a caller must look
// there to tell them apart.
std::optional<QImage> AviReader::nextFrame(Error* error)
{
    if (!state_) {
        failWith(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("No AVI file is open.")));
        return std::nullopt;
    }
    State& s = *state_;
    // The number is that of the frame being sought: after 4 pictures the message says frame 5.
    const auto broken = [&](int averror) {
        failWith(error, makeError(averror, ErrorCode::BadFormat,
                                  QStringLiteral("Frame %1 of \"%2\" cannot be decoded: %3.")
                                      .arg(s.decodedFrames + 1).arg(s.path, averrorText(averror))));
        return std::nullopt;
    };
    // Asks the decoder for a picture first and feeds it only when it answers EAGAIN, since one
    // packet may yield no picture or several.
    for (;;) {
        int r = avcodec_receive_frame(s.decoder.get(), s.frame.get());
        if (r >= 0) {
            const AVFrame& f = *s.frame;
            // A frame's size comes from the coded data and can differ from the one checked in
            // open, so it is checked again.
            if (f.width <= 0 || f.height <= 0 || raster::absurdPictureSize(f.width, f.height)) {
                av_frame_unref(s.frame.get());
                return broken(AVERROR_INVALIDDATA);
            }
            // Equal sizes need only a change of pixel format, so no smoothing; other sizes are
            // scaled with interpolation.
            const int flags = f.width == s.width && f.height == s.height ? SWS_POINT : SWS_BILINEAR;
            // sws_getCachedContext returns the old context if it still fits, or else frees it and
            // makes another. The pointer must therefore be released first, or it would be freed
            // twice.
            s.converter.reset(sws_getCachedContext(s.converter.release(), f.width, f.height,
                                                   static_cast<AVPixelFormat>(f.format), s.width, s.height,
                                                   AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr));
            QImage picture(s.width, s.height, QImage::Format_RGB32);
            if (!s.converter || picture.isNull()) {
                av_frame_unref(s.frame.get());
                return broken(s.converter ? AVERROR(ENOMEM) : AVERROR_PATCHWELCOME);
            }
            // RGB32 is a packed format, so only the first plane and stride are used.
            std::uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
            const int strides[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
            sws_scale(s.converter.get(), f.data, f.linesize, 0, f.height, planes, strides);
            av_frame_unref(s.frame.get());
            for (int y = 0; y < s.height; ++y) { // QImage's RGB32 wants its unused byte full
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < s.width; ++x)
                    row[x] |= 0xFF000000u;
            }
            ++s.decodedFrames;
            // QImage shares its pixels until one copy is changed, so keeping this one costs no
            // second picture.
            s.last = picture;
            return picture;
        }
        if (r == AVERROR_EOF)
            return std::nullopt;
        if (r != AVERROR(EAGAIN))
            return broken(r);
        if (s.drained)
            return std::nullopt;

        // Passes over the packets of other streams, releasing each, and stops at a video packet or
        // at an error or end of file.
        while ((r = av_read_frame(s.demuxer.input.get(), s.packet.get())) >= 0
               && s.packet->stream_index != s.demuxer.video)
            av_packet_unref(s.packet.get());
        if (r == AVERROR_EOF) {
            s.drained = true;
            // A null packet starts the flush: the next turns of the loop collect the delayed
            // pictures until the decoder reports the end.
            r = avcodec_send_packet(s.decoder.get(), nullptr);
        } else if (r < 0) {
            return broken(r);
        } else if (s.packet->size == 0) {
            // An empty chunk shows the frame before it again.
            av_packet_unref(s.packet.get());
            // An empty packet is not sent on, because FFmpeg can take it for the flush signal.
            // Before the first picture there is nothing to repeat, so it is skipped.
            if (s.last) {
                ++s.decodedFrames;
                return s.last;
            }
            continue;
        } else {
            r = avcodec_send_packet(s.decoder.get(), s.packet.get());
            av_packet_unref(s.packet.get());
        }
        if (r < 0 && r != AVERROR_EOF)
            return broken(r);
    }
}

bool AviReader::extractWav(const QString& wavPath, Error* error)
{
    if (!state_)
        return failWith(error, makeError(ErrorCode::InvalidArgument, QStringLiteral("No AVI file is open.")));
    const QString& path = state_->path;
    if (state_->demuxer.sound < 0)
        return failWith(error, makeError(ErrorCode::NoSoundTrack, QStringLiteral("\"%1\" has no sound track.").arg(path)));
    // A second demuxer reads the file from its start, so sound can be extracted between two calls
    // of nextFrame without moving the video.
    Demuxer demuxer;
    if (!openDemuxer(path, demuxer, error))
        return false;
    if (demuxer.sound < 0)
        return failWith(error, makeError(ErrorCode::NoSoundTrack, QStringLiteral("\"%1\" has no sound track.").arg(path)));

    OutputFile out;
    int r = avformat_alloc_output_context2(&out.context, nullptr, "wav", nullptr);
    if (r < 0)
        return failWith(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("Out of memory.")));
    // Declared after demuxer, whose input it was given, and so destroyed before it.
    SoundPackets sound;
    if (!sound.open(demuxer.input.get(), demuxer.sound, out.context->oformat, SoundPackets::Copy::PcmOnly,
                    QFileInfo(path).fileName(), error))
        return false;
    AVStream* stream = avformat_new_stream(out.context, nullptr);
    if (!stream || avcodec_parameters_copy(stream->codecpar, sound.parameters()) < 0)
        return failWith(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("Out of memory.")));
    // Only a proposal: avformat_write_header may replace it, which is why the loop below rescales
    // each packet's times.
    stream->time_base = sound.timeBase();

    const auto writeFailed = [&](int averror) {
        return failWith(error, makeError(averror, ErrorCode::FileAccess,
                                         QStringLiteral("\"%1\" cannot be written: %2.")
                                             .arg(wavPath, averrorText(averror))));
    };
    win::removeStaleSideFiles(wavPath);
    // The muxer writes to the side file's path, not to wavPath; commit comes last, after
    // finishOutput has succeeded.
    out.side = std::make_unique<win::SideFile>(wavPath);
    if (!out.side->isOpen())
        return failWith(error, makeError(ErrorCode::FileAccess, QStringLiteral("\"%1\" cannot be written: %2.")
                                                                    .arg(wavPath, out.side->errorString())));
    r = openOutputFile(&out.context->pb, out.side->path());
    if (r < 0)
        return writeFailed(r);
    if ((r = avformat_write_header(out.context, nullptr)) < 0)
        return writeFailed(r);
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        return failWith(error, makeError(ErrorCode::OutOfMemory, QStringLiteral("Out of memory.")));
    // next gives false both at the end and on failure; soundError, checked after the loop, tells
    // which it was.
    Error soundError;
    while (sound.next(packet.get(), &soundError)) {
        av_packet_rescale_ts(packet.get(), sound.timeBase(), stream->time_base);
        // The packet may still carry its number in the AVI, while the output's only stream has its
        // own.
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves it blank even on failure, so the loop
        // needs no unref.
        if ((r = av_interleaved_write_frame(out.context, packet.get())) < 0)
            return writeFailed(r);
    }
    if (soundError)
        return failWith(error, soundError);
    if ((r = finishOutput(out.context)) < 0)
        return writeFailed(r);
    QString why;
    if (!out.side->commit(true, &why))
        return failWith(error, makeError(ErrorCode::FileAccess,
                                         QStringLiteral("\"%1\" cannot be written: %2.").arg(wavPath, why)));
    return true;
}

} // namespace video
