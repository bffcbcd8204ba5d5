#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_request.h"

namespace dollhouse {

/// What the readers of the stores' pages share.
namespace StorePages {

/// From the device profile; empty when there is no store to ask.
std::string AndroidRoot();
std::string IosRoot();
std::string IosLookupRoot();

/// The root and the path; empty without a root.
std::string Address(const std::string& root, const std::string& path);
/// Calls back in a later frame, whatever becomes of the scene. An empty address fails without a connection.
std::shared_ptr<HttpRequest> Get(const std::string& url, std::function<void(const HttpRequest&)> done);

/// A description of at most 100 characters.
std::string Summary(const std::string& description);

/// Searches a page from front to back. A marker counts only after the page's first byte.
class Cursor {
public:
    explicit Cursor(std::string_view page) : _page(page) {}

    /// Moves past the marker, if it is there.
    bool Skip(std::string_view marker);
    /// These throw when the page ends first. Until does not move.
    void Expect(std::string_view marker);
    std::string Until(std::string_view end) const;

private:
    std::string_view _page;
    std::size_t _start = 1;
};

}  // namespace StorePages

}  // namespace dollhouse
