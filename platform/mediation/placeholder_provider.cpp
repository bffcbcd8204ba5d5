/*
 * Stands in for an advertising network by opening local templates and raising the same notices a
 * real one would. The device settings decide whether there is fill and which step fails, and they
 * are read anew at each check. A manager owns one banner view and at most one reference to a
 * full-screen creative, whose events it passes on to the notices of the format. Impressions of
 * both kinds go through one stored counter.
 */
#include "platform/mediation/placeholder_provider.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "platform/mediation/creative.h"
#include "platform/mediation/mediation.h"

namespace dollhouse {
namespace {

constexpr const char* DepthKey = "Mediation:depth";
constexpr double RevenuePerImpression = 0.01;
constexpr Vec2 ReferenceScreen{1280, 720};

bool IsTesting() {
    return Device::Setting("test_ads").AsBool();
}

// The steps asked for here are "init", "load" and "show". Outside test mode this is false, and the
// lack of fill stops the advertisements instead.
bool FailsAt(std::string_view step) {
    return IsTesting() && Device::Setting("test_ads_failure").AsString() == step;
}

bool HasFill() {
    return IsTesting() && !FailsAt("load");
}

// The depth is read from and written back to Prefs, and banners and full-screen formats share it.
// If 2 is stored, the next impression stores 3 and reports a revenue of 0.03.
AdImpression CountImpression(AdType type, std::string creative) {
    const int depth = Prefs::GetInt(DepthKey) + 1;
    Prefs::SetInt(DepthKey, depth);
    return {type, "Placeholder", std::move(creative), depth * RevenuePerImpression, depth};
}

void ReportLoad(const AdNotices& notices) {
    HasFill() ? notices.OnLoaded.Raise() : notices.OnFailedToLoad.Raise("No fill");
}

class PlaceholderBanner final : public IBannerView {
public:
    bool IsReady() const override { return HasFill(); }
    AdSize Size() const override { return size; }
    AdPosition Position() const override { return _position; }

    void SetPosition(AdPosition position) override {
        // Undefined keeps the earlier position, so Attachment never works from it.
        if (position != AdPosition::Undefined) _position = position;
        if (_creative) Place();
    }

    void SetActive(bool active) override {
        if (!active) {
            // The reference is emptied before Close, so whatever Close sets off already finds the
            // banner switched off.
            if (const Ref<Creative> shown = std::exchange(_creative, {})) shown->Close();
            return;
        }
        // Switching on a banner that is already on neither loads again nor counts a second
        // impression.
        if (_creative) return;
        ReportLoad(notices);
        if (!IsReady()) return;
        _creative = Creative::Open("banner");
        _creative->OnClicked.Add([this] { notices.OnClicked.Raise(); });
        Place();
        notices.OnImpression.Raise(CountImpression(AdType::Banner, ""));
    }

    Rect RectInPixels() const override {
        // Depends on fill alone, so the place is also known while the banner is off. On a
        // 1920x1080 screen the ratio is 1.5, a 384x60 strip becomes 576x90, and at the bottom
        // centre it runs from (672, 0) to (1248, 90).
        if (!IsReady()) return {};
        const Vec2 ratio = Screen::Size() / ReferenceScreen;
        const Vec2 pixels = Extent() * std::min(ratio.x, ratio.y);
        const Vec2 corner = (Screen::Size() - pixels) * Attachment();
        return Rect::FromMinMax(corner, corner + pixels);
    }

    AdSize size = AdSize::Banner;

private:
    Vec2 Extent() const { return size == AdSize::Leaderboard ? Vec2(728, 90) : Vec2(384, 60); }

    Vec2 Attachment() const {
        // The position's number modulo 3 picks the column: 0 is the centre, 1 the left, 2 the
        // right. The numbering of AdPosition has to keep to that order. In y, 0 is the bottom edge
        // and 1 the top.
        constexpr float columns[] = {0.5f, 0, 1};
        return {columns[static_cast<int>(_position) % 3], IsBottomRow(_position) ? 0 : 1};
    }

    void Place() {
        const auto strip = _creative->GetTransform()->Child(0)->GetComponent<RectTransform>();
        // Anchors and pivot share one point, so a zero offset puts the strip flush against its
        // edge or corner. The template's first child must be that strip.
        strip->SetAnchors(Attachment(), Attachment());
        strip->SetPivot(Attachment());
        strip->SetAnchoredPosition({0, 0});
        strip->SetSizeDelta(Extent());
    }

