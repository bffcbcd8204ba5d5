/*
 * Holds the mediation state of a run: the preset, the settings that start from it, the provider
 * and the managers built so far. Build asks the current provider for a manager on first use and
 * keeps it under its index, where FindManager looks it up. The interstitial pacing is one clock
 * shared by all managers.
 */
#include "platform/mediation/mediation.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "platform/mediation/placeholder_provider.h"

namespace dollhouse {
namespace {

MediationPreset ReadPreset() {
    MediationPreset preset;
    const auto data = Resources::ReadData("settings/mediation.json");
    // Without the file the preset keeps its defaults, so it names no manager and Build has no
    // valid index.
    if (!data) return preset;
    preset.allowedFormats = static_cast<int>((*data)["allowed_formats"].AsInteger());
    for (const DataNode& id : (*data)["manager_ids"].Elements()) preset.managerIds.push_back(id.AsString());
    preset.bannerSize = static_cast<AdSize>((*data)["banner_size"].AsInteger());
    preset.debugMode = (*data)["debug_mode"].AsBool();
    preset.interstitialInterval = static_cast<int>((*data)["interstitial_interval"].AsInteger());
    return preset;
}

struct State {
    MediationPreset preset = ReadPreset();
    // Reads preset, so it must stay declared after it.
    MediationSettings settings{.debugMode = preset.debugMode, .interstitialInterval = preset.interstitialInterval};
    std::unique_ptr<IMediationProvider> provider = std::make_unique<PlaceholderProvider>();
    std::map<int, std::unique_ptr<IMediationManager>> managers;
    double intervalStart = 0;
};

constinit RunLocal<State> state;

}  // namespace

MediationPreset& Mediation::Preset() {
    return state->preset;
}

MediationSettings& Mediation::Settings() {
    return state->settings;
}

void Mediation::SetProvider(std::unique_ptr<IMediationProvider> provider) {
    state->provider = std::move(provider);
}

IMediationManager& Mediation::Build(const ManagerRequest& request,
                                    const std::vector<Handler<InitialConfiguration>>& listeners) {
    // An index outside the preset's ids throws here, before the map gets an entry for it.
    const std::string id = Preset().managerIds.at(request.managerIndex);
    auto& manager = state->managers[request.managerIndex];
    // If CreateManager throws, the entry stays null: FindManager still answers null and the next
    // Build tries again.
    if (!manager) manager = state->provider->CreateManager(request);
    for (const auto& listener : listeners) Guarded([&] { listener({id, manager->IsTestAdMode()}); });
    return *manager;
}

IMediationManager* Mediation::FindManager(int index) {
    const auto found = state->managers.find(index);
    return found == state->managers.end() ? nullptr : found->second.get();
}

void Mediation::RestartInterstitialInterval() {
    state->intervalStart = Time::RealNow();
}

bool Mediation::IsInterstitialDue() {
    // With an interval of 30 and a restart at 100 s, this turns true at 130 s.
    return Time::RealNow() - state->intervalStart >= Settings().interstitialInterval;
}

void Mediation::ValidateIntegration() {
    if (Preset().managerIds.empty()) return Log::Error("Mediation: the preset names no manager");
    Log::Info(fmt::format("Mediation: {} manager id(s), formats {}, main manager {}", Preset().managerIds.size(),
                          Preset().allowedFormats, FindManager() ? "built" : "not built"));
}

}  // namespace dollhouse
