#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace dollhouse {

class AudioClip;

/// A video file, read from start to end.
class Movie {
public:
    /// Throws when the file has no picture track that can be played.
    explicit Movie(const std::string& path);
    ~Movie();

    int Width() const;
    int Height() const;
    /// In seconds.
    double Duration() const;

    /// The picture that shows at this time, if it is another than the last one given. Time only goes forward.
    const Bitmap* FrameAt(double seconds);
    /// The whole sound track; null when there is none.
    std::shared_ptr<AudioClip> ReadSound() const;

private:
    struct Track;

    std::string _path;
    std::unique_ptr<Track> _video;
    Bitmap _picture;
};

}  // namespace dollhouse
