#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/texts/Strings.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Texture.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"
#include "social/session/FacebookSession.h"
#include "standin/device/PhoneAccounts.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using State = SocialManager::FacebookState;

// The handler reads the state when it is called, so the list holds the states in the order they
// were announced. It writes through a reference, so the vector must live as long as states can
// still change.
void RecordStates(const Ref<SocialManager>& social, std::vector<State>& states) {
    social->AddFacebookStateChangedHandler(Unowned([&states, social] { states.push_back(social->facebookState()); }));
}

TEST(SocialLogin, LogsInAndMergesTheFriendsWhoPlayWithTheirScoresAndPictures) {
    SocialPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    EXPECT_TRUE(social->consolidatedFriendsCompleted()) << "with nothing to merge, creation merges at once";
    EXPECT_EQ(social->localDisplayName(), Strings::Get("PLAYER_SELF_REFERENCE"));
    std::vector<State> states;
    // Recording begins before the login so that LoggingIn is caught too. The comparison below is
    // exact: a repeated or extra announcement would fail it.
    RecordStates(social, states);

    EXPECT_TRUE(phone.LogIn());
    EXPECT_FALSE(social->isRunningFacebookLogin());
    EXPECT_EQ(states, (std::vector<State>{State::LoggingIn, State::LoggedIn}));
    EXPECT_TRUE(social->facebookIsLoggedIn());
    EXPECT_EQ(social->localDisplayName(), "Robin");
    EXPECT_EQ(social->localUserRealName(), "Robin");
    ASSERT_TRUE(social->facebookFriendProfiles());
    EXPECT_EQ(social->facebookFriendProfiles()->size(), 3u) << "only friends with the game";

    // The login's completion comes before the merge with the backend. Scores and user ids are read
    // only once the merge is done.
    phone.AwaitFriends();
    EXPECT_TRUE(phone.scene.RunUntil([&] { return social->isRegisterUserCompleted(); }));
    EXPECT_GT(social->localUserId(), 0);
    // Both lists are filled in the same loop, so equal positions belong to the same friend: 48200
    // is Mira's, 12650 Tomas's and 3100 Ines's, highest first.
    std::vector<int> scores;
    std::vector<std::string> names;
    for (const Shared<Friend>& each : social->FriendsSortedByScore()) {
        scores.push_back(each->score);
        names.push_back(each->name().value_or(""));
        EXPECT_EQ(each->relation(), Friend::RELATION_FACEBOOK_MASK);
        EXPECT_GT(each->userid, 0);
    }
    EXPECT_EQ(scores, (std::vector<int>{48200, 12650, 3100}));
    EXPECT_EQ(names, (std::vector<std::string>{"Mira", "Tomas", "Ines"}));

    // Pictures come last, one by one, so this waits for the player's own and for those of all
    // friends. The list is fetched anew on each check.
    EXPECT_TRUE(phone.scene.RunUntil([&] {
        const auto friends = social->FriendsSortedByScore();
        return social->localUserImage() &&
               std::ranges::all_of(friends, [](const Shared<Friend>& each) { return bool(each->image()); });
    }));
    EXPECT_EQ(social->localUserImage()->Width(), 64);
}

TEST(SocialLogin, ACompletionThatLogsOutLeavesThePicturesOfTheFriendsFoundToTheirPass) {
    SocialPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    // These shared handles keep the profiles reachable after the logout has emptied the manager's
    // own collection.
    std::vector<Shared<FacebookProfile>> found;
    bool completed = false;
    ASSERT_TRUE(social->FacebookLogin(Unowned([&](bool success) {
        EXPECT_TRUE(success);
        for (const auto& [id, profile] : social->facebookFriendProfiles().value()) {
            found.push_back(profile);
        }
        // The logout happens inside the login's completion, while the login is still reporting its
        // result. The manager has to cope with its friend profiles vanishing at that point.
        social->FacebookLogout();
        completed = true;
    })));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return completed; }));
    EXPECT_FALSE(social->facebookFriendProfiles());
    // all_of is true for an empty list, so the count is settled first; without it the wait below
    // could pass with nothing found.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(phone.scene.RunUntil([&] {
        return std::ranges::all_of(found, [](const Shared<FacebookProfile>& each) { return bool(each->image); });
    }));
}

