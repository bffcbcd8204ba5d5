#include "world/containers/surfaces.h"

#include "engine/assets/class.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"
#include "world/props/food.h"
#include "world/registry/scene_characters_controller.h"

namespace dollhouse {
namespace {

/// How far clear of a character's pictures a thing put down beside it or in front of it lies.
constexpr float ClearOfCharacter = 0.01f;
/// How far beyond its bound rectangle a character's ears, tail and arms may be drawn.
constexpr float Nearby = 1;

/// Where a character standing on a floor is drawn, in the floor's space, without what it holds or wears: its
/// rectangle, and its nearest depth.
struct Figure {
    Rect drawn;
    float front;
};

Figure FigureOf(const QvCharacterData& character, const Transform& floor) {
    float front = character.GetTransform()->Depth();
    const QvPropsData::Corners corners = character.GetWorldBoundPoints();
    Rect drawn = Rect::FromMinMax(floor.ToLocal(Vec2(corners[0])), floor.ToLocal(Vec2(corners[3])));
    const Ref<Transform> body = character.RenderRoot();
    for (const Ref<Renderer>& renderer :
         body ? body->GetComponentsInChildren<Renderer>() : character.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        const Rect bounds = renderer->WorldBounds();
        const Vec2 low = floor.ToLocal(bounds.Min());
        const Vec2 high = floor.ToLocal(bounds.Max());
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

bool QvPropsContainerPlate::CanContain(Ref<QvPropsData> item) {
    return QvPropsContainer::CanContain(item) && !(Contain() && item->GetComponent<QvPropsContainerPlate>());
}

void QvPropsContainerNonIgnored::Describe(Class<QvPropsContainerNonIgnored>& type) {
    type.Field("_isZeroPlane", &QvPropsContainerNonIgnored::_isZeroPlane);
}

bool QvPropsContainerNonIgnored::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    return QvPropsContainer::InternalContainObject(item, _isZeroPlane ? OnZeroPlane(place) : place);
}

float QvPropsContainerFloor::PlaceFor(Ref<QvPropsData> item, float x) const {
    // How far the item and everything held in it reach to either side of its pivot.
    const float pivot = GetTransform()->ToLocal(item->WorldPivot()).x;
    float left = 0;
    float right = 0;
    for (const Ref<QvPropsData>& part : item->GetComponentsInChildren<QvPropsData>()) {
        if (part != item && !part->isInContainer) continue;
        for (const Vec3& corner : part->GetWorldBoundPoints()) {
            const float reach = GetTransform()->ToLocal(Vec2(corner)).x - pivot;
            left = std::min(left, reach);
            right = std::max(right, reach);
        }
    }
    return _placeRect.width < right - left ? _placeRect.Center().x - (left + right) / 2
                                           : ShiftInside(Vec2(x, _placeRect.Center().y), x + left, x + right).x;
}

bool QvPropsContainerFloor::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    place.x = PlaceFor(item, place.x);
    if (!item.Is<QvCharacterData>()) place = InSightOfCharacters(item, place);
    return QvPropsContainerZeroPlane::InternalContainObject(item, place);
}

void QvPropsContainerFloor::KeepOnFloor(Ref<Transform> part) {
    for (Ref<Transform> at = part; at && at->Parent(); at = at->Parent()) {
        const auto floor = at->Parent()->GetComponent<QvPropsContainerFloor>();
        const auto item = floor ? at->GetComponent<QvPropsData>() : nullptr;
        if (!item || !floor->Holds(item)) continue;
        const float pivot = floor->GetTransform()->ToLocal(item->WorldPivot()).x;
        if (std::abs(floor->PlaceFor(item, pivot) - pivot) < 0.001f) return;
        // Whatever move it was making, a jump onto the floor among them, ends where the new one starts: on the floor,
        // as where it is let go.
        Tweens::Kill(item->GetTransform());
        floor->InternalContainObject(item, floor->PlacePointAtPivot(item));
        return;
    }
}

Vec3 QvPropsContainerFloor::InSightOfCharacters(Ref<QvPropsData> item, Vec3 place) const {
    const auto cast = QvSceneCharactersPropsController::Instance();
    if (!cast) return place;
    const Ref<Transform> transform = GetTransform();
    const Rect shape =
        Rect::FromMinMax(item->BoundRect().Min() - item->Pivot(), item->BoundRect().Max() - item->Pivot());
    std::vector<Ref<QvCharacterData>> standing = cast->GetAllCharacters();
    std::erase_if(standing, [&](Ref<QvCharacterData> character) {
        return !character || character->GetTransform()->Parent() != transform ||
               !character->GetObject()->IsActiveInHierarchy();
    });
    // Most things land far from everyone, as a whole floor does when it loads: they are not looked at more closely.
    const auto near = [&](Ref<QvCharacterData> character) {
        const QvPropsData::Corners corners = character->GetWorldBoundPoints();
        const Rect body = Rect::FromMinMax(transform->ToLocal(Vec2(corners[0])) - Vec2(Nearby, Nearby),
                                           transform->ToLocal(Vec2(corners[3])) + Vec2(Nearby, Nearby));
        return body.Overlaps(Rect::FromMinMax(Vec2(place) + shape.Min(), Vec2(place) + shape.Max()));
    };
    if (std::ranges::none_of(standing, near)) return place;
    std::vector<Figure> figures;
    for (const Ref<QvCharacterData>& character : standing) figures.push_back(FigureOf(*character, *transform));
    const float back = BackOf(*item);
    // On this plane a thing's depth is its height, so the nearer stands lower.
    const auto hiders = [&](Vec2 at) {
        const Rect area = Rect::FromMinMax(at + shape.Min(), at + shape.Max());
        std::vector<const Figure*> found;
        for (const Figure& figure : figures) {
            const Rect& drawn = figure.drawn;
            if (area.Max().x > drawn.Min().x && area.Min().x < drawn.Max().x && area.Max().y > drawn.Min().y &&
                area.Min().y < drawn.Max().y && transform->ToWorld(at).y + back >= figure.front)
                found.push_back(&figure);
        }
        return found;
    };
    const auto inside = [&](float x) {
        return x + shape.Min().x >= _placeRect.Min().x && x + shape.Max().x <= _placeRect.Max().x;
    };

    std::vector<const Figure*> hiding = hiders(Vec2(place));
    if (hiding.empty()) return place;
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
    const float sides[] = {place.x - toLeft < toRight - place.x ? toLeft : toRight,
                           place.x - toLeft < toRight - place.x ? toRight : toLeft};
    for (const float x : sides) {
        if (inside(x) && hiders({x, place.y}).empty()) return {x, place.y, place.z};
    }
    // Else in front of them, as near as the floor allows.
    const float lower = transform->ToLocal(Vec2(0, front - back - ClearOfCharacter)).y;
    return {place.x, std::max(lower, _placeRect.Min().y), place.z};
}

void QvPropsContainerCharDetector::Describe(Class<QvPropsContainerCharDetector>& type) {
    type.Field("NoCharactersEvent", &QvPropsContainerCharDetector::NoCharactersEvent)
        .Field("AddCharacterEvent", &QvPropsContainerCharDetector::AddCharacterEvent);
}

bool QvPropsContainerCharDetector::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    QvPropsContainerNonIgnored::InternalContainObject(item, place);
    if (item.Is<QvCharacterData>()) AddCharacterEvent.Raise();
    return true;
}

void QvPropsContainerCharDetector::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (std::ranges::none_of(_containedProps, &Ref<QvPropsData>::Is<QvCharacterData>)) NoCharactersEvent.Raise();
}

