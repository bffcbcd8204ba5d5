#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace dollhouse {

/// A missing class, method or field, a value of the wrong type, or a plug-in's own failure.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaBytes = std::vector<std::uint8_t>;
using JavaLongs = std::vector<std::int64_t>;

/// What crosses the bridge: null, boolean, int, long, String, byte[], long[] or an object. As in Java, an int is not
/// a long.
class JavaValue {
    using Variant =
        std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, std::string, JavaBytes, JavaLongs, JavaRef>;

public:
    JavaValue() = default;
    template <class T>
    requires std::is_constructible_v<Variant, T> JavaValue(T value) : _value(std::move(value)) {}

    bool IsNull() const {
        const JavaRef* object = std::get_if<JavaRef>(&_value);
        return object ? !*object : std::holds_alternative<std::nullptr_t>(_value);
    }

    /// Throws when the value is null or of another type.
    template <class T>
    T As() const {
        if (IsNull()) throw JavaException("java.lang.NullPointerException");
        if (const T* value = std::get_if<T>(&_value)) return *value;
        throw JavaException("java.lang.ClassCastException");
    }

private:
    Variant _value;
};

/// Something on the Java side whose members are found by name: an instance, a class with its static members, or a
/// listener that the game hands to a plug-in. It is released with its last reference. Main thread only.
class JavaObject {
public:
    /// For a listener, `className` is the interface that it implements.
    static JavaRef Create(std::string className) { return std::make_shared<JavaObject>(std::move(className)); }
    explicit JavaObject(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    /// Throws JavaException when there is no such method or the arguments do not fit it.
    template <class... Args>
    JavaValue Call(std::string_view method, Args... arguments) const {
        return Invoke(method, {JavaValue(std::move(arguments))...});
    }
    JavaValue Invoke(std::string_view method, const std::vector<JavaValue>& arguments) const;
    JavaValue Get(std::string_view field) const;

    /// Defines a method from a lambda whose parameters and result are among JavaValue's types. A parameter that may
    /// be null is declared as JavaValue.
    template <class F>
    JavaObject& Method(std::string name, F function) {
        _methods[std::move(name)] = Erase(std::function(std::move(function)));
        return *this;
    }
    JavaObject& Field(std::string name, JavaValue value);

    /// What the object stands for on this side of the bridge, such as a bitmap's pixels.
    std::any payload;

private:
    struct Definition {
        std::size_t parameters = 0;
        std::function<JavaValue(const std::vector<JavaValue>&)> body;
    };

    template <class T>
    static T Unpack(const JavaValue& value) {
        if constexpr (std::is_same_v<T, JavaValue>) {
            return value;
        } else {
            return value.As<T>();
        }
    }

    template <class Result, class... Args, std::size_t... I>
    static JavaValue Apply(const std::function<Result(Args...)>& function,
                           [[maybe_unused]] const std::vector<JavaValue>& arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            function(Unpack<std::remove_cvref_t<Args>>(arguments[I])...);
            return {};
        } else {
            return function(Unpack<std::remove_cvref_t<Args>>(arguments[I])...);
        }
    }

    template <class Result, class... Args>
    static Definition Erase(std::function<Result(Args...)> function) {
        return {sizeof...(Args), [function = std::move(function)](const std::vector<JavaValue>& arguments) {
                    return Apply(function, arguments, std::index_sequence_for<Args...>());
                }};
    }

    std::string _className;
    std::map<std::string, Definition, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

}  // namespace dollhouse
