#include "world/containers/in_sight.h"

#include "engine/render/renderer.h"
#include "world/characters/character_data.h"
#include "world/containers/beds.h"
#include "world/containers/surfaces.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse::in_sight {
namespace {

/// How far clear of a character's pictures a thing put down beside it or in front of it lies.
constexpr float ClearOfCharacter = 0.01f;
/// How far beyond its bound rectangle a character's ears, tail and arms may be drawn.
constexpr float Nearby = 1;

/// Where a character is drawn, in a place's space, without what it holds or wears: its rectangle, and its nearest
/// depth.
struct Figure {
    Rect drawn;
    float front;
};

Figure FigureOf(const QvCharacterData& character, const Transform& place) {
    float front = character.GetTransform()->Depth();
    const QvPropsData::Corners corners = character.GetWorldBoundPoints();
    Rect drawn = Rect::FromMinMax(place.ToLocal(Vec2(corners[0])), place.ToLocal(Vec2(corners[3])));
    const Ref<Transform> body = character.RenderRoot();
    for (const Ref<Renderer>& renderer :
         body ? body->GetComponentsInChildren<Renderer>() : character.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->WorldBounds();
        // One with nothing to draw yet has no place either.
        if (!renderer->IsEnabled() || (bounds.width == 0 && bounds.height == 0)) continue;
        const Vec2 low = place.ToLocal(bounds.Min());
        const Vec2 high = place.ToLocal(bounds.Max());
        drawn = Rect::FromMinMax({std::min(drawn.x, low.x), std::min(drawn.y, low.y)},
                                 {std::max(drawn.Max().x, high.x), std::max(drawn.Max().y, high.y)});
        front = std::min(front, renderer->GetTransform()->Depth());
    }
    return {drawn, front};
}

/// How much deeper than the thing itself its farthest picture lies.
float BackOf(const QvPropsData& item) {
    float back = 0;
    for (const Ref<Renderer>& renderer : item.GetComponentsInChildren<Renderer>())
        back = std::max(back, renderer->GetTransform()->Depth() - item.GetTransform()->Depth());
    return back;
}

}  // namespace

std::vector<Ref<QvCharacterData>> Onlookers(const QvPropsContainer& place, const QvPropsData& item) {
    const auto cast = QvSceneCharactersPropsController::Instance();
    if (!cast || place.GetComponentInParent<QvCharacterData>(Search::IncludeInactive)) return {};
    const Ref<Transform> transform = place.GetTransform();
    std::vector<Ref<QvCharacterData>> onlookers = cast->GetAllCharacters();
    std::erase_if(onlookers, [&](Ref<QvCharacterData> character) {
        if (!character || !character->GetObject()->IsActiveInHierarchy() ||
            character->GetTransform()->IsChildOf(item.GetTransform()))
            return true;
        const auto bed = character->GetComponentInParent<QvBedBase>();
        return bed && bed->GetTransform()->Parent() && transform->IsChildOf(bed->GetTransform()->Parent());
    });
    return onlookers;
}

std::optional<Vec3> PlaceInSight(const QvPropsContainer& place, const QvPropsData& item, Vec3 at,
                                 std::span<const Ref<QvCharacterData>> cast, bool lowerIsNearer) {
    const Ref<Transform> transform = place.GetTransform();
    const Rect& room = place.ContainerPlaceRect();
    const Rect shape = Rect::FromMinMax(item.BoundRect().Min() - item.Pivot(), item.BoundRect().Max() - item.Pivot());
    const auto near = [&](const Ref<QvCharacterData>& character, Rect area) {
        const QvPropsData::Corners corners = character->GetWorldBoundPoints();
        const Rect body = Rect::FromMinMax(transform->ToLocal(Vec2(corners[0])) - Vec2(Nearby, Nearby),
                                           transform->ToLocal(Vec2(corners[3])) + Vec2(Nearby, Nearby));
        return body.Overlaps(area);
    };
    // Most things land far from everyone, as a whole floor does when it loads: they are not looked at more closely.
    const Rect here = Rect::FromMinMax(Vec2(at) + shape.Min(), Vec2(at) + shape.Max());
    if (std::ranges::none_of(cast, [&](const Ref<QvCharacterData>& character) { return near(character, here); }))
        return at;
    // Those who could hide it anywhere along the place.
    const Rect along =
        Rect::FromMinMax({room.Min().x + shape.Min().x, here.Min().y}, {room.Max().x + shape.Max().x, here.Max().y});
    std::vector<Figure> figures;
    for (const Ref<QvCharacterData>& character : cast) {
        if (near(character, along)) figures.push_back(FigureOf(*character, *transform));
    }
    const float back = BackOf(item);
    // On a plane where a thing's depth is its height, the nearer stands lower.
    const auto depthAt = [&](Vec2 point) {
        return lowerIsNearer ? transform->ToWorld(point).y : transform->ToWorld(Vec3(point, at.z)).z;
    };
    const auto hiders = [&](Vec2 point) {
        const Rect area = Rect::FromMinMax(point + shape.Min(), point + shape.Max());
        const float depth = depthAt(point) + back;
        std::vector<const Figure*> found;
        for (const Figure& figure : figures) {
            const Rect& drawn = figure.drawn;
            if (area.Max().x > drawn.Min().x && area.Min().x < drawn.Max().x && area.Max().y > drawn.Min().y &&
                area.Min().y < drawn.Max().y && depth >= figure.front)
                found.push_back(&figure);
        }
        return found;
    };
    const auto inside = [&](float x) { return x + shape.Min().x >= room.Min().x && x + shape.Max().x <= room.Max().x; };

    std::vector<const Figure*> hiding = hiders(Vec2(at));
    if (hiding.empty()) return at;
    // Beside those that hide it, on the nearer side where there is room.
    float left = hiding.front()->drawn.Min().x;
    float right = hiding.front()->drawn.Max().x;
    float front = hiding.front()->front;
    for (const Figure* figure : hiding) {
        left = std::min(left, figure->drawn.Min().x);
        right = std::max(right, figure->drawn.Max().x);
        front = std::min(front, figure->front);
    }
    const float toLeft = left - ClearOfCharacter - shape.Max().x;
    const float toRight = right + ClearOfCharacter - shape.Min().x;
    const float sides[] = {at.x - toLeft < toRight - at.x ? toLeft : toRight,
                           at.x - toLeft < toRight - at.x ? toRight : toLeft};
    for (const float x : sides) {
        if (inside(x) && hiders({x, at.y}).empty()) return Vec3(x, at.y, at.z);
    }
    if (!lowerIsNearer) return std::nullopt;
    // Else in front of them, as near as the place allows.
    const float lower = transform->ToLocal(Vec2(0, front - back - ClearOfCharacter)).y;
    return Vec3(at.x, std::max(lower, room.Min().y), at.z);
}

Ref<QvPropsContainer> Floor() {
    const auto registry = QvScenePropsController::Instance();
    if (!registry) return {};
    for (const Ref<QvPropsContainer>& container : registry->GetAllContainers()) {
        if (container.Is<QvPropsContainerFloor>() && container->GetObject()->IsActiveInHierarchy()) return container;
    }
    return {};
}

}  // namespace dollhouse::in_sight
