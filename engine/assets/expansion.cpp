/*
 * Expands scene objects that name templates into plain objects with no template left to look up.
 * Expand takes the "template" of an object, Include loads that file, fills in its parameters and
 * expands it in turn, and Overlay then lays the object's own members, components, overrides and
 * children on top. Expand, Include and Overlay call each other, passing on a depth that bounds the
 * recursion and a growing place for error messages. Template files are parsed once and kept; each
 * use works on its own copy.
 */
#include "engine/assets/expansion.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/strings.h"

namespace dollhouse {
namespace {

// Each template and each level of children adds one to the depth, so a template that includes
// itself ends in an error instead of exhausting the stack.
constexpr int DeepestNesting = 64;

// std::less<> allows lookups by std::string_view without building a string.
constinit RunLocal<std::map<std::string, DataNode, std::less<>>> templateFiles;

[[noreturn]] void Fail(const std::string& place, const std::string& problem) {
    throw DataError(place + ": " + problem);
}

/// A member that must be of the given type; an empty one when it is left out.
DataJson Take(DataJson& object, const char* member, DataJson::value_t type, const std::string& place) {
    const auto found = object.find(member);
    if (found == object.end()) return DataJson(type);
    DataJson value = std::move(*found);
    // Taking the member out matters: Overlay copies all that remains in an object into the result.
    object.erase(found);
    if (value.type() != type)
        Fail(place, std::string("\"") + member + "\" must be of type " + DataJson(type).type_name());
    return value;
}

const DataJson& Argument(const DataJson& arguments, const std::string& name, const std::string& place) {
    const auto found = arguments.find(name);
    if (found == arguments.end()) Fail(place, "unknown parameter \"" + name + "\"");
    return *found;
}

/// Each "${name}" becomes the text of that argument.
std::string Interpolate(std::string text, const DataJson& arguments, const std::string& place) {
    for (std::size_t at = 0; (at = text.find("${", at)) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) Fail(place, "\"${\" without \"}\"");
        const DataJson& argument = Argument(arguments, text.substr(at + 2, end - at - 2), place);
        // A string goes in without quotes; other values go in as JSON, so 3 becomes the text 3.
        const std::string written = argument.is_string() ? argument.get<std::string>() : argument.dump();
        text.replace(at, end - at + 1, written);
        // Steps over the inserted text, so a "${" inside an argument is left as it is and cannot
        // cause an endless loop. In "a${id}b" with id "xy", `at` moves from 1 to 3, the position
        // of the "b".
        at += written.size();
    }
    return text;
}

/// The value of "name", whatever its type, or of "name+3" for a whole number.
DataJson Evaluate(const std::string& expression, const DataJson& arguments, const std::string& place) {
    const std::size_t plus = expression.find('+');
    const DataJson& argument = Argument(arguments, expression.substr(0, plus), place);
    // Returns the argument with its type intact, be it a number, a list or an object.
    if (plus == std::string::npos) return argument;
    if (!argument.is_number_integer()) Fail(place, "\"$" + expression + "\" needs a whole number");
    // std::atoi accepts the leading plus sign: for "slot+3" with slot 4 it reads "+3", and the
    // result is 7.
    return argument.get<std::int64_t>() + std::atoi(expression.c_str() + plus);
}

void Substitute(DataJson& value, const DataJson& arguments, const std::string& place) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.find('$') == std::string::npos) return;
        // "$size" alone is replaced by the argument itself, while "${size}" makes a string. Text
        // such as "cost $5" goes to Interpolate, which finds no "${" and returns it unchanged.
        const bool whole = text.starts_with('$') && !text.starts_with("${");
        value = whole ? Evaluate(text.substr(1), arguments, place) : DataJson(Interpolate(text, arguments, place));
    } else if (value.is_structured()) {
        for (DataJson& inner : value) Substitute(inner, arguments, place);
    }
    if (!value.is_object()) return;
    auto& members = value.get_ref<DataJson::object_t&>();
    if (std::ranges::none_of(members, [](const auto& member) { return member.first.starts_with("${"); })) return;
    // The names are rebuilt into a new object, which keeps the members in their order. If two
    // names become equal, the later value replaces the earlier.
    DataJson renamed = DataJson::object();
    for (auto& [name, inner] : members) renamed[Interpolate(name, arguments, place)] = std::move(inner);
    value = std::move(renamed);
}

DataJson Expand(DataJson object, const std::string& above, int depth);

