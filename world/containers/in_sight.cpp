#include "world/containers/in_sight.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "world/characters/character_data.h"
#include "world/containers/beds.h"
#include "world/containers/surfaces.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse::in_sight {
namespace {

/// How far clear of a character's pictures, and of other things, a thing put down beside it or in front of it lies.
constexpr float ClearOfCharacter = 0.01f;
/// How far beyond its bound rectangle a character's ears, tail and arms may be drawn.
constexpr float Nearby = 1;
/// How far past the things put down beside a character before a thing is still beside it rather than somewhere else.
constexpr float ReachPast = 2;

/// Something drawn that may hide a thing put down: where, in a place's space, and its nearest depth.
struct Shade {
    enum Kind {
        /// A character's body, its ears, tail and arms included.
        Body,
        /// A thing that a character holds or wears.
        Carried,
        /// What a character stands, sits or rides in.
        Furniture,
        /// A thing the place holds: in the way of a thing the game puts down, at whatever depth.
        Put,
    };
    Rect drawn;
    float front;
    Kind kind;
    /// It belongs to a character on the place itself, in front of which the place can show a thing.
    bool here = false;
};

/// Where the pictures under `root` are drawn, in a place's space, starting from `drawn`, and their nearest depth;
/// none when there is nothing to draw. One with nothing to draw yet has no place either.
template <class Skip>
std::optional<Shade> ShadeOf(const Transform& root, const Transform& place, Shade::Kind kind, Skip skip,
                             std::optional<Rect> drawn = std::nullopt, float front = 0) {
    bool any = drawn.has_value();
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->WorldBounds();
        // A burst of sparks or crumbs hides nothing for long.
        if (!renderer->IsEnabled() || (bounds.width == 0 && bounds.height == 0) || renderer.Is<ParticleSystem>() ||
            skip(*renderer->GetTransform()))
            continue;
        const Vec2 low = place.ToLocal(bounds.Min());
        const Vec2 high = place.ToLocal(bounds.Max());
        const Rect here = Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                           {std::max(low.x, high.x), std::max(low.y, high.y)});
        drawn = drawn
                    ? Rect::FromMinMax({std::min(drawn->x, here.x), std::min(drawn->y, here.y)},
                                       {std::max(drawn->Max().x, here.Max().x), std::max(drawn->Max().y, here.Max().y)})
                    : here;
        front = any ? std::min(front, renderer->GetTransform()->Depth()) : renderer->GetTransform()->Depth();
        any = true;
    }
    if (!drawn) return std::nullopt;
    return Shade{*drawn, front, kind};
}

constexpr auto NoSkip = [](const Transform&) { return false; };

/// The pictures of a piece of furniture itself, without those of what it holds or of the places on it.
bool OfAnother(const Transform& picture, const Transform& furniture) {
    for (Ref<Transform> at = picture.GetObject()->GetTransform(); at && at.Get() != &furniture; at = at->Parent()) {
        if (at->GetComponent<QvPropsData>() || at->GetComponent<QvPropsContainer>()) return true;
    }
    return false;
}

/// Where a character is drawn, what it holds and wears, and what it stands, sits or rides in unless that is `place` or
/// stands with it in one piece of furniture, or the floor.
void AddShadesOf(const QvCharacterData& character, const Transform& place, std::vector<Shade>& shades) {
    const Ref<Transform> transform = character.GetTransform();
    const bool here = transform->Parent().Get() == &place;
    const QvPropsData::Corners corners = character.GetWorldBoundPoints();
    const Rect bound = Rect::FromMinMax(place.ToLocal(Vec2(corners[0])), place.ToLocal(Vec2(corners[3])));
    const Ref<Transform> body = character.RenderRoot();
    if (auto shade = ShadeOf(body ? *body : *transform, place, Shade::Body, NoSkip, bound, transform->Depth())) {
        shade->here = here;
        shades.push_back(*shade);
    }
    for (const Ref<QvPropsData>& thing : character.GetComponentsInChildren<QvPropsData>()) {
        if (thing.Get() == &character) continue;
        if (auto shade = ShadeOf(*thing->GetTransform(), place, Shade::Carried, NoSkip)) {
            shade->here = here;
            shades.push_back(*shade);
        }
    }
    const Ref<Transform> holder = transform->Parent();
    const Ref<Transform> furniture = holder ? holder->Parent() : nullptr;
    if (!furniture || here || holder->GetComponent<QvPropsContainerFloor>() || place.IsChildOf(furniture)) return;
    const auto ofAnother = [&](const Transform& picture) { return OfAnother(picture, *furniture); };
    if (auto shade = ShadeOf(*furniture, place, Shade::Furniture, ofAnother)) shades.push_back(*shade);
}

