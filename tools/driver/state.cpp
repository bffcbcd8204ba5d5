#include "tools/driver/state.h"

#include "engine/scene/scene_manager.h"
#include "tools/driver/driver.h"

namespace dollhouse {

GameState GameState::Read() {
    GameState state;
    state.scene = SceneManager::Active()->Name();
    return state;
}

}  // namespace dollhouse
