/*
 * Starts the store's rating flow through a Java plug-in and brings its answer back to the main
 * thread. Launch shows a waiting panel and gives the plug-in a listener; either answer posts the
 * hiding of the panel and then the caller's callback, and a failure posts the opening of the store
 * page before them.
 */
#include "framework/services/native/in_app_review.h"

#include "framework/core/const_settings.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/core/vyr_debug.h"
#include "platform/android/bridge.h"
#include "platform/android/store_plugins.h"

namespace dollhouse {
namespace {

/// The plug-in calls this on a thread of its own, so it only posts actions that were made beforehand.
struct InAppReviewAndroid {
    void onComplete() const {
        NextFrameCall::Add(hideProgressPanel);
        if (callback) NextFrameCall::Add(callback);
    }

    void onFailed() const {
        // Posted ahead of what onComplete posts. Ending in onComplete means that the panel is
        // hidden and the callback runs after a failure too.
        NextFrameCall::Add(&InAppReview::OpenBrowser);
        onComplete();
    }

    Action hideProgressPanel;
    Action callback;
};

}  // namespace

void InAppReview::Launch(const Action& callback) {
    // Comes before the listener exists, since its answers are posted from another thread.
    NextFrameCall::ExpectOtherThreads();
    const Ref<WarningPanel> panel = WarningPanel::ShowPleaseWait(true, true);
    const InAppReviewAndroid review{[panel] {
                                        // The panel may be gone by the time this runs.
                                        if (panel) panel->HideMessage();
                                    },
                                    callback};
    const JavaRef listener = JavaObject::Create("com.varuzazuzo.review.AppReviewListener");
    // Each handler holds its own copy of the review, because the answer can come after Launch has
    // returned.
    listener->Method("onComplete", [review] { review.onComplete(); }).Method("onFailed", [review] {
        review.onFailed();
    });
    try {
        AndroidBridge::FindClass(ReviewBridgeClass)->Call("launch", listener);
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::SceneLoader, "Launch In-App review failed", e);
        review.onFailed();
    }
}

void InAppReview::OpenBrowser() {
    // An address of one character or none opens nothing.
    if (const std::string url = ConstSettings::GetApplicationMarketURL(); url.size() > 1) Device::OpenUrl(url);
}

}  // namespace dollhouse
