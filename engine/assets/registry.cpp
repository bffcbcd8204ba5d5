/*
 * Keeps what the layers register: classes by name and by C++ type, start-up and frame steps, and
 * lists keyed by entry type. Reading fields, copying them and finding operations all go through
 * the lineage of an object, the described classes it can be cast to. Lineages are worked out once
 * per type and kept, so classes have to be registered before objects of those types are first used
 * here.
 */
#include "engine/assets/registry.h"

#include <deque>
#include <map>
#include <optional>

#include "engine/core/log.h"

namespace dollhouse {
namespace {

struct Registered {
    // Describes the class on first use and keeps the result. The class must have a describe
    // function; Lineage lets no other through.
    const ClassMembers& Members() {
        if (!members) info.describe(members.emplace());
        return *members;
    }

    ClassInfo info;
    std::optional<ClassMembers> members;
};

using Steps = std::vector<std::function<void()>>;

// A step must not add to the list being run, since growing the vector would invalidate the loop.
void RunAll(const Steps& steps) {
    for (const auto& step : steps) Guarded(step);
}

constinit RunLocal<Registry> current;

}  // namespace

struct Registry::State {
    /// The classes that describe this object: its own first, then its bases. Found by trying every cast once.
    const std::vector<Registered*>& Lineage(Object& object) {
        const auto [entry, isNew] = lineages.try_emplace(typeid(object));
        if (isNew) {
            for (Registered& registered : classes) {
                if (!registered.info.describe || !registered.info.cast(&object)) continue;
                // Inserting at the front puts later registrations first, so bases registered
                // before their derived classes end up behind them.
                entry->second.insert(entry->second.begin(), &registered);
            }
            // Covers a class registered before its base: Base, Derived becomes Derived, Base. The
            // order of the others is kept.
            const auto own = byType.find(typeid(object));
            if (own != byType.end())
                std::ranges::stable_partition(entry->second, [&](Registered* r) { return r == own->second; });
        }
        return entry->second;
    }

    // The maps below hold pointers to these elements, which a deque does not move when it grows at
    // the end.
    std::deque<Registered> classes;
    std::map<std::string, Registered*, std::less<>> byName;
    std::unordered_map<std::type_index, Registered*> byType;
    std::unordered_map<std::type_index, std::vector<Registered*>> lineages;
    std::unordered_map<std::type_index, std::shared_ptr<void>> lists;
    std::map<LoadGroup, Steps> loadSteps;
    std::map<Phase, Steps> frameSteps;
};

Registry& Registry::Current() {
    return *current;
}

Registry::Registry() : _state(std::make_unique<State>()) {}
// Defined here because deleting the State needs its complete type.
Registry::~Registry() = default;

Registry& Registry::AddClass(const std::type_info& type, ClassInfo info) {
    if (_state->byName.contains(info.name) || _state->byType.contains(type)) {
        throw std::logic_error("the class " + info.name + " is registered twice");
    }
    Registered& registered = _state->classes.emplace_back(Registered{std::move(info)});
    _state->byName[registered.info.name] = &registered;
    _state->byType[type] = &registered;
    return *this;
}

// The alias leads to the same entry, so the ClassInfo found through it still carries the first
// name.
Registry& Registry::Alias(std::string alias, std::string_view name) {
    const auto found = _state->byName.find(name);
    if (found == _state->byName.end()) throw std::logic_error("the alias " + alias + " names no class");
    _state->byName[std::move(alias)] = found->second;
    return *this;
}

Registry& Registry::RunOnLoad(LoadGroup group, std::function<void()> step) {
    _state->loadSteps[group].push_back(std::move(step));
    return *this;
}

Registry& Registry::AddStep(Phase phase, std::function<void()> step) {
    _state->frameSteps[phase].push_back(std::move(step));
    return *this;
}

std::shared_ptr<void>& Registry::ListSlot(const std::type_info& type) {
    return _state->lists[type];
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
    const auto found = _state->byName.find(name);
    return found == _state->byName.end() ? nullptr : &found->second->info;
}

// Goes by the exact dynamic type: an object of an unregistered class gives null even when its base
// is registered.
const ClassInfo* Registry::ClassOf(const Object& object) const {
    const auto found = _state->byType.find(typeid(object));
    return found == _state->byType.end() ? nullptr : &found->second->info;
}

// The first class in the lineage with a field of that name gets the value, so a derived class
// hides a base's field. Fields before an unknown one have been set by the time it fails.
void Registry::ReadFields(Object& object, const DataNode& data) {
    const auto& lineage = _state->Lineage(object);
    for (const auto& [name, value] : data.Members()) {
        const auto owner = std::ranges::find_if(lineage, [&](Registered* r) { return r->Members().FindField(name); });
        if (owner == lineage.end()) value.Fail("unknown field");
        (*owner)->Members().FindField(name)->read((*owner)->info.cast(&object), value);
    }
}

// Copies the fields of each class in the lineage, hidden ones included. The copy must be of the
// original's type, or a cast would give null.
void Registry::CopyFields(Object& original, Object& copy, const Remap& remap) {
    for (Registered* type : _state->Lineage(original)) {
        type->Members().CopyFields(type->info.cast(&original), type->info.cast(&copy), remap);
    }
}

// The object's own operations come before those of its bases. The pointers lead into the
// registry's own descriptions.
std::vector<const OperationInfo*> Registry::FindOperations(Object& object, std::string_view name) {
    std::vector<const OperationInfo*> found;
    for (Registered* type : _state->Lineage(object)) {
        for (const OperationInfo& operation : type->Members().operations) {
            if (operation.name == name) found.push_back(&operation);
        }
    }
    return found;
}

void Registry::Run(LoadGroup group) {
    RunAll(_state->loadSteps[group]);
}
void Registry::Run(Phase phase) {
    RunAll(_state->frameSteps[phase]);
}

}  // namespace dollhouse
