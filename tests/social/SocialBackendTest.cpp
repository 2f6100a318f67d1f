/*
 * Checks how the SocialManager talks to its backend: how it signs requests, takes replies apart,
 * registers the user, loads friends and decides when to report a score. A SocialPhone supplies the
 * scene and the login; a ScriptedBackend takes over the service's host, answers each path with a
 * prepared body and records the forms sent to it. Replies are bracketed keys with values between
 * result tags, closed by a checksum. A test that needs a normal login first creates its
 * ScriptedBackend only afterwards, since from then on paths without a body get a 404.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/ServiceAddresses.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/SocialSave.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/Sha1Hex.h"

namespace zemlin {
namespace {

using Result = SocialManager::WWWRequestResult;

// Works out the expected signature apart from SocialManager: the SHA-1, in hex, of the text
// followed by the salt's default value. Where a signature covers several values, the caller joins
// them without separators.
std::string Salted(const std::string& text) {
    return Sha1Hex(text + std::string(Globals::SERVER_SALT.defaultValue));
}

/// The social backend as a test scripts it: each path answers a body, and every form is kept.
struct ScriptedBackend : Object {
    ScriptedBackend() {
        Web::Serve(WebAddress::TryParse(ServiceAddresses::SOCIAL.Get())->host,
                   {this, [this](const WebRequest& request) {
                        // The target includes the query, so the keys of both maps have to be
                        // written in full, as in "/poke.php?android".
                        const std::string path = WebAddress::TryParse(request.url)->Target();
                        // Recorded before the body is looked up, so requests that get a 404 are
                        // counted as well. A request without a body is kept as a form decoded from
                        // no bytes.
                        forms[path].push_back(WebForm::Decode(AsText(request.body.value_or(Bytes()))));
                        const auto body = bodies.find(path);
                        return body != bodies.end() ? WebReply{.code = 200, .body = ToBytes(body->second)}
                                                    : WebReply{.code = 404};
                    }});
    }

    // Uses find because the method is const and operator[] would add an entry. A path that was
    // never asked for counts as 0.
    int Count(const char* path) const {
        const auto found = forms.find(path);
        return found != forms.end() ? static_cast<int>(found->second.size()) : 0;
    }

    std::map<std::string, std::string> bodies;
    std::map<std::string, std::vector<WebForm>> forms;
};

// Meters, games and rank are fixed at 10, 3 and 1. The checksum comes from the caller, so that a
// test can hand in a wrong one.
std::string Registration(const std::string& userid, const std::string& score, const std::string& checksum) {
    return "<result>[userid] " + userid + "\n[score] " + score + "\n[meters] 10\n[games] 3\n[rank] 1\n[checksum] " +
           checksum + "</result>";
}

// A reply with a single value. The signature covers the value only, not its key.
std::string Signed(const std::string& key, const std::string& value) {
    return "<result>[" + key + "] " + value + "\n[checksum] " + Salted(value) + "</result>";
}

// The post items are one flat list of names and values in turn. The pair with a null name is
// dropped, and the one with a null value is sent with an empty text. That leaves four fields:
// identifier, checksum, friend and name.
TEST(SocialBackend, SignsTheIdentifierAndTheValuesButNeverTheKeys) {
    SocialPhone phone;
    ScriptedBackend backend;
    backend.bodies["/poke.php?android"] = "<result></result>";
    const CapturedConsole console;
    std::optional<Result> result;
    SocialManager::instance()->StartRoutine(SocialManager::WWWRequestCoroutine(
        Unowned([&](Result answer, const std::optional<std::string>&, const std::any&) { result = answer; }),
        "/poke.php?android", {}, {"friend", "12", std::nullopt, "dropped", "name", std::nullopt}));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return result.has_value(); }));

    const WebForm& form = backend.forms.at("/poke.php?android").front();
    ASSERT_EQ(form.fields.size(), 4u);
    const std::string identifier = form.fields[0].value;
    EXPECT_EQ(form.fields[0].name, "identifier");
    EXPECT_EQ(identifier.size(), 36u);
    EXPECT_EQ(form.fields[1].name, "checksum");
    // The signature is built from the identifier and the values "12" and "", in the order sent.
    // The names "friend" and "name" don't enter into it.
    EXPECT_EQ(form.fields[1].value, Salted(identifier + "12"));
    EXPECT_EQ(form.fields[3].name, "name");
    EXPECT_EQ(form.fields[3].value, "");
    // The 1 is the position of the pair counted from 0, so it means the second pair.
    EXPECT_EQ(console.CountOf("WWWRequestCoroutine: Post item key 1 is null, excluding item"), 1);
    EXPECT_EQ(console.CountOf("WWWRequestCoroutine: Value for Post item name is null, using empty string"), 1);
    EXPECT_EQ(SocialManager::GetChecksum(""), Salted(""));
}

// An empty pair of tags is a success with an empty output, while a missing or unclosed tag is an
// error with no output at all. The last case guards against using offsets from a lowered copy:
// U+023A takes two bytes in UTF-8 and its lower case takes three, so every later position would be
// shifted.
TEST(SocialBackend, TakesTheTextBetweenTheResultTagsInAnyCase) {
    const struct {
        const char* body;
        Result result;
        std::optional<std::string> output;
    } cases[] = {
        {"x<result>[a] 1</result>y", Result::Success, "[a] 1"},
        {"<RESULT></RESULT>", Result::Success, ""},
        {"<result>never closed", Result::Error, std::nullopt},
        {"no tags at all", Result::Error, std::nullopt},
        // Letters whose lower case is shorter or longer in bytes leave the output where it was.
        {"\u0130stanbul \u023a<Result>[a] \u0130</result>", Result::Success, "[a] \u0130"},
    };
    SocialPhone phone;
    ScriptedBackend backend;
    for (const auto& [body, expectedResult, expectedOutput] : cases) {
        backend.bodies["/brag.php?android"] = body;
        // Declared inside the loop so that each round starts unanswered. Otherwise RunUntil would
        // stop at once on the previous round's answer.
        std::optional<std::pair<Result, std::optional<std::string>>> answer;
        SocialManager::instance()->StartRoutine(
            SocialManager::WWWRequestCoroutine(Unowned([&](Result result, const std::optional<std::string>& output,
                                                           const std::any&) { answer.emplace(result, output); }),
                                               "/brag.php?android", {}, {}));
        ASSERT_TRUE(phone.scene.RunUntil([&] { return answer.has_value(); })) << body;
        EXPECT_EQ(answer->first, expectedResult) << body;
        EXPECT_EQ(answer->second, expectedOutput) << body;
    }
}

// Tells three replies apart. A signed one is taken over, a tampered one is refused, and an empty
// one counts as a success that brings no user and no score.
TEST(SocialBackend, TakesTheUserAndTheHighScoreOnlyFromASignedRegistration) {
    const struct {
        const char* name;
        bool signedRightly;
        bool empty;
    } cases[] = {{"signed", true, false}, {"tampered", false, false}, {"empty", true, true}};
    for (const auto& [name, signedRightly, empty] : cases) {
        // A process for each case, so that the user and high score taken over in one are not still
        // in memory in the next.
        InFreshProcess([&] {
            SocialPhone phone;
            ScriptedBackend backend;
            // The signed text is the five values in a row: 77, 9000, 10, 3 and 1 give
            // "7790001031". The tampered case carries a signature of some other text.
            backend.bodies["/register2.php?android"] = empty ? "<result></result>"
                                                             : Registration("77", "9000",
                                                                            signedRightly ? Salted("77900010"
                                                                                                   "3"
                                                                                                   "1")
                                                                                          : Salted("tampered"));
            backend.bodies["/friends2.php?android"] = Signed("friendslist", "");
            const CapturedConsole console;
            const Ref<SocialManager> social = SocialManager::instance();
            // Recording starts before the login, so the event can't be raised unheard.
            const auto registered = phone.scene.Record(social->onRegisterUserCompleted);
            EXPECT_TRUE(phone.LogIn());
            ASSERT_TRUE(phone.scene.RunUntil([&] { return social->isRegisterUserCompleted(); })) << name;

            EXPECT_EQ(backend.Count("/register2.php?android"), 1) << name;
            EXPECT_EQ(backend.forms["/register2.php?android"].front().Find("fbid"), "100001") << name;
            // It is enough that the registration was answered: even after a tampered reply the
            // device can be unregistered.
            EXPECT_TRUE(social->canUnregisterDevice()) << name;
            // The empty reply passes as rightly signed but has nothing to take over, so user and
            // high score need both conditions, while the event and the stored time follow the
            // signature alone.
            const bool accepted = signedRightly && !empty;
            EXPECT_EQ(social->localUserId(), accepted ? 77 : 0) << name;
            EXPECT_EQ(PlayerSave::highScore(), accepted ? 9000 : 0) << name;
            EXPECT_EQ(std::get<0>(registered.Raises().at(0)), signedRightly) << name;
            EXPECT_EQ(Preferences::Has(SocialManager::LAST_REGISTRATION_TIME_KEY), signedRightly) << name;
            EXPECT_EQ(console.CountOf("Output data from register user corrupted or tampered with"),
                      signedRightly ? 0 : 1)
                << name;
        });
    }
}

TEST(SocialBackend, ReadsEachWellFormedFriendAndSkipsTheRest) {
    SocialPhone phone;
    ScriptedBackend backend;
    backend.bodies["/register2.php?android"] = "<result></result>";
    // A friend is a group in parentheses: userid first, network id third, games sixth and, if
    // present, rank seventh. The second group lacks the network id and is reported as malformed;
    // the third has "x" where a number belongs and is a parse error. Neither keeps the groups
    // after it from being read.
    backend.bodies["/friends2.php?android"] = Signed(
        "friendslist", "(12;;100002;3400;800;52);(13;;;3400;800;52);(14;;100003;x;800;52);(15;;100004;100;1;2;7)");
    const CapturedConsole console;
    EXPECT_TRUE(phone.LogIn());
    phone.AwaitFriends();

    const Ref<SocialManager> social = SocialManager::instance();
    ASSERT_EQ(social->friends()->size(), 2u);
    const Shared<Friend> first = social->FindFriend(12);
    ASSERT_TRUE(first);
    // Its group has only six fields, so the rank falls back to 0, unlike friend 15, who has a
    // seventh.
    EXPECT_EQ(first->rank, 0);
    // The scripted list carries no names, so this one must come from matching the entry to a
    // profile known from elsewhere.
    EXPECT_EQ(first->name(), "Mira");
    EXPECT_EQ(social->FindFriend(15)->rank, 7);
    EXPECT_EQ(console.CountOf("Malformed friend: (13;;;3400;800;52)"), 1);
    EXPECT_EQ(console.CountOf("Friend parse error "), 1);
    // Saved statuses are found by network id, not by the backend's userid 12.
    EXPECT_EQ(SocialSave::friendStatus().at("100002"), first->status);
    // A new friend's saved count starts at the games already played, so 52 - 52 leaves nothing to
    // cash in.
    EXPECT_EQ(first->status->gamesCashedIn, 52) << "games before the friendship pay nothing";
    EXPECT_EQ(first->gamesToCashIn(), 0);
}

TEST(SocialBackend, KeepsTheFriendsWhenTheirListIsTamperedWith) {
    SocialPhone phone;
    // No ScriptedBackend exists yet, so the login is answered by what the phone brings along,
    // which yields three friends.
    EXPECT_TRUE(phone.LogIn());
    phone.AwaitFriends();
    const Ref<SocialManager> social = SocialManager::instance();
    ASSERT_EQ(social->friends()->size(), 3u);

    ScriptedBackend backend;
    // "00" is not the signature of the list, so the whole list is refused, although its one entry
    // is well formed.
    backend.bodies["/friends2.php?android"] = "<result>[friendslist] (1;;100002;1;1;1)\n[checksum] 00</result>";
    std::optional<bool> outcome;
    const CapturedConsole console;
    social->ConsolidateFriends(Unowned([&](bool success) { outcome = success; }));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(social->friends()->size(), 3u);
    EXPECT_EQ(console.CountOf("SocialManager: Consolidated friend data corrupted"), 1);

    // The same request with a valid signature over an empty list is believed and clears the
    // friends.
    backend.bodies["/friends2.php?android"] = Signed("friendslist", "");
    // Without the reset, the wait below would end at once on the outcome of the first request.
    outcome.reset();
    social->ConsolidateFriends(Unowned([&](bool success) { outcome = success; }));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_FALSE(social->friends()) << "an empty list leaves no friends";
}

// A new high score reports at once. Otherwise both the number of waiting games and the time since
// the first of them count: five are enough with no time passed, three are enough after 1201
// seconds, four are not after 100, and a single one is not even after 5000.
TEST(SocialBackend, ReportsAScoreOnANewHighScoreOrOnceEnoughGamesHaveGoneUnreported) {
    const struct {
        int unreportedBefore;
        bool newHighscore;
        double secondsSinceTheFirst;
        bool reports;
    } cases[] = {
        {0, false, 0, false},   {0, true, 0, true},     {5, false, 0, true},
        {4, false, 100, false}, {3, false, 1201, true}, {1, false, 5000, false},
    };
    for (const auto& [unreportedBefore, newHighscore, secondsSinceTheFirst, reports] : cases) {
        InFreshProcess([&] {
            SocialPhone phone;
            EXPECT_TRUE(phone.LogIn());
            const Ref<SocialManager> social = SocialManager::instance();
            // The registration has to be answered before the ScriptedBackend takes over the host,
            // because that one has no body for it.
            ASSERT_TRUE(phone.scene.RunUntil([&] { return social->localUserId() > 0; }));
            ScriptedBackend backend;
            backend.bodies["/report2.php?android"] = "<result></result>";
            PlayerSave::SetUnreportedGames(unreportedBefore);
            PlayerSave::SetUnreportedGamesTimeStamp(CDateTime::UtcNow() - Duration::Seconds(secondsSinceTheFirst));

            social->ReportScore(4200, newHighscore);
            // A fixed number of steps, because in the cases that don't report there is no event to
            // wait for.
            phone.scene.Step(3);
            EXPECT_EQ(backend.Count("/report2.php?android"), reports ? 1 : 0) << unreportedBefore;
            // A report sets the counter back to 0. Otherwise the game just played is added, so 4
            // becomes 5.
            EXPECT_EQ(PlayerSave::unreportedGames(), reports ? 0 : unreportedBefore + 1) << unreportedBefore;
            if (reports) {
                const WebForm& form = backend.forms["/report2.php?android"].front();
                EXPECT_EQ(form.Find("score"), "4200");
                // The form carries the count from before this game: with five waiting it says "5",
                // not "6".
                EXPECT_EQ(form.Find("games"), std::to_string(unreportedBefore));
            }
        });
    }
}

TEST(SocialBackend, AsksForTheFriendsScoresAtMostOnceInTwoMinutes) {
    SocialPhone phone;
    EXPECT_TRUE(phone.LogIn());
    phone.AwaitFriends();
    ScriptedBackend backend;
    // Friend 1 gets a score of 99999 and 40 games. The score also puts that friend at the front
    // when sorted by score.
    backend.bodies["/scores2.php?android"] = Signed("scores", "(1;99999;1;40;2)");
    const Ref<SocialManager> social = SocialManager::instance();
    std::vector<bool> heard;
    social->UpdateFriendScores(Unowned([&](bool success) { heard.push_back(success); }));
    // The second request comes straight after the first and must go unanswered. If its handler ran
    // after all, heard would hold a second entry and the comparison below would fail.
    social->UpdateFriendScores(Unowned([&](bool success) { heard.push_back(!success); }));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return !heard.empty(); }));
    // The wait ends with the first answer. These extra steps give a second request time to show
    // up.
    phone.scene.Step(5);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(backend.Count("/scores2.php?android"), 1);
    EXPECT_EQ(social->FindFriend(1)->score, 99999);
    EXPECT_EQ(social->FriendsSortedByScore().front()->games, 40);
}

TEST(SocialBackend, CantUnregisterTheDeviceBeforeARegistrationHasAnswered) {
    SocialPhone phone;
    const CapturedConsole console;
    std::optional<bool> outcome;
    SocialManager::instance()->UnregisterDevice(Unowned([&](bool success) { outcome = success; }));
    // Checked without stepping the scene: the refusal reaches the handler before UnregisterDevice
    // returns.
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(console.CountOf("SocialManager.UnregisterDevice: Can't unregister before register."), 1);
}

TEST(SocialBackend, ThePlayersFirstLoginRegistersWithTheStandInAndTakesItsBestScore) {
    SocialPhone phone;
    // Set before the login, so that the registration meets a player who already has a score. The
    // 700 must still be there once the user id has arrived.
    PlayerSave::SetHighScore(700);
    EXPECT_TRUE(phone.LogIn());
    const Ref<SocialManager> social = SocialManager::instance();
    ASSERT_TRUE(phone.scene.RunUntil([&] { return social->localUserId() > 0; }));
    EXPECT_EQ(PlayerSave::highScore(), 700);
    PlayerSave::SetUnreportedGames(0);
    social->ReportScore(51000, true);
    phone.scene.Step(3);
    // A game that goes unreported would have raised the counter to 1, so the 0 shows that the
    // report went through.
    EXPECT_EQ(PlayerSave::unreportedGames(), 0) << "the stand-in took the report";
}

}  // namespace
}  // namespace zemlin
