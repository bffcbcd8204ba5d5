/*
 * The tests drive the registered world through a small app: item ids, the registry of placed
 * items, object pools, text files, walls and dials. Scenes and templates are written as JSON,
 * loaded, and then found again by name or type. Some results show only after a Step or Run, so the
 * order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "engine/physics/collider.h"
#include "tests/support/test_app.h"
#include "world/fixtures/wall.h"
#include "world/props/props_data.h"
#include "world/register.h"
#include "world/registry/pools.h"
#include "world/registry/scene_props_controller.h"
#include "world/registry/uid_gen.h"
#include "world/saves/app_save_load.h"
#include "world/touch/rotator.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;

class RegistryTest : public testing::Test {
protected:
    TestApp app{RegisterWorld};
};

TEST_F(RegistryTest, IdsArePositiveStampedAndReadBackFromText) {
    EXPECT_EQ(UIDGen::Stamp({2024, 1, 1}), 0x1A79AF80u);
    const UIDGen id = UIDGen::NewUid();
    EXPECT_GT(id.Data, 0);
    EXPECT_NE(id.Data, UIDGen::NewUid().Data);
    // The negated id carries the stamp in its upper 32 bits. The comparison covers the low 28 bits
    // of the stamp and leaves out the top four.
    EXPECT_EQ(-id.Data >> 32 & 0xFFFFFFF, UIDGen::Stamp(DateTime::Now()) & 0xFFFFFFF);
    EXPECT_EQ(UIDGen::LoadFromString(UIDGen{0x5586507FCBEDFED4}.ToString()).Data, 0x5586507FCBEDFED4);
    for (const char* bad : {"", "FF", "00000000000000FG", "000000000000000FF"})
        EXPECT_EQ(UIDGen::LoadFromString(bad).Data, 0);
}

TEST_F(RegistryTest, TheStampFollowsTheCalendarAcrossLeapDaysAndCenturies) {
    struct Case {
        DateTime time;
        std::int64_t ticks;
        std::uint32_t stamp;
    };
    // Ticks are tenths of a microsecond since the start of year 1. From 1 March 2000 to 1 March
    // 2100 they span 36524 days, so 2100 has no leap day. Stamps do not grow in step with them:
    // the half day before 1 March 2000 is 43200 seconds of ticks but adds 2635200 to the stamp.
    for (const Case& c : {Case{{1, 1, 1}, 0, 0x3FDBB700u}, Case{{2000, 2, 29, 12}, 630874224000000000, 0xEDD2D9C0u},
                          Case{{2000, 3, 1}, 630874656000000000, 0xEDFB0F80u},
                          Case{{2000, 12, 31, 23, 59, 59}, 631139039990000000, 0xF0F26F7Fu},
                          Case{{2023, 3, 1, 8, 30, 5}, 638132562050000000, 0x1935D60Du},
                          Case{{2024, 12, 31, 23, 59, 59}, 638712863990000000, 0x1E0F437Fu},
                          Case{{2100, 3, 1}, 662431392000000000, 0xA9F1DC00u}}) {
        SCOPED_TRACE(c.time.ToString());
        EXPECT_EQ(UIDGen::Ticks(c.time), c.ticks);
        EXPECT_EQ(UIDGen::Stamp(c.ticks), c.stamp);
    }
}

TEST_F(RegistryTest, AnIdHasOneLiveItemAndADeadEntryIsTakenOver) {
    const auto registry = QvScenePropsController::Instance();
    const auto apple = Templates::Load<QvPropsData>("items/fruit/apple");
    EXPECT_FALSE(registry->CreateOrGetInstance(apple->PropsTypeID()));
    EXPECT_TRUE(app.Logged("No props library"));

    app.WriteAsset("templates/fruit_library.json", R"({"components": {
        "QvPropsDataGroup": {"_groupPath": "items/fruit"}, "QvPropsLibrary": {"_propsGroups": ["."]}}})");
    Instantiate(Templates::Load("fruit_library"));
    const auto placeWithId = [&] {
        // The callback gives the copy id 7 before the step, after which a copy whose id already
        // has a live item is gone.
        const auto item = Instantiate(apple, {}, [](Ref<QvPropsData> copy) { copy->SetPropsID(7); });
        app.Step();
        return item;
    };
    const auto first = placeWithId();
    EXPECT_FALSE(placeWithId());
    EXPECT_EQ(registry->CreateOrGetInstance(apple->PropsTypeID(), 7), first);

    DestroyNow(first->GetObject());
    const auto successor = placeWithId();
    EXPECT_EQ(registry->GetProps(7), successor);
    // Id 7 asked for under another type does not return the apple. The call yields an item, and
    // the apple that held the id is gone without a further step.
    EXPECT_TRUE(registry->CreateOrGetInstance(apple->PropsTypeID() + 1, 7));
    EXPECT_FALSE(successor);
}

TEST_F(RegistryTest, APoolReusesGrowsAndShrinks) {
    app.WriteAsset("templates/drop.json", "{}");
    app.LoadScene(R"([{"name": "Pools", "components": {"PoolManager": {"pools": [
        {"name": "drops", "objectToPool": "template:drop", "poolSize": 2}, {"name": "empty"}]}}}])");
    Pool& drops = *PoolManager::GetPoolByName("drops");
    // Asking for an object does not use it up, so two calls in a row give the same one.
    EXPECT_EQ(drops.GetPooledObject(), drops.GetPooledObject());
    const auto taken = drops.GetPooledObjects(3, true);
    // Three objects were asked of a pool of two. Reloading brings it back to its set size, so the
    // third is gone after the step.
    drops.ReloadPool();
    app.Step();
    EXPECT_TRUE(taken[1]);
    EXPECT_FALSE(taken[2]);
    EXPECT_FALSE(PoolManager::GetPoolByName("empty")->GetPooledObject());
}

TEST_F(RegistryTest, TextFilesCarryAByteOrderMarkThatReadingDrops) {
    EXPECT_THROW(AppSaveLoad::LoadString("note"), std::invalid_argument);
    AppSaveLoad::EnsureModule();
    ASSERT_TRUE(AppSaveLoad::SaveString("note", "hi"));
    EXPECT_EQ(app.folder.Read("data/files/note"), "\xEF\xBB\xBFhi");
    EXPECT_EQ(AppSaveLoad::LoadString("note"), "hi");
}

TEST_F(RegistryTest, AWallIsBuiltOfCoversThatFollowItsSlant) {
    app.WriteAsset("templates/cover.json", R"({"components": {"BoxCollider2D": {}}})");
    app.LoadScene(
        R"([{"name": "Wall", "components": {"QvWall": {"point1": [0, 0, 2], "point2": [4, 1, 4], "_coverPref": "template:cover"}}}])");
    Named<QvWall>("Wall")->CreateCovers();
    Named<QvWall>("Wall")->CreateCovers();
    EXPECT_EQ(Named<Transform>("Wall")->ChildCount(), 5);
    const Rect first = Named<BoxCollider2D>("Wall/cover_0")->Bounds();
    // The cover spans x from 0 to 0.8, a fifth of the wall. At its middle, a tenth of the way
    // along, the base is at 0.1 and the height, given by z, is 2.2, which puts the centre at 0.1 +
    // 1.1 = 1.2.
    EXPECT_LT(Distance(first.Center(), {0.4f, 1.2f}) + Distance(first.Size(), {0.8f, 2.2f}), 1e-4f);
}

TEST_F(RegistryTest, ADialSnapsToTheNearestSectorOrFlicksToTheNext) {
    app.LoadScene(R"([{"name": "Dial", "components": {"WorldTouchRotator": {"_sectorsCount": 6}}}])");
    const auto dial = Named<WorldTouchRotator>("Dial");
    app.Step();
    std::vector<int> chosen;
    dial->OnSectorSelected.Add([&](int sector) { chosen.push_back(sector); });
    // Six sectors are 60 degrees each. 150 lies halfway and goes to 2; 125 is nearest to 2, but a
    // negative flick moves on to 3; a positive flick from 0 wraps round to 5.
    for (const auto& [angle, flick] : {std::pair(150.0f, 0.0f), {125, -1}, {-10, 0}, {0, 1}}) {
        dial->Grab();
        dial->Move(dial, {flick, 0, 0});
        dial->GetTransform()->SetRotation(angle);
        dial->Release();
        app.Run(2.1f);
    }
    EXPECT_THAT(chosen, ElementsAre(2, 3, 0, 5));
}

}  // namespace
}  // namespace dollhouse
