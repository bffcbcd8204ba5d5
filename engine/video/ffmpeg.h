#pragma once

// FFmpeg's headers, and owners for its handles. For .cpp files only.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace dollhouse::Ffmpeg {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(AVFormatContext* file) const {
        if (file->iformat) return avformat_close_input(&file);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Passes a result on, or throws if it is an error.
inline int Check(int result, const char* what) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string(what) + ": " + reason);
}

/// Converts a picture between sizes and pixel formats, keeping `scaler` for the next one.
inline void Convert(Owned<SwsContext>& scaler, const AVFrame& from, AVFrame& to) {
    scaler.reset(sws_getCachedContext(
        scaler.release(), from.width, from.height, static_cast<AVPixelFormat>(from.format), to.width, to.height,
        static_cast<AVPixelFormat>(to.format), SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("cannot convert a video frame");
    sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize);
}

/// A frame that borrows pixels of four bytes.
inline AVFrame View(void* pixels, int width, int height, AVPixelFormat format) {
    AVFrame view{};
    view.data[0] = static_cast<std::uint8_t*>(pixels);
    view.linesize[0] = 4 * width;
    view.width = width;
    view.height = height;
    view.format = format;
    return view;
}

}  // namespace dollhouse::Ffmpeg
