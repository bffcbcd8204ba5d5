#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/run_local.h"

namespace dollhouse {

class Object;

/// Thrown when a reference to nothing, or to a destroyed thing, is used.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one object for the length of a run; the default names none.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// The object, or null once it is gone.
    Object* Resolve() const;
    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point at and that an event handler or a tween can depend on. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    /// False once destroyed, while its memory waits for the end of the frame.
    bool IsAlive() const { return _id.Resolve() != nullptr; }

protected:
    /// Kills every reference to this object.
    void Retire();

private:
    ObjectId _id;
};

namespace detail {

struct ObjectTable {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> vacant;
};
extern constinit RunLocal<ObjectTable> objectTable;

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

}  // namespace detail

inline Object* ObjectId::Resolve() const {
    const auto& slots = detail::objectTable->slots;
    return index < slots.size() && slots[index].generation == generation ? slots[index].object : nullptr;
}

/// A weak, checked reference: false once its target is destroyed, and using it then throws MissingReference.
/// T is a class derived from Object, or an interface that such a class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) _id = target->Object::Id();
        } else if (auto* object = dynamic_cast<Object*>(target)) {
            _id = object->Id();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : _id(other.Id()) {}

    /// For code that already knows the object with this id to be a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref._id = id;
        return ref;
    }

    /// The target, or null. Do not keep the pointer past the frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(_id.Resolve());
        } else {
            return dynamic_cast<T*>(_id.Resolve());
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowMissingReference(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _id.Resolve() != nullptr; }

    /// The same target as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_id.Resolve()) ? Ref<U>::FromId(_id) : Ref<U>();
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(_id.Resolve()) != nullptr;
    }

    ObjectId Id() const { return _id; }

    /// Compares identity, which outlasts the target: two references to different dead things differ.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    bool operator==(const Object* other) const { return other ? _id == other->Id() : !*this; }

private:
    ObjectId _id;
};

}  // namespace dollhouse

template <>
struct std::hash<dollhouse::ObjectId> {
    std::size_t operator()(dollhouse::ObjectId id) const noexcept {
        return static_cast<std::size_t>(id.generation) << 32 | id.index;
    }
};

template <class T>
struct std::hash<dollhouse::Ref<T>> {
    std::size_t operator()(const dollhouse::Ref<T>& ref) const noexcept {
        return std::hash<dollhouse::ObjectId>()(ref.Id());
    }
};
