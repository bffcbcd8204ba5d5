#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/mediation/ad_types.h"

namespace dollhouse {

/// Thrown by a provider that cannot work on this device.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is told of one format, always on the main thread. An accepted request to show a full-screen advertisement
/// ends in exactly one of OnFailedToShow and OnClosed; OnCompleted comes before the latter.
struct AdNotices {
    Event<> OnLoaded;
    Event<std::string> OnFailedToLoad;
    Event<AdImpression> OnImpression;
    Event<std::string> OnFailedToShow;
    Event<> OnClicked;
    Event<> OnCompleted;
    Event<> OnClosed;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual bool IsReady() const = 0;
    virtual AdSize Size() const = 0;
    virtual AdPosition Position() const = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetActive(bool active) = 0;
    /// Where it is while it is on; empty when there is nothing to show.
    virtual Rect RectInPixels() const = 0;

    AdNotices notices;
};

class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual bool IsTestAdMode() const = 0;
    virtual bool IsEnabled(AdType type) const = 0;
    /// Loaded, and for an interstitial also due.
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type) = 0;
    /// The manager's one view, in this size.
    virtual IBannerView& GetBannerView(AdSize size) = 0;
    /// Whether an interstitial that is due greets a return from the background.
    virtual void SetAppReturnAdsEnabled(bool enabled) = 0;
    virtual void OpenDebugger() = 0;

    /// Of a full-screen format.
    AdNotices& Notices(AdType type) { return type == AdType::Rewarded ? _rewarded : _interstitial; }

    std::optional<LastPageAdContent> lastPageContent;

private:
    AdNotices _interstitial;
    AdNotices _rewarded;
};

struct ManagerRequest {
    /// Among the preset's ids.
    int managerIndex = 0;
    /// A set of FormatBit.
    int formats = 0;
    std::map<std::string, std::string> extras;
};

/// Where advertisements come from.
class IMediationProvider {
public:
    virtual ~IMediationProvider() = default;

    virtual std::unique_ptr<IMediationManager> CreateManager(const ManagerRequest& request) = 0;
};

}  // namespace dollhouse
