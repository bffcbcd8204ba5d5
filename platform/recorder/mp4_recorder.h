#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/recorder/mp4_writer.h"

namespace dollhouse {

/// Makes one MP4 file in the temporary folder, where the last few are kept. It is encoded on a thread of its own,
/// behind a short queue: when that is full, a picture is dropped rather than the game held up.
class Mp4Recorder {
public:
    /// Gets the finished file's path, or an empty one when the recording failed and left no file.
    using Completion = Handler<std::string>;

    /// Throws when the file cannot be started.
    Mp4Recorder(const VideoFormat& format, Completion completion);
    /// Ends the recording without waiting. The file is finished even if the application quits meanwhile.
    ~Mp4Recorder();

    /// The recording's clock: seconds of real time since it began.
    double Now() const;
    int FramesPerSecond() const { return _framesPerSecond; }
    void CommitFrame(RawFrame picture, double seconds);
    void CommitSamples(std::vector<float> samples, double seconds);

    /// Calls the completions of the files that are finished. The frame calls this.
    static void DeliverFinished();

private:
    class Job;

    std::shared_ptr<Job> _job;
    int _framesPerSecond;
    double _start;
};

}  // namespace dollhouse
