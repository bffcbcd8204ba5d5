/*
 * Gives typed, checked access to parsed JSON and turns each mistake into a DataError that says
 * where it is. A DataNode is a pointer into the document plus its place as text; Inner makes the
 * child nodes and hands on the place, the reference scope and the shared ownership of the
 * document. References are resolved by the scope, or by the base ReferenceScope, which knows just
 * templates, when a node has none.
 */
#include "engine/assets/data.h"

#include <nlohmann/json.hpp>

#include "engine/assets/templates.h"
#include "engine/scene/component.h"

namespace dollhouse {

Object& ReferenceScope::Resolve(std::string_view path, Test test) const {
    constexpr std::string_view Prefix = "template:";
    if (!path.starts_with(Prefix)) throw DataError("only a template can be named here, as \"template:NAME\"");
    const Ref<SceneObject> root = Templates::Load(path.substr(Prefix.size()));
    if (!root) throw DataError("unknown " + std::string(path));
    // The root is tested before its components, so a test that accepts every object gives the
    // root.
    if (test(root.Get())) return *root;
    for (const auto& component : root->Components()) {
        if (test(component.get())) return *component;
    }
    throw DataError(std::string(path) + " has no component of the kind needed");
}

// Takes no ownership: `_document` stays empty here and is filled by Parse and Inner, so a node
// built directly depends on its caller keeping the value alive.
DataNode::DataNode(const DataJson& value, std::string place, const ReferenceScope* scope)
    : _value(&value), _place(std::move(place)), _scope(scope) {}

DataNode DataNode::Parse(std::string_view text, std::string file) {
    try {
        // The arguments after the text are no callback, exceptions on, and comments ignored.
        auto document = std::make_shared<const DataJson>(DataJson::parse(text, nullptr, true, true));
        DataNode root(*document, file + ":");
        // Moving the shared_ptr leaves the JSON where it is, so the pointer that the root already
        // holds stays valid.
        root._document = std::move(document);
        return root;
    } catch (const DataJson::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a bracketed identifier such as
        // "[json.exception.parse_error.101] "; the text after it is kept.
        throw DataError(file + ": " + std::string(message.substr(message.find("] ") + 2)));
    }
}

bool DataNode::IsNull() const {
    return _value->is_null();
}
bool DataNode::IsBool() const {
    return _value->is_boolean();
}
bool DataNode::IsNumber() const {
    return _value->is_number();
}
bool DataNode::IsString() const {
    return _value->is_string();
}
bool DataNode::IsArray() const {
    return _value->is_array();
}
bool DataNode::IsObject() const {
    return _value->is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return _value->get<bool>();
}

std::int64_t DataNode::AsInteger() const {
    // Tests how the number was written, not its value: 3 passes, 3.0 is a floating-point number
    // and fails.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    return _value->get<std::int64_t>();
}

double DataNode::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return _value->get<double>();
}

// The reference points into the document, so it must not be kept after the last node that owns it.
const std::string& DataNode::AsString() const {
    if (!IsString()) Fail("expected a string");
    return _value->get_ref<const std::string&>();
}

std::vector<float> DataNode::Numbers(std::size_t least, std::size_t most, std::string_view expected) const {
    std::vector<float> numbers;
    // The kind is tested before the size, since a JSON object has a size as well. Callers may
    // index up to `least` without a check of their own.
    if (!IsArray() || _value->size() < least || _value->size() > most) Fail(expected);
    for (const DataJson& element : *_value) {
        if (!element.is_number()) Fail(expected);
        numbers.push_back(element.get<float>());
    }
    return numbers;
}

Vec2 DataNode::AsVec2() const {
    if (IsNumber()) return Vec2(AsFloat());
    const auto n = Numbers(2, 2, "expected [x, y]");
    return {n[0], n[1]};
}

Vec3 DataNode::AsVec3() const {
    if (IsNumber()) return Vec3(AsFloat());
    const auto n = Numbers(2, 3, "expected [x, y] or [x, y, z]");
    // [1, 2] becomes (1, 2, 0).
    return {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

Color DataNode::AsColor() const {
    constexpr std::string_view Expected = "expected a colour, as \"#rrggbb\" or [r, g, b, a]";
    if (IsString()) {
        const auto color = Color::Parse(AsString());
        if (!color) Fail(Expected);
        return *color;
    }
    const auto n = Numbers(3, 4, Expected);
    // With three numbers the alpha is 1.
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
}

Rect DataNode::AsRect() const {
    const auto n = Numbers(4, 4, "expected [x, y, width, height]");
    return {n[0], n[1], n[2], n[3]};
}

Object& DataNode::AsReference(ReferenceScope::Test test) const {
    return Resolve(AsString(), test);
}

Object& DataNode::Resolve(std::string_view path, ReferenceScope::Test test) const {
    try {
        return _scope ? _scope->Resolve(path, test) : ReferenceScope().Resolve(path, test);
    } catch (const DataError& error) {
        // A scope does not know where the path was written, so its error is thrown again with this
        // node's place in front.
        Fail(error.what());
    }
}

DataNode DataNode::Inner(const DataJson& value, std::string_view step) const {
    // A place ending in a colon is the root of a file. From "a.json:" the steps "children", "[2]"
    // and "name" give "a.json: children", "a.json: children[2]" and "a.json: children[2].name".
    const std::string_view joint = _place.ends_with(':') ? " " : step.starts_with('[') ? "" : ".";
    DataNode inner(value, std::string(_place).append(joint).append(step), _scope);
    inner._document = _document;
    return inner;
}

std::vector<DataNode> DataNode::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<DataNode> elements;
    // The count of nodes made so far is the index of the next, starting at 0.
    for (const DataJson& element : *_value)
        elements.push_back(Inner(element, "[" + std::to_string(elements.size()) + "]"));
    return elements;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [name, value] : _value->get_ref<const DataJson::object_t&>())
        members.emplace_back(name, Inner(value, name));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view member) const {
    if (!IsObject()) Fail("expected an object");
    // A member written as null is found and gives a node; just an absent one gives nothing.
    const auto found = _value->find(member);
    return found == _value->end() ? std::nullopt : std::optional(Inner(*found, member));
}

DataNode DataNode::operator[](std::string_view member) const {
    const auto found = Find(member);
    if (!found) Fail("\"" + std::string(member) + "\" is missing");
    return *found;
}

void DataNode::Fail(std::string_view problem) const {
    // At the root this reads "a.json: problem", deeper down "a.json: children[2]: problem".
    throw DataError(_place + (_place.ends_with(':') ? " " : ": ") + std::string(problem));
}

}  // namespace dollhouse
