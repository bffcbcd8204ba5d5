/*
 * Encodes pictures as H.264 and interleaved float samples as AAC into one MP4 file through FFmpeg.
 * Each track counts the ticks it has written, and both writing methods compare that count with the
 * caller's clock to fill gaps, with repeated pictures or with silence. The constructor writes the
 * header, and Finish must come last to drain the encoders and write the trailer. Failures are
 * thrown as exceptions.
 */
#include "platform/recorder/mp4_writer.h"

#include <stdexcept>
#include <vector>

#include "engine/storage/files.h"
#include "engine/video/ffmpeg.h"

namespace dollhouse {
namespace {

using Ffmpeg::Check;
using Ffmpeg::Owned;

constexpr const char* CannotEncode = "cannot encode the video";
constexpr const char* CannotWrite = "cannot write the video";
/// How far the sound may lag behind the clock before silence makes up for it.
constexpr double LongestLag = 0.25;

/// An encoder and its stream in the file.
struct Track {
    template <class Configure>
    Track(AVFormatContext& file, AVCodecID id, Configure configure) : file(file) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        if (!encoder) throw std::runtime_error(std::string("there is no encoder for ") + avcodec_get_name(id));
        codec.reset(avcodec_alloc_context3(encoder));
        // MP4 keeps the codec's parameters in the file header instead of in the packets. The flag
        // must be set before the encoder is opened.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(*codec, *frame);
        Check(avcodec_open2(codec.get(), encoder, nullptr), CannotEncode);
        // Known only once the encoder is open, and needed before the buffer is allocated. It is
        // the number of samples per channel that the encoder takes at a time.
        if (codec->frame_size > 0) frame->nb_samples = codec->frame_size;
        Check(av_frame_get_buffer(frame.get(), 0), CannotEncode);
        stream = avformat_new_stream(&file, nullptr);
        // Only a wish: writing the header may change the stream's time base, which is why Send
        // rescales every packet.
        stream->time_base = codec->time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), CannotEncode);
    }

    /// Encodes `frame`, which lasts this many ticks.
    void Encode(int ticks) {
        // The frame gets the old count and the count moves on: with 1024 ticks each, the stamps
        // are 0, 1024, 2048.
        frame->pts = std::exchange(written, written + ticks);
        Send(frame.get());
    }

    // Null tells the encoder that no more frames follow, and the loop then drains what it held
    // back. One frame may yield no packet or several.
    void Send(const AVFrame* next) {
        Check(avcodec_send_frame(codec.get(), next), CannotEncode);
        while (avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer orders the packets of both tracks by time. It takes over the packet's data
            // and leaves it blank for the next round.
            Check(av_interleaved_write_frame(&file, packet.get()), CannotWrite);
        }
    }

    AVFormatContext& file;
    Owned<AVCodecContext> codec;
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<AVPacket> packet{av_packet_alloc()};
    AVStream* stream = nullptr;
    std::int64_t written = 0;
};

Owned<AVFormatContext> Create(const std::string& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "mp4", nullptr), CannotWrite);
    Owned<AVFormatContext> file(made);
    // The open would wait for good at a named pipe, and fail at a folder.
    if (!Files::MakeWay(path)) throw std::runtime_error(CannotWrite);
    // The prefix keeps a path that contains a colon from being read as a protocol.
    Check(avio_open(&file->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), CannotWrite);
    return file;
}

}  // namespace

// The order of the members matters: both tracks add their streams to file, so it is made before
// them and released after them.
struct Mp4Writer::State {
    State(const std::string& path, const VideoFormat& format)
        : format(format),
          file(Create(path)),
          video(*file, AV_CODEC_ID_H264,
                [&](AVCodecContext& codec, AVFrame& frame) {
                    // Clearing the lowest bit makes the size even, as 4:2:0 colour halves both
                    // dimensions: 853 becomes 852.
                    frame.width = codec.width = format.width & ~1;
                    frame.height = codec.height = format.height & ~1;
                    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
                    codec.time_base = {1, format.framesPerSecond};
                    codec.framerate = {format.framesPerSecond, 1};
                    codec.bit_rate = format.bitRate;
                    // In frames: 2 seconds at 30 per second make a key frame at least every 60.
                    codec.gop_size = format.keyFrameSeconds * format.framesPerSecond;
                    codec.thread_count = 1;
                    av_opt_set(codec.priv_data, "preset", "ultrafast", 0);
                }),
          audio(*file, AV_CODEC_ID_AAC, [&](AVCodecContext& codec, AVFrame& frame) {
              frame.sample_rate = codec.sample_rate = format.sampleRate;
              frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
              av_channel_layout_default(&codec.ch_layout, format.channels);
              av_channel_layout_default(&frame.ch_layout, format.channels);
              codec.time_base = {1, format.sampleRate};
          }) {}

