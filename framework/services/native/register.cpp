/*
 * Enters the native services in the registry through one chain of calls: the notification
 * component under its name, the update check's Init to run before the first scene, and two entries
 * for the hidden menu, a utility and a line of build information.
 */
#include "framework/services/native/register.h"

#include "engine/assets/registry.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/native/in_app_update.h"
#include "framework/services/native/notification_builder.h"

namespace dollhouse {

void RegisterNative(Registry& registry) {
    registry.Add<NotificationBuilder>("NotificationBuilder")
        .RunOnLoad(LoadGroup::BeforeFirstScene, InAppUpdate::Init)
        .Contribute(HiddenMenuExtensionAttribute::Utility<NativeNotifications>(
            "AddTestButtonToHiddenMenu", NativeNotifications::AddTestButtonToHiddenMenu))
        .Contribute(HiddenMenuExtensionAttribute::BuildInfo<NativeNotifications>(
            "AddActiveNotificationInfoToHiddenMenu", NativeNotifications::AddActiveNotificationInfoToHiddenMenu));
}

}  // namespace dollhouse