TEST(SocialLogin, ComesBackLoggedInAfterARestartWithoutAskingThePlayer) {
    // Both phones are given this folder in place of their own, so the second finds the token that
    // the first login stored.
    const ScratchFolder folder;
    InFreshProcess([&] {
        SocialPhone phone(60, folder.Path());
        EXPECT_TRUE(phone.LogIn());
    });
    InFreshProcess([&] {
        SocialPhone phone(60, folder.Path());
        // An empty answer is how the player cancels. If the restarted game asked the player again,
        // the login would fail, so a successful login shows that the stored token was enough. It
        // is set before the manager is created, because creation already starts the login.
        PhoneAccounts::AnswerSocialNetworkLogin(std::nullopt);
        const Ref<SocialManager> social = SocialManager::instance();
        EXPECT_TRUE(social->isRunningFacebookLogin()) << "a stored token logs in again by itself";
        EXPECT_FALSE(social->consolidatedFriendsCompleted()) << "nothing merges before the friends are known";
        phone.AwaitFriends();
        EXPECT_TRUE(social->facebookIsLoggedIn());
        EXPECT_EQ(social->FriendsSortedByScore().size(), 3u);
    });
}

TEST(SocialLogin, ACancelledLoginEndsInErrorAndAFalseCompletion) {
    SocialPhone phone;
    PhoneAccounts::AnswerSocialNetworkLogin(std::nullopt);
    const Ref<SocialManager> social = SocialManager::instance();
    // LogIn also returns false when no outcome ever comes, but then its own expectation fails, so
    // a pass here means that the completion was called with false.
    EXPECT_FALSE(phone.LogIn());
    EXPECT_EQ(social->facebookState(), State::Error);
    EXPECT_FALSE(social->facebookIsLoggedIn());
    EXPECT_FALSE(social->HasFacebookProfile());
}

TEST(SocialLogin, ALoginThatFailsWithAStoredTokenEndsInErrorAndStillLetsTheFriendsMerge) {
    // The network answers every request as a logged-in player's, but for one that it leaves unanswered or fails.
    const struct {
        // The request that goes wrong. With answers false it gets no reply at all; with true it
        // gets a reply that carries an error. The other requests succeed in each case.
        const char* path;
        bool answers;
    } cases[] = {{"me/permissions", false}, {"me", false}, {"me", true}};
    const ScratchFolder folder;
    InFreshProcess([&] {
        SocialPhone phone(60, folder.Path());
        EXPECT_TRUE(phone.LogIn());
    });
    for (const auto& [failing, answers] : cases) {
        InFreshProcess([&] {
            SocialPhone phone(60, folder.Path());
            const std::string failingPath = failing;
            const bool failingAnswers = answers;
            // Installed before the manager is first asked for, since the stored token makes it
            // send requests from its creation on.
            NativeBridge::SetScript(
                FacebookSession::JAVA_CLASS, "graphRequest", Unowned([=](const ValueList& arguments) {
                    const std::string path = arguments[0].AsText();
                    // The cookie comes in as the fourth argument and goes back unchanged, which
                    // ties the reply to its request.
                    nlohmann::json answer = {{"cookie", arguments[3].AsInt()}};
                    if (path == failingPath) {
                        if (!failingAnswers) {
                            // The call itself is accepted but no reply is posted, so the login has
                            // to end through its own waiting time. The 30 seconds allowed below
                            // leave room for that.
                            return Value(true);
                        }
                        answer["error"] = {{"category", "SERVER"}, {"errormessage", "Try again later."}};
                    } else if (path == "me") {
                        answer["result"] = {{"id", "100001"}, {"name", "Robin Example"}, {"first_name", "Robin"}};
                    } else if (path == "me/permissions") {
                        answer["result"]["data"] = {{{"permission", "public_profile"}, {"status", "granted"}},
                                                    {{"permission", "user_friends"}, {"status", "granted"}}};
                    } else {
                        // Any other request, such as the one for friends, gets a valid but empty
                        // list.
                        answer["result"]["data"] = nlohmann::json::array();
                    }
                    NativeBridge::Post("FacebookSession", "OnFacebookSessionRequestComplete", answer.dump());
                    return Value(true);
                }));
            const Ref<SocialManager> social = SocialManager::instance();
            ASSERT_TRUE(social->isRunningFacebookLogin()) << "a stored token logs in again by itself";
            EXPECT_TRUE(phone.scene.RunUntil([&] { return !social->isRunningFacebookLogin(); }, 30s)) << failing;
            EXPECT_EQ(social->facebookState(), State::Error) << failing << " answers " << answers;
            EXPECT_TRUE(phone.scene.RunUntil([&] { return social->consolidatedFriendsCompleted(); }))
                << "the tournament waits for this merge: " << failing << " answers " << answers;
        });
    }
}

