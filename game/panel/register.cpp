/*
 * Makes the character panel's component classes known to the registry, each under a string equal
 * to its class name.
 */
#include "game/panel/register.h"

#include "engine/assets/registry.h"
#include "game/panel/character_panel.h"
#include "game/panel/character_panel_ui.h"
#include "game/panel/character_slots.h"
#include "game/panel/panel_button.h"

namespace dollhouse {

void RegisterPanel(Registry& registry) {
    // The calls chain on what Add returns, so a further panel component joins as one more link
    // before the semicolon, under its own name.
    registry.Add<QvCharacterPanelController>("QvCharacterPanelController")
        .Add<QvCharacterPanelHScroller>("QvCharacterPanelHScroller")
        .Add<QvCharacterPanelCollisionController>("QvCharacterPanelCollisionController")
        .Add<QvCharacterSlot>("QvCharacterSlot")
        .Add<CharacterSlotsBase>("CharacterSlotsBase")
        .Add<QvCharacterSlotsController>("QvCharacterSlotsController")
        .Add<QvCharacterSlotsContainer>("QvCharacterSlotsContainer")
        .Add<CharacterPanelUI>("CharacterPanelUI")
        .Add<ButtonCharacterPanelController>("ButtonCharacterPanelController");
}

}  // namespace dollhouse
