/*
 * Checks overlap queries and trigger notices on boxes and circles placed by hand, then compares
 * the physics world with a brute-force answer over many random moves. Queries are asked directly
 * and must reflect moves made since the last step, while trigger notices and the Touching lists
 * are checked after frames have run. A TriggerLog writes down what enters and leaves, and Heard
 * runs the frames and empties that log, so each expectation covers one change.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes "+name" for an enter and "-name" for an exit. The line is added before swallows destroys
// the other object, since its name must be read while it is alive.
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Ref<Collider2D> other) override {
        lines.push_back("+" + other->Name());
        if (swallows) DestroyNow(other->GetObject());
    }
    void OnTriggerExit(Ref<Collider2D> other) override { lines.push_back("-" + other->Name()); }

    std::vector<std::string> lines;
    bool swallows = false;
};

class PhysicsTest : public testing::Test {
protected:
    static Ref<SceneObject> Box(std::string name, Vec3 position, Ref<Transform> parent = {}) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->GetTransform()->SetLocalPosition(position);
        object->AddComponent<BoxCollider2D>();
        return object;
    }
    static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
        std::vector<std::string> names;
        for (const auto& collider : colliders) names.push_back(collider->Name());
        return names;
    }
    /// What the log hears by the end of the next physics step.
    std::vector<std::string> Heard(Ref<TriggerLog> log) {
        app.Step(2);
        // Emptying the log here keeps earlier notices out of the next expectation.
        return std::exchange(log->lines, {});
    }

    TestApp app;
};

TEST_F(PhysicsTest, QueriesAreExactAndSeeThisFramesMoves) {
    const auto shelf = Box("Shelf", {0, 0, 1});
    Box("Cup", {0, 0, -1}, shelf->GetTransform());
    // Lets the world note the old places first, so the queries below fail if they answer from
    // those.
    app.Step(2);
    shelf->GetTransform()->SetPosition({70, 0, 1});
    shelf->GetTransform()->SetLocalRotation(45);
    SceneObject::Create("Ball")->AddComponent<CircleCollider2D>();

    // Cup was made after Shelf but lies at depth 1 - 1 = 0 against the shelf's 1, and the lower
    // depth is listed first.
    EXPECT_THAT(Names(Physics::OverlapPoint({70, 0})), ElementsAre("Cup", "Shelf"));
    // A unit box turned by 45 degrees covers the points with |x| + |y| up to about 0.707. Here the
    // sum is 0.9, so the point is within the bounds but outside the shape.
    EXPECT_THAT(Names(Physics::OverlapPoint({70.45f, 0.45f})), IsEmpty());
    // The area has no width and its corners come top first. It still meets the boxes, whose
    // corners reach x = 70.707.
    EXPECT_THAT(Names(Physics::OverlapArea({70.6f, 5}, {70.6f, -15})), ElementsAre("Cup", "Shelf"));
    // The distance from the centre is 0.42 here and 0.57 in the next query, which lie on either
    // side of a radius of 0.5.
    EXPECT_THAT(Names(Physics::OverlapPoint({0.3f, 0.3f})), ElementsAre("Ball"));
    EXPECT_THAT(Names(Physics::OverlapPoint({0.4f, 0.4f})), IsEmpty());
    shelf->SetActive(false);
    EXPECT_THAT(Names(Physics::OverlapPoint({70, 0})), IsEmpty());
}

TEST_F(PhysicsTest, TriggersNeedABodyAndEndWithItOrWithTheCollider) {
    const auto log = Box("Hob", {0, 0, 0})->AddComponent<TriggerLog>();
    const auto pan = Box("Pan", {0.5f, 0, 0});
    // The boxes overlap from the start, half a unit apart, yet nothing is heard while neither has
    // a body.
    EXPECT_THAT(Heard(log), IsEmpty());
    pan->AddComponent<KinematicBody2D>();
    EXPECT_THAT(Heard(log), ElementsAre("+Pan"));
    pan->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_THAT(Heard(log), ElementsAre("-Pan"));
    pan->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_THAT(Heard(log), ElementsAre("+Pan"));
    // The colliders still overlap; the touch ends because no body is left in the pair.
    DestroyNow(pan->GetComponent<KinematicBody2D>());
    EXPECT_THAT(Heard(log), ElementsAre("-Pan"));
    pan->AddComponent<KinematicBody2D>();
    EXPECT_THAT(Heard(log), ElementsAre("+Pan"));
    pan->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_THAT(Heard(log), ElementsAre("-Pan"));
}

TEST_F(PhysicsTest, ABodyHearsForItsCollidersButNeverOfThem) {
    const auto girl = Box("Girl", {0, 0, 0});
    girl->AddComponent<KinematicBody2D>();
    const auto log = girl->AddComponent<TriggerLog>();
    // The hand spans 0.3 to 1.3, so it overlaps both the girl and the cup, while the girl ends at
    // 0.5 and does not reach the cup. The body hears of the cup through the hand, but not of the
    // hand, which is its own.
    const auto hand = Box("Hand", {0.8f, 0, 0}, girl->GetTransform());
    Box("Cup", {1.5f, 0, 0});
    EXPECT_THAT(Heard(log), ElementsAre("+Cup"));
    // The hand keeps its world place and becomes a stranger that overlaps the girl. No "-Cup" is
    // heard, though it was the hand that touched the cup.
    hand->GetTransform()->SetParent(nullptr);
    EXPECT_THAT(Heard(log), ElementsAre("+Hand"));
}

TEST_F(PhysicsTest, ANoticeMayDestroyWhatEntered) {
    const auto log = Box("Bin", {0, 0, 0})->AddComponent<TriggerLog>();
    log->swallows = true;
    Box("Peel", {0, 0, 0})->AddComponent<KinematicBody2D>();
    // Peel is destroyed inside its own enter notice, and the exit must still follow, with the name
    // readable.
    EXPECT_THAT(Heard(log), ElementsAre("+Peel", "-Peel"));
    EXPECT_THAT(log->GetComponent<Collider2D>()->Touching(), IsEmpty());
    EXPECT_THAT(app.Problems(), IsEmpty());
}

// Most moves stay within what the world has noted of a collider's place, which is where it takes shortcuts.
TEST_F(PhysicsTest, TouchingFollowsEveryWanderingMove) {
    // The fixed seed makes the generator give the same numbers in each run.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Ref<SceneObject>> things;
    for (int i = 0; i < 40; ++i) {
        things.push_back(Box("Thing" + std::to_string(i), {uniform(0, 12), uniform(0, 12), 0}));
        if (i % 4 == 0) things.back()->AddComponent<KinematicBody2D>();
    }
    // The rule in its plainest form: at least one body, not the same body on both sides, and
    // shapes that overlap. Two colliders without bodies do not touch.
    const auto shouldTouch = [](const Collider2D& a, const Collider2D& b) {
        return (a.Body() || b.Body()) && a.Body() != b.Body() && a.Bounds().Overlaps(b.Bounds()) &&
               a.WorldShape().Overlaps(b.WorldShape());
    };
    for (int round = 0; round < 300; ++round) {
        for (int moves = 0; moves < 6; ++moves) {
            const Ref<SceneObject> thing = things[random() % things.size()];
            const Ref<Transform> place = thing->GetTransform();
            const int kind = static_cast<int>(random() % 20);
            // Of 20 kinds, 14 nudge by at most 0.1, 2 jump anywhere, 2 add or remove the body and
            // 2 switch the collider on or off.
            if (kind < 14) {
                place->SetPosition(place->Position() + Vec3(uniform(-0.1f, 0.1f), uniform(-0.1f, 0.1f), 0));
            } else if (kind < 16) {
                place->SetPosition({uniform(0, 12), uniform(0, 12), 0});
            } else if (kind < 18) {
                if (const auto body = thing->GetComponent<KinematicBody2D>()) {
                    DestroyNow(body);
                } else {
                    thing->AddComponent<KinematicBody2D>();
                }
            } else {
                const auto collider = thing->GetComponent<Collider2D>();
                collider->SetEnabled(!collider->IsEnabled());
            }
        }
        app.Step(2);
        for (const auto& thing : things) {
            const auto collider = thing->GetComponent<Collider2D>();
            std::vector<std::string> expected;
            for (const auto& other : things) {
                const auto near = other->GetComponent<Collider2D>();
                if (near != collider && collider->IsEnabled() && near->IsEnabled() && shouldTouch(*collider, *near))
                    expected.push_back(near->Name());
            }
            std::vector<std::string> touching = Names(collider->Touching());
            // Both lists are sorted because the order of Touching is not part of what is checked
            // here.
            std::ranges::sort(expected);
            std::ranges::sort(touching);
            ASSERT_EQ(touching, expected) << thing->Name() << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace dollhouse
