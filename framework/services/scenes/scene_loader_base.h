#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/multicast_event.h"
#include "framework/core/safe_event.h"
#include "framework/services/scenes/loadable.h"
#include "framework/services/scenes/transition_handler.h"
#include "framework/services/scenes/transition_method.h"

namespace dollhouse {

/// The hub of every change of scene. It runs one transition at a time, and keeps the work that the next one waits
/// for and the offers that each consults. A negative duration means the settings' own.
class SceneLoaderBase {
public:
    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    using Transition = std::shared_ptr<TransitionHandler>;

    /// Leaves the zero scene at the end of the first frame.
    static void StaticAwake();
    static std::string first_scene();
    static float transition_duration();

    /// Each of these answers the running transition: the new one, an earlier one that kept it from starting, or null
    /// when it was refused.
    static Transition SwitchToScene(std::string target_scene, float fade_duration = -1);
    static Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1);
    static Transition SwithToFirstScene() { return SwitchToScene(first_scene()); }
    static Transition SwitchViaEmpty(std::string target_scene);
    static Transition SimulateTransition(Action on_screen_obscured, Action show_ads = {}, float override_duration = -1);
    static Transition SimulateTransition(const std::string& name, Action on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(Transition handler);

    static Transition GetTransitionHandler();
    /// True until the uncovering starts.
    static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// The running transition's target, or else the current scene.
    static std::string GetTargetSceneName();
    static void SetTargetScene(std::string scene);
    /// The target that an offer put aside; empty when none did.
    static std::string GetSuspendedSceneName();
    /// The last scene left that is not an offer's.
    static std::string GetPreviousSceneName();
    /// Scenes are never loaded ahead of their transition.
    static bool IsSceneLoaded(std::string_view) { return false; }
    /// Ignores case; the zero scene also answers to "None".
    static bool IsSceneActive(std::string_view scene_name);

    static SafeEvent<>& OnScreenObscured();
    /// From 0 to 1, though it may go back between the loadables and the scene.
    static MulticastEvent<float>& OnLoadProgressChange();

    /// For the transitions themselves.
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();

    /// Queues work for the next transition, unless it is done.
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    /// Disposes of and removes all queued work with the identifier.
    static void RemoveLoadable(const std::string& identifier);
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(Loadables());
    }
    /// Empties the queue when all of it is done.
    static bool IsResourcesAreWaiting();
    /// Works through the queue; an empty routine when nothing waits.
    static Routine LoadResourcesAction();

    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <class T>
    static void RemoveOffers() {
        while (const auto offer = HasOffersList() ? FindOffer<T>() : nullptr) RemoveOffer(offer.get());
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(Offers());
    }
    /// Starts the list afresh with the offers contributed to the registry. Done when the list is first needed.
    static void InitializeSceneOffers();
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// Orders offers by ascending priority, the order the list is kept in.
    static bool SortByPriority(const ISceneOffer& x, const ISceneOffer& y) { return x.priority() < y.priority(); }

private:
    static const std::vector<std::shared_ptr<ILoadable>>& Loadables();
    static bool HasOffersList();
    static std::vector<std::shared_ptr<ISceneOffer>>& Offers();

    template <class T, class List>
    static std::shared_ptr<T> FirstOf(const List& list) {
        for (const auto& entry : list) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        }
        return nullptr;
    }
};

}  // namespace dollhouse
