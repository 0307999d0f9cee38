#pragma once
// What the AVI reader and writer share: owners of the FFmpeg objects, safe file opening, error mapping and
// the sound packets that both copy from one container into another.
#include "platform/video/VideoError.h"

#include <QString>

#include <deque>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace video::detail {

struct InputDeleter {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrDeleter {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct SwsDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using SwrPtr = std::unique_ptr<SwrContext, SwrDeleter>;
using SwsPtr = std::unique_ptr<SwsContext, SwsDeleter>;

// Keeps FFmpeg's log to real errors: the conversions it warns about are expected.
void quietLog();

// An error of the given fallback code, or the file-system code an FFmpeg error number stands for.
Error makeError(int averror, ErrorCode fallback, const QString& description);
Error makeError(ErrorCode code, const QString& description);
// FFmpeg's own words for an error number.
QString averrorText(int averror);

// Opens a local file for reading. The path is passed as a plain file (never as another protocol, whatever its
// characters) and only the file protocol is allowed. format null: probed by content.
int openInputFile(AVFormatContext** context, const QString& path, const AVInputFormat* format);
// Opens a local file for writing, on the same terms.
int openOutputFile(AVIOContext** io, const QString& path);

// Writes the trailer of a muxer and closes its file; the first FFmpeg error on the way, or 0.
int finishOutput(AVFormatContext* output);

// The sound packets of one input stream, made ready for another container: copied when that container can hold
// the codec, otherwise decoded and encoded again as 16-bit PCM. Timestamps are in timeBase(), one tick a sample.
class SoundPackets {
public:
    // Which codecs travel unchanged: any the target container can hold, or only plain PCM (for WAV files that
    // every player opens).
    enum class Copy { WhatTargetHolds, PcmOnly };

    SoundPackets() = default;
    SoundPackets(const SoundPackets&) = delete;
    SoundPackets& operator=(const SoundPackets&) = delete;
    ~SoundPackets();

    bool open(AVFormatContext* input, int streamIndex, const AVOutputFormat* target, Copy copy, const QString& name,
              Error* error);
    // The parameters to give the output stream.
    const AVCodecParameters* parameters() const { return parameters_; }
    AVRational timeBase() const { return {1, sampleRate_}; }
    bool copied() const { return !decoder_; }

    // The next packet into packet (caller-owned, unreferenced). False at the end, or on failure with error set.
    bool next(AVPacket* packet, Error* error);

private:
    bool readInput(Error* error);
    bool encodeFrame(AVFrame* frame, Error* error);
    bool fail(Error* error, int averror, const QString& what);

    AVFormatContext* input_ = nullptr;
    int stream_ = -1;
    QString name_;
    int sampleRate_ = 1;
    AVCodecParameters* parameters_ = nullptr;
    CodecPtr decoder_;
    CodecPtr encoder_;
    SwrPtr resampler_;
    FramePtr decoded_;
    FramePtr converted_;
    std::deque<PacketPtr> ready_;
    long long samplesOut_ = 0;
    long long copiedEnd_ = 0;
    bool inputDone_ = false;
};

} // namespace video::detail