DataJson Include(const std::string& name, const DataJson& given, const std::string& place, int depth) {
    const DataJson* file = Expansion::FindTemplate(name);
    if (!file) Fail(place, "unknown template \"" + name + "\"");
    const std::string path = "templates/" + name + ".json";
    const std::string inside = place + ": " + path;
    // Copied because the kept file serves every later use, and the steps below change the body.
    DataJson body = *file;
    if (!body.is_object()) Fail(inside, "expected an object");

    DataJson arguments = Take(body, "parameters", DataJson::value_t::object, inside);
    for (const auto& [parameter, value] : given.items()) {
        // Called for its check alone: an argument that the template does not declare is an error.
        Argument(arguments, parameter, inside);
        arguments[parameter] = value;
    }
    // The given values are already in place, so defaults can use them wherever they are declared.
    // Defaults are worked out in the order written, each stored before the next one is read.
    for (auto& [parameter, value] : arguments.items()) {
        if (given.contains(parameter)) continue;
        if (value == "required") Fail(inside, "the parameter \"" + parameter + "\" needs a value");
        DataJson fallback = value;  // A default may be made of earlier parameters.
        Substitute(fallback, arguments, inside);
        value = std::move(fallback);
    }
    Substitute(body, arguments, inside);
    // For "props/lamp" the name is "lamp". Without a slash, rfind gives npos, and adding 1 wraps
    // to 0, which takes the whole name.
    if (!body.contains("name")) body["name"] = name.substr(name.rfind('/') + 1);

    DataJson expanded = Expand(std::move(body), inside + ":", depth + 1);
    // Added after the expansion, so the innermost file comes first: if a includes b, the list
    // holds b's path and then a's.
    expanded["files"].push_back(path);
    return expanded;
}

DataJson& Descendant(DataJson& object, std::string_view path, const std::string& place) {
    DataJson* at = &object;
    for (const std::string_view name : Split(path, '/')) {
        // For an object without children this adds a null, which has no elements, so the search
        // ends in the error below.
        DataJson& children = (*at)["children"];
        const auto found =
            std::find_if(children.begin(), children.end(), [&](DataJson& child) { return child["name"] == name; });
        if (found == children.end()) Fail(place, "nothing to override at \"" + std::string(path) + "\"");
        at = &*found;
    }
    return *at;
}

/// Lays what an object says itself over what it got from its template.
void Overlay(DataJson& base, DataJson own, const std::string& place, int depth) {
    if (!own.is_object()) Fail(place, "expected an object");
    DataJson components = Take(own, "components", DataJson::value_t::object, place);
    DataJson overrides = Take(own, "overrides", DataJson::value_t::object, place);
    DataJson children = Take(own, "children", DataJson::value_t::array, place);
    // Other members replace the template's whole; just components are merged field by field.
    for (auto& [member, value] : own.items()) base[member] = std::move(value);

    for (auto& [type, fields] : components.items()) {
        if (!base.contains("components")) base["components"] = DataJson::object();
        if (fields.is_null()) {
            // Null removes a component that came from the template.
            base["components"].erase(type);
        } else if (fields.is_object()) {
            DataJson& merged = base["components"][type];
            // A component that the template lacks starts out empty, so the same merge also adds
            // new ones.
            if (merged.is_null()) merged = DataJson::object();
            for (auto& [field, value] : fields.items()) merged[field] = std::move(value);
        } else {
            Fail(place, "the fields of " + type + " must be an object");
        }
    }
    // Overrides come before the object's own children are added, so their paths reach just what
    // came from the template. An override may itself hold components, overrides and children.
    for (auto& [path, override] : overrides.items()) {
        Overlay(Descendant(base, path, place), std::move(override), place + "/" + path, depth + 1);
    }
    for (DataJson& child : children) {
        DataJson expanded = Expand(std::move(child), place + "/", depth + 1);
        // push_back turns a missing "children", which reads as null, into a list.
        base["children"].push_back(std::move(expanded));
    }
}

DataJson Expand(DataJson object, const std::string& above, int depth) {
    // The name is looked up before anything is checked, so that even the first error can say which
    // object it concerns.
    const auto name = object.is_object() ? object.find("name") : object.end();
    const bool named = name != object.end() && name->is_string();
    // Under "scene.json:" an object House gets "scene.json: House", and its child Lamp
    // "scene.json: House/Lamp".
    const std::string place =
        above + (above.ends_with(':') ? " " : "") + (named ? name->get<std::string>() : "(unnamed)");
    if (!object.is_object()) Fail(place, "expected an object");
    if (depth > DeepestNesting)
        throw DataError(above.substr(0, 200) + "...: nested too deeply; does a template include itself?");

    // "template" and "with" are taken out before the overlay, so neither ends up in the result.
    // Without a template, "with" is left as an ordinary member.
    const std::string included = Take(object, "template", DataJson::value_t::string, place);
    DataJson base = DataJson::object();
    if (!included.empty())
        base = Include(included, Take(object, "with", DataJson::value_t::object, place), place, depth);
    Overlay(base, std::move(object), place, depth);
    // Checked after the overlay, since the name may come from the template or from the object
    // itself.
    if (!base["name"].is_string()) Fail(place, "an object needs a \"name\"");
    return base;
}

}  // namespace

DataJson Expansion::ExpandObject(const DataJson& object, const std::string& place) {
    return Expand(object, place, 0);
}

const DataJson* Expansion::FindTemplate(std::string_view name) {
    auto found = templateFiles->find(name);
    if (found == templateFiles->end()) {
        auto data = Resources::ReadData("templates/" + std::string(name) + ".json");
        if (!data) return nullptr;
        // A std::map does not move its entries when others are added, so the pointer returned
        // below survives later loads. A missing file is not remembered and is looked for again
        // next time.
        found = templateFiles->emplace(name, std::move(*data)).first;
    }
    return &found->second.Json();
}

}  // namespace dollhouse