    AdPosition _position = AdPosition::BottomCenter;
    Ref<Creative> _creative;
};

class PlaceholderManager final : public Object, public IMediationManager {
public:
    explicit PlaceholderManager(ManagerRequest request) : _request(std::move(request)) {
        Application::OnPause().Add(this, &PlaceholderManager::OnPause);
    }

    bool IsTestAdMode() const override { return IsTesting(); }
    bool IsEnabled(AdType type) const override { return _request.formats & FormatBit(type); }
    void SetAppReturnAdsEnabled(bool enabled) override { _greetsReturns = enabled; }

    bool IsReady(AdType type) const override {
        return IsEnabled(type) && HasFill() && (type != AdType::Interstitial || Mediation::IsInterstitialDue());
    }

    IBannerView& GetBannerView(AdSize size) override {
        _banner.size = size;
        return _banner;
    }

    void Show(AdType type) override {
        // The handlers below keep this reference, so the manager has to outlive the creative.
        AdNotices& notices = Notices(type);
        if (!IsReady(type) || FailsAt("show")) return notices.OnFailedToShow.Raise("The creative could not be shown");
        const std::string name = type == AdType::Rewarded ? "rewarded" : "interstitial";
        if (_fullScreen) Destroy(_fullScreen->GetObject());
        // Creative::Open throws when the template is missing; Guarded turns that into a false
        // result, and the caller hears OnFailedToShow instead of an exception.
        if (!Guarded([&] { _fullScreen = Creative::Open(name); })) return notices.OnFailedToShow.Raise("No creative");
        _fullScreen->OnClicked.Add([&notices] { notices.OnClicked.Raise(); });
        _fullScreen->OnWatched.Add([&notices] { notices.OnCompleted.Raise(); });
        _fullScreen->OnClosed.Add([&notices, type] {
            // Restarted before OnClosed is raised, so a listener that asks at once whether an
            // interstitial is ready gets the answer for the new interval. The next load is
            // reported last.
            if (type == AdType::Interstitial) Mediation::RestartInterstitialInterval();
            notices.OnClosed.Raise();
            ReportLoad(notices);
        });
        notices.OnImpression.Raise(CountImpression(type, name));
    }

    void OpenDebugger() override {
        std::string report = fmt::format("Manager \"{}\"\n", Mediation::Preset().managerIds.at(_request.managerIndex));
        for (const auto& [name, type] : NamesOf(AdType())) {
            report += fmt::format("{}: {}\n", name, !IsEnabled(type) ? "off" : IsReady(type) ? "ready" : "not ready");
        }
        for (const auto& [key, value] : _request.extras) report += fmt::format("{} = {}\n", key, value);
        Creative::Open("debugger")->SetCaption(report);
    }

private:
    /// A shorter absence is a glance at a notification, not a return.
    static constexpr std::chrono::minutes LeastAbsence{5};

    void OnPause(bool paused) {
        if (paused) {
            // An absence is measured from here to the resuming call. Away for 4 minutes shows
            // nothing; from 5 minutes on an interstitial may open, if returns are greeted, no
            // full-screen creative is up and the pacing allows it.
            _leftAt = Clock::Now();
        } else if (_greetsReturns && Clock::Now() - _leftAt >= LeastAbsence && !_fullScreen &&
                   IsReady(AdType::Interstitial)) {
            // Nobody asked for this one, so nobody is told of it.
            _fullScreen = Creative::Open("interstitial");
            // The pacing restarts here too, so a greeting delays the next requested interstitial
            // as well.
            _fullScreen->OnClosed.Add(&Mediation::RestartInterstitialInterval);
        }
    }

    ManagerRequest _request;
    PlaceholderBanner _banner;
    Ref<Creative> _fullScreen;
    bool _greetsReturns = false;
    Clock::TimePoint _leftAt = Clock::Now();
};

}  // namespace

std::unique_ptr<IMediationManager> PlaceholderProvider::CreateManager(const ManagerRequest& request) {
    // The exception passes through Mediation::Build to its caller, and no manager is kept.
    if (FailsAt("init")) throw NotSupportedError("Advertising is not supported on this device");
    return std::make_unique<PlaceholderManager>(request);
}

}  // namespace dollhouse
