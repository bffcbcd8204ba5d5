#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/register.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "tests/support/temp_dir.h"

namespace dollhouse {

/// A headless run for one test, with a fixed seed and clock and a folder of its own. Assets are looked for among
/// those the test writes, then in tests/fixtures, then among the shipped ones.
class TestApp {
public:
    using Setup = std::function<void(Registry&)>;

    static constexpr double FrameTime = 1.0 / 60;
    /// Leaves the launch to the test, which can first write assets and change `options`.
    struct Later {};

    /// Launches without a scene. `setup` is a layer's Register function, or a lambda that adds to one.
    explicit TestApp(Setup setup = RegisterEngine);
    TestApp(Setup setup, Later);

    /// Ends the run, if there is one, and starts another on the same folder.
    void Launch();
    void Quit() { _application.reset(); }

    void Step(int frames = 1, Drawing drawing = Drawing::Skip);
    void Run(float seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Puts a finger down and up on the control of this name, for one frame; false when there is no such control.
    bool Tap(std::string_view control);

    /// Writes a file such as "templates/cup.json" where the run finds it before any other.
    void WriteAsset(std::string_view path, std::string_view content) const;
    /// Overrides members of the device profile, from the next launch on.
    void WriteDevice(std::string_view json);
    /// Loads a scene with this list of objects in place of the current one.
    Ref<Scene> LoadScene(std::string_view objectsJson);

    /// Whether some log line contains the text.
    bool Logged(std::string_view text) const;
    /// The errors and exceptions logged so far.
    std::vector<std::string> Problems() const;

    TempDir folder;
    LaunchOptions options;
    std::vector<LogLine> log;

private:
    Setup _setup;
    std::unique_ptr<Application> _application;
};

/// The component on the active object with this name or path.
template <class T>
Ref<T> Named(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<T>();
}

}  // namespace dollhouse
