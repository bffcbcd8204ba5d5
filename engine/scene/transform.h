#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// What stays as it was when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

/// An object's place and its position in the hierarchy. y is up and smaller z is nearer. Rotation (degrees,
/// anticlockwise) and scale act in the plane; depths simply add up.
class Transform final : public Component {
public:
    static void Describe(Class<Transform>& type);

    Vec3 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale, scale)); }

    Vec3 Position() const { return {LocalToWorld().origin, Depth()}; }
    float Depth() const { return Refreshed()._depth; }
    float Rotation() const;
    /// The product of the scales from here up.
    Vec2 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);

    const Affine& LocalToWorld() const { return Refreshed()._world; }
    Vec3 ToWorld(Vec3 local) const { return {ToWorld(Vec2(local)), Depth() + local.z}; }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec3 ToLocal(Vec3 world) const { return {ToLocal(Vec2(world)), world.z - Depth()}; }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }
    /// Differs from its last value whenever the place in the world may have changed.
    std::uint32_t ChangeStamp() const { return _stamp; }

    Ref<Transform> Parent() const { return _parent; }
    Ref<Transform> Root();
    /// An empty parent means the top of the object's scene. Throws rather than make a cycle.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlace);
    /// True also of the transform itself.
    bool IsChildOf(Ref<Transform> ancestor) const;

    /// Copy the list before a walk that reparents or destroys.
    const std::vector<Ref<Transform>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Transform> Child(int index) const { return _children.at(index); }
    /// The descendant at a path of names ("Body/Head"), active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneObject;

    const Transform& Refreshed() const {
        if (_stale) Refresh();
        return *this;
    }
    void Refresh() const;
    void Moved();
    std::vector<Ref<Transform>>& Siblings() const;
    void Link(Transform* parent, Scene& scene);
    void Unlink();
    void TellParentChanged();
    void TellChildrenChanged();

    Vec3 _position{0, 0, 0};
    float _rotation = 0;
    Vec2 _scale{1, 1};
    Transform* _parent = nullptr;
    std::vector<Ref<Transform>> _children;
    std::vector<Ref<Component>> _watchers;
    std::uint32_t _stamp = 1;
    mutable Affine _world;
    mutable float _depth = 0;
    mutable bool _stale = true;
};

}  // namespace dollhouse
