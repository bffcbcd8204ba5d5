#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dollhouse {

/// A mono or stereo sound in Ogg Vorbis: assets/sounds/PATH.ogg. It stays compressed until it is first heard.
class AudioClip {
public:
    /// Both throw DataError when the bytes are not such a sound.
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
    static std::shared_ptr<AudioClip> FromBytes(std::string path, std::string bytes);
    /// A sound that is already decoded, channels interleaved; it must not be empty.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> samples, int sampleRate, int channels);

    /// "materials/wood_put" is the path of the clip named "wood_put".
    const std::string& Path() const { return _path; }
    const std::string& Name() const { return _name; }

    /// In seconds.
    float Length() const { return static_cast<float>(_samples) / static_cast<float>(_sampleRate); }
    /// For each channel.
    std::int64_t Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

    /// The samples, channels interleaved; fewer of them when the file is damaged. Safe from any thread.
    std::vector<std::int16_t> Decode() const;

private:
    std::string _path;
    std::string _name;
    std::string _bytes;
    std::vector<std::int16_t> _decoded;
    std::int64_t _samples = 0;
    int _sampleRate = 1;
    int _channels = 1;
};

}  // namespace dollhouse
