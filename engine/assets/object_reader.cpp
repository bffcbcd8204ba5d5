/*
 * Builds sleeping scene objects from expanded JSON, structure first and field values second.
 * Create makes an object with its descendants and queues each component with a pointer to its
 * field data; ReadFields then passes the queue to the registry. During that second pass a Scope,
 * made for the component's Transform, turns paths in the data into objects or components.
 * ReadScene drives both passes over one file.
 */
#include "engine/assets/object_reader.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/assets/expansion.h"
#include "engine/assets/registry.h"
#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/transform.h"

namespace dollhouse {

/// Resolves paths as seen from one object.
class ObjectReader::Scope : public ReferenceScope {
public:
    Scope(const ObjectReader& reader, Ref<Transform> origin) : _reader(reader), _origin(origin) {}

    // What follows the colon picks a component: "Door/Handle:Light#left" walks to Handle and looks
    // there for the key "Light#left", while ":Light" stays at the origin. Without a key the object
    // itself is tried first, then its components in order.
    Object& Resolve(std::string_view path, Test test) const override {
        if (path.starts_with("template:")) return ReferenceScope::Resolve(path, test);
        const std::size_t colon = path.find(':');
        const Ref<Transform> found = Walk(path.substr(0, colon));
        if (!found) throw DataError("nothing at the path \"" + std::string(path) + "\"");

        SceneObject& object = *found->GetObject();
        const std::string_view key = colon == std::string_view::npos ? "" : path.substr(colon + 1);
        if ((key.empty() || key == "SceneObject") && test(&object)) return object;
        for (const auto& component : object.Components()) {
            if (test(component.get()) && (key.empty() || Answers(*component, key))) return *component;
        }
        throw DataError("\"" + std::string(path) + "\" has no component of the kind needed");
    }

private:
    // A registered name matches by cast, so the name of a base class or an alias finds the
    // component too. Any other key must equal the one written in the data, label included.
    bool Answers(Component& component, std::string_view key) const {
        if (const ClassInfo* type = Registry::Current().FindClass(key)) return type->cast(&component) != nullptr;
        const auto written = _reader._keys.find(&component);
        return written != _reader._keys.end() && written->second == key;
    }

    Ref<Transform> Root(std::string_view name) const {
        const auto found =
            std::ranges::find_if(_reader._roots, [&](Ref<Transform> root) { return root->Name() == name; });
        return found == _reader._roots.end() ? Ref<Transform>() : *found;
    }

    /// The first name of a path is looked for among the children, then the parent's children, and so on outwards.
    Ref<Transform> Nearest(std::string_view name) const {
        for (Ref<Transform> at = _origin; at; at = at->Parent()) {
            if (const Ref<Transform> child = at->Find(name)) return child;
        }
        return Root(name);
    }

    // Just the first step searches outwards; later ones look below the object reached so far. "."
    // and ".." count as a first step, so "./Lamp" is sought under the origin alone. An empty path
    // gives the origin.
    Ref<Transform> Walk(std::string_view path) const {
        Ref<Transform> at = _origin;
        bool first = true;
        for (const std::string_view step : Split(path, '/')) {
            if (step == "..") {
                at = at->Parent();
            } else if (step != "." && !step.empty()) {
                at = first ? Nearest(step) : at->Find(step);
            }
            if (!at) break;
            first = false;
        }
        return at;
    }

