/*
 * Holds the loadables that must finish before a transition may go on, and runs them one after
 * another in the order they were added. LoadResourcesAction hands the transition a routine that
 * drives the first unfinished loadable until none is left, then empties the queue. Progress goes
 * to the loading bar and download sizes to an on-screen message. The queue may change while it
 * runs, so positions are looked up again for each loadable.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/catched_exception.h"
#include "framework/core/ui/service_message.h"
#include "framework/services/localization/languages.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/scene_log.h"

namespace dollhouse {
namespace {

using Loadable = std::shared_ptr<ILoadable>;

constinit RunLocal<std::vector<Loadable>> queue;

// Finished loadables keep their place until the queue is cleared, so the result's index also
// serves as the count of entries already passed.
auto FirstWaiting() {
    return std::ranges::find_if_not(*queue, &ILoadable::isDone);
}

/// Shows how far one run through the queue has come.
class Display {
public:
    // Takes the message down when the run ends, including when the coroutine's frame is destroyed
    // early.
    ~Display() { HandleMessage(""); }

    void UpdateLoadPercent(float progress) {
        // The lower bound of 1 avoids dividing by zero when the queue is emptied during a step.
        // With four loadables, the second one half done aims at 0.25 + 0.5 / 4 = 0.375.
        const float length = std::max<float>(queue->size(), 1);
        // The bar moves by at most the frame's delta: from 0.25 with a delta of 0.02 it reaches
        // 0.27, not 0.375.
        _loadPercent = MoveTowards(_loadPercent, donePercent + progress / length, Time::Delta());
        SceneLoaderBase::ChangeLoadProgress(_loadPercent);
    }

    void HandleMessage(const std::string& bytes) {
        if (bytes.empty()) {
            // The exchange forgets the message before hiding it, so a repeated empty string does
            // nothing.
            if (const auto shown = std::exchange(_message, {})) shown->HideMessage();
            return;
        }
        if (!_message) {
            _message = ServiceMessage::Show(_loadingMessage, 0);
            _message->SetPosition(Anchor::Bottom);
            _message->SetAlligment(Anchor::TopRight);
        }
        _message->SetMessage(bytes + _loadingMessage);
    }

    float donePercent = 0;

private:
    float _loadPercent = 0;
    std::string _loadingMessage = Languages::GetLanguage() == Language::Russian
                                      ? " Пожалуйста, подождите, скачивается обновление."
                                      : " Please wait, the update is downloading.";
    Ref<ServiceMessage> _message;
};

void LogFailure(std::exception_ptr failure) {
    // Rethrowing gives Catching a live exception to handle, since a step's failure arrives here
    // only as a pointer.
    Catching("Loadable", [&] { std::rethrow_exception(std::move(failure)); });
}

// The loadable is taken by value so that it outlives its removal from the queue while this routine
// is suspended. The display belongs to LoadResources, which awaits this routine and so outlives
// it.
Routine HandleLoadable(Loadable loadable, Display* display) {
    SceneLog::Info("Load resources for scene: " + loadable->identifier());
    try {
        Routine steps = loadable->GetEnumerator();
        // A step that throws ends alone, and the step that awaited it goes on; only a throw of the loadable's own
        // routine ends the loadable.
        while (steps.Step(LogFailure)) {
            display->UpdateLoadPercent(loadable->progress());
            co_await steps.Awaited();
            display->HandleMessage(loadable->GetProgressBytesString());
        }
    } catch (const std::exception& e) {
        CatchedException::Log("Loadable", e);
        // Left in the queue it would be tried again in every frame, and the transition would never end.
        std::erase(*queue, loadable);
    }
    // A loadable whose routine ends without making it done is picked again by LoadResources; this
    // wait puts the retry after a frame instead of spinning.
    co_await EndOfFrame();
}

Routine LoadResources() {
    Display display;
    while (FirstWaiting() != queue->end()) {
        const Loadable next = *FirstWaiting();
        // The second of four loadables starts at 1 / 4 = 0.25.
        display.donePercent = static_cast<float>(FirstWaiting() - queue->begin()) / queue->size();
        co_await HandleLoadable(next, &display);
    }
    queue->clear();
    SceneLog::Info("Load resources for scene done!");
}

}  // namespace

const std::vector<Loadable>& SceneLoaderBase::Loadables() {
    return *queue;
}

void SceneLoaderBase::AddLoadable(Loadable loadable) {
    if (loadable && !loadable->isDone()) queue->push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const Loadable& loadable) {
    // Goes by identifier, so other queued loadables with the same identifier are removed too.
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Iterates over a copy, because both the erase and Dispose may change the queue. A loadable
    // queued twice is disposed once: the first erase takes out both entries and the second finds
    // none.
    for (const Loadable& loadable : std::vector(*queue)) {
        if (loadable->identifier() == identifier && std::erase(*queue, loadable) > 0) {
            Catching("Loadable", [&] { loadable->Dispose(); });
        }
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (FirstWaiting() != queue->end()) return true;
    // Finished leftovers are dropped here, or they would count towards the queue's length in the
    // next run's progress.
    queue->clear();
    return false;
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        SceneLog::Info("Not found waiting respurces for target scene");
        return {};
    }
    SceneLog::Info("Load resources for scene count: " + std::to_string(queue->size()));
    return LoadResources();
}

}  // namespace dollhouse
