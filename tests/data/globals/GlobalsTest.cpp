/*
 * Checks the helpers gathered in Globals: the codecs that turn delimited text into maps and lists
 * and back, the hook that adds animation events, the store links, the login state and the sample
 * settings. The codec tests mostly go through a round trip, so the rewritten text shows which
 * entries survived and in what order. The others set the platform, a hook or a switch first and
 * read the result after, since all of these are global.
 */
#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/GameHooks.h"
#include "foundation/text/StringUtility.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {

namespace {

ENGINE_ENUM(Letter, A, B);

}  // namespace

TEST(TextCodecs, ReadAndWritePairs) {
    // A last key without a value is dropped, so "a,1,b" becomes "a,1". A repeated key takes the
    // later value but keeps its first place: "a,1,b,2,a,3" gives "a,3,b,2". Empty keys and values
    // are kept as they are.
    const struct {
        const char* text;
        const char* rewritten;
    } cases[] = {{"", ""}, {"a,1,b", "a,1"}, {"a,1,b,2,a,3", "a,3,b,2"}, {",,a,", ",,a,"}};
    for (const auto& [text, rewritten] : cases) {
        const auto map = Globals::convertStringToStringStringDictionary(text);
        EXPECT_EQ(Globals::convertStringStringDictionaryToString(map), rewritten);
    }
}

TEST(TextCodecs, SkipUnknownNamesAndLogBadValues) {
    CapturedConsole console;
    // There are two bad numbers but one logged error. The name a does not match A, so its x is
    // skipped unread, while B,x is logged and leaves B at the 2 it had. Spaces around a number are
    // allowed, and the later -7 replaces any earlier value of A.
    const auto numbers = Globals::convertStringToEnumIntDictionary<Letter>("B,1,a,x,0,5, A,6,A, -7 ,B,2,B,x");
    EXPECT_EQ(Globals::convertEnumIntDictionaryToString(numbers), "B,2,A,-7");
    // Case does not matter for the values, but yes is not a bool: it is logged and A stays true.
    const auto flags = Globals::convertStringToEnumBoolDictionary<Letter>("A, TRUE,B,false,A,yes");
    EXPECT_EQ(Globals::convertEnumBoolDictionaryToString(flags), "A,True,B,False");
    EXPECT_EQ(console.Texts(ConsoleKind::Error),
              (std::vector<std::string>{"GlobalDebug: Source string could not parse int",
                                        "GlobalDebug: Source string could not parse bool"}));
}

TEST(TextCodecs, ReadAndWriteLists) {
    CapturedConsole console;
    // The later B-4,5 replaces B-9 and keeps its place in front. The x in A's list is logged and
    // becomes 0, so the other numbers keep their positions. The empty piece, the unknown b, the A
    // without a dash and A-1,-2 with its second dash are passed over silently, hence one console
    // entry.
    auto lists = Globals::convertStringToEnumIntArrayDictionary<Letter>("B-9;;A-1,x,3;B-4,5;A-1,-2;b-x;A");
    EXPECT_EQ(Globals::convertEnumIntArrayDictionaryToString(lists), "B-4,5;A-1,0,3");
    EXPECT_EQ(console.Entries().size(), 1u);
    // A name whose list is empty is left out of the text altogether, not written with nothing
    // after the dash.
    lists[Letter::B].clear();
    EXPECT_EQ(Globals::convertEnumIntArrayDictionaryToString(lists), "A-1,0,3");
}

TEST(TextCodecs, ConvertAllOrThrow) {
    EXPECT_EQ(Globals::convertAllStringToInt({"1", " -2"}), (std::vector{1, -2}));
    EXPECT_EQ(Globals::convertAllBoolToString(Globals::convertAllStringToBool({"true", "FALSE"})),
              (std::vector<std::string>{"True", "False"}));
    // Unlike the map codecs, these give no partial result: one bad element fails the whole list.
    EXPECT_THROW(Globals::convertAllStringToInt({"1", ""}), FormatError);
    EXPECT_THROW(Globals::convertAllStringToBool({"1"}), FormatError);
}

TEST(Globals, AddsAnAnimationEventOnce) {
    TestScene scene;
    const Ref<ClipPlayer> player = scene.Add<ClipPlayer>();
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(1.0f, ClipWrap::Once);
    player->AddClip(clip, "run");
    // Fills in GameHooks::tryAddAnimationEvent, so it has to run before the first call of add.
    Globals::InstallHooks();
    const auto add = [&](const char* clipName, float time, const char* handler) {
        return GameHooks::tryAddAnimationEvent(*player, clipName, {.time = time, .handler = handler});
    };
    EXPECT_TRUE(add("run", 0.5f, "Step"));
    // An event counts as a duplicate when clip, time and handler all match. A different time or
    // handler makes a new one, which gives the three events counted below.
    EXPECT_FALSE(add("run", 0.5f, "Step"));
    EXPECT_TRUE(add("run", 0.6f, "Step"));
    EXPECT_TRUE(add("run", 0.5f, "Puff"));
    EXPECT_FALSE(add("fly", 0.5f, "Step"));
    EXPECT_EQ(clip->Events().size(), 3u);
    EXPECT_FALSE(player->IsPlaying());
}

TEST(Globals, LinksToTheStoreOfThePlatform) {
    Configuration::Set("store.packageId", "our.game");
    EXPECT_EQ(Globals::RatingURL(), "market://details?id=our.game");
    // The plus turns the lambda into a plain function pointer. The hook stays on for the rest of
    // the test, yet the iOS and Linux checks below are decided by the platform.
    GameHooks::isKindleDevice = +[] { return true; };
    EXPECT_EQ(Globals::AppStoreURL(), "https://amazon.example/apps?p=our.game");
    SystemFacts::Current().platform = PlatformKind::iOS;
    EXPECT_TRUE(Globals::RatingURL().starts_with("itms-apps://"));
    SystemFacts::Current().platform = PlatformKind::Linux;
    EXPECT_EQ(Globals::RatingURL(), "");
    EXPECT_EQ(Globals::AppStoreURL(), "test");
}

TEST(Globals, IsOfflineUnlessTheSwitchSaysOtherwise) {
    TestScene scene;
    DeviceStandIn::Install();  // The social manager asks the phone.
    EXPECT_EQ(Globals::GetLoginState(), Globals::LogInState::Offline);
    Globals::DEBUG_USE_DEBUG_LOGIN_STATE = true;
    EXPECT_EQ(Globals::GetLoginState(), Globals::LogInState::Facebook);
}

TEST(Globals, HasSampleSettingsThatParse) {
    const auto settings = StringUtility::ParseProperties(Globals::fakeOnlineSettings);
    EXPECT_EQ(settings.at("event_type"), "SuperMysteryBox");
    // The date is read by Danish rules, so a sample in another culture's order may not parse.
    EXPECT_TRUE(DateTime::TryParse(settings.at("character_expiretime_nick"), Culture::Named("da-DK")));
}

}  // namespace zemlin
