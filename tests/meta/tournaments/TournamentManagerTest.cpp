#include <atomic>
#include <limits>
#include <map>
#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TournamentGame.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IPlayer.h"
#include "meta/tournaments/IRank.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "save/facades/TopRunSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(TournamentManager, EntersTheWeeksTournamentOfTheChosenCountryAndSubmitsTheBestScore) {
    InFreshProcess([] {
        TournamentGame game;
        EXPECT_EQ(game.manager->nextTournamentFetchTime(), DateTime::Min()) << "with no record, at once";
        int pictures = 0;
        // Added before the fetch, so that no picture arriving while it settles is missed. Changes
        // that come without a picture add nothing.
        game.manager->playerInfoChanged.Add(
            Unowned([&pictures](const IManager&, const PlayerInfoChangedEventArgs& args) {
                pictures += args.player->facebookProfile()->image ? 1 : 0;
            }));
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        const Shared<ITournament> tournament = game.manager->tournament();
        ASSERT_TRUE(tournament);
        EXPECT_EQ(tournament->country(), "DK");
        EXPECT_NEAR((tournament->endTimeUTC() - NEXT_MONDAY).InSeconds(), 0, 1);
        EXPECT_FALSE(tournament->isFinished());
        EXPECT_EQ(tournament->GetPlayers().size(), 10u) << "strangers fill the list";
        // Settle waits only for the manager's refresh, and pictures may come later, so they need a
        // wait of their own.
        ASSERT_TRUE(game.scene.RunUntil([&] { return pictures == 10; })) << "each stranger's picture arrives";
        EXPECT_TRUE(game.manager->canSubmitScore());
        EXPECT_NEAR((game.manager->nextTournamentFetchTime() - NEXT_MONDAY).InSeconds(), 0, 1);

        game.manager->SubmitScore(1500, DateTime());
        game.manager->SubmitScore(1200, DateTime());
        // Settle is content whenever no refresh runs, even before a submission has begun. Waiting
        // for the confirmed score first makes sure that the sending has really happened. The later
        // 1200 must not replace the 1500.
        ASSERT_TRUE(game.scene.RunUntil([&] { return TournamentGame::Record().submittedScore == 1500; }));
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(TournamentGame::Record().unsubmittedScore, 0);
        EXPECT_EQ(game.manager->score(), 1500);
        EXPECT_TRUE(TopRunSave::managerData()->localPlayerPrivateKey) << "the first submission made a player";
        EXPECT_EQ(game.calls["createplayer"], 1);
        const int sent = game.calls["submitscore"];
        game.manager->SubmitScore(1500, DateTime());
        game.scene.Step(5);
        EXPECT_EQ(game.calls["submitscore"], sent) << "a score equal to the confirmed one is not sent";
    });
}

TEST(TournamentManager, AsksForAStrangersPictureUnderTheirIdAsOnePathSegment) {
    InFreshProcess([] {
        TournamentGame game;
        game.override = [](const WebRequest& request) -> std::optional<WebReply> {
            if (request.url.find("/findmatchedplayers?") == std::string::npos) {
                return std::nullopt;
            }
            // Put raw into the picture's address, this id would make the path
            // /7/../secret/picture, which resolves to /secret/picture.
            return JsonReply(
                200, {{"Players", {{{"FacebookId", "7/../secret"}, {"PublicKey", "k7"}, {"PlayerName", "Sly"}}}}});
        };
        std::vector<std::string> asked;
        // Pictures are asked from another host than the tournament service, so game.override never
        // sees these requests and the host needs a handler of its own.
        Web::Serve(WebAddress::TryParse(SocialManager::FACEBOOK_GRAPH_URL.Get())->host,
                   Unowned([&asked](const WebRequest& request) {
                       asked.push_back(WebAddress::TryParse(request.url)->path);
                       return WebReply{.code = 404};
                   }));
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.scene.RunUntil([&] { return !asked.empty(); }));
        // The slashes become %2F and the dots stay, which keeps the whole id within one segment.
        EXPECT_EQ(asked, std::vector<std::string>{"/7%2F..%2Fsecret/picture"});
    });
}

