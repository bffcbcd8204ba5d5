/*
 * Keeps an event's handlers in a shared list and calls them in order, while letting them change
 * that list or destroy the event. Removal only empties an entry, and Compact erases the dead ones
 * once no raise is walking the list. Entries that carry a wired call stand in the same list, but
 * RemoveIf passes over them.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dollhouse {

HandlerBase::HandlerBase(ObjectId owner, std::shared_ptr<const Function> function)
    : _function(std::move(function)), _owner(owner) {}

bool HandlerBase::operator==(const HandlerBase& other) const {
    if (_function == other._function) return true;
    // An all-zero key marks a handler that was never identified, such as a lambda's, which can
    // match only by sharing its function.
    return _key != decltype(_key){} && _key == other._key && _target == other._target && _owner == other._owner;
}

void HandlerBase::Call(Arguments arguments) const {
    if (!IsAlive()) return;
    const auto function = _function;  // The call may overwrite or destroy this handler.
    (*function)(arguments);
}

struct EventBase::List {
    struct Entry {
        HandlerBase handler;
        std::shared_ptr<const WiredCall> wired;
    };

    // While a raise is walking the entries they are only emptied, never erased.
    void Compact() {
        if (raising == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.handler.IsAlive(); });
    }

    template <class Test>
    void RemoveIf(Test test) {
        for (Entry& entry : entries) {
            if (!entry.wired && test(entry.handler)) entry = {};
        }
        Compact();
    }

    std::vector<Entry> entries;
    int raising = 0;
};

void EventBase::AddHandler(const HandlerBase& handler) {
    AddWired(handler, nullptr);
}

void EventBase::AddWired(HandlerBase handler, std::shared_ptr<const WiredCall> call) {
    if (!handler) return;
    if (!_list) _list = std::make_shared<List>();
    // Dead entries are dropped before the vector would grow, so an event that is never raised does
    // not pile up handlers of vanished owners.
    if (_list->entries.size() == _list->entries.capacity()) _list->Compact();
    _list->entries.push_back({std::move(handler), std::move(call)});
}

void EventBase::RemoveHandler(const HandlerBase& handler) {
    if (!_list) return;
    auto& entries = _list->entries;
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const List::Entry& entry) { return entry.handler == handler; });
    // Emptying the entry keeps the indexes of a raise in progress valid. A null handler can match
    // only an entry that is already empty.
    if (last != entries.rend()) *last = {};
}

void EventBase::RemoveAll(const Object* owner) {
    if (_list) _list->RemoveIf([&](const HandlerBase& handler) { return handler.Owner() == owner->Id(); });
}

void EventBase::Clear() {
    if (_list) _list->RemoveIf([](const HandlerBase&) { return true; });
}

bool EventBase::HasHandlers() const {
    return _list &&
           std::ranges::any_of(_list->entries, [](const List::Entry& entry) { return entry.handler.IsAlive(); });
}

void EventBase::VisitWired(const std::function<void(const WiredCall&)>& visit) const {
    const auto list = _list;
    if (!list) return;
    // The visit may add to the list, which then moves; the calls added are not visited.
    for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
        if (const auto wired = list->entries[i].wired) visit(*wired);
    }
}

void EventBase::Dispatch(HandlerBase::Arguments arguments) const {
    const auto list = _list;  // A handler may destroy the event.
    if (!list) return;
    ++list->raising;
    // The count is taken once, so handlers added meanwhile wait. Access is by index because an
    // addition may move the entries.
    for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
        Guarded([&] { list->entries[i].handler.Call(arguments); });
    }
    --list->raising;
    // In a nested raise the counter goes from 1 to 2 and back to 1, so the inner Compact does
    // nothing and the outermost raise erases.
    list->Compact();
}

}  // namespace dollhouse
