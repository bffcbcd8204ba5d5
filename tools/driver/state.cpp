/*
 * Takes a snapshot of the current scene: its containers, items, fixtures, quests and controls, and
 * where on the screen each can be reached. Read calls one reader for each kind of thing in the
 * world, and a reader finds its objects in the scene and leaves its list empty if there are none.
 * Screen positions of these things pass through FreePoint, which gives none for a spot outside the
 * screen or under the interface. TouchPoint also makes sure that a touch there would reach the
 * object. Results are in the driver's coordinates, from the top left, while the tests inside use
 * the engine's.
 */
#include "tools/driver/state.h"

#include "engine/core/screen.h"
#include "engine/input/gesture_router.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "game/daynight/day_night_controller.h"
#include "game/quests/quest.h"
#include "tools/driver/driver.h"
#include "world/characters/character_data.h"
#include "world/fixtures/room_constructions.h"
#include "world/props/collision_controller.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

/// How far above a place to let an item go.
constexpr float DropHeight = 0.3f;
/// How far above its feet a finger holds a character.
constexpr float CharacterMiddle = 1.5f;

// T needs the fields id, name, kind and world; callers fill in the rest.
template <class T>
T Describe(std::int64_t id, const Component& component) {
    T thing;
    thing.id = id;
    thing.name = component.Name();
    // For a class with virtual functions, typeid looks through the reference and gives the
    // object's own class and not the base.
    thing.kind = TypeName(typeid(component));
    thing.world = component.GetTransform()->Position();
    return thing;
}

std::optional<Vec2> DropPoint(const QvPropsContainer& container) {
    const auto collider = container.GetComponent<BoxCollider2D>();
    if (!collider || !collider->IsActiveAndEnabled() || !Camera::Main()) return std::nullopt;
    const Rect& place = container.ContainerPlaceRect();
    // A place without width counts as not set, and the middle of the collider is used.
    if (place.width == 0) return GameState::FreePoint(collider->Bounds().Center());

    // Of a long place, the middle of what is in view.
    const Rect world = container.GetTransform()->LocalToWorld().Bounds(place);
    const Rect view = Camera::Main()->WorldBounds();
    // The overlap of the place and the view. A place from -12 to 4 in a view from -8 to 8 gives -8
    // and 4, so the item is let go at x -2. With no overlap, left ends up greater than right and
    // there is no point.
    const float left = std::max(world.x, view.x);
    const float right = std::min(world.Max().x, view.Max().x);
    return left <= right ? GameState::FreePoint({(left + right) / 2, world.Center().y + DropHeight}) : std::nullopt;
}

void ReadProps(GameState& state) {
    const auto registry = FindComponent<QvScenePropsController>();
    if (!registry) return;
    // Filled from the containers first, so that each item below can look up what holds it.
    std::unordered_map<Ref<QvPropsData>, std::int64_t> holders;
    for (const Ref<QvPropsContainer>& container : registry->GetAllContainers()) {
        if (!container) continue;
        state.containers.push_back(Describe<GameState::Thing>(container->ContainerID(), *container));
        // A container that cannot be reached is still listed, only without a screen position.
        state.containers.back().screen = DropPoint(*container);
        for (const Ref<QvPropsData>& item : container->GetAllContainedProps()) holders[item] = container->ContainerID();
    }

    std::vector<Ref<QvPropsData>> all = registry->GetAllProps();
    // Characters are props as well, so they join the same list and go through the same loop.
    std::ranges::copy(QvSceneCharactersPropsController::Instance()->GetAllCharacters(), std::back_inserter(all));
    for (const Ref<QvPropsData>& props : all) {
        if (!props) continue;
        GameState::Item& item = state.items.emplace_back(Describe<GameState::Item>(props->PropsID(), *props));
        item.type = props->PropsTypeID();
        item.character = props.Is<QvCharacterData>();
        item.screen = GameState::TouchPoint(props->GetObject());
        // Tested first because operator[] would add a missing item with container 0, and an item
        // lying free must have none.
        if (holders.contains(props)) item.container = holders[props];
        if (const auto stateful = props.As<IPropsState>()) item.state = stateful->PropsState();
    }
}

