#pragma once

#include <string>

#include "engine/core/event.h"

namespace dollhouse {

/// The place for a check of the store's version. Updates come through the in-app update, so it never finds one.
class CheckVersionModule {
public:
    static Event<std::string>& OnVersionChecked() { return *versionChecked; }
    static bool IsAvailableUpdateApp() { return false; }

private:
    static inline constinit RunLocal<Event<std::string>> versionChecked;
};

}  // namespace dollhouse
