#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Sha1Hex.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

std::string FetchScript() {
    const auto reply = Web::Answer({.url = Globals::BASE_URL.Get() + "/newonlinesettings.php?platform=android"});
    EXPECT_EQ(reply.value().code, 200);
    return std::string(reply.value().Text());
}

class SettingsScriptTest : public testing::Test {
protected:
    SettingsScriptTest() {
        DeviceStandIn::Install();
        BackendStandIn::Install();
    }

    TestScene scene;
};

TEST_F(SettingsScriptTest, SignsItsLinesWithTheSharedSalt) {
    const std::string reply = FetchScript();
    const std::size_t lineEnd = reply.find('\n');
    ASSERT_NE(lineEnd, std::string::npos);
    // The signature is taken over the trimmed body, so whitespace at the end of the reply does not
    // count towards it.
    const std::string body = Text::Trim(reply.substr(lineEnd + 1));
    EXPECT_EQ(reply.substr(0, lineEnd), Sha1Hex(body + std::string(Globals::SERVER_SALT.defaultValue), HexCase::Upper));
    EXPECT_NE(body.find("[ad_button_save_me_always_on] false\n"), std::string::npos) << body;
    EXPECT_NE(body.find("[ad_buttons_double_up_always_on] false"), std::string::npos) << body;
}

TEST_F(SettingsScriptTest, ReachesTheGameWithTheLinesThatReplaceOrAddToItsOwn) {
    BackendStandIn::SetSetting("refreshinterval", "60");
    // Key and value lose their outer spaces but keep the inner one, so this is stored as "welcome"
    // with "two words".
    BackendStandIn::SetSetting(" welcome ", "two words ");
    auto& settings = Info::OnlineSettings::instance();
    settings.DownloadNow();
    ASSERT_TRUE(scene.RunUntil([&] { return !settings.isDownloading(); }));

    // The fallbacks differ from the expected values (3600 against 60, true against false), so a
    // setting that never arrived cannot pass.
    EXPECT_EQ(settings.GetValue("refreshinterval", 3600), 60);
    EXPECT_EQ(settings.GetValue("welcome", ""), "two words");
    EXPECT_FALSE(settings.GetValue("ad_button_save_me_always_on", true));
    // The first and the last occurrence are the same one, so the key stands in the script once.
    EXPECT_EQ(FetchScript().find("refreshinterval"), FetchScript().rfind("refreshinterval")) << "replaced, not added";
}

TEST_F(SettingsScriptTest, RefusesALineThatWouldBreakTheFormat) {
    // A key of spaces counts as empty. A "]" would end the key early, and a "[" in a value would
    // look like the start of another setting.
    for (const auto& [key, value] : {std::pair{"", "1"}, {" ", "1"}, {"a]b", "1"}, {"a", "[b] 2"}}) {
        EXPECT_THROW(BackendStandIn::SetSetting(key, value), ArgumentError) << key << value;
    }
    EXPECT_EQ(FetchScript().find("[b]"), std::string::npos);
}

TEST_F(SettingsScriptTest, AnswersOnlyItsOwnScript) {
    const struct {
        const char *method, *path;
        int status;
    } cases[] = {{"GET", "/newonlinesettings.php", 200},
                 {"POST", "/newonlinesettings.php", 404},
                 {"GET", "/onlinesettings.php", 404}};
    for (const auto& [method, path, status] : cases) {
        EXPECT_EQ(Web::Answer({.url = Globals::BASE_URL.Get() + path, .method = method}).value().code, status) << path;
    }
}

}  // namespace
}  // namespace zemlin
