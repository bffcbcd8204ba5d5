/*
 * Keeps the list of scene offers and asks them, highest priority first, whether a transition
 * should be turned aside. The list is filled from the registry on first use and can change later
 * through AddOffer and RemoveOffer, even from inside an offer that is being asked. A check stops
 * at the first reply other than Skipped, then records the scene put aside and the scene being
 * left, which the getters hand out afterwards.
 */
#include <algorithm>

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "framework/core/catched_exception.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/scene_log.h"

namespace dollhouse {
namespace {

using Offer = std::shared_ptr<ISceneOffer>;

struct OfferState {
    /// By ascending priority.
    std::optional<std::vector<Offer>> list;
    // Rewritten by each check: the original target after ShownNoAds, otherwise empty.
    std::string suspended_scene;
    std::string previous_scene = SceneLoaderBase::none_scene;
};

constinit RunLocal<OfferState> offers;

void LogOffer(const ISceneOffer& offer, const std::string& message) {
    SceneLog::Info(message + TypeName(typeid(offer)) + ":" + offer.OfferScene());
}

// With priorities 10, 20, 20, 30 a new 20 goes in at index 3, just before the 30. The check walks
// backwards, so among equals the latest arrival is asked first. The list must already exist.
void Insert(Offer offer) {
    auto& list = *offers->list;
    // After every offer of the same priority, so that equals stay in the order they came.
    const auto place = std::ranges::upper_bound(
        list, offer, [](const Offer& x, const Offer& y) { return SceneLoaderBase::SortByPriority(*x, *y); });
    list.insert(place, std::move(offer));
}

// Leaving an offer's own scene does not count: after Menu, Promo, Game the previous scene is still
// Menu as long as the offer owning Promo is listed.
void TrySetPreviousSceneName(const std::string& scene) {
    const auto ownsIt = [&](const Offer& offer) { return offer->OfferScene() == scene; };
    if (std::ranges::none_of(*offers->list, ownsIt)) offers->previous_scene = scene;
}

OfferReply Ask(const Offer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer->IsValid()) {
        LogOffer(*offer, "Check Scene Offers removed invalid: ");
        // The caller passes an element of its own copy, so this erase neither invalidates the
        // reference nor destroys the offer during the call.
        std::erase(*offers->list, offer);
        return OfferReply::Skipped;
    }
    const OfferReply reply = offer->TryShow(current_scene, target_scene);
    if (reply == OfferReply::ShownNoAds) {
        LogOffer(*offer, "Scene Offer redirect to " + SceneLoaderBase::GetTargetSceneName() + ": ");
    } else if (reply == OfferReply::ShowWithAds) {
        LogOffer(*offer, "Scene Offer Shown with Ads: ");
    }
    return reply;
}

}  // namespace

std::string SceneLoaderBase::GetSuspendedSceneName() {
    return offers->suspended_scene;
}
std::string SceneLoaderBase::GetPreviousSceneName() {
    return offers->previous_scene;
}
bool SceneLoaderBase::HasOffersList() {
    return offers->list.has_value();
}

// Returns the live list, so insertions and removals invalidate iterators into it.
std::vector<Offer>& SceneLoaderBase::Offers() {
    if (!offers->list) InitializeSceneOffers();
    return *offers->list;
}

void SceneLoaderBase::InitializeSceneOffers() {
    // The list exists before the first offer is created, so a constructor that calls AddOffer
    // finds it instead of starting the initialization again.
    offers->list.emplace();
    for (const auto& marked : Registry::Current().Contributions<InitializeSceneOfferAttribute>()) {
        Catching("create offer", [&] {
            if (const Offer offer = marked.create(); !offer->IsEmpty()) Insert(offer);
        });
    }
    SceneLog::Info("Initialize Scene Offers count: " + std::to_string(offers->list->size()));
}

void SceneLoaderBase::AddOffer(Offer offer) {
    // Calling Offers() here also creates the list, which Insert relies on.
    if (!offer || offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    LogOffer(*offer, "Add Scene Offer: ");
    Insert(std::move(offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    if (!offers->list) return;
    const auto listed = std::ranges::find(*offers->list, offer, &Offer::get);
    if (listed == offers->list->end()) return;
    // Logged before the erase, which may release the last reference to the offer.
    LogOffer(*offer, "Remove Scene Offer: ");
    offers->list->erase(listed);
}

OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    // A copy, since offers add and remove offers.
    const std::vector<Offer> asked = Offers();
    SceneLog::Info(asked.empty() ? "Check Scene Offers skipped, offers not found"
                                 : "Check Scene Offers found: " + std::to_string(asked.size()));

    OfferReply reply = OfferReply::Skipped;
    for (auto offer = asked.rbegin(); offer != asked.rend() && reply == OfferReply::Skipped; ++offer) {
        // An earlier offer in this pass may have removed this one. Offers added during the pass
        // wait for the next check.
        if (std::ranges::count(Offers(), *offer) == 0) continue;
        Catching("offer", [&] { reply = Ask(*offer, current_scene, target_scene); });
    }

    // The parameter is a copy, so it still holds the original target after an offer has redirected
    // the transition.
    offers->suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) SceneLog::Info("All Offers are checked and skipped");
    return reply;
}

}  // namespace dollhouse
