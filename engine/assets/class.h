/*
 * Turns the static Describe function of a type into tables of type-erased closures, and uses those
 * tables to fill values from data and to copy them. ReadValue and CopyValue pick a branch by type
 * at compile time and recurse through containers; a described record goes through its table, whose
 * closures call the same two functions for each field. Describe receives a Class, which appends
 * entries to a ClassMembers that it does not own. Operations take their arguments as an array of
 * untyped addresses, so whoever invokes one must first have matched the types listed in its
 * parameters.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/class_info.h"
#include "engine/assets/resources.h"
#include "engine/core/enum_names.h"
#include "engine/core/run_local.h"

namespace dollhouse {

// Declared ahead because Described has to name Class<T>&, while the body of Class needs ReadValue
// and CopyValue, which use that concept.
template <class T>
class Class;

/// A class or a plain record with a `static void Describe(Class<T>&)` of its own.
template <class T>
concept Described = requires(Class<T>& type) {
    // Checked for compiling, not run. A type that merely inherits an ordinary Describe fails here,
    // since the base's function takes Class<Base>& and Class<T> does not convert to that.
    T::Describe(type);
};

namespace detail {

// Matches templates whose parameters are all types. std::array has a number among its parameters,
// hence the separate IsStdArray.
template <class T, template <class...> class Template>
constexpr bool IsInstance = false;
template <template <class...> class Template, class... Args>
constexpr bool IsInstance<Template<Args...>, Template> = true;

template <class T>
constexpr bool IsStdArray = false;
template <class T, std::size_t N>
constexpr bool IsStdArray<std::array<T, N>> = true;

// Looks just for a callable FromData; what it returns is checked later, by the assignment in
// ReadValue.
template <class T>
concept BuiltFromData = requires(const DataNode& data) {
    T::FromData(data);
};

template <class T>
constexpr bool IsAssetPointer = false;
template <class T>
constexpr bool IsAssetPointer<std::shared_ptr<T>> = requires {
    T::LoadAsset(std::string());
};

/// What an operation's argument may be when it is written in data.
template <class T>
concept Constant =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color> || IsInstance<T, Ref> || IsAssetPointer<T> || BuiltFromData<T>;

template <Described T>
const ClassMembers& MembersOf() {
    // Fills itself on construction, so that RunLocal can hold it as a plain default-constructible
    // type.
    struct Members : ClassMembers {
        Members() {
            Class<T> type(*this);
            // The methods of Class store closures without calling them, so a record that holds a
            // std::vector of its own type does not come back here while its table is being built.
            T::Describe(type);
        }
    };
    // constinit requires the holder to be initialised at compile time. Describe therefore cannot
    // run during static initialisation, when other globals may not be ready.
    static constinit RunLocal<Members> members;
    return *members;
}

template <class T>
void ReadRef(const DataNode& data, Ref<T>& value) {
    // Captures nothing, which lets it convert to the plain function pointer that Test is.
    const ReferenceScope::Test test = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
    // The Ref is made from the object's id, and null in data clears it.
    value = data.IsNull() ? Ref<T>() : Ref<T>::FromId(data.AsReference(test).Id());
}

template <class... Args>
void ReadEvent(const DataNode& data, Event<Args...>& event) {
    // typeid drops references and top-level const, so an event argument declared as const
    // std::string& matches an operation's std::string.
    ReadWiredCalls(event, {std::type_index(typeid(Args))...}, data);
}

template <class E>
E ReadEnum(const DataNode& data) {
    // Names are tried when a NamesOf overload accepts E; otherwise this block is not compiled at
    // all.
    if constexpr (requires { NamesOf(E()); }) {
        if (data.IsString()) {
            for (const auto& [name, value] : NamesOf(E())) {
                if (name == data.AsString()) return value;
            }
            data.Fail("unknown value \"" + data.AsString() + "\"");
        }
    }
    // Reached by numbers, for an enumeration with names too. A string for one without names fails
    // in AsInteger.
    return static_cast<E>(data.AsInteger());
}

}  // namespace detail

/// Reads a number, bool, string, vector, colour, rectangle, enumeration, Ref, asset, Event, described record, a type
/// with `static T FromData(const DataNode&)`, or a std::vector, std::array or std::optional of these.
template <class T>
void ReadValue(const DataNode& data, T& value) {
    // Must come before the integral branch, because std::is_integral_v<bool> is true and true or
    // false in data would then be refused as not a whole number.
    if constexpr (std::is_same_v<T, bool>) {
        value = data.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = data.AsInteger();
        // Without this check the cast would wrap: 300 read into a std::uint8_t would become 44.
        if (!std::in_range<T>(number)) data.Fail("the number is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(data.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(data);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = data.AsString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        value = data.AsVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        value = data.AsVec3();
    } else if constexpr (std::is_same_v<T, Color>) {
        value = data.AsColor();
    } else if constexpr (std::is_same_v<T, Rect>) {
        value = data.AsRect();
    } else if constexpr (detail::IsInstance<T, Ref>) {
        detail::ReadRef(data, value);
    } else if constexpr (detail::IsInstance<T, std::shared_ptr>) {
        value = nullptr;
        if (data.IsNull()) return;
        // A pointer to const T loads the asset as plain T, and the result converts back on
        // assignment.
        value = Resources::Load<std::remove_const_t<typename T::element_type>>(data.AsString());
        if (!value) data.Fail("missing asset \"" + data.AsString() + "\"");
    } else if constexpr (detail::IsInstance<T, std::optional>) {
        value.reset();
        // Null empties the optional. Anything else is read in place into a fresh value, so a
        // record's fields that data leaves out have their defaults, not what the optional held
        // before.
        if (!data.IsNull()) ReadValue(data, value.emplace());
    } else if constexpr (detail::IsInstance<T, std::vector>) {
        value.clear();
        for (const DataNode& element : data.Elements()) {
            // Read into a local first because an element of std::vector<bool> is a proxy, which
            // cannot bind to the bool& that ReadValue takes.
            typename T::value_type read{};
            ReadValue(element, read);
            value.push_back(std::move(read));
        }
    } else if constexpr (detail::IsStdArray<T>) {
        const auto elements = data.Elements();
        // The length is part of the type, so a shorter list is refused rather than leaving the
        // last elements as they were.
        if (elements.size() != value.size()) data.Fail("expected " + std::to_string(value.size()) + " values");
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(elements[i], value[i]);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        detail::ReadEvent(data, value);
    } else if constexpr (detail::BuiltFromData<T>) {
        // Comes before the record branch: a type with both FromData and Describe is read by
        // FromData. CopyValue makes the same choice.
        value = T::FromData(data);
    } else {
        static_assert(Described<T>, "this type cannot be written in data");
        // Sets just the fields that data names; the others keep the values they had.
        detail::MembersOf<T>().ReadRecord(&value, data);
    }
}

/// Copies a value for Instantiate.
template <class T>
void CopyValue(const T& original, T& value, const Remap& remap) {
    if constexpr (detail::IsInstance<T, Ref>) {
        // An id inside the copied original becomes that of its copy; an id outside it stays, so
        // the copy still refers to the same outside object.
        value = T::FromId(remap(original.Id()));
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        // The calls are wired anew, since a plain assignment would not redirect their targets
        // through the remap.
        CopyWiredCalls(original, value, remap);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        // Its elements are proxies and cannot be passed on by reference as the next branch does;
        // bools hold no ids to remap.
        value = original;
    } else if constexpr (detail::IsInstance<T, std::vector> || detail::IsStdArray<T>) {
        // A std::array already has its size. A vector is sized first, so its elements must be
        // default-constructible.
        if constexpr (!detail::IsStdArray<T>) value.resize(original.size());
        for (std::size_t i = 0; i < value.size(); ++i) CopyValue(original[i], value[i], remap);
    } else if constexpr (detail::IsInstance<T, std::optional>) {
        value.reset();
        if (original) CopyValue(*original, value.emplace(), remap);
    } else if constexpr (Described<T> && !detail::BuiltFromData<T>) {
        detail::MembersOf<T>().CopyFields(&original, &value, remap);
    } else {
        // Whatever needs no remapping, and types with FromData, are assigned whole. A
        // std::shared_ptr to an asset is assigned too, so original and copy share the asset.
        value = original;
    }
}

/// The record in assets/settings/NAME.json, or nothing when there is no such file.
template <class T>
std::optional<T> LoadSettings(std::string_view name) {
    std::optional<T> settings;
    // Reads into the optional itself, so a file that holds just null also gives nothing.
    if (const auto data = Resources::ReadData("settings/" + std::string(name) + ".json")) ReadValue(*data, settings);
    return settings;
}

/// Collects what a class offers to data. A class lists only its own members; those of its registered bases follow.
template <class T>
class Class {
public:
    // Keeps a reference, so `members` must outlive this object; the entries stay there when it is
    // gone.
    explicit Class(ClassMembers& members) : _members(members) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base's type,
    // even when written as &T::member.
    template <class Value, class Owner>
    Class& Field(std::string name, Value Owner::*member) {
        // Both closures cast `self` from void* straight to T*, so callers must pass an address
        // that was a T* before. Under multiple inheritance the address of another base subobject
        // would differ.
        _members.fields.push_back(
            {std::move(name),
             [member](void* self, const DataNode& data) { ReadValue(data, static_cast<T*>(self)->*member); },
             [member](const void* original, void* self, const Remap& remap) {
                 CopyValue(static_cast<const T*>(original)->*member, static_cast<T*>(self)->*member, remap);
             }});
        return *this;
    }

    /// A name in data that stands for other fields, which `read` sets.
    Class& Shorthand(std::string name, void (*read)(T& self, const DataNode& data)) {
        // The copy function stays empty and CopyFields skips it. A copy gets the values through
        // the entries of the fields that `read` sets.
        _members.fields.push_back(
            {std::move(name), [read](void* self, const DataNode& data) { read(*static_cast<T*>(self), data); }, {}});
        return *this;
    }

    /// Overloads may share a name; the one that fits the wiring is called.
    template <class Result, class Owner, class... Args>
    Class& Operation(std::string name, Result (Owner::*method)(Args...)) {
        // Stripping const and references gives types that a std::tuple can store as constants and
        // that compare equal with the event's.
        return Add<std::remove_cvref_t<Args>...>(std::move(name), method);
    }
    template <class Result, class Owner, class... Args>
    Class& Operation(std::string name, Result (Owner::*method)(Args...) const) {
        return Add<std::remove_cvref_t<Args>...>(std::move(name), method);
    }
    /// A static function offered as an operation of the component.
    template <class Result, class... Args>
    Class& Operation(std::string name, Result (*function)(Args...)) {
        // The wrapper takes the component and drops it, which gives a static function the same
        // call shape as a method.
        return Add<std::remove_cvref_t<Args>...>(std::move(name),
                                                 [function](T&, const auto&... args) { function(args...); });
    }

private:
    template <class... Args, class F>
    Class& Add(std::string name, F function) {
        // The reference holds until the next entry is added, as growing the vector may move its
        // elements.
        OperationInfo& operation = _members.operations.emplace_back();
        operation.name = std::move(name);
        operation.parameters = {std::type_index(typeid(Args))...};
        // The target arrives as Object&, and dynamic_cast finds the T in it, throwing
        // std::bad_cast when there is none.
        operation.invoke = [function](Object& target, HandlerBase::Arguments arguments) {
            Invoke<Args...>(function, dynamic_cast<T&>(target), arguments, std::index_sequence_for<Args...>());
        };
        // The count is tested apart because a fold of && over no types is true. Without parameters
        // readConstants stays null, so a call written with arguments skips this operation. Both
        // functions are set together, so constants that could be read can also be copied.
        if constexpr (sizeof...(Args) > 0 && (detail::Constant<Args> && ...)) {
            operation.readConstants = &ReadConstants<Args...>;
            operation.copyConstants = &CopyConstants<Args...>;
        }
        return *this;
    }

    template <class... Args, class F, std::size_t... I>
    static void Invoke(F function, T& self, [[maybe_unused]] HandlerBase::Arguments arguments,
                       std::index_sequence<I...>) {
        // The cast relies on the types having been matched beforehand. Addresses beyond the last
        // parameter are ignored, which lets an operation take fewer arguments than the event
        // sends.
        std::invoke(function, self, *static_cast<const Args*>(arguments[I])...);
    }

    /// Fresh constants, each filled in by `fill(value, index)`.
    template <class... Args, class Fill>
    static OperationInfo::Constants MakeConstants(Fill fill) {
        // The addresses point into this tuple. Copies of Constants share it through `storage`, so
        // the addresses stay valid as long as one of them lives, and the shared_ptr<void> still
        // destroys it as a tuple.
        auto values = std::make_shared<std::tuple<Args...>>();
        OperationInfo::Constants constants{values, {}};
        // The fold runs from left to right and pushes after each fill, so the number of addresses
        // so far is the index of the current value: 0, 1, 2 for three arguments.
        std::apply(
            [&](auto&... value) {
                ((fill(value, constants.addresses.size()), constants.addresses.push_back(&value)), ...);
            },
            *values);
        return constants;
    }

    template <class... Args>
    static OperationInfo::Constants ReadConstants(const DataNode& data) {
        // A single argument is written bare, not in a list: [1, 2] for an operation taking one
        // Vec2 is that vector, whereas for one taking two numbers it is two arguments.
        const std::vector<DataNode> written = sizeof...(Args) == 1 ? std::vector{data} : data.Elements();
        if (written.size() != sizeof...(Args)) data.Fail("wrong number of arguments");
        return MakeConstants<Args...>([&](auto& value, std::size_t index) { ReadValue(written[index], value); });
    }

    template <class... Args>
    static OperationInfo::Constants CopyConstants(const OperationInfo::Constants& original, const Remap& remap) {
        // Goes through CopyValue so that a Ref among the constants follows the remap. The named
        // template parameter supplies the type to cast the untyped address back to.
        return MakeConstants<Args...>([&]<class Value>(Value& value, std::size_t index) {
            CopyValue(*static_cast<const Value*>(original.addresses[index]), value, remap);
        });
    }

    ClassMembers& _members;
};

}  // namespace dollhouse