    VideoFormat format;
    Owned<AVFormatContext> file;
    Track video;
    Track audio;
    Owned<SwsContext> scaler;
    /// Interleaved samples that do not fill one of the encoder's frames yet.
    std::vector<float> waiting;
};

Mp4Writer::Mp4Writer(const std::string& path, const VideoFormat& format)
    : _state(std::make_unique<State>(path, format)) {
    // The streams have to exist before the header is written, and State has added both by now.
    Check(avformat_write_header(_state->file.get(), nullptr), CannotWrite);
    // Output is buffered, so without the flush a write error would not show in the check below and
    // would surface later.
    avio_flush(_state->file->pb);
    Check(_state->file->pb->error, CannotWrite);
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::WriteFrame(RawFrame& picture, double seconds) {
    Track& video = _state->video;
    // The encoder may still hold the buffer of the last frame; if so, this gives the frame a new
    // one. The loop below then repeats the picture up to its time: at 30 per second, with 1
    // written, a picture at 0.1 s fills ticks 1, 2 and 3. One whose tick is already written adds
    // nothing.
    Check(av_frame_make_writable(video.frame.get()), CannotEncode);
    const AVFrame view = Ffmpeg::View(picture.pixels.data(), picture.width, picture.height, AV_PIX_FMT_0RGB32);
    Ffmpeg::Convert(_state->scaler, view, *video.frame);
    while (video.written <= std::lround(seconds * _state->format.framesPerSecond)) video.Encode(1);
}

void Mp4Writer::WriteSamples(std::span<const float> samples, double seconds) {
    Track& audio = _state->audio;
    std::vector<float>& waiting = _state->waiting;
    const int channels = _state->format.channels;
    const int rate = _state->format.sampleRate;
    // The time is taken as the end of these samples. At 48000 Hz in stereo, with 2 s on the clock,
    // 71680 written, none waiting and 512 new per channel, the lag is 23808. That exceeds 12000,
    // so 47616 zeros go in ahead of the new samples. Smaller lags are left alone.
    const std::int64_t lag =
        std::lround(seconds * rate) - audio.written - (std::ssize(waiting) + std::ssize(samples)) / channels;
    if (static_cast<double>(lag) > LongestLag * rate) waiting.resize(waiting.size() + lag * channels);
    waiting.insert(waiting.end(), samples.begin(), samples.end());

    const int length = audio.frame->nb_samples;
    auto next = waiting.begin();
    // Only whole encoder frames are sent; the rest waits for the next call. The encoder wants a
    // separate plane for each channel, so left, right, left, right is split into data[0] and
    // data[1].
    while (waiting.end() - next >= length * channels) {
        Check(av_frame_make_writable(audio.frame.get()), CannotEncode);
        for (int i = 0; i < length; ++i) {
            for (int channel = 0; channel < channels; ++channel)
                reinterpret_cast<float*>(audio.frame->data[channel])[i] = *next++;
        }
        audio.Encode(length);
    }
    // Erased once after the loop, because erasing inside it would invalidate next.
    waiting.erase(waiting.begin(), next);
}

void Mp4Writer::Finish() {
    // The recorder's job catches this and reports the recording as failed.
    if (_state->video.written == 0) throw std::runtime_error("the video has no pictures");
    // Both encoders must be drained before the trailer, which completes the file's index.
    _state->video.Send(nullptr);
    _state->audio.Send(nullptr);
    Check(av_write_trailer(_state->file.get()), CannotWrite);
    // Closing writes out what is still buffered, so its result is checked too.
    Check(avio_closep(&_state->file->pb), CannotWrite);
}

}  // namespace dollhouse
