/*
 * Adds the touch components to a registry, each under a string that matches its class name. The
 * string stands apart from the C++ name, so renaming a class does not change the name it is
 * registered under.
 */
#include "world/touch/register.h"

#include "engine/assets/registry.h"
#include "world/touch/movers.h"
#include "world/touch/props_adaptor.h"
#include "world/touch/remote_triggers.h"
#include "world/touch/rotator.h"

namespace dollhouse {

void RegisterTouch(Registry& registry) {
    registry.Add<PropsMoveTController>("PropsMoveTController")
        .Add<OrlPropsAdaptor>("OrlPropsAdaptor")
        .Add<OrlPropsToucher>("OrlPropsToucher")
        .Add<ClickHandler>("ClickHandler")
        .Add<QvRemoteColliderTrigger>("QvRemoteColliderTrigger")
        .Add<QvRemoteColliderCharacterTrigger>("QvRemoteColliderCharacterTrigger")
        .Add<RemoteColliderTrigger2D>("RemoteColliderTrigger2D")
        .Add<WorldTouchRotator>("WorldTouchRotator");
}

}  // namespace dollhouse
