#pragma once

#include <utility>
#include <vector>

#include "world/containers/container.h"
#include "world/registry/id_table.h"

namespace dollhouse {

/// Some containers, and the items in them: what travels with the characters or in a lift.
struct CarriedProps {
    enum class Characters { Enter, Skip };

    /// Walks from `roots` into the containers among the held items, to any depth, visiting each once.
    static IdTable<QvPropsContainer> Walk(std::vector<Ref<QvPropsContainer>> roots, Characters characters);
    static IdTable<QvPropsData> HeldBy(const std::vector<Ref<QvPropsContainer>>& containers);

    explicit CarriedProps(IdTable<QvPropsContainer> containers)
        : Containers(std::move(containers)), Props(HeldBy(Containers.GetValues())) {}

    IdTable<QvPropsContainer> Containers;
    IdTable<QvPropsData> Props;
};

}  // namespace dollhouse
