/*
 * Runs the offers that pay coins, from listing through click to payment, and then the reward and
 * invitation for signing in to Facebook. A Player sets up a save, a recorder for opened links and
 * a scripted reply with settings; the tests then call the static EarnCoinsData and
 * FacebookRewardsInfo and compare events, balance, links and saved records. What was taken is
 * remembered in UserSave and PlayerSave, which decide whether an offer is listed or paid again.
 * Tables run their rows in fresh processes, as this state is global.
 */
#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "../../net/backend/ScriptedService.h"
#include "../settings/SettingsServer.h"
#include "analytics/Flurry.h"
#include "data/earning/EarnCoinsData.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettingsManager.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/SystemFacts.h"
#include "foundation/time/CDateTime.h"
#include "meta/rewards/RewardManager.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AdsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {

namespace {

using Profile = EarnCoinsData::EarnCurrencyProfile;
using Id = EarnCoinsData::Id;

/// A player with a save, the links that the game opens, and newer settings that the test gives.
class Player : public ScriptedService {
public:
    // Leaves the player ready for use, so the order counts: the address and the save come first,
    // the reply is queued before Initialize asks for it, and the scene steps let the answer
    // arrive. The default is a valid answer that overrides nothing.
    explicit Player(std::string_view settings = R"({"result":{}})") {
        Configuration::Set(ServiceAddresses::SETTINGS.name, "https://service.example/");
        SaveManager::Init();
        // The lambda holds its own share of the list, so the opener stays valid even if it is
        // called after this Player is gone.
        Launcher::SetLinkOpener(Unowned([opened = openedLinks](const std::string& url) {
            opened->push_back(url);
            return true;
        }));
        Queue(200, settings);
        OnlineSettingsManager::Initialize();
        scene.Step(3);
    }

    // Initialised before the constructor body, which copies the pointer into the link opener. The
    // pointer is const but the list is not, so a test with a const Player can still record links.
    const Shared<std::vector<std::string>> openedLinks = MakeShared<std::vector<std::string>>();
};

/// Has the game download those settings of the older kind.
void PublishOlderSettings(TestScene& scene, const std::string& properties) {
    const WebReply reply{.code = WebReply::OK, .body = ToBytes(SettingsServer::Signed(properties))};
    // The address has to parse, as the result is used without a check. The handler copies the
    // reply, because it goes on serving after this function has returned.
    Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host,
               Unowned([reply](const WebRequest&) { return reply; }));
    Info::OnlineSettings::instance().DownloadNow();
    // ASSERT_TRUE needs a function that returns void, and a failure leaves just this helper: the
    // calling test goes on.
    ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
}

// Searches the social profiles first and then the others, and returns a reference into the game's
// own list, which the table below keeps as a pointer. An id in neither list throws, so a wrong
// test stops at once. The weekly gift is not looked up here but through facebookGift.
const Profile& Earner(Id id) {
    for (const Profile& profile : EarnCoinsData::socialProfiles()) {
        if (profile.id == id) {
            return profile;
        }
    }
    for (const Profile& profile : EarnCoinsData::profiles()) {
        if (profile.id == id) {
            return profile;
        }
    }
    throw std::logic_error("no such earner");
}

}  // namespace

