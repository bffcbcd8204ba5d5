/*
 * Makes sound clips from Ogg Vorbis bytes or from ready samples, and decodes them to 16-bit
 * samples. FromBytes opens the stream just to check it and read its format, and the clip keeps the
 * compressed bytes. Decode opens them again on each call, through a VorbisReader that lets the
 * library read from memory.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>

#include "engine/assets/resources.h"

namespace dollhouse {
namespace {

/// A decoder over bytes in memory.
class VorbisReader {
public:
    explicit VorbisReader(std::string_view bytes) : _bytes(bytes) {
        // The library keeps this pointer for its callbacks, so the reader must not be copied or
        // moved. There is no close callback, as the bytes belong to the caller and must outlive
        // the reader.
        _open = ov_open_callbacks(this, &_file, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
    }
    ~VorbisReader() {
        if (_open) ov_clear(&_file);
    }
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    /// Null when the bytes are not Ogg Vorbis.
    OggVorbis_File* File() { return _open ? &_file : nullptr; }

private:
    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<VorbisReader*>(source);
        // Copies at most what is left, so at the end it returns 0, which means end of file. Seek
        // keeps the offset within the size, beyond which copy would throw.
        const std::size_t copied = self._bytes.copy(static_cast<char*>(into), size * count, self._offset);
        self._offset += copied;
        return copied / size;
    }
    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<VorbisReader*>(source);
        // Makes the offset absolute: in 1000 bytes, -100 from the end becomes 900.
        if (whence == SEEK_CUR) offset += Tell(source);
        if (whence == SEEK_END) offset += std::ssize(self._bytes);
        if (offset < 0 || offset > std::ssize(self._bytes)) return -1;
        self._offset = static_cast<std::size_t>(offset);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<VorbisReader*>(source)->_offset); }

    std::string_view _bytes;
    std::size_t _offset = 0;
    OggVorbis_File _file{};
    bool _open = false;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    auto bytes = Resources::ReadFile("sounds/" + path + ".ogg");
    return bytes ? FromBytes(path, std::move(*bytes)) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
    // This has to come before path is moved from.
    clip->_name = path.substr(path.rfind('/') + 1);
    clip->_path = std::move(path);
    clip->_bytes = std::move(bytes);

    VorbisReader reader(clip->_bytes);
    const vorbis_info* info = reader.File() ? ov_info(reader.File(), 0) : nullptr;
    if (info) clip->_samples = ov_pcm_total(reader.File(), 0);
    // A negative total is an error code from the library, so it is refused along with an empty
    // stream.
    if (!info || info->channels > 2 || !std::in_range<int>(info->rate) || clip->_samples <= 0) {
        throw DataError("the sound \"" + clip->_path + "\" is not mono or stereo Ogg Vorbis");
    }
    clip->_sampleRate = static_cast<int>(info->rate);
    clip->_channels = info->channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, int sampleRate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    // Counts samples per channel: 6 values in 2 channels make 3. The channel count must not be
    // zero.
    clip->_samples = std::ssize(samples) / channels;
    clip->_sampleRate = sampleRate;
    clip->_channels = channels;
    clip->_decoded = std::move(samples);
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    if (!_decoded.empty()) return _decoded;
    // Asks for the machine's own byte order, since the bytes are written straight into 16-bit
    // integers.
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int Signed = 1;

    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> block;
    VorbisReader reader(_bytes);
    while (reader.File()) {
        int stream = 0;
        const long bytes = ov_read(reader.File(), reinterpret_cast<char*>(block.data()), sizeof block, BigEndian,
                                   sizeof block[0], Signed, &stream);
        // Zero is the end and a negative number an error; both keep what was decoded so far. Later
        // streams are left out, matching the length taken from stream 0.
        if (bytes <= 0 || stream != 0) break;
        // ov_read counts bytes and may fill only part of the block: 2048 bytes are 1024 values,
        // with both channels of a stereo sound interleaved.
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
    }
    return samples;
}

}  // namespace dollhouse
