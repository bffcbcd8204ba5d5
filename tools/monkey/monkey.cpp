/*
 * Runs the game frame by frame under random hands and counts what goes wrong. Play alternates
 * Gesture and Interrupt, and both move time mainly through Step, which pushes the fingers' events,
 * steps the game, audits the ledger and collects faults. Restart replaces the game while the
 * ledger's account, the dice and the counters live on, so saves are compared across runs.
 */
#include "tools/monkey/monkey.h"

#include <fmt/core.h>
#include <unistd.h>

#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "game/flow/scene_loader.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

constexpr int FramesPerSecond = 60;
/// A frame that takes this many real seconds is a hang, and the alarm ends the program.
constexpr unsigned HangTime = 120;
/// How long anything may take to land, and a transition to end, in seconds.
constexpr int LandingTime = 4;
constexpr int TransitionTime = 60;
constexpr int TriesToLeave = 100;
constexpr int GesturesPerWidth = 500;

// Both ends are included, which relies on the floors being numbered without gaps between them.
std::string AnyFloor(Dice& dice) {
    constexpr int First = static_cast<int>(Scenes::Basement);
    constexpr int Last = static_cast<int>(Scenes::Hypermarket_Floor_05);
    return SceneName(static_cast<Scenes>(First + dice.Below(Last - First + 1)));
}

bool IsOnFloor() {
    const auto floor = FindComponent<QvSceneInitializer>();
    return floor && floor->HasStarted() && !SceneLoader::IsLoadingLevel();
}

}  // namespace

Monkey::Monkey(LaunchOptions options, std::uint64_t seed, std::vector<int> widths)
    : _options(std::move(options)), _seed(seed), _widths(std::move(widths)), _dice(seed) {
    // The list must not stay empty, as WidthAt divides by its size.
    if (_widths.empty()) _widths.push_back(_options.width);
    _options.width = _widths.front();
    _options.seed = seed;
    _game.emplace(_options);
}

std::string Monkey::Summary() const {
    return fmt::format(
        "seed {}: {} gestures, {} frames, {} scene changes, {} pauses, {} restarts, {} items made, {} used up, {} "
        "faults",
        _seed, _gestures, _frames, _scenes, _pauses, _restarts, _ledger.ItemsMade(), _ledger.ItemsUsedUp(), _faults);
}

void Monkey::Fault(const std::string& what) {
    ++_faults;
    fmt::print(stderr, "seed {}, gesture {}, {} pixels wide, {}: {}\n", _seed, _gestures, _options.width, _scene, what);
}

void Monkey::Collect() {
    for (const std::string& fault : _ledger.TakeFaults()) Fault(fault);
    for (const LogLine& line : _game->TakeLog()) {
        if (line.level == LogLevel::Exception) Fault(line.text);
    }
}

void Monkey::Step(int frames) {
    for (; frames > 0; --frames, ++_frames) {
        // Rearmed before each frame, so a long game does not add up to a hang.
        alarm(HangTime);
        _hands.Advance();
        _game->Step();
        if (std::exchange(_scene, SceneManager::Active()->Name()) != SceneManager::Active()->Name()) ++_scenes;
        _ledger.Audit();
        Collect();
    }
}

void Monkey::Play(int gestures) {
    for (const int last = _gestures + gestures; _gestures < last;) {
        if (WidthAt(_gestures) != _options.width) {
            _options.width = WidthAt(_gestures);
            Restart();
        }
        Gesture();
        Interrupt();
    }
}

int Monkey::WidthAt(int gesture) const {
    // With widths 720 and 1280, gestures 0 to 499 use 720, 500 to 999 use 1280, and 1000 turns
    // back to 720.
    return _widths[gesture / GesturesPerWidth % _widths.size()];
}

void Monkey::Gesture() {
    ++_gestures;
    _hands.Begin();
    // At most two fingers are left down, so the next Begin finds a free one; because some may be
    // left, gestures overlap.
    const int othersDown = _dice.Below(3);
    if (!_dice.OneIn(10)) Step(1 + _dice.Below(3));
    while (_hands.FingersDown() > othersDown) Step();
}

// The fingers stay where they are through most of these.
void Monkey::Interrupt() {
    if (Application::IsQuitRequested() || _dice.OneIn(1500)) return Restart();
    if (_dice.OneIn(200)) Pause();
    if (_dice.OneIn(300)) Rest();
    if (_dice.OneIn(1500)) FindWayOut();
    if (_dice.OneIn(1000)) Input::PushKey(Key::Escape);
    if (_dice.OneIn(100)) Input::PushWheel({100, 300}, _dice.Between(-4, 2));
    if (_dice.OneIn(500)) SceneLoader::SwitchToScene(AnyFloor(_dice));
}

void Monkey::Pause() {
    ++_pauses;
    _game->Pause();
    _hands.Forget();
    // Now and then long enough for the timers to run out.
    _game->Wait(_dice.OneIn(5) ? 3600 : 1);
    _game->Resume();
    Step();
}

void Monkey::Restart() {
    ++_restarts;
    _game->Pause();
    // The log goes with the old game, so it is read before the reset.
    Collect();
    _hands.Forget();
    // The next start comes a minute later, or a day later in one case of three, counted from the
    // old game's clock and so read before the reset.
    _options.clock = Clock::Now() + std::chrono::minutes(_dice.OneIn(3) ? 24 * 60 : 1);
    _options.seed = _dice.Below(1'000'000);
    _game.reset();
    _ledger.Leave();
    _game.emplace(_options);
}

void Monkey::Rest() {
    while (_hands.FingersDown() > 0) Step();
    // 4 * 60 = 240 frames after the last finger lifts, as AuditAtRest expects nothing to be
    // falling.
    Step(LandingTime * FramesPerSecond);
    _ledger.AuditAtRest();
    Collect();
}

void Monkey::VisitFloor() {
    const std::string floor = AnyFloor(_dice);
    for (int frame = 0; !(IsOnFloor() && _scene == floor); ++frame) {
        if (frame > TransitionTime * FramesPerSecond) return Fault("cannot reach " + floor);
        // _scene is set only by Step, so nothing is requested before the first frame. If loading
        // ends on another scene the request is made again, until the limit of 3600 frames is
        // passed.
        if (frame > 0 && !SceneLoader::IsLoadingLevel() && _scene != floor) SceneLoader::SwitchToScene(floor);
        Step();
    }
    Rest();
}

void Monkey::FindWayOut() {
    while (_hands.FingersDown() > 0) Step();
    const int scenes = _scenes;
    // Each try takes about a second of play, so the limit is reached after some 100 seconds.
    for (int tries = 0; _scenes == scenes && !Application::IsQuitRequested(); ++tries) {
        if (tries == TriesToLeave) return Fault("no way out");
        // By the controls alone: a tablet may have no back key.
        const std::vector<UiControl> controls = EventSystem::Controls();
        auto way = std::ranges::find_if(
            controls, [](const UiControl& control) { return control.name == "home" || control.name == "play"; });
        // Neither home nor play is in view, so any control is pressed in the hope that it leads
        // on.
        if (way == controls.end() && !controls.empty()) way = controls.begin() + _dice.Below(controls.size());
        if (way != controls.end()) {
            Input::PushPointer({PointerPhase::Down, 0, way->screen});
            // One frame passes between Down and Up. Finger 0 is free for this, since all fingers
            // were lifted above.
            Step();
            Input::PushPointer({PointerPhase::Up, 0, way->screen});
        }
        Step(FramesPerSecond);
    }
}

}  // namespace dollhouse