TEST(EarnCoinsData, PaysForASocialPageOnceAndThenOpensIt) {
    Player player;
    Flurry::StartSession("KEY");
    // Made after the session has started, so the list taken below holds just the two events of the
    // click.
    FlurryCalls calls;
    const auto paid = player.scene.Record(EarnCoinsData::OnRewardURLOpened);
    // The checks compare with this balance, so they hold whatever a new player starts with.
    const int coins = InventorySave::coins();
    const Profile& twitter = EarnCoinsData::socialProfiles()[0];
    // The amount of 300 and the address below belong to this page, so a reordered list stops the
    // test here.
    ASSERT_EQ(twitter.id, Id::TwitterTarvo);

    EarnCoinsData::Trigger(twitter);
    EXPECT_EQ(calls.Take(), (std::vector<Sent>{
                                {"logEventWithParams", "Earn Coins item clicked", R"({"Id":"TwitterTarvo"})"},
                                {"logEventWithParams", "Soft currency earned",
                                 R"({"Amount":"300","currency_id":"Coins","source_id":"OpenUrl"})"},
                            }));
    EXPECT_EQ(InventorySave::coins(), coins + 300);
    ASSERT_EQ(paid.Count(), 1);
    EXPECT_EQ(paid.Raises()[0], std::tuple(std::string("TwitterTarvo"), 300));
    EXPECT_EQ(*player.openedLinks, std::vector<std::string>{EarnCoinsData::TWITTER_TARVO_URL.Get()});
    // The record holds the version in which the offer was taken. For a page like this any record
    // is enough to hide it; offers that come once a version compare it with the current one.
    EXPECT_EQ(UserSave::earnCurrencyData().at(Id::TwitterTarvo), DeviceUtility::GetBundleVersion());
    EXPECT_FALSE(EarnCoinsData::ShouldShowInGUI(twitter));

    const CapturedConsole console;
    // The second press is refused before anything happens: it logs, pays nothing and opens no
    // link.
    EarnCoinsData::Trigger(twitter);
    EXPECT_EQ(console.CountOf("An already trigerred coin earner button has been pressed!"), 1);
    EXPECT_EQ(InventorySave::coins(), coins + 300);
    EXPECT_EQ(player.openedLinks->size(), 1u);

    SaveManager::Load();  // The coins were saved with the payment.
    EXPECT_EQ(InventorySave::coins(), coins + 300);
}

TEST(EarnCoinsData, KnowsALinkOfTheSettingsByItsOwnKey) {
    Player player(R"({"result":{"socialLinkOverrides":{"Blog":{"link":"https://blog.example/"}}}})");
    Flurry::StartSession("KEY");
    FlurryCalls calls;
    const auto paid = player.scene.Record(EarnCoinsData::OnRewardURLOpened);
    // The key "Blog" ties this profile to the override in the settings. The override names no
    // amount, so the profile's default of 40 is what gets paid.
    const Profile blog{
        .id = Id::CustomLink, .defaultAmountOfCoins = 40, .customIdentifier = "Blog", .url = "https://blog.example/"};

    EarnCoinsData::Trigger(blog);
    EXPECT_EQ(calls.Take().at(0), (Sent{"logEventWithParams", "Earn Coins item clicked", R"({"Id":"Blog"})"}));
    EXPECT_EQ(paid.Raises(), (std::vector{std::tuple(std::string("Blog"), 40)}));
    EXPECT_EQ(UserSave::earnCurrencyCustomSocialLinkData().at("Blog"), DeviceUtility::GetBundleVersion());
    // Custom links share the one id CustomLink. A record under that id would mark them all as
    // taken, so they are kept in a map of their own by identifier.
    EXPECT_FALSE(UserSave::earnCurrencyData().contains(Id::CustomLink));
    EXPECT_EQ(*player.openedLinks, std::vector<std::string>{"https://blog.example/"});
    EXPECT_FALSE(EarnCoinsData::ShouldShowInGUI(blog));
}

TEST(EarnCoinsData, ListsEachOfferWhileItCanStillBeTaken) {
    // Built by hand, because this rule depends on the repeatability and the stored version alone.
    // The same "0.1" that hides a page for good leaves this offer listed, and the current version
    // hides it.
    const Profile review{.id = Id::Review, .repeatability = EarnCoinsData::Repeatability::OncePerVersion};
    const Profile custom{.id = Id::CustomLink, .customIdentifier = "Blog"};
    const Profile hidden{.id = Id::CustomLink, .customIdentifier = "Vlog"};
    const struct {
        const char* situation;
        // Run inside the fresh process of its own row, so a change to the platform or the login
        // switch does not reach the next row.
        std::function<void()> setUp;
        const Profile* profile;
        bool listed;
    } cases[] = {
        {"a page not taken", [] {}, &Earner(Id::YoutubeQuex), true},
        {"a page taken in an older version", [] { UserSave::earnCurrencyData()[Id::YoutubeQuex] = "0.1"; },
         &Earner(Id::YoutubeQuex), false},
        {"a page that the settings switch off", [] {}, &Earner(Id::FacebookTarvo), false},
        {"once a version, taken in an older one", [] { UserSave::earnCurrencyData()[Id::Review] = "0.1"; }, &review,
         true},
        {"once a version, taken in this one",
         [] { UserSave::earnCurrencyData()[Id::Review] = DeviceUtility::GetBundleVersion(); }, &review, false},
        {"a custom link", [] {}, &custom, true},
        {"a custom link taken", [] { UserSave::earnCurrencyCustomSocialLinkData()["Blog"] = "0.1"; }, &custom, false},
        {"a custom link switched off", [] {}, &hidden, false},
        {"the login before its reward", [] {}, &Earner(Id::FacebookLogin), true},
        {"the login after its reward", [] { UserSave::SetHasPaidOutFacebookReward(true); }, &Earner(Id::FacebookLogin),
         false},
        {"the video on a phone", [] {}, &Earner(Id::VideoAdCycle), true},
        {"the video on a desktop", [] { SystemFacts::Current().platform = PlatformKind::Linux; },
         &Earner(Id::VideoAdCycle), false},
        {"the gift signed out", [] {}, &EarnCoinsData::facebookGift(), false},
        {"the gift signed in", [] { Globals::DEBUG_USE_DEBUG_LOGIN_STATE = true; }, &EarnCoinsData::facebookGift(),
         true},
    };
    for (const auto& [situation, setUp, profile, listed] : cases) {
        InFreshProcess([&] {
            // These overrides switch off FacebookTarvo and Vlog, while Blog has just a title and
            // so stays enabled.
            const Player player(R"({"result":{"socialLinkOverrides":{
                "FacebookTarvo":{"enabled":false},"Blog":{"title":{"en":"Blog"}},"Vlog":{"enabled":false}}}})");
            UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc));
            // Has to follow the Player, which initialises the save that most of these steps write
            // to.
            setUp();
            EXPECT_EQ(EarnCoinsData::ShouldShowInGUI(*profile), listed) << situation;
        });
    }
}

