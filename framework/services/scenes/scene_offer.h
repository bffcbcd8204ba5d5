#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace dollhouse {

using SceneNames = std::set<std::string>;

enum class OfferReply : std::uint8_t {
    Skipped,      ///< the next offer is asked
    ShownNoAds,   ///< the offer has made its own scene the transition's target
    ShowWithAds,  ///< the transition waits until the full-screen advertisement has gone
};

/// Something that every transition consults once the screen is covered, from the highest priority down, until one
/// does not skip.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer is never listed.
    virtual bool IsEmpty() = 0;
    /// Asked before each use; an invalid offer leaves the list.
    virtual bool IsValid() = 0;
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// Empty for an offer without a scene of its own.
    virtual std::string OfferScene() const = 0;
};

/// An offer of the game, which is made when the list of offers is first needed:
///     registry.Contribute(InitializeSceneOfferAttribute::For<SleeplessOffer>());
struct InitializeSceneOfferAttribute {
    template <class Offer>
    static InitializeSceneOfferAttribute For() {
        return {[] { return std::make_shared<Offer>(); }};
    }

    std::function<std::shared_ptr<ISceneOffer>()> create;
};

/// An offer that turns a transition aside to its own scene, on the way out of one of ScenesList().
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    static std::string target_scene();
    static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
    static bool IsInvalidOfferScene(const std::string& name);
    static bool SceneExistInBuild(const std::string& name);

    bool IsEmpty() override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
    bool IsValid() override { return true; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene);
    /// The seconds of game time from one showing's end to the next.
    virtual float Interval(const std::string&) { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene);

    /// Starts the presentation; it may still skip.
    virtual OfferReply OnShow(const std::string&) { return OfferReply::ShownNoAds; }
    /// To be called when the offer's scene is done; the interrupted transition then goes on.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

protected:
    double last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

class SceneOfferExtension {
public:
    /// Hands the offer to the running transition, or starts one to the scene that the offer put aside.
    static void CompleteOffer(ISceneOffer& offer);
};

/// Keeps the screen awake in the scenes of ScenesList(), or everywhere.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetSleepTimeout(bool neverSleep);
    static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() const override { return ""; }

    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};

}  // namespace dollhouse