TEST(SocialLogin, APermissionThePlayerWithholdsLogsOutAgain) {
    SocialPhone phone;
    PhoneAccounts::WithholdSocialNetworkPermission("user_friends");
    const CapturedConsole console;
    EXPECT_FALSE(phone.LogIn());
    EXPECT_EQ(console.CountOf("Required Facebook permission not granted: \"user_friends\""), 2);
    EXPECT_EQ(console.CountOf("Facebook permissions are NOT ok, logging out"), 1);
    // The failed outcome is reported before the logout has necessarily finished, so the logged-out
    // state is waited for.
    EXPECT_TRUE(phone.scene.RunUntil([] { return !SocialManager::instance()->facebookIsLoggedIn(); }));
    EXPECT_FALSE(SocialManager::instance()->HasFacebookProfile());
}

TEST(SocialLogin, OnlyFocusedFramesOfUnderHalfASecondUseUpTheWait) {
    // Both cases run for 30 seconds. At 60 frames a second each frame lasts about 0.017 seconds
    // and counts, so the wait runs out. At 1 frame a second each lasts a full second, none counts,
    // and the login is still under way at the end.
    const struct {
        int framesPerSecond;
        bool timesOut;
    } cases[] = {{60, true}, {1, false}};
    for (const auto& [framesPerSecond, timesOut] : cases) {
        InFreshProcess([&] {
            SocialPhone phone(framesPerSecond);
            // The session never opens.
            NativeBridge::SetScript(FacebookSession::JAVA_CLASS, "openForRead",
                                    Unowned([](const ValueList&) { return Value(true); }));
            // Empty until the completion is called, which tells a login that is still waiting from
            // one that ended with false.
            std::optional<bool> outcome;
            ASSERT_TRUE(SocialManager::instance()->FacebookLogin(Unowned([&](bool success) { outcome = success; })));
            phone.scene.Run(std::chrono::seconds(30));
            EXPECT_EQ(outcome.has_value(), timesOut) << framesPerSecond;
            EXPECT_EQ(SocialManager::instance()->facebookState(), timesOut ? State::Error : State::LoggingIn);
        });
    }
}

TEST(SocialLogin, KeepsTheFriendsWithTheSmallestIdsWhenThereAreTooMany) {
    SocialPhone phone;
    // The network's answers, with 250 friends who play and one entry without "installed".
    NativeBridge::SetScript(
        FacebookSession::JAVA_CLASS, "graphRequest", Unowned([](const ValueList& arguments) {
            const std::string path = arguments[0].AsText();
            nlohmann::json result;
            if (path == "me") {
                result = {{"id", "1"}, {"name", "Robin Example"}, {"first_name", "Robin"}};
            } else if (path == "me/permissions") {
                result["data"] = {{{"permission", "public_profile"}, {"status", "granted"}},
                                  {{"permission", "user_friends"}, {"status", "granted"}}};
            } else {
                result["data"] = nlohmann::json::array();
                // Ids run from 1250 down to 1001. Simply keeping the first 200 received would
                // leave 1051 to 1250, so the descending order shows that the smallest are chosen.
                // All have four digits, so they sort alike as text and as numbers.
                for (int id = 250; id >= 1; --id) {
                    // The value is false on purpose: having the "installed" key at all is what
                    // marks a friend who plays.
                    result["data"].push_back({{"id", std::to_string(1000 + id)}, {"installed", false}});
                }
                result["data"].push_back({{"id", "999"}, {"first_name", "Nobody"}});
            }
            NativeBridge::Post("FacebookSession", "OnFacebookSessionRequestComplete",
                               nlohmann::json{{"cookie", arguments[3].AsInt()}, {"result", result}}.dump());
            return Value(true);
        }));
    EXPECT_TRUE(phone.LogIn());
    const auto& profiles = *SocialManager::instance()->facebookFriendProfiles();
    ASSERT_EQ(profiles.size(), 200u);
    // With 200 different ids, these two ends leave no gap: exactly 1001 to 1200 were kept.
    EXPECT_EQ(profiles.begin()->first, "1001");
    EXPECT_EQ((profiles.end() - 1)->first, "1200");
}

