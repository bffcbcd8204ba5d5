/*
 * Finds an object's methods and fields by name at run time, and reports a miss as an exception
 * that carries the Java error's name.
 */
#include "platform/android/java_object.h"

#include <fmt/core.h>

namespace dollhouse {

JavaValue JavaObject::Invoke(std::string_view method, const std::vector<JavaValue>& arguments) const {
    const auto found = _methods.find(method);
    // Methods are keyed by name alone, so there are no overloads: a wrong number of arguments
    // counts as a missing method.
    if (found == _methods.end() || found->second.parameters != arguments.size()) {
        throw JavaException(
            fmt::format("java.lang.NoSuchMethodError: {}.{} with {} arguments", _className, method, arguments.size()));
    }
    return found->second.body(arguments);
}

JavaValue JavaObject::Get(std::string_view field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end())
        throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", _className, field));
    return found->second;
}

JavaObject& JavaObject::Field(std::string name, JavaValue value) {
    _fields[std::move(name)] = std::move(value);
    return *this;
}

}  // namespace dollhouse
