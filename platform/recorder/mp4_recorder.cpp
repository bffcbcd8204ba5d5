/*
 * Runs each recording as a job with its own thread, writer and task queue. The recorder's methods
 * only queue tasks, and the thread carries them out in order. When the recorder is destroyed, its
 * job is closed and moves to a shared list, which keeps it alive until DeliverFinished finds it
 * done and calls its completion. The queue and its counters are guarded by the job's mutex, and
 * the result is read only after the finished flag is set.
 */
#include "platform/recorder/mp4_recorder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/date_time.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;

constexpr int MostQueuedPictures = 6;
constexpr std::size_t MostQueuedTasks = 256;
// Counts earlier recordings only; the one about to start comes on top.
constexpr std::size_t RecordingsKept = 2;

constexpr std::string_view RecordingStart = "recording_";
constexpr std::string_view RecordingEnd = ".mp4";

/// Also makes room, by removing all but the latest recordings; whatever else is in their folder stays.
std::string NewPath() {
    const std::string folder = Files::TemporaryFolder() + "/Recordings";
    Files::MakeFolder(folder);
    std::error_code error;
    // Named by the time they were started, so that the earliest come first.
    std::set<fs::path> earlier;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code unknown;
        // symlink_status does not follow links, so a link with a matching name is left alone. A
        // ".part" file does not match the ending either.
        if (entry->symlink_status(unknown).type() == fs::file_type::regular && name.starts_with(RecordingStart) &&
            name.ends_with(RecordingEnd))
            earlier.insert(entry->path());
    }
    // The set is sorted by path, so the first is the earliest; of four, two go. An entry leaves
    // the set even if its file cannot be removed, so the loop ends.
    for (; earlier.size() > RecordingsKept; earlier.erase(earlier.begin())) {
        if (Files::Remove(*earlier.begin()))
            Log::Info("Removed " + earlier.begin()->string() + ", an earlier recording");
    }
    // Colons are not allowed in file names on some file systems.
    return folder + "/" + std::string(RecordingStart) + ReplaceAll(DateTime::Now().ToString(), ":", "-") +
           std::string(RecordingEnd);
}

}  // namespace

// Shared by the recorder and the list of closed jobs, so the file can be completed after the
// recorder is gone.
class Mp4Recorder::Job {
public:
    using Task = std::function<void(Mp4Writer&)>;

    static std::vector<std::shared_ptr<Job>>& Closed() {
        static constinit RunLocal<std::vector<std::shared_ptr<Job>>> closed;
        return *closed;
    }

    // The members are built in the order they are declared. _path comes before the _writer that
    // opens it, and _thread is last, so Run finds the queue, mutex and flags ready. If the writer
    // throws, no thread has started and the exception reaches the recorder's creator.
    Job(const VideoFormat& format, Completion completion)
        : completion(std::move(completion)),
          _path(NewPath()),
          _writer(_path + ".part", format),
          _thread(&Job::Run, this) {}

    ~Job() {
        // Without Close the thread would wait for more tasks and the join would never return.
        Close();
        Wait();
    }

    /// A run without a window is in no hurry, so it waits for room instead of dropping anything.
    void Add(Task task, bool isPicture) {
        std::unique_lock lock(_mutex);
        const auto hasRoom = [&] {
            return _queue.size() < MostQueuedTasks && (!isPicture || _pictures < MostQueuedPictures);
        };
        if (Application::Options().headless) _changed.wait(lock, hasRoom);
        // With a window, the task is dropped when there is no room. While six pictures wait a
        // seventh is lost, but samples are still accepted until 256 tasks are queued.
        if (!hasRoom()) return;
        _pictures += isPicture;
        _queue.emplace_back(std::move(task), isPicture);
        // Adders waiting for room and the thread waiting for work share one condition variable, so
        // all are woken and test their own condition.
        _changed.notify_all();
    }

    void Close() {
        const std::lock_guard lock(_mutex);
        _closed = true;
        _changed.notify_all();
    }