TEST(EarnCoinsData, CountsTheVideoAndTheLoginForANewPlayer) {
    const Player player;
    // The video has index 0 and the login index 1, the same indexes that the next test triggers.
    EXPECT_EQ(EarnCoinsData::GetNumberOfDisplayedNonOfferEarners(), 2);
    EXPECT_TRUE(EarnCoinsData::ShouldShowInGUI(0));
    EXPECT_FALSE(EarnCoinsData::ShouldShowInGUI(2));
    EXPECT_FALSE(EarnCoinsData::ShouldShowInGUI(3));
}

TEST(EarnCoinsData, ClaimsTheWeeklyGiftAndPaysTheLoginWithoutOpeningALink) {
    Player player;
    Globals::DEBUG_USE_DEBUG_LOGIN_STATE = true;
    UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc));
    ASSERT_TRUE(EarnCoinsData::ShouldShowInGUI(EarnCoinsData::facebookGift()));
    EarnCoinsData::Trigger(EarnCoinsData::facebookGift());
    // The gift returns with time, so its claim is kept as an unlock time past the last known
    // server time, and not as a record in earnCurrencyData.
    EXPECT_GT(PlayerSave::weeklyGiftUnlockTime(), UserSave::lastKnownServerTime());
    EXPECT_FALSE(EarnCoinsData::ShouldShowInGUI(EarnCoinsData::facebookGift()));
    EXPECT_FALSE(UserSave::earnCurrencyData().contains(Id::FacebookWeeklyGift));

    const int coins = InventorySave::coins();
    // Index 1 is the login. It pays and is recorded like a page, but has no link to open.
    EarnCoinsData::Trigger(1);
    EXPECT_EQ(InventorySave::coins(), coins + 5000);
    EXPECT_TRUE(UserSave::earnCurrencyData().contains(Id::FacebookLogin));
    EXPECT_TRUE(player.openedLinks->empty());
    ASSERT_TRUE(EarnCoinsData::ShouldShowInGUI(1));  // Until the social network's own reward is paid.
    // Being listed does not mean being paid: the record from the first press blocks a second 5000
    // although the offer is still shown.
    EarnCoinsData::Trigger(1);
    EXPECT_EQ(InventorySave::coins(), coins + 5000) << "The offer pays once.";

    const CapturedConsole console;
    EarnCoinsData::Trigger(0);  // No video is ready.
    EXPECT_EQ(InventorySave::coins(), coins + 5000);
    EXPECT_TRUE(console.Texts(ConsoleKind::Error).empty());
}

