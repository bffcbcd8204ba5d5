#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace dollhouse {

/// The untyped half of SafeEvent.
class SafeEventBase {
public:
    SafeEventBase();
    SafeEventBase(const SafeEventBase&) = delete;
    SafeEventBase& operator=(const SafeEventBase&) = delete;

    explicit operator bool() const { return Count() > 0; }
    int Count() const;
    void Clear();

protected:
    void AddHandler(const HandlerBase& handler);
    void RemoveHandler(const HandlerBase& handler);
    void Dispatch(HandlerBase::Arguments arguments);
    void DispatchAndClear(HandlerBase::Arguments arguments);
    std::vector<HandlerBase> Handlers() const;

private:
    struct List;
    std::shared_ptr<List> _list;
};

/// An ordered set of handlers, of which one that throws is logged and dropped. During Invoke a handler may remove
/// any other or clear the event; one that it adds is called too, unless the last handler added it.
template <class... Args>
class SafeEvent : public SafeEventBase {
public:
    SafeEvent() = default;
    explicit SafeEvent(const Handler<Args...>& handler) { Add(handler); }

    /// Does nothing for an empty handler or one that is already there.
    void Add(const Handler<Args...>& handler) { AddHandler(handler); }
    template <class Target, class F>
    void Add(Target target, F function) {
        AddHandler(Handler<Args...>(target, std::move(function)));
    }
    void Remove(const Handler<Args...>& handler) { RemoveHandler(handler); }
    template <class Target, class Method>
    void Remove(Target target, Method method) {
        RemoveHandler(Handler<Args...>(target, method));
    }
    void operator+=(const Handler<Args...>& handler) { Add(handler); }
    void operator-=(const Handler<Args...>& handler) { Remove(handler); }

    void Invoke(const Args&... args) {
        const void* addresses[] = {std::addressof(args)..., nullptr};
        Dispatch(addresses);
    }
    /// Calls each present handler once. Those added meanwhile stay for the next time.
    void InvokeAndClear(const Args&... args) {
        const void* addresses[] = {std::addressof(args)..., nullptr};
        DispatchAndClear(addresses);
    }

    std::vector<Handler<Args...>> GetInvocationList() const {
        std::vector<Handler<Args...>> copy;
        for (const HandlerBase& handler : Handlers()) static_cast<HandlerBase&>(copy.emplace_back()) = handler;
        return copy;
    }
    std::vector<Handler<Args...>> CopyToList() const { return GetInvocationList(); }
};

}  // namespace dollhouse
