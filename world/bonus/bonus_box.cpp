/*
 * Puts items into and out of a box while keeping their isInContainer flag as it was before the
 * base class handled them. Caps take a path of their own, which also hides the contents. The box
 * that wakes registers itself for the rest of the run to find.
 */
#include "world/bonus/bonus_box.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "world/props/markers.h"

namespace dollhouse {
namespace {

constexpr Vec3 ContentsPlace{0, 0, -10};

constinit RunLocal<Ref<QvPropsContainerBonusBox>> instance;

}  // namespace

Ref<QvPropsContainerBonusBox> QvPropsContainerBonusBox::Instance() {
    return *instance;
}
void QvPropsContainerBonusBox::Awake() {
    *instance = this;
}

bool QvPropsContainerBonusBox::ContainObject(Ref<QvPropsData> item) {
    Log::Error("Add");
    if (item.Is<QvPropsDataBoxCap>()) return BoxCapContain(item);
    // Null and items already held are refused.
    return item && !Holds(item) && InternalContainObject(item, ContentsPlace);
}

bool QvPropsContainerBonusBox::BoxCapContain(Ref<QvPropsData> item) {
    Log::Error("Add1");
    // Read before the base call and put back after it; a null item counts as false here and is
    // left for the base to judge.
    const bool wasInContainer = item && item->isInContainer;
    if (!QvPropsContainerBoxWithCap::BoxCapContain(item)) return false;
    item->isInContainer = wasInContainer;
    if (_propsRoot) _propsRoot->GetObject()->SetActive(false);
    return true;
}

void QvPropsContainerBonusBox::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    const auto item = sender.As<QvPropsData>();
    if (!item) return;
    const bool wasInContainer = item->isInContainer;
    QvPropsContainerBoxWithCap::UncontainObject(sender, args);
    item->isInContainer = wasInContainer;
}

void QvPropsContainerBonusBox::PickUpObject(Ref<Object> sender, const EventArgs* args) {
    Log::Error("PickUpObject");
    const auto item = sender.As<QvPropsData>();
    // Has to be asked before the item is let go, as the answer decides whether to listen again.
    const bool held = Holds(item);
    UncontainObject(sender, args);
    if (held) item->OnGrabEvent.Add(this, &QvPropsContainer::UncontainObject);
}

}  // namespace dollhouse