TEST(TournamentManager, SendsATournamentIdThatLooksLikeMoreQueryAsOneValue) {
    InFreshProcess([] {
        TournamentGame game;
        // Guards queries, which the override fills and the test reads at the end.
        std::mutex lock;
        std::vector<std::string> queries;
        game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
            if (request.url.find("getlatesttournamentidbycountry") != std::string::npos) {
                // Unescaped, the & would end the id and the rest would become a parameter of its
                // own, Amount=500. Escaped, the service gets one value, T%26Amount%3D500.
                return JsonReply(200, {{"TournamentId", "T&Amount=500"}});
            }
            if (request.url.find("/findmatchedplayers?") != std::string::npos) {
                const std::scoped_lock held(lock);
                queries.push_back(WebAddress::TryParse(request.url)->query);
            }
            return std::nullopt;
        };
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        const std::scoped_lock held(lock);
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_TRUE(queries[0].starts_with("TournamentId=T%26Amount%3D500&Score=")) << queries[0];
        EXPECT_EQ(queries[0].find("Amount=500"), std::string::npos) << queries[0];
    });
}

TEST(TournamentManager, KeepsTheListedPlayersScoresWhenTheGameReloadsItsData) {
    InFreshProcess([] {
        TournamentGame game;
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        // Asks the manager for its tournament on each call, so the second reading sees the list as
        // it is after the reload and not an object kept from before.
        const auto scores = [&] {
            std::vector<int> listed;
            for (const Shared<IPlayer>& player : game.manager->tournament()->GetPlayers()) {
                listed.push_back(player->score());
            }
            return listed;
        };
        const std::vector<int> before = scores();
        ASSERT_EQ(before.size(), 10u);
        // If the scores were zero to begin with, losing them in the reload would go unnoticed in
        // the comparison below.
        ASSERT_GT(before.back(), 0) << "every stranger has run this week";
        AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
        game.manager->RefreshTournament();
        ASSERT_TRUE(game.Settle());
        // The count is still that of the first fetch, so the scores below come from data the game
        // kept and not from a new reply.
        EXPECT_EQ(game.calls["gettournamentbyid"], 1) << "the standings are still fresh";
        EXPECT_EQ(scores(), before);
    });
}

TEST(TournamentManager, RefreshRequestsDuringARefreshGiveExactlyOneMore) {
    InFreshProcess([] {
        TournamentGame game;
        int changes = 0;
        game.manager->tournamentChanged.Add(
            Unowned([&changes](const IManager&, const TournamentChangedEventArgs&) { ++changes; }));
        game.manager->RefreshTournament();
        // The refresh has to be running before the next calls, since they test what happens to
        // requests made in the middle of one.
        game.scene.Step();
        ASSERT_TRUE(game.manager->isRefreshing());
        // The three requests merge into a single refresh that follows the running one, which makes
        // two changes in all. A fetch asked for meanwhile is dropped and not held for later.
        for (int again = 0; again < 3; ++again) {
            game.manager->RefreshTournament();
        }
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(game.calls["getlatesttournamentidbycountry"], 1) << "the fetch during the refresh was ignored";
        EXPECT_EQ(game.calls["gettournamentbyid"], 1) << "the second refresh found the data fresh";
    });
}

TEST(TournamentManager, HoldsAScoreThatNoTournamentTakesUntilOneWhoseWeekItWasMadeIn) {
    InFreshProcess([] {
        TournamentGame game;
        game.manager->SubmitScore(900, DateTime());
        game.manager->SubmitScore(700, DateTime());
        game.scene.Step(3);
        // Without a tournament the score waits in the manager's data and not in a record, and only
        // the best is kept: 700 does not replace 900.
        EXPECT_EQ(TopRunSave::managerData()->unsubmittedScoreNoTournament, 900);
        EXPECT_EQ(game.calls["submitscore"], 0);

        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.scene.RunUntil([&] { return game.manager->score() == 900 && !game.manager->isRefreshing(); }));
        // The fetch alone moves the held score into the new record and sends it, with no further
        // SubmitScore. The held value is then cleared, so it can't be sent again for a later week.
        EXPECT_EQ(TournamentGame::Record().submittedScore, 900);
        EXPECT_EQ(TopRunSave::managerData()->unsubmittedScoreNoTournament, 0);
    });
}

