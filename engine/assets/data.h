#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace dollhouse {

/// Scene data is JSON whose members keep the order they were written in.
using DataJson = nlohmann::ordered_json;

/// Bad or missing data. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the paths written in data into the objects they name.
class ReferenceScope {
public:
    using Test = bool (*)(Object*);

    virtual ~ReferenceScope() = default;
    /// The object at the path or the first of its components that passes the test; throws if there is none.
    virtual Object& Resolve(std::string_view path, Test test) const;
};

/// One value of a data file, which knows where it stands. Asking for the wrong type throws DataError.
class DataNode {
public:
    /// A view of `value`, which must outlive it, as must `scope`.
    DataNode(const DataJson& value, std::string place, const ReferenceScope* scope = nullptr);
    /// Parses JSON with comments. The nodes keep the document alive.
    static DataNode Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    /// [x, y], or one number for both.
    Vec2 AsVec2() const;
    /// [x, y, z], [x, y] with z = 0, or one number for all three.
    Vec3 AsVec3() const;
    /// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
    Color AsColor() const;
    /// [x, y, width, height].
    Rect AsRect() const;
    /// What the path in this string names. See docs/scene-data.md.
    Object& AsReference(ReferenceScope::Test test) const;
    Object& Resolve(std::string_view path, ReferenceScope::Test test) const;

    std::vector<DataNode> Elements() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view member) const;
    /// A member that must be there.
    DataNode operator[](std::string_view member) const;

    const DataJson& Json() const { return *_value; }
    const std::string& Place() const { return _place; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataNode Inner(const DataJson& value, std::string_view step) const;
    std::vector<float> Numbers(std::size_t least, std::size_t most, std::string_view expected) const;

    const DataJson* _value;
    std::string _place;
    const ReferenceScope* _scope;
    std::shared_ptr<const DataJson> _document;
};

}  // namespace dollhouse
