#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/event.h"

namespace dollhouse {

/// From the objects and components of an original to those of its copy.
/// A copy adds all of its pairs before it asks for any, so they are kept in one list, sorted at the first question:
/// copying an item then takes one block of memory for them rather than one for each object and component.
class Remap {
public:
    void Reserve(std::size_t count) { _copies.reserve(count); }
    void Add(ObjectId original, ObjectId copy) {
        _copies.emplace_back(original, copy);
        _sorted = false;
    }
    /// What lies outside the original maps to itself.
    ObjectId operator()(ObjectId id) const;

private:
    mutable std::vector<std::pair<ObjectId, ObjectId>> _copies;
    mutable bool _sorted = true;
};

/// A field that data can set. `self` points at the class that declared it.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const DataNode& data)> read;
    /// Empty for a field that is only a shorthand for others.
    std::function<void(const void* original, void* self, const Remap& remap)> copy;
};

/// An operation that an event can be wired to.
struct OperationInfo {
    /// Arguments written in data: their storage, and the address of each.
    struct Constants {
        std::shared_ptr<void> storage;
        std::vector<const void*> addresses;
    };

    std::string name;
    std::vector<std::type_index> parameters;
    std::function<void(Object& target, HandlerBase::Arguments arguments)> invoke;
    /// Null when the parameters cannot be written in data.
    Constants (*readConstants)(const DataNode& data) = nullptr;
    Constants (*copyConstants)(const Constants& original, const Remap& remap) = nullptr;
};

/// What one class declares itself, leaving out its bases.
struct ClassMembers {
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view name) const;
    /// Sets the fields that `data` names on a plain record.
    void ReadRecord(void* self, const DataNode& data) const;
    void CopyFields(const void* original, void* self, const Remap& remap) const;
};

/// A registered class of component.
struct ClassInfo {
    std::string name;
    /// Null for an abstract class.
    std::unique_ptr<Object> (*create)() = nullptr;
    /// The object as this class, or null when it is not one.
    void* (*cast)(Object* object) = nullptr;
    /// Null when the class declares nothing of its own. Run at the class's first use.
    void (*describe)(ClassMembers& members) = nullptr;
};

/// Wires an event with these argument types to the operations that `data` names.
void ReadWiredCalls(EventBase& event, const std::vector<std::type_index>& arguments, const DataNode& data);
void CopyWiredCalls(const EventBase& original, EventBase& event, const Remap& remap);

}  // namespace dollhouse