TEST(TournamentManager, SettlesAnEndedWeekIntoAResultAndMovesOnToTheNext) {
    InFreshProcess([] {
        TournamentGame game;
        // High enough to beat the strangers, which the rank of 0 below depends on.
        ASSERT_TRUE(game.EnterWithScore(30000));
        const std::string firstWeek = game.manager->tournament()->id();

        WallClock::Set(NEXT_MONDAY + Duration::Hours(1));
        // The clock alone stops submissions: no refresh has run yet since the week ended.
        EXPECT_FALSE(game.manager->canSubmitScore());
        game.manager->RefreshTournament();
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.manager->tournament()->hasResult());
        EXPECT_TRUE(TournamentGame::Record().closed);
        EXPECT_EQ(TournamentGame::Record().rank, 0) << "the best score of the week";
        // The closed record must exist before this call, which makes the pending result that the
        // reward helper shows. The rank is handed on zero-based, so the winner stays 0.
        TopRunRewardHelper::RefreshPendingResults();
        EXPECT_TRUE(TopRunRewardHelper::ShouldShowResults());
        EXPECT_EQ(TopRunSave::pendingTopRunResultsRank(), 0);
        EXPECT_EQ(TopRunSave::pendingTopRunResultsScore(), 30000);

        // The ended tournament stays current until the next fetch, which is due now. That fetch
        // moves its record to previousTournament, from where last week's division is shown, and
        // the score starts again at 0.
        ASSERT_LE(game.manager->nextTournamentFetchTime(), WallClock::Utc());
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_NE(game.manager->tournament()->id(), firstWeek);
        EXPECT_EQ(TopRunSave::managerData()->previousTournament->id, firstWeek);
        ASSERT_TRUE(game.manager->rank()) << "last week's division, won in DK";
        EXPECT_EQ(game.manager->rank()->rank(), 0);
        EXPECT_EQ(game.manager->rank()->country(), "DK");
        EXPECT_EQ(game.manager->score(), 0);
    });
}

TEST(TournamentManager, KeepsABetterScoreThatCameWhileTheLastWasSentUntilItGoesThrough) {
    InFreshProcess([] {
        TournamentGame game;
        ASSERT_TRUE(game.EnterWithScore(1000));

        // The first score is still on its way when a better one comes; the sending of that one fails.
        std::atomic<int> submissions = 0;
        // The count rises only for submitscore, because the address is tested first. It starts
        // after the opening 1000 was sent, so 1 is the sending of 1200 and 2 that of 1500, the one
        // that fails. A third goes through.
        game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
            if (request.url.ends_with("submitscore") && ++submissions == 2) {
                return WebReply{.code = 502};
            }
            return std::nullopt;
        };
        const std::string host = WebAddress::TryParse(ServiceAddresses::TOURNAMENTS.Get())->host;
        // Without the delay, the 1200 could be confirmed before the 1500 comes, and the two would
        // no longer overlap.
        Web::SetDelay(host, 0.2);
        game.manager->SubmitScore(1200, DateTime());
        game.scene.Step();
        game.manager->SubmitScore(1500, DateTime());
        ASSERT_TRUE(game.scene.RunUntil([&] { return submissions == 2 && !game.manager->isRefreshing(); }, 30s));
        Web::SetDelay(host, 0);
        // The confirmed and the waiting score are kept apart: 1200 was taken and 1500 still has to
        // go out. The manager shows the better of them, so the player's score doesn't drop after a
        // failed sending.
        EXPECT_EQ(TournamentGame::Record().submittedScore, 1200);
        EXPECT_EQ(TournamentGame::Record().unsubmittedScore, 1500);
        EXPECT_EQ(game.manager->score(), 1500);

        game.manager->RefreshTournament();
        ASSERT_TRUE(game.scene.RunUntil([&] { return TournamentGame::Record().submittedScore == 1500; }))
            << "the next refresh sends it";
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(TournamentGame::Record().unsubmittedScore, 0);
    });
}

