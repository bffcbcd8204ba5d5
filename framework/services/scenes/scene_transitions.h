#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/services/scenes/transition_handler.h"

namespace dollhouse {

/// The usual transition: the target takes the place of the current scene. A target that is missing or cannot be read
/// gives way to the first scene; without that either, the screen stays covered under a warning.
class TransitionHandlerMain : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    void PrepareTransition() override;
    Routine LoadAction() override;
    /// Runs once the screen is covered: tells the others, then consults the offers.
    void ChangeScene();

    /// Runs the loadables, loads the target and completes. The load's progress is shown scaled and offset.
    Routine LoadTarget(float progressScale, float progressOffset);

private:
    std::shared_ptr<SceneOperation> _operation;
};

/// Unloads the current scene first, so that the two are never in memory together.
class TransitionViaEmpty final : public TransitionHandlerMain {
public:
    explicit TransitionViaEmpty(std::string scene) : TransitionHandlerMain(std::move(scene), -1) {}

protected:
    void PrepareTransition() override;
    Routine LoadAction() override;

private:
    /// Runs once the screen is covered: tells the others and starts leaving the current scene.
    void SceneFaded();
    static Routine LeaveScene(std::shared_ptr<TransitionViaEmpty> self);

    /// The scene being left.
    std::string current_scene;
};

}  // namespace dollhouse
