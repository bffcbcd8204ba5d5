/*
 * Runs the game under a driver for the play tests, moves things about in it and gathers its log.
 * The constructor only fills in the options; Launch builds the driver from them, and Quit keeps
 * the log before taking the driver down, so a test can start again on the same folder. Spawn and
 * Summon set things down by direct calls, while Carry and TapControl go through touches.
 */
#include "tests/play/play_test.h"

#include "app/command_line.h"
#include "engine/assets/templates.h"
#include "engine/device/date_time.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "tests/support/project_dirs.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/scene_initializer.h"
#include "world/touch/movers.h"

namespace dollhouse {
namespace {

constexpr double LandingTime = 2.2;

}  // namespace

PlayTest::PlayTest() : options(ShippedOptions()) {
    // Put ahead of the shipped folders, so a file that a test writes under assets can stand in for
    // a shipped one.
    options.assetDirs.insert(options.assetDirs.begin(), {folder / "assets", SourceDir() + "/tests/fixtures"});
    options.dataDir = folder / "data";
    options.seed = 1;
    options.clock = DateTime{2026, 6, 1, 10}.Moment();
    // Offline, so that the rating scene does not come between floors.
    UseDevice(R"({"language": "English", "reachability": "none"})");
    // Past the pan that opens the very first run.
    folder.Write("data/prefs.json", R"({"FirstRunOfGame": 1})");
}

// Quit comes first because it moves the last lines into _log; the check then covers each launch of
// the test.
void PlayTest::TearDown() {
    Quit();
    for (const LogLine& line : _log) EXPECT_NE(line.level, LogLevel::Exception) << line.text;
}

void PlayTest::CollectLog() {
    if (game) std::ranges::move(game->TakeLog(), std::back_inserter(_log));
}

void PlayTest::Quit() {
    if (!game) return;
    game->Pause();
    CollectLog();
    // The next start is set one second after this end, so the game's time does not run backwards
    // between launches. It is read while the game still exists.
    options.clock = Clock::Now() + std::chrono::seconds(1);
    game.reset();
}

void PlayTest::Launch(const std::string& scene) {
    Quit();
    // Taken afresh from the shipped options, as options.firstScene may still name the scene of an
    // earlier launch.
    options.firstScene = scene.empty() ? ShippedOptions().firstScene : scene;
    game.emplace(options);
    if (const auto floor = FindComponent<QvSceneInitializer>()) {
        ASSERT_TRUE(game->WaitUntil([&] { return floor->HasStarted(); }));
        // Takes the floor past its first second, before which it does not save.
        game->Wait(1.5);
    }
}

void PlayTest::LetGo(Ref<QvPropsData> thing, Vec2 at) {
    thing->Grab(thing, &UncheckedArgs);
    thing->GetTransform()->SetPosition({at, PropsMoveTController::GrabZ});
    thing->GetTransform()->SetLocalScale(1);
    // One step passes with the thing held at its new place before it is released there.
    game->Step();
    thing->Release(thing, &EmptyArgs);
    game->Wait(LandingTime);
}

Ref<QvPropsData> PlayTest::Spawn(const std::string& item, Vec2 at) {
    const auto made = QvScenePropsController::Instance()->CreateOrGetInstance(
        Templates::Load<QvPropsData>("items/" + item)->PropsTypeID());
    LetGo(made, at);
    return made;
}

Ref<QvCharacterData> PlayTest::Summon(const std::string& character, Vec2 at) {
    const std::int64_t id = Templates::Load<QvPropsData>("characters/" + character)->PropsTypeID();
    const auto found = QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id);
    LetGo(found, at);
    return found;
}

Vec2 PlayTest::Reach(Ref<SceneObject> object) {
    if (!GameState::TouchPoint(object)) game->Look(object->GetTransform()->Position().x);
    const auto point = GameState::TouchPoint(object);
    if (!point) throw std::runtime_error("no finger can reach " + object->Path());
    return *point;
}

void PlayTest::Carry(Ref<QvPropsData> thing, Vec2 to) {
    const float from = thing->GetTransform()->Position().x;
    const Rect view = Camera::Main()->WorldBounds();
    // In a view 20 wide centred on 0, the limit is 7.6. A carry from -2 to 10 passes it, so the
    // view moves to 4 and both ends lie 6 from the middle.
    if (std::max(std::abs(from - view.Center().x), std::abs(to.x - view.Center().x)) > view.width * 0.38f)
        game->Look((from + to.x) / 2);

    // Once it is lifted it may have another shape, so the rest of the way is measured then.
    const Vec2 lifted = Reach(thing->GetObject()) - Vec2(0, 20);
    game->Down(lifted + Vec2(0, 20));
    game->Slide(lifted, 0.1);
    game->Wait(0.3);
    // Moves the finger by the distance between the thing's middle and the target, which keeps the
    // finger's offset: with the middle at 300, the target at 500 and the finger at 310, it ends at
    // 510.
    game->Slide(lifted + Driver::WorldToScreen(to) - Driver::WorldToScreen(Vec2(thing->GetWorldBoundCenter())), 0.6);
    game->Wait(0.3);
    game->Up();
    game->Wait(LandingTime);
}

std::optional<Vec2> PlayTest::Control(std::string_view name) {
    for (const UiControl& control : EventSystem::Controls()) {
        if (control.name == name) return Driver::Flip(control.screen);
    }
    return std::nullopt;
}

void PlayTest::TapControl(std::string_view name) {
    if (!game->WaitUntil([&] { return Control(name).has_value(); }, 5))
        throw std::runtime_error("no control " + std::string(name));
    game->Tap(*Control(name));
}

Ref<QvPropsContainer> PlayTest::HolderOf(Ref<QvPropsData> thing) {
    for (const Ref<QvPropsContainer>& container : QvScenePropsController::Instance()->GetAllContainers()) {
        // Empty references are passed over. If no container holds the thing the answer is empty,
        // so a caller must expect a holder before dereferencing it.
        if (container && std::ranges::count(container->GetAllContainedProps(), thing) > 0) return container;
    }
    return {};
}

std::vector<Ref<QvPropsData>> PlayTest::ItemsNamed(std::string_view name) {
    auto items = QvScenePropsController::Instance()->GetAllProps();
    std::erase_if(items, [&](Ref<QvPropsData> item) { return !item || item->Name() != name; });
    return items;
}

bool PlayTest::Logged(std::string_view text) {
    // Brings in the running game's latest lines, so the search covers them along with those of
    // earlier launches.
    CollectLog();
    return std::ranges::any_of(_log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace dollhouse
