/*
 * Ties each widget class to the name it is registered under. Add is a template over the component
 * type, so the header of every class named here has to be included.
 */
#include "game/widgets/register.h"

#include "engine/assets/registry.h"
#include "game/widgets/auto_scroll.h"
#include "game/widgets/button_effects.h"
#include "game/widgets/displays.h"
#include "game/widgets/icon_grid.h"
#include "game/widgets/localized_texts.h"
#include "game/widgets/motions.h"
#include "game/widgets/panel_showers.h"
#include "game/widgets/progress_multi_image.h"

namespace dollhouse {

// The names are plain strings without a namespace: UI::Shake and UniFader share one flat list, so
// a new widget needs a name that no other has, whatever its namespace. Renaming a class does not
// change its string.
void RegisterWidgets(Registry& registry) {
    registry.Add<UI::AutoScroll>("AutoScroll");
    registry.Add<ButtonActivatorByScale>("ButtonActivatorByScale");
    registry.Add<ButtonBulbTweener>("ButtonBulbTweener");
    registry.Add<ButtonPunchTweener>("ButtonPunchTweener");
    registry.Add<ButtonHightlight>("ButtonHightlight");
    registry.Add<ButtonSoundPlayer>("ButtonSoundPlayer");
    registry.Add<ButtonHandler>("ButtonHandler");
    registry.Add<UI::CountdownText>("CountdownText");
    registry.Add<UI::ImageSpriteSwitcher>("ImageSpriteSwitcher");
    registry.Add<ExplosiveText>("ExplosiveText");
    registry.Add<UI::LocalizedTextSwitcher>("LocalizedTextSwitcher");
    registry.Add<UI::MultipleKeyLocalizedText>("MultipleKeyLocalizedText");
    registry.Add<IconGrid>("IconGrid");
    registry.Add<UI::Shake>("Shake");
    registry.Add<UniFader>("UniFader");
    registry.Add<SimpleSceneObjectTweener>("SimpleSceneObjectTweener");
    registry.Add<FPSSetter>("FPSSetter");
    registry.Add<TweenSettingSetter>("TweenSettingSetter");
    registry.Add<TransformGizmos>("TransformGizmos");
    // This class and the next leave Show and Hide pure, so no object can be made of them. Their
    // entries still matter for description: the Describe of a derived shower lists its own members
    // and leaves out those of its base, such as _target and _duration.
    registry.Add<PanelShower>("PanelShower");
    registry.Add<TweenedPanelShower>("TweenedPanelShower");
    registry.Add<PanelScaleShower>("PanelScaleShower");
    registry.Add<PanelBubleShower>("PanelBubleShower");
    registry.Add<PanelShowerFromSide>("PanelShowerFromSide");
    registry.Add<PanelMultiShower>("PanelMultiShower");
    registry.Add<UIPanelOverHider>("UIPanelOverHider");
    registry.Add<ProgressLoaderPart>("ProgressLoaderPart");
    registry.Add<ProgressMultiImage>("ProgressMultiImage");
}

}  // namespace dollhouse
