#pragma once

#include <gmock/gmock.h>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "tools/driver/state.h"
#include "world/characters/character_data.h"

namespace dollhouse {

/// Plays the shipped game through the driver, in a folder of its own. The test fails if an exception is logged.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    void TearDown() override;

    /// Starts the game, or closes it and starts it again on the same folder. Given a scene, it starts there without
    /// the menu and waits until a floor is ready; scenes under tests/fixtures can be named too.
    void Launch(const std::string& scene = "");
    void Quit();
    void UseDevice(std::string_view json) { options.deviceFile = folder.Write("device.json", json); }

    /// Sets the stage: a new item ("fruit/apple") let go at a world point, once it has come to rest.
    Ref<QvPropsData> Spawn(const std::string& item, Vec2 at);
    /// The same for one of the cast ("fox_adult").
    Ref<QvCharacterData> Summon(const std::string& character, Vec2 at);

    /// Drags a thing with a finger until its middle is at a world point, scrolling first if it is out of view, and
    /// waits for it to land. Both ends must fit on one screen.
    void Carry(Ref<QvPropsData> thing, Vec2 to);
    /// Where a finger reaches the object, once the view has been brought to it.
    Vec2 Reach(Ref<SceneObject> object);
    static std::optional<Vec2> Control(std::string_view name);
    void TapControl(std::string_view name);

    static Ref<QvPropsContainer> HolderOf(Ref<QvPropsData> thing);
    /// The live items made from the template with this file name ("apple").
    static std::vector<Ref<QvPropsData>> ItemsNamed(std::string_view name);
    bool Logged(std::string_view text);

    TempDir folder;
    LaunchOptions options;
    std::optional<Driver> game;

private:
    void LetGo(Ref<QvPropsData> thing, Vec2 at);
    void CollectLog();

    std::vector<LogLine> _log;
};

}  // namespace dollhouse
