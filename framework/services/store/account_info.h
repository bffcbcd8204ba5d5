#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/device/device.h"
#include "framework/services/store/store_pages.h"

namespace dollhouse {

/// Reads a developer's page in a store.
class AccountInfo {
public:
    /// `onResult` gets an application's id, or an empty text. It is called even if this object is gone by then.
    AccountInfo(Platform store, Handler<std::string> onResult) : platform(store), result(std::move(onResult)) {}

    /// Asks for the first application listed.
    std::shared_ptr<HttpRequest> LoadMostImportantApp(const std::string& accountID) const;

private:
    Platform platform;
    Handler<std::string> result;
};

}  // namespace dollhouse
