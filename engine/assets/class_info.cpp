/*
 * Binds the operations named in data to events, rebinds them when an object is copied, and reads
 * and copies described records through their field tables. ReadWiredCalls parses each call, finds
 * the target and the overload that fits, and stores the result in the event as a handler;
 * CopyWiredCalls visits those stored calls and wires remapped ones into another event. Overloads
 * are matched once, at wiring, so that invoking can cast the arguments without checking them.
 */
#include "engine/assets/class_info.h"

#include <algorithm>

#include "engine/assets/registry.h"
#include "engine/scene/component.h"

namespace dollhouse {

// The target is held by id and looked up at each call; the operation points into a class's table,
// which must outlive the event.
struct WiredCall {
    ObjectId target;
    const OperationInfo* operation = nullptr;
    /// Empty when the operation takes the event's own arguments.
    OperationInfo::Constants constants;
};

namespace {

/// The call and its handler's function, in one block.
struct WiredFunction final : HandlerBase::Function {
    explicit WiredFunction(WiredCall call) : call(std::move(call)) {}

    void operator()(HandlerBase::Arguments arguments) const override {
        const auto& constants = call.constants;
        // Constants replace the event's arguments entirely; the two are not mixed.
        call.operation->invoke(*call.target.Resolve(), constants.storage ? constants.addresses.data() : arguments);
    }

    WiredCall call;
};

void Wire(EventBase& event, WiredCall call) {
    const auto function = std::make_shared<const WiredFunction>(std::move(call));
    // The second pointer shares ownership of the function while pointing at the call inside it, so
    // the event can show the call to VisitWired without a second allocation.
    event.AddWired(HandlerBase(function->call.target, function),
                   std::shared_ptr<const WiredCall>(function, &function->call));
}

/// Of the overloads, the one that takes the written arguments, or else the most of the event's own.
WiredCall Bind(Object& target, const std::vector<const OperationInfo*>& overloads,
               const std::vector<std::type_index>& arguments, const std::optional<DataNode>& with) {
    WiredCall best{target.Id()};
    for (const OperationInfo* operation : overloads) {
        if (with) {
            if (!operation->readConstants) continue;
            try {
                // The first overload whose parameters accept the written arguments wins, so the
                // order of declaration matters here.
                return {target.Id(), operation, operation->readConstants(*with)};
            } catch (const DataError&) {
                // A failed read means trying the next overload. When the last one fails, its error
                // is passed on, with the place in data that it names.
                if (operation == overloads.back()) throw;
            }
        } else if (const auto& wanted = operation->parameters;
                   wanted.size() <= arguments.size() && std::equal(wanted.begin(), wanted.end(), arguments.begin())) {
            // Parameters must equal the first of the event's arguments. For an event with (int,
            // string), the overloads () and (int) both fit, and (int) is chosen as the longer.
            if (!best.operation || wanted.size() > best.operation->parameters.size()) best.operation = operation;
        }
    }
    // The operation is still null when nothing fitted, which ReadCall reports.
    return best;
}

/// "Path:Class.Operation", "Path:Operation", or {"call": either of them, "with": arguments}.
WiredCall ReadCall(const std::vector<std::type_index>& arguments, const DataNode& data) {
    const std::string& text = data.IsString() ? data.AsString() : data["call"].AsString();
    const std::optional<DataNode> with = data.IsString() ? std::nullopt : data.Find("with");
    // Catches misspelt members: with "call" and "wiht" there is no "with", so two members exceed
    // the one allowed.
    if (data.IsObject() && data.Members().size() > (with ? 2 : 1)) data.Fail("a call has only \"call\" and \"with\"");
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) data.Fail("expected \"Path:Class.Operation\"");
    // The last colon or dot ends the path: "Lamp:Light.Toggle" resolves "Lamp:Light" and
    // "Lamp:Toggle" resolves "Lamp", both with the name "Toggle".
    const std::size_t end = text.find_last_of(":.");
    const std::string name = text.substr(end + 1);

    Object& named = data.Resolve(text.substr(0, end), [](Object*) { return true; });
    std::vector<Object*> targets{&named};
    if (const auto* object = dynamic_cast<SceneObject*>(&named)) {
        for (const auto& component : object->Components()) targets.push_back(component.get());
    }
    // The named object comes first, then its components in order. The first that has an operation
    // of this name decides: if the arguments do not fit there, the call fails and later components
    // are not tried.
    for (Object* target : targets) {
        const auto overloads = Registry::Current().FindOperations(*target, name);
        if (overloads.empty()) continue;
        WiredCall call = Bind(*target, overloads, arguments, with);
        if (!call.operation) data.Fail("the arguments do not fit the operation \"" + name + "\"");
        return call;
    }
    data.Fail("unknown operation \"" + text + "\"");
}

auto Key(ObjectId id) {
    return std::pair(id.index, id.generation);
}

}  // namespace

ObjectId Remap::operator()(ObjectId id) const {
    const auto byOriginal = [](const std::pair<ObjectId, ObjectId>& pair) { return Key(pair.first); };
    if (!_sorted) {
        // Being stable, the sort keeps pairs with the same original in the order they were added,
        // so the search below finds the earliest.
        std::ranges::stable_sort(_copies, {}, byOriginal);
        _sorted = true;
    }
    const auto found = std::ranges::lower_bound(_copies, Key(id), {}, byOriginal);
    // lower_bound gives the first entry not below the id, which may belong to another one, so
    // equality is checked.
    return found != _copies.end() && found->first == id ? found->second : id;
}

const FieldInfo* ClassMembers::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

void ClassMembers::ReadRecord(void* self, const DataNode& data) const {
    // Fields are set in the order data lists them, so one written after a shorthand overrides what
    // the shorthand set.
    for (const auto& [name, value] : data.Members()) {
        const FieldInfo* field = FindField(name);
        if (!field) value.Fail("unknown field");
        field->read(self, value);
    }
}

void ClassMembers::CopyFields(const void* original, void* self, const Remap& remap) const {
    for (const FieldInfo& field : fields) {
        if (field.copy) field.copy(original, self, remap);
    }
}

void ReadWiredCalls(EventBase& event, const std::vector<std::type_index>& arguments, const DataNode& data) {
    if (data.IsNull()) return;
    if (!data.IsArray()) return Wire(event, ReadCall(arguments, data));
    // Recursing, rather than calling ReadCall, lets an item be null or a list itself.
    for (const DataNode& call : data.Elements()) ReadWiredCalls(event, arguments, call);
}

void CopyWiredCalls(const EventBase& original, EventBase& event, const Remap& remap) {
    original.VisitWired([&](const WiredCall& call) {
        WiredCall copy{remap(call.target), call.operation};
        // Constants are rebuilt instead of shared, because a Ref among them may have to point into
        // the copy.
        if (call.constants.storage) copy.constants = call.operation->copyConstants(call.constants, remap);
        Wire(event, std::move(copy));
    });
}

}  // namespace dollhouse