TEST(TournamentManager, RetriesOnceWithAFreshPlayerWhenTheServiceRejectsTheKeys) {
    // In the first row the retry is accepted, which confirms 2000 under a new key. In the second
    // it is rejected as well: 1000 stays confirmed, no key is left, and there is no third attempt,
    // yet the manager still shows 2000.
    const struct {
        const char* what;
        bool rejectsRetry;
        int submitted;
    } cases[] = {{"once", false, 2000}, {"twice", true, 1000}};
    for (const auto& [what, rejectsRetry, submitted] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(what);
            TournamentGame game;
            ASSERT_TRUE(game.EnterWithScore(1000));
            // Copied, since the saved key is replaced or dropped by the rejection.
            const std::string oldKey = *TopRunSave::managerData()->localPlayerPrivateKey;

            int rejections = rejectsRetry ? 2 : 1;
            game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
                // Only submissions use up a rejection, as the count is reached after the address
                // matches. Other requests, such as the one that creates the new player, are
                // answered as usual.
                if (request.url.ends_with("submitscore") && rejections-- > 0) {
                    return JsonReply(400, {{"Message", "Invalid PrivateKey"}});
                }
                return std::nullopt;
            };
            const CapturedConsole console;
            game.manager->SubmitScore(2000, DateTime());
            game.scene.Step(2);
            ASSERT_TRUE(game.Settle());
            // Steps and settles a second time, so that a retry that starts only after the first
            // settling is waited for too.
            game.scene.Step(2);
            ASSERT_TRUE(game.Settle());
            // The message is written for each rejection, so a rejected retry logs it again
            // although it is not followed by another.
            EXPECT_EQ(console.CountOf("SubmitScore: Invalid User Info, discarding and retrying (once)"),
                      rejectsRetry ? 2 : 1);
            EXPECT_EQ(TournamentGame::Record().submittedScore, submitted);
            EXPECT_EQ(game.manager->score(), 2000);
            const std::optional<std::string> key = TopRunSave::managerData()->localPlayerPrivateKey;
            EXPECT_EQ(key.has_value(), !rejectsRetry) << "a second rejection leaves no keys";
            EXPECT_NE(key.value_or(""), oldKey);
        });
    }
}

TEST(TournamentManager, ClosesTheRecordWhenTheServiceNoLongerTakesScores) {
    // A refusal with a good status and a 404 both mean that the tournament is over for this
    // player. A 502, as in the test of the better score, leaves the record open and the score
    // waiting to be sent again.
    const struct {
        const char* what;
        int status;
        const char* body;
    } cases[] = {{"refused", 200, R"({"Success":false})"}, {"gone", 404, "{}"}};
    for (const auto& [what, status, body] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(what);
            TournamentGame game;
            game.manager->FetchNextTournament();
            ASSERT_TRUE(game.Settle());
            game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
                if (request.url.ends_with("submitscore")) {
                    return WebReply{
                        .code = status, .headers = {{"Content-Type", "application/json"}}, .body = ToBytes(body)};
                }
                return std::nullopt;
            };
            game.manager->SubmitScore(800, DateTime());
            game.scene.Step(2);
            ASSERT_TRUE(game.Settle());
            EXPECT_TRUE(TournamentGame::Record().closed);
            EXPECT_FALSE(game.manager->canSubmitScore());
            // With the record closed, the new score goes where scores without a tournament wait,
            // so a later one can take it.
            game.manager->SubmitScore(900, DateTime());
            game.scene.Step(2);
            EXPECT_EQ(TopRunSave::managerData()->unsubmittedScoreNoTournament, 900) << "later scores are held";
        });
    }
}

TEST(TournamentManager, FetchesAgainWhenTheServiceNoLongerKnowsTheTournament) {
    InFreshProcess([] {
        TournamentGame game;
        int latest = 0;
        game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
            if (request.url.find("getlatesttournamentidbycountry") != std::string::npos && latest++ == 0) {
                return JsonReply(200, {{"TournamentId", "gone"}});
            }
            return std::nullopt;
        };
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.calls["getlatesttournamentidbycountry"], 2);
        ASSERT_TRUE(game.manager->tournament());
        EXPECT_NE(game.manager->tournament()->id(), "gone");
        EXPECT_EQ(TournamentGame::Record().id, game.manager->tournament()->id());
    });
}

