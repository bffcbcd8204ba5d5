#include "platform/android/bridge.h"

#include <gmock/gmock.h>

#include "platform/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

TEST(AndroidBridge, TheLocaleNamesTheProfilesLanguageOnAndroidOnly) {
    // Later puts off the launch, so the device profile can be written before anything reads it.
    TestApp app(RegisterPlatform, TestApp::Later{});
    app.WriteDevice(R"({"language": "Kazakh"})");
    app.Launch();
    const JavaRef type = AndroidBridge::FindClass("java/util/Locale");
    const JavaRef locale = type->Call("getDefault").As<JavaRef>();
    // The argument is the locale to name the language in, so the answer is the English name
    // whatever the device speaks.
    EXPECT_EQ(locale->Call("getDisplayLanguage", type->Get("US")).As<std::string>(), "Kazakh");
    EXPECT_FALSE(AndroidBridge::CurrentActivity()->Call("getContentResolver").IsNull());

    // Only a new launch picks up the changed profile. On iOS even a class that was found a moment
    // ago is absent.
    app.WriteDevice(R"({"platform": "iOS"})");
    app.Launch();
    EXPECT_THROW(AndroidBridge::FindClass("java/util/Locale"), JavaException);
}

TEST(AndroidBridge, WhatIsMissingOrMistypedThrows) {
    TestApp app(RegisterPlatform);
    AndroidBridge::Install("a.Maths",
                           [](JavaObject& type) { type.Method("twice", [](std::int64_t n) { return 2 * n; }); });
    const JavaRef maths = AndroidBridge::FindClass("a.Maths");
    EXPECT_EQ(maths->Call("twice", std::int64_t{4}).As<std::int64_t>(), 8);
    // A plain literal is an int, while the method takes a 64-bit integer. Arguments must match in
    // type exactly and are not widened, hence the explicit std::int64_t in the call above.
    EXPECT_THROW(maths->Call("twice", 4), JavaException);
    EXPECT_THROW(maths->Call("twice", "four"), JavaException);
    EXPECT_THROW(maths->Call("twice", nullptr), JavaException);
    EXPECT_THROW(maths->Call("twice"), JavaException);
    EXPECT_THROW(maths->Call("thrice"), JavaException);
    EXPECT_THROW(maths->Get("pi"), JavaException);
    AndroidBridge::Uninstall("a.Maths");
    EXPECT_THROW(AndroidBridge::FindClass("a.Maths"), JavaException);
}

TEST(AndroidBridge, AListenerIsCalledBackNextFrameEvenAfterAFailure) {
    TestApp app(RegisterPlatform);
    AndroidBridge::Install("a.Download", [](JavaObject& type) {
        type.Method("start", [](const JavaRef& listener) {
            // The listener has no such method. That failure must not stop the post after it, which
            // the final checks confirm by finding both the log entry and the 7.
            AndroidBridge::Post(listener, "onUnheardOf");
            AndroidBridge::Post(listener, "onDone", {std::int64_t{7}});
        });
    });
    std::vector<std::int64_t> heard;
    JavaRef listener = JavaObject::Create("a.Listener");
    listener->Method("onDone", [&](std::int64_t bytes) { heard.push_back(bytes); });
    AndroidBridge::FindClass("a.Download")->Call("start", std::move(listener));
    // Start has already returned, yet nothing has been heard: posts wait for a later frame and do
    // not run inside the call.
    EXPECT_TRUE(heard.empty());
    app.Step(2);
    EXPECT_THAT(heard, testing::ElementsAre(7));
    EXPECT_TRUE(app.Logged("a.Listener.onUnheardOf"));
}

}  // namespace
}  // namespace dollhouse