TEST(FacebookRewardsInfo, GivesTheCharacterAndCoinsOnceAPlayer) {
    Player player;
    const auto characters = player.scene.Record(FacebookRewardsInfo::OnFacebookCharacterReceived);
    const auto coins = player.scene.Record(FacebookRewardsInfo::OnFacebookRewardPaidOut);
    // Signed out, this returns false and pays nothing, so the counts of 1 further down come from
    // the signed-in call.
    EXPECT_FALSE(FacebookRewardsInfo::PayoutRewardIfPossible());  // Not signed in.

    Globals::DEBUG_USE_DEBUG_LOGIN_STATE = true;
    EXPECT_TRUE(FacebookRewardsInfo::PayoutRewardIfPossible());
    EXPECT_EQ(characters.Raises(), (std::vector{std::tuple(CharacterId::facebookRewardCharacter01, 0)}));
    EXPECT_EQ(coins.Raises(), (std::vector{std::tuple(FacebookRewardsInfo::FacebookRewardType::Coins, 5000)}));
    EXPECT_TRUE(CharacterManager::IsCharacterOwned(CharacterId::facebookRewardCharacter01));
    EXPECT_TRUE(RewardManager::canShowMultipleQueuedCelebrations);

    EXPECT_FALSE(FacebookRewardsInfo::PayoutRewardIfPossible());
    // This call asks no question first, yet it must not pay again either; both counts stay at 1.
    FacebookRewardsInfo::PayoutReward();
    EXPECT_EQ(characters.Count(), 1);
    EXPECT_EQ(coins.Count(), 1);
    // The test never saves, so a flag that survives the reload was saved by the payout itself.
    SaveManager::Load();
    EXPECT_TRUE(UserSave::hasPaidOutFacebookReward());
}

TEST(FacebookRewardsInfo, InvitesToConnectAfterEnoughRunsAndTime) {
    // After a game the popup needs more than 5 runs: 5 is too few, 6 is enough. It also needs the
    // time limit to have passed since it was last shown. A limit of 0 passes at once, while the
    // default blocks a popup shown just now. The friends screen ignores runs and time, but a
    // missing consent or a reward already paid stops both.
    const struct {
        int timeLimit;  ///< Of the settings; -1 leaves the default.
        bool shownJustNow, consented, paid;
        int runs;
        bool gameOver, friends;
    } cases[] = {
        {-1, false, true, false, 5, false, true},   {-1, false, true, false, 6, true, true},
        {-1, true, true, false, 6, false, true},    {0, true, true, false, 6, true, true},
        {-1, false, false, false, 6, false, false}, {-1, false, true, true, 9, false, false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Player player;
            if (row.timeLimit >= 0) {
                PublishOlderSettings(player.scene, Format("[facebook_reward_time_limit] {0}", row.timeLimit));
            }
            AdsSave::SetBehavioralAdsAllowed(row.consented);
            UserSave::SetHasPaidOutFacebookReward(row.paid);
            // Without this the popup counts as never shown, and the time limit does not hold it
            // back.
            if (row.shownJustNow) {
                FacebookRewardsInfo::SetConnectPopupLastShownOnGameOver(CDateTime::Now());
            }
            EXPECT_EQ(FacebookRewardsInfo::ShouldShowConnectPopupOnGameOver(row.runs), row.gameOver);
            EXPECT_EQ(FacebookRewardsInfo::ShouldShowConnectPopupOnFriendsScreen(), row.friends);
        });
    }
}

}  // namespace zemlin
