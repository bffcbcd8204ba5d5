/*
 * Enters the quest components into the registry, each under a text name equal to its class name.
 * The list takes in the quest and its controller, the slots and panels, the bonus elements, and
 * helpers such as the reset and the spot landing. It only pairs types with names; the fields and
 * operations of a type are set out in its own Describe.
 */
#include "game/quests/register.h"

#include "engine/assets/registry.h"
#include "game/quests/bonus_panel.h"
#include "game/quests/collision_handler.h"
#include "game/quests/dialog_handler.h"
#include "game/quests/quest.h"
#include "game/quests/quest_cards.h"
#include "game/quests/quest_controller.h"
#include "game/quests/quest_panel.h"
#include "game/quests/quest_reset.h"
#include "game/quests/quest_slot.h"
#include "game/quests/spot_landing.h"
#include "game/quests/timer_button.h"

namespace dollhouse {

// The names are written out as text, so renaming a class does not change the name it is registered
// under.
void RegisterQuests(Registry& registry) {
    registry.Add<Quest>("Quest")
        .Add<QuestController>("QuestController")
        .Add<CollisionHandler>("CollisionHandler")
        .Add<QuestSpotLanding>("QuestSpotLanding")
        .Add<TimerButton>("TimerButton")
        .Add<PanelQbjectHandler>("PanelQbjectHandler")
        .Add<CharacterQuestPanelController>("CharacterQuestPanelController")
        .Add<QuestStarPanelHandler>("QuestStarPanelHandler")
        .Add<CompleteQuestHandler>("CompleteQuestHandler")
        .Add<QuestPanelHandler>("QuestPanelHandler")
        .Add<RemoveQuestButton>("RemoveQuestButton")
        .Add<ClearQuestDatabase>("ClearQuestDatabase")
        .Add<DontDestroy>("DontDestroy")
        .Add<SaveAndLoadManager>("SaveAndLoadManager")
        .Add<DialogHandler>("DialogHandler")
        .Add<BonusUiElement>("BonusUiElement")
        .Add<BonusHandler>("BonusHandler")
        .Add<BonusBoxPanelUI>("BonusBoxPanelUI");
}

}  // namespace dollhouse
