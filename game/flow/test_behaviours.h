#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

/// Left in scenes from their making, where buttons are wired to it: it does nothing.
class BeginTest : public Component {
public:
    static void Describe(Class<BeginTest>& type);

    void Begin() {}
};

/// Stands in a scene in place of the floor's load and save chain while the scene is being made; in the game it loads
/// and saves nothing.
class TestSceneInitializer : public Component {
public:
    static void Describe(Class<TestSceneInitializer>& type);

    void LoadScene() {}
    void SaveScene() {}
};

}  // namespace dollhouse
