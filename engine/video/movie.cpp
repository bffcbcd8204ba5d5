/*
 * Decodes a movie's pictures as time moves on, and its sound all at once. A Track always holds one
 * decoded frame ahead in `next`, so FrameAt can compare its time with the clock before using it
 * up. ReadSound opens a Track of its own, which leaves the place reached in the pictures alone.
 */
#include "engine/video/movie.h"

#include "engine/audio/audio_clip.h"
#include "engine/video/ffmpeg.h"

namespace dollhouse {

using Ffmpeg::Check;
using Ffmpeg::Owned;

/// Decodes the frames of one track of a file.
struct Movie::Track {
    Track(const std::string& path, AVMediaType type) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* opened = nullptr;
        // The prefix keeps a colon in the path from being taken for the name of a protocol.
        Check(avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, nullptr), "cannot open the movie");
        file.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr), "cannot read the movie");
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(opened, type, -1, -1, &decoder, 0);
        // With no such track `ended` keeps its initial true, which is how both users of Track
        // notice.
        if (index < 0) return;
        stream = opened->streams[index];
        codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar), "cannot decode the movie");
        Check(avcodec_open2(codec.get(), decoder, nullptr), "cannot decode the movie");
        Advance();
    }

    /// Puts the next frame in `next`; `ended` when there is none.
    void Advance() {
        int result = 0;
        // EAGAIN means that the decoder wants more data, so packets are fed until a frame comes
        // out or decoding ends.
        while ((result = avcodec_receive_frame(codec.get(), next.get())) == AVERROR(EAGAIN)) {
            const bool more = av_read_frame(file.get(), packet.get()) >= 0;
            // Packets of other tracks are dropped. At the end of the file a null packet makes the
            // decoder hand over the frames it still holds.
            if (!more || packet->stream_index == stream->index)
                avcodec_send_packet(codec.get(), more ? packet.get() : nullptr);
            av_packet_unref(packet.get());
        }
        // An error ends the track just as its last frame does.
        ended = result < 0;
    }

    // Timestamps count units of the stream's time base: 180000 at 1/90000 is 2 seconds.
    double NextTime() const { return static_cast<double>(next->best_effort_timestamp) * av_q2d(stream->time_base); }

    Owned<AVFormatContext> file;
    // Belongs to `file`.
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> next{av_frame_alloc()};
    Owned<SwsContext> scaler;
    bool ended = true;
};

Movie::Movie(const std::string& path) : _path(path), _video(std::make_unique<Track>(path, AVMEDIA_TYPE_VIDEO)) {
    if (_video->ended) throw std::runtime_error(path + " has no pictures");
    _picture = Bitmap(_video->next->width, _video->next->height);
    _picture.pixels.reserve(_picture.pixels.size() + 64);  // The converter may write a little past the last row.
}

Movie::~Movie() = default;

int Movie::Width() const {
    return _picture.width;
}
int Movie::Height() const {
    return _picture.height;
}
double Movie::Duration() const {
    return static_cast<double>(_video->file->duration) / AV_TIME_BASE;
}

// Passes over all frames that are due and converts only the last. With frames at 0, 0.04 and 0.08,
// asking for 0.05 gives the second, and asking for 0.06 next gives null. The bitmap is reused, so
// a later frame overwrites it.
const Bitmap* Movie::FrameAt(double seconds) {
    Owned<AVFrame> due;
    // The clone holds its own reference to the pixels, which Advance would otherwise release.
    for (; !_video->ended && _video->NextTime() <= seconds; _video->Advance())
        due.reset(av_frame_clone(_video->next.get()));
    if (!due) return nullptr;
    AVFrame view = Ffmpeg::View(_picture.pixels.data(), Width(), Height(), AV_PIX_FMT_RGBA);
    Ffmpeg::Convert(_video->scaler, *due, view);
    return &_picture;
}

std::shared_ptr<AudioClip> Movie::ReadSound() const {
    constexpr int Channels = 2;
    Track sound(_path, AVMEDIA_TYPE_AUDIO);
    if (sound.ended) return nullptr;
    const int rate = sound.codec->sample_rate;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, Channels);
    SwrContext* made = nullptr;
    // The rate is the same on both sides, so `count` samples in need room for just `count` out.
    swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, rate, &sound.codec->ch_layout, sound.codec->sample_fmt, rate,
                        0, nullptr);
    const Owned<SwrContext> resampler(made);
    if (!made || swr_init(made) < 0) return nullptr;

    std::vector<std::int16_t> samples;
    for (; !sound.ended; sound.Advance()) {
        const int count = sound.next->nb_samples;
        samples.resize(samples.size() + std::size_t{Channels} * count);
        // Taken after the resize, which may move the samples. A frame of 1024 adds 2048 values,
        // and this points at the first of them.
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + samples.size() - std::size_t{Channels} * count);
        swr_convert(made, &out, count, const_cast<const std::uint8_t**>(sound.next->extended_data), count);
    }
    return samples.empty() ? nullptr : AudioClip::FromSamples(std::move(samples), rate, Channels);
}

}  // namespace dollhouse
