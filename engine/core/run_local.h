#pragma once

#include <atomic>

namespace dollhouse {

/// The untyped half of RunLocal.
class RunLocalBase {
public:
    /// Destroys every value, newest first. The application calls this as it ends.
    static void ResetAll();

protected:
    void* Create(void* (*make)(), void (*destroy)(void*));

    std::atomic<void*> _value = nullptr;
};

/// State that belongs to one run of the application: built at first use, destroyed when the application ends.
/// Declare it at namespace scope or as a static; it is the only kind of mutable global the project has.
/// Building is safe from any thread; the value itself is as thread-safe as T.
template <class T>
class RunLocal : RunLocalBase {
public:
    T& operator*() {
        void* value = _value.load(std::memory_order_acquire);
        if (!value) [[unlikely]] {
            value = Create([]() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
        }
        return *static_cast<T*>(value);
    }
    T* operator->() { return &**this; }

    /// Whether this run has used the value yet.
    bool Exists() const { return _value.load(std::memory_order_acquire) != nullptr; }
};

}  // namespace dollhouse
