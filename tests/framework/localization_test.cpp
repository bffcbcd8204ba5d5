/*
 * Follows a localized text from choosing the language, through parsing, to loading it from a
 * server, the cache or the shipped assets. Where a test depends on device data, the launch is
 * postponed until that data is written. The failure cases matter as much as the good ones: an
 * unknown language, cut-off text, a damaged cache and a stalled server must each end in a defined
 * result.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "framework/core/vyr_settings.h"
#include "framework/register.h"
#include "framework/services/localization/loadable_lang_text.h"
#include "framework/services/localization/localization_manager.h"
#include "tests/support/https_server.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

TEST(Localization, DetectsAShippedLanguage) {
    // Ukrainian maps to Russian, while a language without a shipped text and an unknown one both
    // end at English.
    for (const auto& [device, expected] :
         {std::pair{"Ukrainian", Language::Russian}, {"German", Language::English}, {"Klingon", Language::English}}) {
        TestApp app(RegisterFramework, TestApp::Later());
        app.WriteDevice(std::string(R"({"language": ")") + device + "\"}");
        app.Launch();
        EXPECT_EQ(Languages::GetLanguage(), expected) << device;
    }
}

TEST(Localization, ParsesEachFormAndRefusesMalformedText) {
    TestApp app;
    using enum TextFormat;
    // In the JSON form the key occurs twice and the first text wins. In the obsolete form the
    // header picks the column, the row with an empty key does no harm, and the escaped comma
    // inside quotes stays part of the text.
    for (const auto& [format, content] :
         {std::pair{JsonSingleRoot, R"({"data": [{"key": "a", "text": "x, y"}, {"key": "a", "text": "z"}]})"},
          {XmlSingleRoot,
           "<LocalizationText><data><LocalTextData><key>a</key><text>x, "
           "y</text></LocalTextData></data></LocalizationText>"},
          {Obsolete, "Keys,Russian,English\r\n,no,no\r\na,b,\"x\\, y\"\r\n"}}) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        ASSERT_TRUE(table) << content;
        EXPECT_EQ(table->Get("a", ""), "x, y");
        // Eighteen characters break each form: the JSON stops after a key, the XML has nothing but
        // its opening root tag, and the header ends in "Engli", so no English column is found.
        EXPECT_FALSE(LocalizationText::TryParse(std::string(content, 18), format, "English"));
    }
}

TEST(Localization, DownloadIsCachedAndASilentServerTimesOut) {
    HttpsServer server;
    const std::string body = R"({"data": [{"key": "a", "text": "b"}]})";
    server.Serve("/Textenglish.json", {.body = body});
    server.Serve("/Textrussian.json", {.body = body, .stallAfter = 3});
    TestApp app(RegisterFramework, TestApp::Later());
    app.WriteDevice(server.DeviceJson());
    app.Launch();
    const auto load = [&](Language lang) {
        bool loaded = false;
        const auto text = std::make_shared<LoadableLangText>(
            PathInfo(server.Url("/Text"), ""), TextFormat::JsonSingleRoot,
            [&](std::shared_ptr<LocalizationText>, bool successfully, Language) { loaded = successfully; }, lang);
        text->LoadAsync();
        // Waits a second longer than the loader's own limit, so a stalled download ends by the
        // loader's timeout and not by this one. A failed load counts as done too.
        EXPECT_TRUE(app.RunUntil([&] { return text->isDone(); }, LoadableLangText::DownloadTimeout + 1));
        return loaded;
    };
    const std::string cache = LoadableLangText::GetCachePath(server.Url("/Textenglish"));
    // The damaged cache is passed over and replaced by one download; the second load is then
    // served from it, hence a single request for two successes.
    Files::Replace(cache, "damaged");
    EXPECT_TRUE(load(Language::English));
    EXPECT_TRUE(load(Language::English));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Files::Read(cache), body);
    EXPECT_FALSE(load(Language::Russian));
}

TEST(Localization, AMalformedTextGivesWayToTheMainLanguage) {
    TestApp app(RegisterFramework, TestApp::Later());
    app.WriteAsset("text/LanguageText/Textrussian.json", "{");
    app.WriteDevice(R"({"language": "Russian"})");
    app.WriteAsset("scenes/MainMenu.json", R"({"objects": []})");
    app.options.firstScene = "InitScene";
    app.Launch();
    ASSERT_TRUE(app.RunUntil([] { return SceneManager::Active()->Name() == "MainMenu"; }));
    // A text that exists but cannot be parsed is reported like a missing one, and the start goes
    // on to the main menu in the main language.
    EXPECT_TRUE(app.Logged("Text file for Russian not found !"));
    EXPECT_EQ(LocalizationManager::GetString("title"), "Dollhouse");
}

}  // namespace

}  // namespace dollhouse
