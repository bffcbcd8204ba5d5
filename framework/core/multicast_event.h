#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace dollhouse {

/// An event whose raiser deals with failures: an exception from a handler ends the raise and reaches the caller.
/// A handler added twice runs twice; changes made during a raise count from the next.
template <class... Args>
class MulticastEvent {
public:
    void Add(const Handler<Args...>& handler) {
        std::erase_if(_handlers, [](const HandlerBase& old) { return !old.IsAlive(); });
        _handlers.push_back(handler);
    }
    template <class Target, class F>
    void Add(Target target, F function) {
        Add(Handler<Args...>(target, std::move(function)));
    }

    /// Removes the last equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        const auto last = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (last != _handlers.rend()) _handlers.erase(std::next(last).base());
    }
    template <class Target, class Method>
    void Remove(Target target, Method method) {
        Remove(Handler<Args...>(target, method));
    }

    int Count() const { return static_cast<int>(std::ranges::count_if(_handlers, &HandlerBase::IsAlive)); }

    void Raise(const Args&... args) const {
        for (const auto& handler : std::vector(_handlers)) handler(args...);
    }

private:
    std::vector<Handler<Args...>> _handlers;
};

namespace detail {
template <class H>
struct MulticastEventFor;
template <class... Args>
struct MulticastEventFor<Handler<Args...>> {
    using type = MulticastEvent<Args...>;
};
}  // namespace detail

/// The event whose handlers are of the type `H`, for events declared by their handler type.
template <class H>
using MulticastEventOf = typename detail::MulticastEventFor<H>::type;

}  // namespace dollhouse
