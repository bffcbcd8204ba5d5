/*
 * Encodes a wave as Ogg Vorbis in memory. Encoder sets up the library and writes the headers when
 * constructed, takes samples through Write and gives up its bytes in Finish, which must come last
 * and once. Samples become blocks, blocks become packets, and the packets wait in the Ogg stream
 * until FlushPages appends them to the bytes.
 */
#include "tools/synth/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace dollhouse {
namespace {

class Encoder {
public:
    Encoder() {
        constexpr float Quality = 0.4f;
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 1, SampleRate, Quality) != 0) throw std::runtime_error("No Vorbis encoder");
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // A fixed serial number, where a random one is usual, keeps the output the same from run
        // to run.
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }
    // The library's structs point to one another, so a copy would refer to the original and free
    // its memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    void Write(std::span<const double> samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&_state, count)[0]);
        Encode(count);
    }

    std::string Finish() {
        Encode(0);
        FlushPages();
        return std::move(_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis in Ogg requires the audio to begin on a new page.
        FlushPages();
    }

    /// A count of 0 ends the stream.
    void Encode(int count) {
        vorbis_analysis_wrote(&_state, count);
        // A chunk may complete several blocks or none, as the encoder looks ahead.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_state, &packet)) ogg_stream_packetin(&_stream, &packet);
        }
    }

    void FlushPages() {
        ogg_page page;
        while (ogg_stream_flush(&_stream, &page)) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Wave& wave) {
    Encoder encoder;
    // An empty wave does not reach Write, where a count of 0 would end the stream before Finish
    // does. 2500 samples go in as 1024, 1024 and 452.
    for (std::span rest(wave.Samples()); !rest.empty();) {
        const std::size_t count = std::min<std::size_t>(rest.size(), 1024);
        encoder.Write(rest.first(count));
        rest = rest.subspan(count);
    }
    return encoder.Finish();
}

}  // namespace dollhouse
