#pragma once

#include <vector>

#include "world/props/props_data.h"

namespace dollhouse {

class KinematicBody2D;

/// Decides where a dropped item lands: in a container it touches, else in the first one below it, else above it.
class QvPropsCollisionController : public Component {
public:
    static constexpr float overlapAreaHeight = 20;

    static void Describe(Class<QvPropsCollisionController>& type);

    /// An item has left a trigger tagged "Quest".
    static Event<>& OnExitQuestCollision();

    virtual void Grab(Ref<Object> sender, const EventArgs* args);
    /// Also for an item that was never grabbed, such as one just made.
    virtual void Release(Ref<Object> sender, const EventArgs* args);

    void OnTriggerEnter(Ref<Collider2D> other) override;
    void OnTriggerExit(Ref<Collider2D> other) override;

protected:
    void Awake() override;

    virtual bool CheckTriggered();
    virtual bool CheckDown() { return Search(Down); }
    virtual bool CheckUp() { return Search(Up); }

private:
    /// The sign of y along the search.
    enum Direction { Down = -1, Up = 1 };

    bool Search(Direction direction);
    bool IsOwn(const Collider2D& collider) const;
    /// The triggers that the item overlaps where it is now.
    std::vector<Ref<Collider2D>> TouchedHere() const;

    Ref<QvPropsData> _propsData;
    Ref<KinematicBody2D> _rb;
    std::vector<Ref<Collider2D>> _triggeredObjects;
};

}  // namespace dollhouse
