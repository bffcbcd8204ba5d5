/*
 * Contributes three extensions to the hidden menu, two of which throw, and checks that the window
 * still opens, that the sound one runs, and that the log names each failing one by class and
 * method.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "framework/register.h"
#include "framework/services/testers/hidden_window.h"
#include "tests/support/test_app.h"

namespace dollhouse::testers {

/// Rows as a module would offer them.
struct Rows {
    static void Broken(Ref<RectTransform>) { throw std::runtime_error("no row"); }
    static float BrokenBlock(Ref<RectTransform>, float) { throw std::runtime_error("no block"); }
    // Static because the extensions are plain functions without an object to write to; the test
    // clears it before use.
    static inline std::string added;
    static void Fine(Ref<RectTransform>) { added += "row "; }
};

namespace {

TEST(HiddenWindow, AFailingExtensionIsToldByItsClassesFullNameAndTheOthersStillRun) {
    Rows::added.clear();
    TestApp app([](Registry& registry) {
        RegisterFramework(registry);
        using Row = HiddenMenuExtensionAttribute;
        registry.Contribute(Row::Utility<Rows>("Broken", Rows::Broken, 50))
            .Contribute(Row::Utility<Rows>("Fine", Rows::Fine, 40))
            .Contribute(Row::GUIBlock<Rows>("BrokenBlock", Rows::BrokenBlock));
    });
    HiddenInformation::HiddenWindow::Open("Back");
    app.Step(6);
    EXPECT_EQ(Rows::added, "row ");
    // Rows stands outside the unnamed namespace, so its full name reads exactly as expected here.
    EXPECT_TRUE(app.Logged("Hidden menu attach Utility extension failed. Target: dollhouse::testers::Rows.Broken"));
    EXPECT_TRUE(
        app.Logged("Hidden menu attach GUIBlock extension failed. Target: dollhouse::testers::Rows.BrokenBlock"));
}

}  // namespace
}  // namespace dollhouse::testers
