/*
 * Gives each Object a slot in a per-run table and an id made of the slot's index and generation.
 * Retiring clears the slot and raises its generation, so old ids stop resolving even when the slot
 * is reused.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace dollhouse {

constinit RunLocal<detail::ObjectTable> detail::objectTable;

void detail::ThrowMissingReference(const std::type_info& type) {
    throw MissingReference("the " + TypeName(type) + " is missing or has been destroyed");
}

Object::Object() {
    detail::ObjectTable& table = *detail::objectTable;
    if (table.vacant.empty()) {
        _id.index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        _id.index = table.vacant.back();
        table.vacant.pop_back();
    }
    table.slots[_id.index].object = this;
    _id.generation = table.slots[_id.index].generation;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Lets the destructor follow an earlier Retire without freeing the slot twice.
    if (_id.Resolve() != this) return;
    detail::ObjectTable& table = *detail::objectTable;
    table.slots[_id.index] = {nullptr, _id.generation + 1};
    table.vacant.push_back(_id.index);
}

}  // namespace dollhouse