    void Wait() {
        if (_thread.joinable()) _thread.join();
    }

    // The thread sets this flag after its last write to _failure. That makes the plain string
    // readable from another thread, but only once this is true.
    bool IsFinished() const { return _finished; }
    /// Only once it is finished.
    std::string Result() const { return _failure.empty() ? _path : ""; }
    const std::string& Failure() const { return _failure; }

    Completion completion;

private:
    void Attempt(const Task& task) {
        try {
            // After the first failure the remaining tasks are taken from the queue but not run,
            // and the first message is kept. An exception leaving the thread would end the
            // process.
            if (_failure.empty()) task(_writer);
        } catch (const std::exception& error) {
            _failure = error.what();
        }
    }

    void Run() {
        for (std::unique_lock lock(_mutex);; lock.lock()) {
            _changed.wait(lock, [&] { return _closed || !_queue.empty(); });
            // The wait ends with an empty queue only when the job is closed, so everything queued
            // before Close is still written.
            if (_queue.empty()) break;
            const auto [task, isPicture] = std::move(_queue.front());
            _queue.pop_front();
            // Lowered before the picture is encoded, so one may be in work while six more wait.
            _pictures -= isPicture;
            _changed.notify_all();
            // Encoding runs unlocked so that Add is not held up; the loop header takes the lock
            // again.
            lock.unlock();
            Attempt(task);
        }
        // Skipped after an earlier failure. The final name is given only after Finish succeeds, so
        // an unfinished file never carries it.
        Attempt([&](Mp4Writer& writer) {
            writer.Finish();
            if (!Files::Move(_path + ".part", _path)) throw std::runtime_error("cannot write " + _path);
        });
        // Comes before the flag, so a failed recording's partial file has been dealt with by the
        // time the completion runs.
        Files::Remove(_path + ".part");
        _finished = true;
    }

    std::string _path;
    Mp4Writer _writer;
    std::string _failure;
    std::atomic<bool> _finished = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::pair<Task, bool>> _queue;
    int _pictures = 0;
    bool _closed = false;
    std::thread _thread;
};

// _start is set after the job is built, so the time spent opening the file is not part of the
// recording.
Mp4Recorder::Mp4Recorder(const VideoFormat& format, Completion completion)
    : _job(std::make_shared<Job>(format, std::move(completion))),
      _framesPerSecond(format.framesPerSecond),
      _start(Time::RealNow()) {}

Mp4Recorder::~Mp4Recorder() {
    _job->Close();
    // Headless frames take no time, so they could otherwise pass by the thousand before the file is there.
    if (Application::Options().headless) _job->Wait();
    Job::Closed().push_back(_job);
}

double Mp4Recorder::Now() const {
    return Time::RealNow() - _start;
}

void Mp4Recorder::CommitFrame(RawFrame picture, double seconds) {
    // The lambda is mutable because WriteFrame takes the picture by non-const reference.
    _job->Add(
        [picture = std::move(picture), seconds](Mp4Writer& writer) mutable { writer.WriteFrame(picture, seconds); },
        true);
}

void Mp4Recorder::CommitSamples(std::vector<float> samples, double seconds) {
    _job->Add([samples = std::move(samples), seconds](Mp4Writer& writer) { writer.WriteSamples(samples, seconds); },
              false);
}

void Mp4Recorder::DeliverFinished() {
    auto& closed = Job::Closed();
    // Only the front is looked at, so completions come in the order of closing, at most one per
    // call; a slow job holds back those behind it.
    if (closed.empty() || !closed.front()->IsFinished()) return;
    const std::shared_ptr<Job> job = closed.front();
    // Removed before the completion runs, since that may destroy another recorder and so add to
    // this list. The local pointer keeps the job alive meanwhile.
    closed.erase(closed.begin());
    if (!job->Failure().empty()) Log::Error("The recording failed: " + job->Failure());
    job->completion(job->Result());
}

}  // namespace dollhouse