    const ObjectReader& _reader;
    Ref<Transform> _origin;
};

SceneObject& ObjectReader::Create(const DataJson& object) {
    return Create(object, nullptr, "");
}

SceneObject& ObjectReader::Create(const DataJson& data, Transform* parent, const std::string& inheritedOrigin) {
    SceneObject& object = _scene.CreateAsleep(data["name"], parent);
    Transform& transform = *object.GetTransform();
    // Recorded before anything below can throw, so that Discard reaches a half-built object too.
    if (!parent) _roots.push_back(&transform);

    std::string origin;
    for (const auto& file : data.value("files", DataJson::array())) {
        // Leaves out the file being read, which begins the message anyway: in "scenes/a.json", the
        // files "scenes/a.json" and "templates/b.json" give the origin "templates/b.json". An
        // object that lists no other file takes over its parent's origin.
        if (file != _file) origin += (origin.empty() ? "" : ", ") + file.get<std::string>();
    }
    if (origin.empty()) origin = inheritedOrigin;
    const std::string place = _file + ": " + object.Path() + (origin.empty() ? ":" : " (from " + origin + "):");

    for (const auto& [member, value] : DataNode(data, place).Members()) {
        if (member == "position") {
            transform.SetLocalPosition(value.AsVec3());
        } else if (member == "rotation") {
            transform.SetLocalRotation(value.AsFloat());
        } else if (member == "scale") {
            transform.SetLocalScale(value.AsVec2());
        } else if (member == "active") {
            object.SetActive(value.AsBool());
        } else if (member == "tag") {
            object.SetTag(value.AsString());
        } else if (member == "layer") {
            // Checked before the cast, so that a number too large for int cannot wrap into the
            // range.
            if (value.AsInteger() < 0 || value.AsInteger() > 31) value.Fail("a layer is 0 to 31");
            object.SetLayer(static_cast<int>(value.AsInteger()));
        } else if (member == "components") {
            AddComponents(object, value.Json(), place);
        } else if (member != "name" && member != "files" && member != "children") {
            value.Fail("unknown member");
        }
    }
    // Left until after the loop, so the parent has its components first, wherever "children"
    // stands in the data.
    if (const auto children = data.find("children"); children != data.end()) {
        for (const DataJson& child : *children) Create(child, &transform, origin);
    }
    return object;
}

void ObjectReader::AddComponents(SceneObject& object, const DataJson& components, const std::string& place) {
    for (const auto& [key, fields] : components.get_ref<const DataJson::object_t&>()) {
        // The label only keeps keys apart: "Light#left" and "Light#right" make two components of
        // the class Light.
        const std::string name = key.substr(0, key.find('#'));
        const ClassInfo* type = Registry::Current().FindClass(name);
        if (!type) throw DataError(place + " unknown class \"" + name + "\"");
        // A class without a default constructor has no create, and a Transform is already there on
        // each object.
        if (!type->create || name == "Transform") throw DataError(place + " a " + name + " cannot be added");
        std::unique_ptr<Component> component(static_cast<Component*>(type->create().release()));
        // Both pointers are borrowed: the component passes to the object below, and the fields
        // stay in the caller's data.
        _pending.push_back({component.get(), &fields, place + " " + key});
        _keys.emplace(component.get(), key);
        object.Attach(std::move(component));
    }
}

void ObjectReader::ReadFields() {
    for (const Pending& pending : _pending) {
        const Scope scope(*this, pending.component->GetTransform());
        Registry::Current().ReadFields(*pending.component, DataNode(*pending.fields, pending.place, &scope));
    }
}

// The queue still points at the destroyed components, so ReadFields must not follow.
void ObjectReader::Discard() {
    for (const Ref<Transform>& root : _roots) Lifecycle::DestroyNow(*root->GetObject());
}

std::unique_ptr<Scene> ReadScene(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    const auto data = Resources::ReadData(file);
    if (!data) throw DataError(file + ": cannot be read");
    for (const auto& [member, value] : data->Members()) {
        if (member != "objects") value.Fail("unknown member");
    }

    auto scene = std::make_unique<Scene>(name);
    ObjectReader reader(*scene, file);
    // A deque leaves earlier elements in place as it grows. The queued field pointers lead into
    // them until ReadFields is done, and a vector would move them.
    std::deque<DataJson> objects;
    for (const DataNode& object : (*data)["objects"].Elements()) {
        reader.Create(objects.emplace_back(Expansion::ExpandObject(object.Json(), file + ":")));
    }
    reader.ReadFields();
    return scene;
}

}  // namespace dollhouse
