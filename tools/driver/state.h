#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace dollhouse {

/// What a script can know of the game at one moment. `screen` is a point, in the driver's pixels, at which a touch
/// would reach the thing now; for a container or a quest spot, where to let an item go.
struct GameState {
    struct Thing {
        std::int64_t id = 0;
        std::string name;
        std::string kind;
        Vec3 world;
        std::optional<Vec2> screen;
    };
    struct Item : Thing {
        std::int64_t type = 0;
        bool character = false;
        std::optional<std::int64_t> container;
        int state = 0;
    };
    struct Fixture : Thing {
        std::variant<bool, int, Vec3> value;
    };
    struct QuestSpot {
        int spot = 0;
        std::string state;
        std::optional<std::int64_t> wanted;
        Vec3 world;
        std::optional<Vec2> screen;
    };
    struct Control {
        std::string name;
        Vec2 screen;
    };

    static GameState Read();
    /// The pixel of a world point, unless it is out of view or under the screens.
    static std::optional<Vec2> FreePoint(Vec2 world);
    /// A pixel at which a touch would go to this object's gestures.
    static std::optional<Vec2> TouchPoint(Ref<SceneObject> object);

    std::string scene;
    bool day = true;
    std::vector<Item> items;
    std::vector<Thing> containers;
    std::vector<Fixture> fixtures;
    std::vector<QuestSpot> quests;
    std::vector<Control> controls;
};

nlohmann::ordered_json ToJson(const GameState& state);

}  // namespace dollhouse
