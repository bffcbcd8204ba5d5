/*
 * Holds the handlers in a shared list that stays valid while it is being walked, even if a handler
 * changes or destroys the event. Removal during a walk only empties a slot, and Compact erases the
 * empty slots once no walk is running.
 */
#include "framework/core/safe_event.h"

#include <algorithm>

#include "framework/core/catched_exception.h"

namespace dollhouse {

struct SafeEventBase::List {
    // While a walk is under way handlers are only emptied, never erased.
    void Compact() {
        if (walks == 0) std::erase_if(handlers, [](const HandlerBase& handler) { return !handler.IsAlive(); });
    }

    void Walk(HandlerBase::Arguments arguments) {
        ++walks;
        // An index and a fresh size each round allow handlers to be appended meanwhile. With A and
        // B present, a C added by A is called after B.
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            // Worked out before the call, so a C added by the last live handler waits for the next
            // Invoke.
            const bool last =
                std::none_of(handlers.begin() + i + 1, handlers.end(), std::mem_fn(&HandlerBase::IsAlive));
            if (!Catching("SafeEvent", [&] { handlers[i].Call(arguments); })) handlers[i] = {};
            if (last) break;
        }
        --walks;
        Compact();
    }

    std::vector<HandlerBase> handlers;
    // A count, not a flag, because a handler may raise the same event again; only the outermost
    // walk may erase.
    int walks = 0;
};

SafeEventBase::SafeEventBase() : _list(std::make_shared<List>()) {}

int SafeEventBase::Count() const {
    return static_cast<int>(std::ranges::count_if(_list->handlers, &HandlerBase::IsAlive));
}

void SafeEventBase::Clear() {
    std::ranges::fill(_list->handlers, HandlerBase());
    _list->Compact();
}

void SafeEventBase::AddHandler(const HandlerBase& handler) {
    _list->Compact();
    auto& handlers = _list->handlers;
    if (handler && std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
}

void SafeEventBase::RemoveHandler(const HandlerBase& handler) {
    std::ranges::replace(_list->handlers, handler, HandlerBase());
    _list->Compact();
}

void SafeEventBase::Dispatch(HandlerBase::Arguments arguments) {
    const auto list = _list;  // A handler may destroy the event.
    list->Walk(arguments);
}

void SafeEventBase::DispatchAndClear(HandlerBase::Arguments arguments) {
    // The event gets a new list before the walk, so additions and removals made by handlers touch
    // the new one. A handler removed meanwhile is therefore still called.
    if (!_list->handlers.empty()) std::exchange(_list, std::make_shared<List>())->Walk(arguments);
}

std::vector<HandlerBase> SafeEventBase::Handlers() const {
    std::vector<HandlerBase> alive;
    std::ranges::copy_if(_list->handlers, std::back_inserter(alive), &HandlerBase::IsAlive);
    return alive;
}

}  // namespace dollhouse