TEST(TournamentManager, FetchesOnceMoreAtMostWhenTheServiceKeepsNotKnowingTheTournament) {
    // What the latest-id request answers, one after another, while every tournament's data is not found.
    const struct {
        const char* what;
        std::vector<std::string> latest;
    } cases[] = {{"the same id", {"A", "A"}}, {"no id", {"A", ""}}, {"two ids in turn", {"A", "B"}}};
    for (const auto& [what, latest] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(what);
            TournamentGame game;
            std::atomic<int> asked = 0;
            std::atomic<bool> serviceBroken = true;
            game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
                if (!serviceBroken) {
                    return std::nullopt;
                }
                if (request.url.find("getlatesttournamentidbycountry") != std::string::npos) {
                    // The index wraps round, so a third request would still get an answer. A
                    // client that kept asking would then show in the count below, and nothing
                    // would be read past the end of the list.
                    return JsonReply(200, {{"TournamentId", latest[asked++ % latest.size()]}});
                }
                if (request.url.ends_with("gettournamentbyid")) {
                    return WebReply{.code = 404};
                }
                return std::nullopt;
            };
            game.manager->FetchNextTournament();
            ASSERT_TRUE(game.Settle()) << "the refresh ends";
            EXPECT_EQ(game.calls["getlatesttournamentidbycountry"], 2);
            // A limit and not an exact count, because the second answer doesn't always bring an id
            // whose data is worth asking for.
            EXPECT_LE(game.calls["gettournamentbyid"], 2);
            EXPECT_FALSE(game.manager->tournament());

            serviceBroken = false;
            // A plain refresh is enough to recover: two failures in one round must not stop the
            // client from fetching in the next.
            game.manager->RefreshTournament();
            ASSERT_TRUE(game.Settle());
            ASSERT_TRUE(game.manager->tournament()) << "a service that is well again is taken at the next refresh";
            EXPECT_EQ(TournamentGame::Record().id, game.manager->tournament()->id());
        });
    }
}

TEST(TournamentManager, ShowsLastWeeksDivisionOnlyForTheTournamentThatFollowsIt) {
    // The division shows only if the served number is the previous one plus one: 42 after 41, but
    // not 43. After the largest int there is no next number. Adding one to it would overflow,
    // which is undefined for a signed int, and a wrapped sum would wrongly match the smallest.
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    const struct {
        int previous;
        int served;
        bool shows;
    } cases[] = {{41, 42, true}, {41, 43, false}, {MOST - 1, MOST, true}, {MOST, LEAST, false}, {MOST, 0, false}};
    for (const auto& [previous, served, shows] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << previous << " then " << served);
            TournamentGame game;
            const auto last = MakeShared<TournamentData>();
            last->id = "last";
            last->country = "DK";
            last->rank = 2;
            last->sequenceId = previous;
            // Written straight into the save before the first fetch, which must leave it there, as
            // there is no current record to take its place.
            TopRunSave::managerData()->previousTournament = last;
            game.override = [&](const WebRequest& request) -> std::optional<WebReply> {
                if (!request.url.ends_with("gettournamentbyid")) {
                    return std::nullopt;
                }
                const WebReply reply = AnswerTournamentService(request);
                nlohmann::json body = nlohmann::json::parse(reply.Text());
                body["SequenceId"] = served;
                return JsonReply(reply.code, body);
            };
            game.manager->FetchNextTournament();
            ASSERT_TRUE(game.Settle());
            ASSERT_TRUE(game.manager->tournament());
            EXPECT_EQ(game.manager->tournament()->sequenceId(), served);
            ASSERT_EQ(bool(game.manager->rank()), shows);
            if (shows) {
                EXPECT_EQ(game.manager->rank()->rank(), 2);
            }
        });
    }
}

TEST(TournamentManager, KeepsScoresOfAnotherCountryUnsentUntilItsWeekIsOver) {
    InFreshProcess([] {
        TournamentGame game;
        ASSERT_TRUE(game.EnterWithScore(500));

        game.manager->SetCountry("SE");
        // A change of country drops the known time of the next tournament, so the next refresh has
        // to ask the service for it.
        EXPECT_FALSE(TopRunSave::managerData()->nextTournamentTime);
        WallClock::Set(WEDNESDAY + Duration::Minutes(10));
        game.manager->RefreshTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.calls["getcountrychangedate"], 1);
        EXPECT_NEAR((game.manager->nextTournamentFetchTime() - NEXT_MONDAY).InSeconds(), 0, 1)
            << "the service's answer";

        // Fetched before the announced time on purpose: the SE tournament becomes current while
        // the DK week, with its score of 500, is still running.
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.manager->tournament()->country(), "SE");
        EXPECT_FALSE(game.manager->canSubmitScore()) << "the DK week still holds a score";
        // The block holds up to the last second of the DK week, not just right after the change.
        WallClock::Set(NEXT_MONDAY - Duration::Seconds(1));
        EXPECT_FALSE(game.manager->canSubmitScore());
    });
}

}  // namespace
}  // namespace zemlin
