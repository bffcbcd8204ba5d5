/*
 * Keeps local places and works out world places from them only when asked. A changed local value
 * goes through Moved(), which marks the transform and everything below it stale; the next read of
 * the world matrix or depth calls Refresh(), which goes up through the parents as far as they are
 * stale. Reparenting takes a transform out of one sibling list and puts it into another, settles
 * its place, and only then tells the components.
 */
#include "engine/scene/transform.h"

#include <limits>

#include "engine/assets/class.h"
#include "engine/scene/lifecycle.h"

namespace dollhouse {
namespace {

// Avoids dividing by a parent's zero scale: 6 under 2 gives 3, while 6 under 0 stays 6.
float Ratio(float wanted, float of) {
    return of == 0 ? wanted : wanted / of;
}

}  // namespace

void Transform::Describe(Class<Transform>& type) {
    type.Field("position", &Transform::_position)
        .Field("rotation", &Transform::_rotation)
        .Field("scale", &Transform::_scale)
        .Operation("SetLocalPosition", &Transform::SetLocalPosition)
        .Operation("SetLocalRotation", &Transform::SetLocalRotation)
        .Operation("SetLocalScale", static_cast<void (Transform::*)(Vec2)>(&Transform::SetLocalScale))
        .Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) Moved();
}

void Transform::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) Moved();
}

void Transform::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) Moved();
}

// Under a mirrored parent a turn goes the other way round.
float Transform::Rotation() const {
    if (!_parent) return _rotation;
    return _parent->Rotation() + (_parent->LocalToWorld().Determinant() < 0 ? -_rotation : _rotation);
}

// Undoes Rotation(): under a mirrored parent turned by 30, asking for 20 gives a turn of -10,
// stored as 10, and 30 - 10 reads back as 20.
void Transform::SetRotation(float degrees) {
    if (!_parent) return SetLocalRotation(degrees);
    const float turn = degrees - _parent->Rotation();
    SetLocalRotation(_parent->LocalToWorld().Determinant() < 0 ? -turn : turn);
}

Vec2 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::Refresh() const {
    _world = Affine::From(Vec2(_position), _rotation, _scale);
    _depth = _position.z;
    if (_parent) {
        // LocalToWorld() also brings the parent's depth up to date, so it must come before
        // `_depth` is read directly below.
        _world = _parent->LocalToWorld() * _world;
        _depth += _parent->_depth;
    }
    _stale = false;
}

// The transform is marked stale before its children and watchers are reached, so a watcher that
// reads this place gets it worked out from the new values. Watchers that are gone are skipped.
void Transform::Moved() {
    _stale = true;
    ++_stamp;
    for (const Ref<Transform>& child : _children) child->Moved();
    for (std::size_t i = 0; i < _watchers.size(); ++i) {
        if (Component* watcher = _watchers[i].Get()) watcher->OnTransformChanged();
    }
}

Ref<Transform> Transform::Root() {
    return _parent ? _parent->Root() : this;
}

// An empty ancestor gives false, as the walk ends before null is ever compared.
bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    const Transform* wanted = ancestor.Get();
    for (const Transform* at = this; at; at = at->_parent) {
        if (at == wanted) return true;
    }
    return false;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* next = parent.Get();
    if (next == _parent || _object->_dying) return;
    if (next && next->IsChildOf(this)) throw std::logic_error(_object->Path() + " cannot be put inside itself");
    if (next && next->_object->_dying)
        throw MissingReference(next->Name() + " is being destroyed and takes no children");

    // The world place must be read while the old parent is still linked, since Unlink() changes
    // what these answer.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    const Ref<Transform> previous = _parent;
    Unlink();
    Link(next, next ? *next->_object->_scene : *_object->_scene);
    if (keep == Keep::WorldPlace) {
        const Vec2 above = next ? next->WorldScale() : Vec2(1, 1);
        _position = next ? next->ToLocal(position) : position;
        _scale = {Ratio(scale.x, above.x), Ratio(scale.y, above.y)};
        SetRotation(rotation);
    }
    // Needed even if no local value changed, since the new parent alone can move the object and
    // everything below it.
    Moved();

    Lifecycle::Refresh(*_object);
    TellParentChanged();
    if (previous) previous->TellChildrenChanged();
    if (parent) parent->TellChildrenChanged();
}

// The answer depends on `_parent`: Unlink() must ask before clearing it and Link() after setting
// it, or they would edit the wrong list.
std::vector<Ref<Transform>>& Transform::Siblings() const {
    return _parent ? _parent->_children : _object->_scene->_roots;
}

void Transform::Link(Transform* parent, Scene& scene) {
    const auto moveToScene = [&scene](const auto& self, Transform& transform) -> void {
        scene.Adopt(transform._object->_scene->Release(*transform._object));
        for (const Ref<Transform>& child : transform._children) self(self, *child);
    };
    // The whole subtree changes scene first, because without a parent Siblings() picks the list by
    // the object's scene.
    if (_object->_scene != &scene) moveToScene(moveToScene, *this);
    _parent = parent;
    Siblings().push_back(this);
}

void Transform::Unlink() {
    // From both ends at once: a whole scene is taken apart from the back, where the newest objects are, and a saved
    // floor moves what it has just made into its places oldest first.
    auto& siblings = Siblings();
    const Ref<Transform> self(this);
    // Five siblings are looked at in the order 4, 0, 3, 1, 2. Erasing, rather than swapping with
    // the last, keeps the others in order.
    for (std::size_t front = 0, back = siblings.size(); front < back; ++front) {
        if (siblings[--back] == self) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back));
            break;
        }
        if (siblings[front] == self) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front));
            break;
        }
    }
    _parent = nullptr;
}

void Transform::TellParentChanged() {
    _object->Notify([](Component& component) { component.OnParentChanged(); });
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TellParentChanged();
}

void Transform::TellChildrenChanged() {
    _object->Notify([](Component& component) { component.OnChildrenChanged(); });
}

// Siblings may share a name: for "Body/Head", a first Body without a Head is passed over and the
// next Body is tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Ref<Transform>& child : _children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_object->_dying) return;
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + SiblingIndex());
    // Clamped against the list without this transform: among four siblings, 9 becomes 3, which is
    // last, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->TellChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace dollhouse