/// How much deeper than the thing itself its farthest picture lies.
float BackOf(const QvPropsData& item) {
    float back = 0;
    for (const Ref<Renderer>& renderer : item.GetComponentsInChildren<Renderer>())
        back = std::max(back, renderer->GetTransform()->Depth() - item.GetTransform()->Depth());
    return back;
}

/// Whether `place` is on a thing that `holder` carries, such as a dish in its hand, rather than one of its own places.
bool IsCarried(const QvPropsContainer& place, const QvCharacterData& holder) {
    for (Ref<Transform> at = place.GetTransform(); at && at.Get() != holder.GetTransform().Get(); at = at->Parent()) {
        const auto thing = at->GetComponent<QvPropsData>();
        if (thing && thing->isInContainer) return true;
    }
    return false;
}

/// The stretches of a row of a place on which the pivot of a thing would be hidden, or in the way of another.
struct Blocked {
    float from;
    float to;
    const Shade* shade;
};

}  // namespace

std::vector<Ref<QvCharacterData>> Onlookers(const QvPropsContainer& place, const QvPropsData& item) {
    const auto cast = QvSceneCharactersPropsController::Instance();
    const auto holder = place.GetComponentInParent<QvCharacterData>(Search::IncludeInactive);
    if (!cast || (holder && !IsCarried(place, *holder))) return {};
    const Ref<Transform> transform = place.GetTransform();
    std::vector<Ref<QvCharacterData>> onlookers = cast->GetAllCharacters();
    std::erase_if(onlookers, [&](Ref<QvCharacterData> character) {
        if (!character || character == holder || !character->GetObject()->IsActiveInHierarchy() ||
            character->GetTransform()->IsChildOf(item.GetTransform()))
            return true;
        const auto bed = character->GetComponentInParent<QvBedBase>();
        return bed && bed->GetTransform()->Parent() && transform->IsChildOf(bed->GetTransform()->Parent());
    });
    return onlookers;
}

