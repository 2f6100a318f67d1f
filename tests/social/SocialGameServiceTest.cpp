/*
 * Runs the social manager against a simulated iPhone's Game Center and judges it by its state and
 * by the plug-in calls it makes. The fixture signs in and waits for the login while a listener on
 * the native bridge tallies calls by entry point. The tests then step the scene so that answers
 * can arrive, and compare tallies. Tallies add up over a whole test, so a test either subtracts
 * what came before or compares two readings.
 */
#include <gtest/gtest.h>

#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Texture.h"
#include "foundation/time/CDateTime.h"
#include "social/SocialManagerIOS.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"
#include "standin/device/PhoneAccounts.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

/// An iPhone signed in to Game Center, with the calls of its plug-in counted by entry point.
struct SignedInIPhone : SocialPhone, Object {
    SignedInIPhone() {
        // The base constructor has already chosen Android, so the platform is overridden here,
        // before the manager is first asked for below.
        SystemFacts::Current().platform = PlatformKind::iOS;
        PhoneAccounts::SignInToGameCenter({});
        // Listening starts before Game Center is initialised; otherwise the achievement load that
        // sign-in triggers would be missing from the tally.
        NativeBridge::OnCall().Add(this, [this](const NativeCall& call) { ++calls[call.member]; });
        SocialManager::instance()->InitGameCenter();
        EXPECT_TRUE(scene.RunUntil([] { return SocialManager::instance()->gamecenterIsLoggedIn(); }));
    }
    std::map<std::string, int> calls;
};

TEST(SocialGameService, SigningInGivesThePlayerTheServicesNameAndLoadsTheAchievements) {
    SignedInIPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    EXPECT_EQ(social->localDisplayName(), "Robin Example");
    EXPECT_EQ(social->gamecenterProfile()->id, "G:1777");
    EXPECT_EQ(phone.calls["_GameCenterLoadAchievements"], 1);
    EXPECT_FALSE(social->gamecenterIsLoggedOut());
}

TEST(SocialGameService, ReportsAnAchievementOnlyAboveWhatTheServiceConfirmed) {
    SignedInIPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    // Progress is kept once the service has told of some: the phone's Game Center knows none until one is reported.
    social->ReportAchievement("Marathon", 10);
    phone.scene.Step(3);
    social->InitAchievements();
    phone.scene.Step(3);
    // Leaves out the Marathon report above, so that only the BestFriends reports are counted.
    const auto reported = [&] { return phone.calls["_GameCenterReportAchievement"] - 1; };
    social->ReportAchievement("BestFriends", 50);
    phone.scene.Step(3);
    social->ReportAchievement("BestFriends", 100);
    phone.scene.Step(3);
    EXPECT_EQ(reported(), 2);
    // 50 and then 100 were each sent. A second 100 equals the confirmed value and 70 is below it,
    // so the tally stays at 2.
    social->ReportAchievement("BestFriends", 100);
    social->ReportAchievement("BestFriends", 70);
    phone.scene.Step(3);
    EXPECT_EQ(reported(), 2) << "the same or less is not sent again";

    const CapturedConsole console;
    social->ReportAchievement("BestFriends", 101);
    EXPECT_EQ(console.CountOf("SocialManager.ReportAchievement: percentCompleted has invalid value: 101 (must be >= 0  "
                              "and <= 100)"),
              1);
    EXPECT_EQ(reported(), 2);
}

TEST(SocialGameService, AsksForAFriendsPictureAgainOnlyAfterAnHour) {
    SignedInIPhone phone;
    const Ref<SocialManagerIOS> gameService = SocialManagerIOS::instance();
    // The picture's age counts from refreshedTime: one second short of 3600 keeps the picture the
    // profile already has, one second past it asks again.
    const struct {
        double age;
        bool asks;
    } cases[] = {{3599, false}, {3601, true}};
    for (const auto& [age, asks] : cases) {
        const auto profile = MakeShared<GameCenterProfile>(GameCenterProfile{"G:2", "kim", "Kim"});
        profile->image = Texture::Create(Image(2, 2));
        profile->refreshedTime = CDateTime::Now() - Duration::Seconds(age);
        const int before = phone.calls["_GameCenterLoadPhoto"];
        const RoutineHandle download = gameService->StartRoutine(
            gameService->DownloadPictureForProfile(profile, SocialManager::SocialPictureSize::Normal, {}));
        ASSERT_TRUE(phone.scene.RunUntil([&] { return !download.IsRunning(); })) << age;
        EXPECT_EQ(phone.calls["_GameCenterLoadPhoto"] - before, asks ? 1 : 0) << age;
    }
}

TEST(SocialGameService, KeepsTrackOfWhichFriendsHaveBeenMerged) {
    SignedInIPhone phone;
    const Ref<SocialManagerIOS> gameService = SocialManagerIOS::instance();
    EXPECT_EQ(gameService->GetGCListAsStringAndSaveAsPreConsolidated(), "");
    EXPECT_FALSE(gameService->HasUnconsolidatedGCFriends());
    // Loading changes the state at once, but the list stays without a value until the answer
    // arrives. An optional holding an empty list therefore means "no friends", not "still
    // loading".
    gameService->LoadFriends();
    EXPECT_EQ(gameService->gameCenterState(), SocialManagerIOS::GCState::LoadingFriends);
    EXPECT_FALSE(gameService->IsDoneAuthenticating());
    ASSERT_TRUE(phone.scene.RunUntil([&] { return gameService->friends().has_value(); }));
    EXPECT_TRUE(gameService->friends()->empty()) << "the phone's Game Center knows no friends, and the player is none";
    gameService->PerformLoadFriendsDoneActions();
    EXPECT_TRUE(gameService->IsDoneAuthenticating());
}

}  // namespace
}  // namespace zemlin