TEST(SocialLogin, LogoutKeepsOnlyTheGameServiceSideOfFriends) {
    SocialPhone phone;
    EXPECT_TRUE(phone.LogIn());
    phone.AwaitFriends();
    const Ref<SocialManager> social = SocialManager::instance();
    const Shared<Friend> both = social->FriendsSortedByScore().front();
    // Gives one of the three merged friends a game service side as well. Its relation then has
    // both mask bits set, which makes 3.
    both->gcProfile = MakeShared<GameCenterProfile>(GameCenterProfile{"G:9", "mira", "Mira K"});
    EXPECT_EQ(both->relation(), 3);
    // Recording starts only after login and merge, so the single change counted below comes from
    // the logout.
    const auto changed = phone.scene.Record(SocialManager::friendsChangedHandler);

    social->FacebookLogout();
    EXPECT_EQ(changed.Count(), 1);
    // The two friends known only through Facebook are dropped. The third stays as the same object,
    // loses its Facebook bit, and its name falls back from "Mira" to the game service's "mira".
    ASSERT_EQ(social->friends()->size(), 1u);
    EXPECT_EQ(social->friends()->front(), both);
    EXPECT_EQ(both->relation(), Friend::RELATION_GAMECENTER_MASK);
    EXPECT_EQ(both->name(), "mira");
    EXPECT_FALSE(social->AreFacebookFriendsConsolidated());
    // The friends have changed by the time FacebookLogout returns, while the state may need
    // further frames to reach None.
    EXPECT_TRUE(phone.scene.RunUntil([&] { return social->facebookState() == State::None; }));
    EXPECT_GT(social->localUserId(), 0) << "the backend's user stays";
}

TEST(SocialLogin, ShowsTheNetworksOwnMessageForAFailedLoginWhenItAsksTo) {
    const struct {
        bool notify;
        int popups;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& [notify, popups] : cases) {
        InFreshProcess([&] {
            SocialPhone phone;
            // The session's id is picked up from its init call, so the listener is added before
            // the manager is created. The scripted failure needs the id as its cookie to reach
            // that session.
            int sessionId = 0;
            int shown = 0;
            NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) {
                if (call.member == "init" && call.className == FacebookSession::JAVA_CLASS) {
                    sessionId = call.arguments[3].AsInt();
                }
                shown += call.member == "showNativePopup" ? 1 : 0;
            }));
            NativeBridge::SetScript(
                FacebookSession::JAVA_CLASS, "openForRead", Unowned([&](const ValueList&) {
                    // The two cases differ only in shouldnotifyuser. The login ends in Error both
                    // times, but a popup is shown just when the flag is true.
                    const nlohmann::json error = {{"category", "OTHER"},
                                                  {"shouldnotifyuser", notify},
                                                  {"useractionmessage", "Your account is locked."}};
                    NativeBridge::Post(
                        "FacebookSession", "OnFacebookSessionStateChanged",
                        nlohmann::json{{"cookie", sessionId}, {"state", "CLOSED_LOGIN_FAILED"}, {"error", error}}
                            .dump());
                    return Value(true);
                }));
            EXPECT_FALSE(phone.LogIn());
            EXPECT_EQ(SocialManager::instance()->facebookState(), State::Error);
            EXPECT_EQ(shown, popups) << notify;
        });
    }
}

}  // namespace
}  // namespace zemlin