void QvPropsContainerFire::Describe(Class<QvPropsContainerFire>& type) {
    type.Field("_isOn", &QvPropsContainerFire::_isOn)
        .Field("_isStack", &QvPropsContainerFire::_isStack)
        .Operation("SetOn", &QvPropsContainerFire::SetOn)
        .Operation("SetOff", &QvPropsContainerFire::SetOff);
}

void QvPropsContainerFire::Burn(bool on) {
    _isOn = on;
    for (const Ref<QvPropsData>& item : _containedProps) {
        if (const auto burnable = item.As<IBurnableProps>()) on ? burnable->BurnOn() : burnable->BurnOff();
    }
}

Vec3 QvPropsContainerFire::GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) {
    return _isStack ? CentrePoint() : QvPropsContainer::GetLocalPlacePoint(item, fromWorldPoint);
}

bool QvPropsContainerFire::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    QvPropsContainer::InternalContainObject(item, place);
    if (const auto burnable = item.As<IBurnableProps>(); burnable && _isOn) burnable->BurnOn();
    return true;
}

void QvPropsContainerFire::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (const auto burnable = sender.As<IBurnableProps>()) burnable->BurnOff();
}

void QvPropsContainerIceCreamDestructor::Describe(Class<QvPropsContainerIceCreamDestructor>& type) {
    type.Field("_iceCreamTypes", &QvPropsContainerIceCreamDestructor::_iceCreamTypes);
}

bool QvPropsContainerIceCreamDestructor::CanContain(Ref<QvPropsData> item) {
    return item && _canContain && std::ranges::any_of(_iceCreamTypes, [&](Ref<QvPropsData> listed) {
               return listed && listed->PropsTypeID() == item->PropsTypeID();
           });
}

bool QvPropsContainerIceCreamDestructor::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    item->isInContainer = true;
    MoveToPlacePoint(item->GetTransform(), Attach(item, GetTransform(), item->WorldPivot(), place, Anchoring::Plain));
    // Untouchable for good: a grab would cut the fall short and so destroy the item in the child's hand.
    item->UndetectTemporary(0);
    return true;
}

void QvPropsContainerIceCreamDestructor::MoveToPlacePoint(Ref<Transform> item, Vec3 place) {
    const auto destroyer = item->GetObject()->GetOrAddComponent<QvPropsDestroyer>();
    const Tween landing = item->LocalPosition().y > place.y
                              ? Tweens::LocalMove(item, place, 4).SetSpeedBased().SetEase(Ease::InQuad)
                              : HopTo(item, place).whole;
    landing.OnComplete(GetPutSoundAction(item)).OnKill({destroyer, &QvPropsDestroyer::DestroyObject});
}

}  // namespace dollhouse
