#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace dollhouse {

struct WiredCall;

/// The untyped half of Handler.
class HandlerBase {
public:
    /// The addresses of a call's arguments.
    using Arguments = const void* const*;
    /// What a handler calls. Made by Wrap, it shares one block of memory with the callable it holds.
    struct Function {
        virtual ~Function() = default;
        virtual void operator()(Arguments arguments) const = 0;
    };

    HandlerBase() = default;
    HandlerBase(ObjectId owner, std::shared_ptr<const Function> function);

    template <class F>
    static std::shared_ptr<const Function> Wrap(F callable) {
        struct Wrapped final : Function {
            explicit Wrapped(F callable) : callable(std::move(callable)) {}
            void operator()(Arguments arguments) const override { callable(arguments); }
            mutable F callable;
        };
        return std::make_shared<const Wrapped>(std::move(callable));
    }

    explicit operator bool() const { return _function != nullptr; }
    /// False once the object that the handler belongs to is gone.
    bool IsAlive() const { return _function && (_owner == ObjectId() || _owner.Resolve()); }
    /// The object that the handler belongs to, if any.
    ObjectId Owner() const { return _owner; }
    /// The same function on the same target. A lambda's handler equals only its own copies.
    bool operator==(const HandlerBase& other) const;

    /// Does nothing unless IsAlive().
    void Call(Arguments arguments) const;

protected:
    template <class Pointer>
    void Identify(const void* target, Pointer function) {
        static_assert(sizeof function <= sizeof _key);
        _target = target;
        std::memcpy(_key.data(), &function, sizeof function);
    }

private:
    std::shared_ptr<const Function> _function;
    ObjectId _owner;
    const void* _target = nullptr;
    std::array<std::uintptr_t, 2> _key{};
};

/// Something to call later: a target and a member function, a plain function, or a lambda with an optional owner.
/// It can be compared, and is skipped once its target or owner (an Object) is gone. The function may take
/// all of the arguments or none.
template <class... Args>
class Handler : public HandlerBase {
    template <class F>
    static constexpr bool Callable = std::is_invocable_v<F&, const Args&...> || std::is_invocable_v<F&>;

public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class F>
    requires(!std::is_base_of_v<HandlerBase, F> && Callable<F>) Handler(F function) : HandlerBase({}, Erase(function)) {
        if constexpr (std::is_pointer_v<F>) Identify(nullptr, function);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* target, Method method)
        : HandlerBase(OwnerOf(target), Erase(std::bind_front(method, target))) {
        if constexpr (std::is_polymorphic_v<T>) {
            Identify(dynamic_cast<const void*>(target), method);
        } else {
            Identify(target, method);
        }
    }

    template <class F>
    requires Callable<F> Handler(const Object* owner, F function)
        : HandlerBase(owner->Id(), Erase(std::move(function))) {}

    template <class T, class F>
    Handler(Ref<T> target, F function) : Handler(&*target, std::move(function)) {}

    void operator()(const Args&... args) const {
        const void* addresses[] = {std::addressof(args)..., nullptr};
        Call(addresses);
    }

private:
    template <class T>
    static ObjectId OwnerOf(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const Object*>(target)) return object->Id();
        }
        return {};
    }

    template <class F>
    static std::shared_ptr<const Function> Erase(F function) {
        if constexpr (std::is_constructible_v<bool, F> && !std::is_empty_v<F>) {
            if (!function) return nullptr;
        }
        return Wrap([function = std::move(function)](Arguments arguments) mutable {
            Apply(function, arguments, std::index_sequence_for<Args...>());
        });
    }

    template <class F, std::size_t... I>
    static void Apply(F& function, [[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
        if constexpr (std::is_invocable_v<F&, const Args&...>) {
            function(*static_cast<const std::remove_cvref_t<Args>*>(arguments[I])...);
        } else {
            function();
        }
    }
};

using Action = Handler<>;

/// The untyped half of Event.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes every handler that belongs to the object.
    void RemoveAll(const Object* owner);
    /// Removes the handlers added by code; those wired in data stay.
    void Clear();
    bool HasHandlers() const;

    /// Calls wired in scene data; unlike other handlers they are copied along with their object.
    void AddWired(HandlerBase handler, std::shared_ptr<const WiredCall> call);
    /// Hands each wired call to `visit` in turn.
    void VisitWired(const std::function<void(const WiredCall&)>& visit) const;

protected:
    void AddHandler(const HandlerBase& handler);
    void RemoveHandler(const HandlerBase& handler);
    void Dispatch(HandlerBase::Arguments arguments) const;

private:
    struct List;
    std::shared_ptr<List> _list;
};

/// Calls its handlers in the order added. A handler may add, remove and destroy during a raise: one added
/// waits for the next raise, one removed is not called. An exception is logged and the next handler runs.
/// As a described field, an event can be wired to operations in scene data.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const Handler<Args...>& handler) { AddHandler(handler); }
    template <class Target, class F>
    void Add(Target target, F function) {
        AddHandler(Handler<Args...>(target, std::move(function)));
    }

    /// Removes the last equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) { RemoveHandler(handler); }
    template <class Target, class Method>
    void Remove(Target target, Method method) {
        RemoveHandler(Handler<Args...>(target, method));
    }

    void Raise(const Args&... args) const {
        const void* addresses[] = {std::addressof(args)..., nullptr};
        Dispatch(addresses);
    }
};

}  // namespace dollhouse
