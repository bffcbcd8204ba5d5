/*
 * Drives small scenes frame by frame through a TestApp and checks the order of notices,
 * destruction in the middle of a notice, events changed while they are raised, reparenting, scene
 * loads and relaunches. Probes made with the fixture's AddProbe write their notices to one shared
 * list, and TakeNotices hands that list over and empties it, so a check sees just what came since
 * the previous one. Frames pass when a test calls app.Step, which is why the place of those calls
 * decides what each check can expect.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "tests/engine/probe.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public testing::Test {
protected:
    // The handlers are added in the set-up callable, early enough to catch Awake. The recording
    // handler goes first, so a notice is already in the list when onNotice destroys the probe. The
    // empty default for onNotice adds no handler.
    Ref<Probe> AddProbe(Ref<SceneObject> object, const Handler<std::string>& onNotice = {}) {
        return object->AddComponent<Probe>([&](Probe& probe) {
            probe.OnNotice.Add([this](const std::string& notice) { notices.push_back(notice); });
            probe.OnNotice.Add(onNotice);
        });
    }
    std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

    // Declared before app and so destroyed after it: a notice raised while app is torn down still
    // has a list to go to.
    std::vector<std::string> notices;
    TestApp app{Probe::Register};
};

TEST_F(LifecycleTest, NoticesComeInOrderAndFollowTheParent) {
    const auto parent = SceneObject::Create("Parent");
    const auto probe = AddProbe(SceneObject::Create("Child", parent->GetTransform()));
    EXPECT_THAT(TakeNotices(), ElementsAre("Awake", "OnEnable"));
    app.Step();
    EXPECT_THAT(TakeNotices(), ElementsAre("Start", "Update", "LateUpdate"));

    // With the parent off, the child gets no Update in the first of these steps. Coming back
    // brings OnEnable, but no second Awake or Start.
    parent->SetActive(false);
    app.Step();
    parent->SetActive(true);
    app.Step();
    EXPECT_THAT(TakeNotices(), ElementsAre("OnDisable", "OnEnable", "Update", "LateUpdate"));

    // Destroy leaves the probe alive until the frame has run, so Update and LateUpdate still come
    // before OnDisable and OnDestroy.
    Destroy(parent);
    EXPECT_TRUE(probe);
    app.Step();
    EXPECT_THAT(TakeNotices(), ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(probe);
    // The new probe may take over the old one's storage; the old reference must still throw and
    // not reach the newcomer.
    SceneObject::Create("Takes the freed slots")->AddComponent<Probe>();
    EXPECT_THROW(probe->Count(), MissingReference);
}

TEST_F(LifecycleTest, AnObjectCanDestroyItselfOrItsParentFromAnyNotice) {
    for (const std::string when : {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        for (const bool wholeFamily : {false, true}) {
            SCOPED_TRACE(when);
            const auto parent = SceneObject::Create("Parent");
            const auto object = SceneObject::Create("Child", parent->GetTransform());
            AddProbe(object, [=](const std::string& notice) {
                if (notice == when) DestroyNow(wholeFamily ? parent : object);
            });
            app.Step();
            // OnDisable and OnDestroy do not come by themselves in the first step, so this call
            // brings them about. In the other rounds the object is already gone, and destroying it
            // again must do nothing.
            DestroyNow(object);
            app.Step();
            EXPECT_FALSE(object);
            EXPECT_EQ(std::ranges::count(TakeNotices(), "OnDestroy"), 1);
        }
    }
    EXPECT_THAT(app.Problems(), IsEmpty());
}

TEST_F(LifecycleTest, HandlersMayChangeTheEventAndDestroyItsOwnerDuringARaise) {
    const auto source = AddProbe(SceneObject::Create("Source"));
    const auto removed = AddProbe(SceneObject::Create("Removed"));
    const auto late = AddProbe(SceneObject::Create("Late"));
    const auto last = AddProbe(SceneObject::Create("Last"));
    // Raise(7) reaches this handler first. Removed is taken off before its turn and stays 0, late
    // joins too late for this raise and stays 0, and the handler bound to source is skipped
    // because source is gone. The exception is logged without ending the raise, so last still gets
    // 7.
    source->OnPoke.Add([&] {
        source->OnPoke.Remove(removed, &Probe::SetNumber);
        source->OnPoke.Add(late, &Probe::SetNumber);
        DestroyNow(source->GetObject());
        throw std::runtime_error("handler failed");
    });
    source->OnPoke.Add(removed, &Probe::SetNumber);
    source->OnPoke.Add(source, [] { FAIL() << "its owner is gone"; });
    source->OnPoke.Add(last, &Probe::SetNumber);

    source->OnPoke.Raise(7);
    EXPECT_THAT((std::vector{removed->number, late->number, last->number}), ElementsAre(0, 0, 7));
    EXPECT_TRUE(app.Logged("handler failed"));
}

// A callable that holds nothing, such as a function that was never set, adds no handler that would fail at each raise.
TEST_F(LifecycleTest, AnEmptyCallableAddsNoHandler) {
    Event<int> event;
    event.Add(std::function<void(int)>());
    event.Add(std::function<void()>());
    event.Add(static_cast<void (*)(int)>(nullptr));
    EXPECT_FALSE(event.HasHandlers());
    event.Raise(1);
    EXPECT_THAT(app.Problems(), IsEmpty());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceAndRefusesACycle) {
    const auto parent = SceneObject::Create("Parent")->GetTransform();
    const auto child = SceneObject::Create("Child")->GetTransform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(90);
    parent->SetLocalScale(2);
    child->SetLocalPosition({5, 2, -1});
    child->SetLocalRotation(20);

    // The child keeps its world place, so its local values must make up for the parent: a rotation
    // of 20 - 90 = -70 and a scale of 1 / 2. Comparing the x axis checks rotation and scale
    // together.
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), Vec3(5, 2, -1)), 1e-5f);
    EXPECT_LT(Distance(child->LocalToWorld().xAxis, Affine::From({}, 20, {1, 1}).xAxis), 1e-5f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifecycleTest, ALoadWaitsForItsSwitchAndSparesWhatIsKept) {
    app.WriteAsset("scenes/Next.json", R"({"objects": [{"name": "New"}]})");
    const auto left = SceneObject::Create("Left");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    const auto load = SceneManager::LoadAsync("next");
    // Without permission to switch, progress stops at 0.9 and the old scene stays whole, however
    // many steps follow.
    load->AllowActivation(false);
    app.Step(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(left);
    EXPECT_FALSE(SceneObject::Find("New"));

    load->AllowActivation(true);
    app.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::Active()->Name(), "Next");
    EXPECT_FALSE(left);
    EXPECT_TRUE(kept);

    // Unloading the active scene makes the remaining empty one active.
    const auto next = SceneManager::Active();
    const auto empty = SceneManager::CreateEmpty("Empty");
    SceneManager::UnloadAsync(next);
    app.Step();
    EXPECT_EQ(SceneManager::Active(), empty);
    EXPECT_FALSE(SceneObject::Find("New"));
}

/// Counts the components of its kind that are alive.
struct Counted : Component {
    Counted() { ++live; }
    ~Counted() override { --live; }
    static inline int live = 0;
};

/// Notes, as it starts, how many counted components are still alive.
struct Witness : Component {
    static void Describe(Class<Witness>&) {}
    void Start() override { seen = Counted::live; }
    // Starts at -1 so that a Start that did not run cannot pass for a count of 0.
    static inline int seen = -1;
};

TEST(SceneChange, TheSceneLeftIsFreedBeforeTheNextOneStarts) {
    TestApp app{[](Registry& registry) {
        Probe::Register(registry);
        registry.Add<Witness>("Witness");
    }};
    app.WriteAsset("scenes/Next.json", R"({"objects": [{"name": "New", "components": {"Witness": {}}}]})");
    SceneObject::Create("Left")->AddComponent<Counted>();
    app.Step();
    // Proves there was a live component to free, without which the final 0 would mean nothing.
    ASSERT_EQ(Counted::live, 1);
    SceneManager::LoadAsync("next");
    app.Step(3);
    ASSERT_TRUE(SceneObject::Find("New"));
    EXPECT_EQ(Witness::seen, 0);
}

TEST_F(LifecycleTest, TwoLaunchesShareNoState) {
    // The variable is static and outlives a launch, but its value belongs to the run: 1 before
    // Launch, 0 after it.
    static constinit RunLocal<int> counter;
    const auto firstNumber = Random::Bits();
    ++*counter;
    SceneObject::Create("Kept")->KeepAcrossLoads();
    Time::SetScale(0);
    app.Step(3);
    // SetPaused raises this event in the second run, so a handler left over from the first would
    // fail the test.
    Application::OnPause().Add([] { FAIL() << "a handler of the first run"; });

    app.Launch();
    Application::SetPaused(true);
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(SceneObject::Find("Kept"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Random::Bits(), firstNumber);
}

}  // namespace
}  // namespace dollhouse