/// A room object's own gestures, or else those of a part of it, such as a knob.
std::optional<Vec2> FixturePoint(const Component& fixture) {
    for (const Ref<Gesture>& gesture : fixture.GetComponentsInChildren<Gesture>()) {
        if (gesture->GetComponent<QvPropsCollisionController>()) continue;
        // The first gesture that can be reached decides; one that is covered or out of view passes
        // the search on to the next.
        if (const auto point = GameState::TouchPoint(gesture->GetObject())) return point;
    }
    return std::nullopt;
}

void ReadFixtures(GameState& state) {
    const auto registry = FindComponent<QvSceneStaticPropsController>();
    if (!registry) return;
    for (const Ref<QvStaticPropsBase>& props : registry->GetAll()) {
        if (!props) continue;
        GameState::Fixture& fixture =
            state.fixtures.emplace_back(Describe<GameState::Fixture>(props->PropsID(), *props));
        fixture.screen = FixturePoint(*props);
        // The three casts are tried independently, and a later match replaces an earlier one. A
        // fixture that is none of these keeps its default value.
        if (const auto switcher = props.As<QvRoomConstructionSwitcher>()) fixture.value = switcher->IsOn();
        if (const auto stepper = props.As<QvRoomConstructorStateSwitcher>()) fixture.value = stepper->State();
        if (const auto positioner = props.As<QvRoomConstructionPositioner>()) fixture.value = positioner->Position();
    }
}

void ReadQuests(GameState& state) {
    for (const Ref<Quest>& quest : FindComponents<Quest>()) {
        GameState::QuestSpot& spot = state.quests.emplace_back();
        spot.spot = quest->ID();
        // Running is asked first, so a running quest is never listed as merely open.
        spot.state = quest->IsQuest() ? "running" : quest->IsOpen() ? "open" : "closed";
        if (const auto item = quest->CurrentItem(); item && !item->isLocked) spot.wanted = item->id;
        spot.world = quest->GetTransform()->Position();
        // The finger holds a character above its feet, so the point is raised by as much: for a
        // spot at y -3 the finger goes to -1.5.
        spot.screen = GameState::FreePoint(Vec2(spot.world) + Vec2(0, CharacterMiddle));
    }
}

}  // namespace

std::optional<Vec2> GameState::FreePoint(Vec2 world) {
    if (!Camera::Main()) return std::nullopt;
    const Vec2 exact = Camera::Main()->WorldToScreen(world);
    // Rounded before the tests, so that the pixel tested is the very pixel returned.
    const Vec2 pixel(std::round(exact.x), std::round(exact.y));
    // The rectangle stops one pixel short of each edge of the screen. Both tests take the engine's
    // coordinates, so the flip waits until the return.
    const bool free = Rect::FromMinMax({1, 1}, Screen::Size() - 1.0f).Contains(pixel) && !EventSystem::IsOverUi(pixel);
    return free ? std::optional(Driver::Flip(pixel)) : std::nullopt;
}

std::optional<Vec2> GameState::TouchPoint(Ref<SceneObject> object) {
    // Fractions of the collider's width and height, from the middle outwards, so a point near the
    // middle is preferred. Up to 49 points are tried for each collider. For bounds from (2, 1)
    // with size (4, 2) the first is (4, 2) and the second (3.4, 2).
    constexpr float Shares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.07f, 0.93f};
    for (const Ref<Collider2D>& collider : object->GetComponentsInChildren<Collider2D>()) {
        const Rect bounds = collider->Bounds();
        // Rules out a collider that cannot be touched at all before trying its points.
        if (!collider->IsActiveAndEnabled() || !Camera::Main() || !bounds.Overlaps(Camera::Main()->WorldBounds()))
            continue;
        for (const float up : Shares) {
            for (const float across : Shares) {
                const auto point = FreePoint(bounds.Min() + bounds.Size() * Vec2(across, up));
                // Something else may lie on top at this point, so the router is asked which object
                // a touch would reach. It works in the engine's coordinates, hence the flip back.
                if (point && GestureRouter::ObjectAt(Driver::Flip(*point)) == object) return point;
            }
        }
    }
    return std::nullopt;
}

GameState GameState::Read() {
    GameState state;
    state.scene = SceneManager::Active()->Name();
    // Without a day and night controller in the scene, `day` keeps its default.
    if (const auto time = DayNightController::Instance()) state.day = time->IsDay();
    ReadProps(state);
    ReadFixtures(state);
    ReadQuests(state);
    for (const UiControl& control : EventSystem::Controls())
        state.controls.push_back({control.name, Driver::Flip(control.screen)});
    return state;
}

}  // namespace dollhouse