std::optional<Vec3> PlaceInSight(const QvPropsContainer& place, const QvPropsData& item, Vec3 at,
                                 std::span<const Ref<QvCharacterData>> cast, Front front, bool sent) {
    const Ref<Transform> transform = place.GetTransform();
    const Rect& room = place.ContainerPlaceRect();
    const Rect shape = Rect::FromMinMax(item.BoundRect().Min() - item.Pivot(), item.BoundRect().Max() - item.Pivot());
    const auto near = [&](const Ref<QvCharacterData>& character, Rect area) {
        const QvPropsData::Corners corners = character->GetWorldBoundPoints();
        const Rect body = Rect::FromMinMax(transform->ToLocal(Vec2(corners[0])) - Vec2(Nearby, Nearby),
                                           transform->ToLocal(Vec2(corners[3])) + Vec2(Nearby, Nearby));
        return body.Overlaps(area);
    };
    // Most things land far from everyone, as a whole floor does when it loads: they are not looked at more closely,
    // nor is what lies there, which the child can see to let go elsewhere.
    const Rect here = Rect::FromMinMax(Vec2(at) + shape.Min(), Vec2(at) + shape.Max());
    if (std::ranges::none_of(cast, [&](const Ref<QvCharacterData>& character) { return near(character, here); }))
        return at;
    // What could hide it anywhere along the place, down to its near edge.
    const Rect along = Rect::FromMinMax({room.Min().x + shape.Min().x, std::min(room.Min().y, at.y) + shape.Min().y},
                                        {room.Max().x + shape.Max().x, here.Max().y});
    std::vector<Shade> shades;
    for (const Ref<QvCharacterData>& character : cast) {
        if (near(character, along)) AddShadesOf(*character, *transform, shades);
    }
    const float back = BackOf(item);
    const auto put = [&] {
        for (const Ref<QvPropsData>& held : place.GetAllContainedProps()) {
            if (!held || held.Get() == &item || held.Is<QvCharacterData>() || !held->GetObject()->IsActiveInHierarchy())
                continue;
            const QvPropsData::Corners corners = held->GetWorldBoundPoints();
            const Rect bound =
                Rect::FromMinMax(transform->ToLocal(Vec2(corners[0])), transform->ToLocal(Vec2(corners[3])));
            // Its bound rectangle, not its pictures: a floor may hold thousands, and each is in the way whatever its
            // depth.
            if (bound.Overlaps(along)) shades.push_back({bound, held->GetTransform()->Depth(), Shade::Put});
        }
    };
    // On a plane where a thing's depth is its height, the nearer stands lower.
    const auto depthAt = [&](Vec3 point) {
        return front == Front::Lower ? transform->ToWorld(Vec2(point)).y : transform->ToWorld(point).z;
    };
    // Where along the row of `point` the thing's pivot would be hidden there, or in the way.
    const auto blockedAt = [&](Vec3 point) {
        const float depth = depthAt(point) + back;
        std::vector<Blocked> blocked;
        for (const Shade& shade : shades) {
            const Rect& drawn = shade.drawn;
            if (point.y + shape.Max().y <= drawn.Min().y || point.y + shape.Min().y >= drawn.Max().y) continue;
            if (shade.kind != Shade::Put && depth < shade.front) continue;
            const float clear = ClearOfCharacter;
            blocked.push_back({drawn.Min().x - shape.Max().x - clear, drawn.Max().x - shape.Min().x + clear, &shade});
        }
        // From left to right, so that a cluster grows in few passes.
        std::ranges::sort(blocked, {}, &Blocked::from);
        return blocked;
    };
    const auto inside = [&](float x) {
        return x + shape.Min().x >= room.Min().x - 0.0001f && x + shape.Max().x <= room.Max().x + 0.0001f;
    };
    const auto free = [&](const std::vector<Blocked>& blocked, float x) {
        return inside(x) && std::ranges::none_of(blocked, [&](const Blocked& b) { return b.from < x && x < b.to; });
    };
    // At `point`, else beside whatever hides it there and what they hold, on the nearer side, past the things put down
    // beside them before, if those leave room near by; in front of them, past those put down there, however far.
    const auto inRow = [&](Vec3 point, bool inFront) -> std::optional<Vec3> {
        const std::vector<Blocked> blocked = blockedAt(point);
        if (free(blocked, point.x)) return point;
        float left = point.x;
        float right = point.x;
        // Where the pictures of those gone round are drawn.
        float drawnLeft = point.x;
        float drawnRight = point.x;
        const auto grow = [&](auto joins) {
            const auto join = [&](const Blocked& b) {
                if ((b.from >= left && b.to <= right) || !joins(b, b.from < right && b.to > left)) return false;
                left = std::min(left, b.from);
                right = std::max(right, b.to);
                drawnLeft = std::min(drawnLeft, b.shade->drawn.Min().x);
                drawnRight = std::max(drawnRight, b.shade->drawn.Max().x);
                return true;
            };
            // Rightwards, then leftwards, each in one pass along the sorted stretches, until neither grows.
            for (bool grown = true; grown;) {
                grown = false;
                for (const Blocked& b : blocked) grown = join(b) || grown;
                for (auto b = blocked.rbegin(); b != blocked.rend(); ++b) grown = join(*b) || grown;
            }
        };
        // Those that hide it there, those drawn over them, and what they hold.
        grow([&](const Blocked& b, bool meets) {
            const bool overlaps = b.shade->drawn.Max().x > drawnLeft && b.shade->drawn.Min().x < drawnRight;
            return (b.from < point.x && point.x < b.to) ||
                   (meets && (b.shade->kind == Shade::Carried || (b.shade->kind != Shade::Put && overlaps)));
        });
        const float farLeft = left - ReachPast;
        const float farRight = right + ReachPast;
        grow([&](const Blocked& b, bool meets) {
            return meets && b.shade->kind == Shade::Put && (inFront || (b.from >= farLeft && b.to <= farRight));
        });
        const bool leftFirst = point.x - left < right - point.x;
        for (const float x : {leftFirst ? left : right, leftFirst ? right : left}) {
            if (free(blocked, x)) return Vec3(x, point.y, point.z);
        }
        return std::nullopt;
    };
    // Of those that hide the thing at `point`: the nearest depth, the lowest picture, and whether all are on the place.
    struct Hiding {
        float nearest;
        float lowest;
        bool allHere = true;
    };
    const auto hiding = [&](Vec3 point) {
        Hiding found{depthAt(point), point.y};
        for (const Blocked& b : blockedAt(point)) {
            if (b.from >= point.x || point.x >= b.to) continue;
            found.nearest = std::min(found.nearest, b.shade->front);
            found.lowest = std::min(found.lowest, b.shade->drawn.Min().y);
            found.allHere = found.allHere && b.shade->here;
        }
        return found;
    };

    if (!sent && std::ranges::none_of(blockedAt(at), [&](const Blocked& b) { return b.from < at.x && at.x < b.to; }))
        return at;
    // The game chooses the point from here on: nothing it put down before may be in the way of it.
    put();
    if (const auto beside = inRow(at, false)) return beside;
    const Hiding hidden = hiding(at);
    if (front == Front::Lower) {
        // In front of them and below their feet, so that it hides none of them either, as far as the place reaches;
        // and there beside what is in the way, if anything.
        const float nearer = transform->ToLocal(Vec2(0, hidden.nearest - back - ClearOfCharacter)).y;
        const float below = hidden.lowest - shape.Max().y - ClearOfCharacter;
        const Vec3 before(at.x, std::max(std::min({nearer, below, at.y}), room.Min().y), at.z);
        return inRow(before, true).value_or(before);
    }
    // Nearer, where those who hide it are on the place itself: in front of a rider, within the carrier, and in front of
    // the carrier's own front there, which would hide it now that nobody is behind it to see it over.
    if (!hidden.allHere) return std::nullopt;
    float nearest = hidden.nearest;
    if (const Ref<Transform> furniture = transform->Parent()) {
        const auto ofAnother = [&](const Transform& picture) { return OfAnother(picture, *furniture); };
        for (const Ref<Renderer>& renderer : furniture->GetComponentsInChildren<Renderer>()) {
            if (renderer->GetTransform()->Depth() >= nearest || ofAnother(*renderer->GetTransform())) continue;
            const auto own = ShadeOf(*renderer->GetTransform(), *transform, Shade::Furniture, ofAnother);
            if (own && own->drawn.Overlaps(here)) nearest = own->front;
        }
    }
    return inRow(Vec3(Vec2(at), transform->ToLocal(Vec3(0, 0, nearest - back - ClearOfCharacter)).z), true);
}

Ref<QvPropsContainerFloor> Floor() {
    const auto registry = QvScenePropsController::Instance();
    if (!registry) return {};
    for (const Ref<QvPropsContainer>& container : registry->GetAllContainers()) {
        if (container.Is<QvPropsContainerFloor>() && container->GetObject()->IsActiveInHierarchy())
            return container.As<QvPropsContainerFloor>();
    }
    return {};
}

}  // namespace dollhouse::in_sight
