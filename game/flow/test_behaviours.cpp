/*
 * Publishes the empty handlers of two placeholder components by name, so that events wired in a
 * scene can refer to them.
 */
#include "game/flow/test_behaviours.h"

#include "engine/assets/class.h"

namespace dollhouse {

void BeginTest::Describe(Class<BeginTest>& type) {
    type.Operation("Begin", &BeginTest::Begin);
}

void TestSceneInitializer::Describe(Class<TestSceneInitializer>& type) {
    type.Operation("LoadScene", &TestSceneInitializer::LoadScene)
        .Operation("SaveScene", &TestSceneInitializer::SaveScene);
}

}  // namespace dollhouse
