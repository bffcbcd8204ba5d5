/*
 * Builds objects from JSON scenes and templates and checks the values, references and event wiring
 * that result, then the messages that bad data gives. The fixture writes two templates: box, which
 * needs a size and has a child Lid, and small_box, which is box with size 2. Tests load them
 * through a scene or instantiate them from code, and look the results up by path with Named.
 */
#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "tests/engine/probe.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::HasSubstr;

class SceneDataTest : public testing::Test {
protected:
    SceneDataTest() {
        // "$size" alone passes the value on as a number, while "${size}" places it inside text, so
        // size 2 gives the label "box of 2". In OnPoke, the first entry passes on the raised
        // number and the second passes the box's own probe, named by ".".
        app.WriteAsset("templates/box.json", R"({
            "parameters": {"size": "required", "label": "box of ${size}"},
            "components": {"Probe": {"number": "$size", "text": "$label", "other": "Lid", "links": [{"to": "Lid"}],
                                     "OnPoke": ["Lid:Probe.SetNumber", {"call": "Lid:SetOther", "with": "."}]}},
            "children": [{"name": "Lid", "components": {"Probe": {"text": "plain"}}}]})");
        app.WriteAsset("templates/small_box.json", R"({"template": "box", "with": {"size": 2}})");
    }

    TestApp app{Probe::Register};
};

TEST_F(SceneDataTest, TemplatesTakeArgumentsAndOverrides) {
    app.LoadScene(R"([
        {"template": "small_box", "name": "A", "position": [1, 2],  // comments are allowed
         "components": {"Probe": {"other": "B/Lid"}},
         "overrides": {"Lid": {"components": {"Probe": {"text": "fancy"}}}}},
        {"template": "box", "name": "B", "with": {"size": 5}}])");

    EXPECT_EQ(Named<Probe>("A")->text, "box of 2");
    // A refers to a part of B, which comes later in the list, so paths cannot be resolved until
    // the objects exist.
    EXPECT_EQ(Named<Probe>("A")->other, Named<Probe>("B/Lid"));
    // The lid sits at its parent's origin, and the depth missing from the position counts as 0.
    EXPECT_EQ(Named<Transform>("A/Lid")->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(Named<Probe>("A/Lid")->text, "fancy");
    EXPECT_EQ(Named<Probe>("B")->number, 5);
    EXPECT_EQ(Named<Probe>("B/Lid")->text, "plain");
}

TEST_F(SceneDataTest, ACopyRefersAndIsWiredToItsOwnParts) {
    const auto original = Templates::Load<Probe>("small_box");
    const auto copy = Instantiate(original);
    // Finds the copy's lid and not the template's, which stays inactive.
    const auto lid = Named<Probe>("small_box/Lid");

    EXPECT_EQ(copy->other, lid);
    EXPECT_EQ(copy->links.at(0).to, lid->GetTransform());
    // Both wired calls must land on the copy's lid: its number becomes 9 and its other becomes the
    // copy, while the original's lid keeps 0.
    copy->OnPoke.Raise(9);
    EXPECT_EQ(lid->number, 9);
    EXPECT_EQ(lid->other, copy);
    EXPECT_EQ(original->other->number, 0);
    EXPECT_FALSE(original->IsActiveAndEnabled());
}

// A copy pairs the parts as it walks them, which need not be the order in which they were made.
TEST_F(SceneDataTest, ACopyOfPartsMadeInAnotherOrderRefersToItsOwnParts) {
    // Parts are made as Inner, Lid, Box but nested as Box, Lid, Inner, so walking down from the
    // box meets them in reverse. The references form a ring, which the last check follows back to
    // the copy.
    const auto inner = SceneObject::Create("Inner")->AddComponent<Probe>();
    const auto lid = SceneObject::Create("Lid")->AddComponent<Probe>();
    const auto box = SceneObject::Create("Box")->AddComponent<Probe>();
    lid->GetTransform()->SetParent(box->GetTransform());
    inner->GetTransform()->SetParent(lid->GetTransform());
    box->other = lid;
    lid->other = inner;
    inner->other = box;

    const auto copy = Instantiate(box);
    ASSERT_NE(copy, box);
    const auto copiedLid = copy->other;
    ASSERT_TRUE(copiedLid);
    EXPECT_EQ(copiedLid->GetTransform()->Parent(), copy->GetTransform());
    ASSERT_TRUE(copiedLid->other);
    EXPECT_EQ(copiedLid->other->GetTransform()->Parent(), copiedLid->GetTransform());
    EXPECT_EQ(copiedLid->other->other, copy);
}

TEST_F(SceneDataTest, BadDataNamesItsPlaceAndLeavesTheWorldAsItWas) {
    // Both templates are faulty on purpose, and writing them does no harm: the error comes when a
    // scene uses them.
    app.WriteAsset("templates/loop.json", R"({"children": [{"template": "loop"}]})");
    app.WriteAsset("templates/typo.json", R"({"components": {"Probe": {"numbre": 1}}})");
    const auto before = app.LoadScene(R"([{"name": "Before"}])");
    const auto withProbe = [](std::string fields) {
        return R"([{"name": "A", "components": {"Probe": )" + fields + "}}]";
    };
    // Each pair holds the scene's objects and a piece of the message expected. The message must
    // also name the scene file, even when the mistake is in a template.
    const std::pair<std::string, std::string> cases[] = {
        {"[{", "parse error at line 1"},
        {R"([{"name": "A", "positon": [0, 0]}])", "A: positon: unknown member"},
        {R"([{"name": "A", "components": {"Prob": {}}}])", "A: unknown class \"Prob\""},
        {withProbe(R"({"number": "one"})"), "A: Probe.number: expected a whole number"},
        {withProbe(R"({"links": [{"to": "Nowhere"}]})"), "A: Probe.links[0].to: nothing at the path \"Nowhere\""},
        {withProbe(R"({"note": "absent"})"), "A: Probe.note: missing asset \"absent\""},
        {withProbe(R"({"OnPoke": ".:Probe.Dance"})"), "A: Probe.OnPoke: unknown operation"},
        {withProbe(R"({"OnPoke": ".:Probe.SetOther"})"), "do not fit"},
        {R"([{"template": "box"}])", "templates/box.json: the parameter \"size\" needs a value"},
        {R"([{"template": "typo"}])", "(from templates/typo.json): Probe.numbre: unknown field"},
        {R"([{"template": "loop"}])", "does a template include itself?"},
    };
    for (const auto& [objects, message] : cases) {
        const auto load = [&, objects = objects] { app.LoadScene(objects); };
        EXPECT_THAT(
            load, testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("scenes/Test.json"), HasSubstr(message))));
    }
    // After all the failed loads the earlier scene is still active and its object still there, so
    // a load that fails has replaced nothing.
    EXPECT_EQ(SceneManager::Active(), before);
    EXPECT_TRUE(SceneObject::Find("Before"));
}

}  // namespace
}  // namespace dollhouse
