#pragma once

namespace dollhouse {

class Registry;

constexpr const char* ReviewBridgeClass = "com.varuzazuzo.review.AppReviewBridge";
constexpr const char* UpdateBridgeClass = "com.varuzazuzo.appupdate.AppUpdateBridge";

/// The store's review and update flows. They call their listeners on a thread of their own, with the outcomes that
/// the device profile's "review_fails" and "update_bytes" ask for.
void RegisterStorePlugins(Registry& registry);

}  // namespace dollhouse
