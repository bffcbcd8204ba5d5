#pragma once

#include "engine/core/event.h"

namespace dollhouse {

class InAppReview {
public:
    /// Shows the store's rating flow, or failing that the store's page. Calls back once, on the main thread.
    static void Launch(const Action& callback = {});
    static void OpenBrowser();
};

}  // namespace dollhouse
