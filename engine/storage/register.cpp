/*
 * Saves the preferences on pause and at shutdown; Save skips an unchanged store.
 */
#include "engine/storage/register.h"

#include "engine/assets/registry.h"
#include "engine/storage/prefs.h"

namespace dollhouse {

void RegisterStorage(Registry& registry) {
    registry.AddStep(Phase::Pause, Prefs::Save).AddStep(Phase::Shutdown, Prefs::Save);
}

}  // namespace dollhouse
