/*
 * Tests a plugin that talks to a native library in two directions: calls go out with a ticket as
 * their last argument, and answers return as posted text whose ticket finds the waiting handler.
 * Fields are separated by bars, with the error text right after the ticket, while the identity
 * signature comes back as JSON. Many tests silence an entry point, catch its ticket and post
 * answers written by hand. Others let the simulated phone answer, to follow requests, log-in and
 * signature from end to end.
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/signin/GameCenterLogin.h"
#include "net/signin/SignInPhone.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "net/signin/gamecenter/GameCenterRequest.h"
#include "net/signin/gamecenter/GameCenterTarvoAuthPlatform.h"
#include "standin/device/PhoneAccounts.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Plugin = GameCenterPlugin;
using ErrorText = Plugin::ErrorText;
using Texts = std::vector<std::string>;

// The name that posted messages are addressed to. It has to match the one the plugin listens
// under, or no answer would arrive.
constexpr const char* RECEIVER = "GameCenterPlugin";

/// An iPhone unless told otherwise.
struct Phone : SignInPhone {
    explicit Phone(PlatformKind platform = PlatformKind::iOS) : SignInPhone(platform) {}
};

// Inherits the phone, so tests use its scene and Finish directly. The platform is a parameter with
// a default, so that the test framework can build the fixture without arguments and a derived one
// can choose another platform.
struct GameCenterTest : testing::Test, Object, Phone {
    explicit GameCenterTest(PlatformKind platform = PlatformKind::iOS) : Phone(platform) {}

    /// The entry point only takes its ticket: the test answers for the native side.
    void Silence(const char* entryPoint) {
        // Keeps the arguments of the latest call and takes a whole number in last place as its
        // ticket. A call that ends in something else leaves the ticket as it was. No answer is
        // posted, so the handler waits until the test calls Answer.
        NativeBridge::SetScript(Plugin::NATIVE_LIBRARY, entryPoint, {this, [this](const ValueList& arguments) {
                                                                         lastArguments = arguments;
                                                                         if (arguments.back().IsInteger()) {
                                                                             ticket = arguments.back().AsInt();
                                                                         }
                                                                         return Value();
                                                                     }});
    }

    // Posts the message and runs one frame for it to be heard in, so its effects can be checked
    // right after this returns.
    void Answer(const char* message, const std::string& text) {
        NativeBridge::Post(RECEIVER, message, text);
        scene.Step();
    }

    // Answers the latest silenced call, so it must be used after that call was made. With ticket
    // 7, "||a" becomes "7||a": the ticket, an empty error and the first value.
    std::string WithTicket(const std::string& rest) const { return std::to_string(ticket) + rest; }

    int ticket = 0;
    ValueList lastArguments;
};

struct GameCenterElsewhere : GameCenterTest {
    GameCenterElsewhere() : GameCenterTest(PlatformKind::Android) {}
};

TEST_F(GameCenterElsewhere, EveryHandlerHearsAtOnceThatThereIsNone) {
    EXPECT_FALSE(Plugin::isSupported());
    // No frame is run before the comparison below, so the errors have to be reported from within
    // the calls themselves.
    std::vector<ErrorText> errors;
    Plugin::LoadFriends(Unowned([&](const std::optional<Texts>& friends, const ErrorText& error) {
        EXPECT_FALSE(friends);
        errors.push_back(error);
    }));
    Plugin::LoadPhoto("p1", Plugin::PhotoSize::Normal, 8, 8,
                      Unowned([&](const std::string& player, Ref<Texture> photo, const ErrorText& error) {
                          EXPECT_EQ(player, "p1");
                          EXPECT_TRUE(photo.IsNull());
                          errors.push_back(error);
                      }));
    Plugin::ShowView(Plugin::ShowViewState::Default, std::nullopt, Plugin::LeaderboardTimeScope::Week,
                     Unowned([&](Plugin::ShowViewState, const auto&, auto) { errors.push_back("dismissed"); }));
    // The view's handler is not among those heard: nothing was shown, so nothing can be dismissed.
    EXPECT_EQ(errors,
              (std::vector<ErrorText>{"Could not load friends (not on iOS)", "Could not load photo (not on iOS)"}));

    const Plugin::LocalPlayer player = Plugin::GetLocalPlayer();
    // One field that is set would be enough to fail.
    EXPECT_FALSE(player.playerID || player.alias || player.displayName || player.authenticated);
    EXPECT_FALSE(Plugin::ArePhotosSupported());
    EXPECT_FALSE(Plugin::initialAuthenticationComplete());

    const auto request = MakeShared<GameCenterLoadFriendsRequest>();
    // The routine is already over when it is returned. The request is done with an error, which is
    // kept apart from a timeout.
    EXPECT_FALSE(Plugin::LoadFriends(request).IsRunning());
    EXPECT_TRUE(request->isDone);
    EXPECT_FALSE(request->didTimeout);
    EXPECT_EQ(request->error, "Could not load friends (not on iOS)");

    const auto platform = MakeShared<GameCenterTarvoAuthPlatform>();
    // Asking before the first update is a mistake by the caller and throws. After an update, a
    // missing identity is an ordinary answer and gives an empty value.
    EXPECT_THROW(platform->value(), InvalidOperationError);
    EXPECT_FALSE(platform->UpdateAsync().IsRunning());
    EXPECT_EQ(platform->value(), std::nullopt);
    EXPECT_EQ(platform->signature(), std::nullopt);
}

TEST_F(GameCenterTest, BeforeInitNothingIsAnswered) {
    const CapturedConsole console;
    bool called = false;
    Plugin::ReportScore("best", 10, 0, Unowned([&](const ErrorText&) { called = true; }));
    Plugin::ShowLoginView();
    // Three frames rule out that the answer is merely late.
    scene.Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(console.CountOf("[GameCenterPlugin] ReportScore was called before Init"), 1);
    EXPECT_EQ(console.CountOf("[GameCenterPlugin] ShowLoginView was called before Init"), 1);
}

TEST_F(GameCenterTest, ListsAreReadFieldByFieldWithEscapedSeparators) {
    Plugin::Init();
    Silence("_GameCenterLoadFriends");
    std::optional<Texts> friends;
    // Starts with a text that no answer gives, so an empty error can only have come from the
    // handler.
    ErrorText error = "unset";
    const auto load = [&] {
        Plugin::LoadFriends(Unowned([&](const std::optional<Texts>& answer, const ErrorText& reported) {
            friends = answer;
            error = reported;
        }));
    };
    load();
    // Nothing follows the empty error field, which means no list at all and not an empty list.
    Answer("OnGameCenterLoadFriendsComplete", WithTicket("|"));
    EXPECT_EQ(friends, std::nullopt);
    EXPECT_EQ(error, std::nullopt);
    load();
    // The escaped bar keeps a separator inside a field from splitting it. The error is turned back
    // into "Not|now", while friends are handed on as they were sent.
    Answer("OnGameCenterLoadFriendsComplete", WithTicket("|Not&#124;now|a&#124;b|c"));
    EXPECT_EQ(friends, (Texts{"a&#124;b", "c"}));
    EXPECT_EQ(error, "Not|now");

    Silence("_GameCenterLoadPlayers");
    std::optional<std::vector<Plugin::Player>> players;
    const CapturedConsole console;
    // A player takes four fields after the ticket and the error. The first answer has 7 fields in
    // all, which leaves 5 and fits no whole number of players. The second has 6, which makes one
    // player. Its empty display name is filled from the alias.
    for (const char* fields : {"||p1|al||p2|x", "||p1|al&#124;1||true"}) {
        Plugin::LoadPlayers({"p1", "p2"}, Unowned([&](const auto& answer, const ErrorText&) { players = answer; }));
        Answer("OnGameCenterLoadPlayersComplete", WithTicket(fields));
    }
    EXPECT_EQ(console.CountOf("OnGameCenterLoadPlayersComplete: Unexpected number of parameters :7"), 1);
    EXPECT_EQ(lastArguments.front().AsText(), "p1|p2");
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 1u);
    EXPECT_EQ(players->at(0).alias, "al|1");
    EXPECT_EQ(players->at(0).displayName, "al|1");
    EXPECT_TRUE(players->at(0).isFriend);

    // A ticket that nobody holds and one that is no number are both logged and dropped, without an
    // exception reaching the frame.
    Answer("OnGameCenterRequestComplete", "99|");
    Answer("OnGameCenterLoadFriendsComplete", "x|");
    EXPECT_EQ(console.CountOf("OnGameCenterRequestComplete: Handler not registered 99"), 1);
    EXPECT_EQ(console.CountOf("OnGameCenterLoadFriendsComplete: "), 1);
}

TEST_F(GameCenterTest, LeaderboardsHaveTheirHeadAndWholeScoresOnly) {
    Plugin::Init();
    Silence("_GameCenterLoadLeaderboard");
    // After the empty error come three fields about the board and six for the local player's
    // score. Each further score adds another six.
    const std::string head = "||Best|group|100|me|3|1500|1,500|1700000000|7";
    const struct {
        std::string fields;
        bool answered;
        // A lone empty error is answered without a board, and the head alone with a board of no
        // scores. One field of a second score, or a head without the local score, fits no whole
        // number of scores, and the handler is not called.
        std::size_t scores;
    } cases[] = {
        {"|", true, 0},
        {head, true, 0},
        {head + "|you|1|2000|2,000|1700000100|0", true, 1},
        {head + "|you", false, 0},
        {"||Best|group|100", false, 0},
    };
    for (const auto& row : cases) {
        // The outer optional tells whether the handler was called, the inner one whether it was
        // given a board.
        std::optional<std::optional<Plugin::Leaderboard>> heard;
        Plugin::LoadLeaderboard("best", Plugin::LeaderboardPlayerScope::FriendsOnly, Plugin::LeaderboardTimeScope::Week,
                                5, 10, Unowned([&](const auto& board, const ErrorText&) { heard = board; }));
        Answer("OnGameCenterLoadLeaderboardComplete", WithTicket(row.fields));
        ASSERT_EQ(heard.has_value(), row.answered) << row.fields;
        if (row.answered && *heard) {
            const Plugin::Leaderboard& board = **heard;
            EXPECT_EQ(board.scores.size(), row.scores);
            EXPECT_EQ(board.title, "Best");
            EXPECT_EQ(board.maxRange, 100u);
            // The title comes from the answer. Category, range and both scopes are not in the
            // message, so they have to be remembered from the call that holds this ticket.
            EXPECT_EQ(board.category, "best");
            EXPECT_EQ(board.rangeBegin, 5);
            EXPECT_EQ(board.rangeCount, 10);
            EXPECT_EQ(board.playerScope, Plugin::LeaderboardPlayerScope::FriendsOnly);
            EXPECT_EQ(board.timeScope, Plugin::LeaderboardTimeScope::Week);
            EXPECT_EQ(board.localPlayerScore.value, 1500);
            // The date is sent as seconds since 1970: 1700000000 is 14 November 2023, 22:13:20
            // UTC.
            EXPECT_EQ(board.localPlayerScore.date, DateTime(2023, 11, 14, 22, 13, 20, DateKind::Utc));
        } else if (row.answered) {
            EXPECT_EQ(*heard, std::nullopt);
        }
    }
}

TEST_F(GameCenterTest, LeaderboardsOfChosenPlayersCarryOnlyTheCategoryAndTimeAskedFor) {
    Plugin::Init();
    Silence("_GameCenterLoadLeaderboardForIDs");
    std::optional<std::optional<Plugin::Leaderboard>> heard;
    Plugin::LoadLeaderboardForIDs("best", {"al", "bo"}, Plugin::LeaderboardTimeScope::AllTime,
                                  Unowned([&](const auto& board, const ErrorText&) { heard = board; }));
    EXPECT_EQ(lastArguments.at(1).AsText(), "al|bo");
    // The answer arrives under the same message as that of LoadLeaderboard, so only the ticket
    // tells which call it belongs to.
    Answer("OnGameCenterLoadLeaderboardComplete", WithTicket("||Best|group|100|me|3|1500|1,500|1700000000|7"));
    ASSERT_TRUE(heard && *heard);
    const Plugin::Leaderboard& board = **heard;
    EXPECT_EQ(board.title, "Best");
    EXPECT_EQ(board.category, "best");
    EXPECT_EQ(board.timeScope, Plugin::LeaderboardTimeScope::AllTime);
    // This call has no parameter for a player scope or a range, so the board shows Global and
    // zeros instead of values left from another call.
    EXPECT_EQ(board.playerScope, Plugin::LeaderboardPlayerScope::Global);
    EXPECT_EQ(board.rangeBegin, 0);
    EXPECT_EQ(board.rangeCount, 0);
}

TEST_F(GameCenterTest, APhotoFillsTheTextureAskedForAndBadNumbersEndAnAnswer) {
    Plugin::Init();
    Silence("_GameCenterLoadPhoto");
    int heard = 0;
    const auto load = [&] {
        Plugin::LoadPhoto("p1", Plugin::PhotoSize::Small, 4, 2,
                          Unowned([&](const std::string& player, Ref<Texture> photo, const ErrorText& error) {
                              ++heard;
                              EXPECT_EQ(player, "p1");
                              EXPECT_TRUE(photo.IsNull());
                              EXPECT_EQ(error, "No photo");
                          }));
    };
    load();
    // An answer with an error still reaches the handler, with the player's identifier and no
    // texture.
    Answer("OnGameCenterLoadPhotoComplete", WithTicket("|No photo|0|48"));
    EXPECT_EQ(heard, 1);

    // Four bytes for each pixel, so 4 by 2 pixels make 32 bytes. The second pixel of the first row
    // is pure green, which is what the check of At(1, 0) looks for. A flipped or shifted copy
    // would find another value there.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9,
                          1,   1, 1, 1,   2, 2,   2, 2,   3, 3, 3,   3,   4, 4, 4, 4};
    NativeBridge::SetScript(Plugin::NATIVE_LIBRARY, "_GameCenterGetPhotoPixels",
                            Unowned([&](const ValueList& arguments) {
                                // The pixels are fetched by a second native call under the same
                                // ticket. It asks for the 4 by 2 of the request, not for the 96 by
                                // 96 that the answer reports.
                                EXPECT_TRUE(arguments == (ValueList{ticket, 4, 2}));
                                return Value(pixels);
                            }));
    Ref<Texture> photo;
    Plugin::LoadPhoto("p1", Plugin::PhotoSize::Normal, 4, 2,
                      Unowned([&](const std::string&, Ref<Texture> texture, const ErrorText&) { photo = texture; }));
    Answer("OnGameCenterLoadPhotoComplete", WithTicket("||96|96"));  // Scaled into the texture asked for.
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Width(), 4);
    EXPECT_EQ(photo->Height(), 2);
    EXPECT_EQ(photo->Pixels().At(1, 0).g, 255);

    const CapturedConsole console;
    load();
    // A size that is no number drops the whole answer, although an error text stands before it.
    // The handler is not heard again, and one line is logged.
    Answer("OnGameCenterLoadPhotoComplete", WithTicket("|No photo|wide|48"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(console.CountOf("[GameCenterPlugin] OnGameCenterLoadPhotoComplete: "), 1);
}

TEST_F(GameCenterTest, OnlyTheLastShownViewHearsOfItsDismissal) {
    Plugin::Init();
    Silence("_GameCenterShowView");
    const CapturedConsole console;
    std::vector<int> dismissed;
    for (const int view : {1, 2}) {
        // The view number is captured by value, as the loop variable is gone when the dismissal
        // arrives. The list is captured by reference, to collect from both handlers.
        Plugin::ShowView(
            Plugin::ShowViewState::Achievements, "best", Plugin::LeaderboardTimeScope::AllTime,
            Unowned([&dismissed, view](Plugin::ShowViewState, const auto&, auto) { dismissed.push_back(view); }));
    }
    EXPECT_EQ(console.CountOf("ShowView called while a view is already shown."), 1);
    // Nothing in the message tells the two views apart. The first dismissal goes to the handler
    // set last and uses it up, so the second finds none and the list stays at one entry.
    Answer("OnGameCenterViewDismissed", "1|best|2");
    Answer("OnGameCenterViewDismissed", "1|best|2");
    EXPECT_EQ(dismissed, std::vector{2});
}

TEST_F(GameCenterTest, AnAuthenticationAnswerWithoutListenersOnlyCompletesTheFirstOne) {
    // Silenced before Init, so that the first authentication answer is the one posted by the test
    // and not the phone's own.
    Silence("_GameCenterInit");
    Plugin::Init();
    // Posted while nobody listens for the event, yet it must mark the first authentication as
    // complete.
    Answer("OnGameCenterAuthenticationEvent", "true|0|");
    EXPECT_TRUE(Plugin::initialAuthenticationComplete());
    EXPECT_FALSE(Plugin::hasLoginView());

    const auto events = scene.Record(Plugin::authenticationEvent);
    Answer("OnGameCenterAuthenticationEvent", "true|5|Bad&#124;name");
    // This message lacks the other two fields and raises nothing, so the event count stays at 1.
    Answer("OnGameCenterAuthenticationEvent", "false");
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.Raises()[0], std::tuple(true, 5, ErrorText("Bad|name")));
    EXPECT_FALSE(Plugin::hasLoginView());
}

TEST_F(GameCenterTest, ARequestGivesUpAfterItsTimeAndIgnoresALateAnswer) {
    Plugin::Init();
    Silence("_GameCenterLoadAchievements");
    const auto request = MakeShared<GameCenterLoadAchievementsRequest>();
    request->timeout = 2;
    const RoutineHandle routine = Plugin::LoadAchievements(request);
    // Stops just short of the limit of 2 seconds. The routine must still run here and end within
    // the next 0.3, which places its end between 1.9 and 2.2 seconds.
    scene.Run(1.9s);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning(); }, 0.3s));
    EXPECT_TRUE(request->didTimeout && request->isDone);
    // A well-formed answer with the right ticket. The request is already done, so its result must
    // not change under a caller who has acted on the timeout.
    Answer("OnGameCenterLoadAchievementsComplete", WithTicket("||a|50|1700000000"));
    EXPECT_FALSE(request->result);
    EXPECT_FALSE(request->error);
}

TEST_F(GameCenterTest, RequestsCarryTheirArgumentsAndTheirAnswers) {
    PhoneAccounts::SignInToGameCenter({});
    Plugin::Init();
    const auto report = MakeShared<GameCenterReportAchievementsRequest>("runner", 50.0f, true);
    // Recording starts after Init, so the report is the only call counted.
    const auto calls = scene.Record(NativeBridge::OnCall());
    Finish(Plugin::ReportAchievements(report));
    EXPECT_TRUE(report->isDone);
    EXPECT_EQ(report->error, std::nullopt);
    ASSERT_EQ(calls.Count(), 1);
    const ValueList& arguments = std::get<0>(calls.Raises()[0]).arguments;
    // The name and the percentage are joined in one argument, with 50.0 written as "50", and the
    // flag is passed as 1.
    EXPECT_TRUE(arguments.at(0) == Value("runner|50"));
    EXPECT_TRUE(arguments.at(1) == Value(1));

    const auto achievements = MakeShared<GameCenterLoadAchievementsRequest>();
    Finish(Plugin::LoadAchievements(achievements));
    ASSERT_TRUE(achievements->result);
    EXPECT_EQ(achievements->result->at(0).identifier, "runner");
    // The phone gives back the achievement reported above. At 50 percent it is not complete.
    EXPECT_FALSE(achievements->result->at(0).complete());

    const auto score = MakeShared<GameCenterReportScoreRequest>();
    score->category = "best";
    score->scoreValue = 1234;
    Finish(Plugin::ReportScore(score));
    const auto board = MakeShared<GameCenterLoadLeaderboardRequest>();
    board->category = "best";
    board->timeScope = Plugin::LeaderboardTimeScope::AllTime;
    board->rangeBegin = 3;
    // Naming players turns the request into the call for chosen players, which takes no range. The
    // 3 set above is therefore dropped and the board reports 0.
    board->playerIDs = Texts{"G:1777"};
    Finish(Plugin::LoadLeaderboard(board));
    ASSERT_TRUE(board->result);
    EXPECT_EQ(board->result->category, "best");
    EXPECT_EQ(board->result->timeScope, Plugin::LeaderboardTimeScope::AllTime);
    EXPECT_EQ(board->result->rangeBegin, 0);
    // The score reported just before, found again under the player's identifier.
    EXPECT_EQ(board->result->scores.at(0).value, 1234);
}

TEST_F(GameCenterTest, TheBackendGetsTheSignatureOfTheSignedInPlayerOnly) {
    const auto platform = MakeShared<GameCenterTarvoAuthPlatform>();
    const CapturedConsole console;
    Plugin::Init();
    // Nobody is signed in yet. The update still ends, with an empty identity and not with an
    // exception.
    Finish(platform->UpdateAsync());
    EXPECT_EQ(platform->value(), std::nullopt);

    PhoneAccounts::SignInToGameCenter({});
    Finish(platform->UpdateAsync());
    const auto identity = platform->value();
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->at("playerId"), "G:1777");
    EXPECT_EQ(identity->at("publicKeyUrl"), "https://gamecenter.zemlin.example/public-key.cer");
    EXPECT_FALSE(identity->at("salt").empty());
    EXPECT_FALSE(identity->at("signature").empty());
    EXPECT_EQ(platform->signature(), "kQFBMdepnYofo4bpbwZ8B0lDBxB52lCavuConmx5XCg=");

    Silence("_GameCenterGenerateIdentityVerificationSignature");
    const RoutineHandle update = platform->UpdateAsync();
    // This text cannot be parsed, so no ticket can be read from it and no handler found. The
    // update is neither ended nor failed by it.
    Answer("OnGameCenterGenerateIdentityVerificationSignatureComplete",
           WithTicket("") + "garbage");  // Unreadable: it waits on.
    EXPECT_TRUE(update.IsRunning());
    // Here the ticket travels inside the JSON as its context. The handler is found this time, but
    // the data is incomplete, without a salt for one, so the update ends with nothing.
    Answer("OnGameCenterGenerateIdentityVerificationSignatureComplete",
           Format(R"({{"context": {0}, "publicKeyUrl": "https://k.example", "signature": "AAAA"}})", ticket));
    Finish(update);
    // The complete identity from the earlier update must not linger, or the backend would be sent
    // one that the last update did not confirm.
    EXPECT_EQ(platform->value(), std::nullopt);
    EXPECT_EQ(platform->signature(), std::nullopt);
    EXPECT_EQ(console.CountOf("Could not parse result"), 1);
    EXPECT_EQ(console.CountOf("[GameCenterTarvoAuthPlatform] Failed to get GameCenter identity verification "
                              "signature: Invalid data"),
              1);
}

TEST(GameCenterOnAnIPhone, ThePhoneKeepsItsPlayerAndTheirScoresAcrossARestart) {
    // Each block runs as a process of its own, so static state is gone in between. What the second
    // one finds must have been stored by the phone.
    InFreshProcess([] {
        Phone phone;
        PhoneAccounts::AnswerGameCenterLogin(PhoneAccounts::GameCenterPlayer{.playerID = "G:42", .alias = "ann"});
        const auto login = MakeShared<GameCenterLogin>();
        phone.Finish(CoroutineUtil::StartCoroutine(login->Login(true, true)));
        ASSERT_TRUE(login->isLoggedIn());
        const auto score = MakeShared<GameCenterReportScoreRequest>();
        score->category = "best";
        score->scoreValue = 777;
        phone.Finish(Plugin::ReportScore(score));
    });
    InFreshProcess([] {
        Phone phone;
        Plugin::Init();
        // No log-in is answered in this process. Init alone has to bring back the player.
        ASSERT_TRUE(phone.scene.RunUntil([] { return Plugin::initialAuthenticationComplete(); }));
        const Plugin::LocalPlayer player = Plugin::GetLocalPlayer();
        EXPECT_TRUE(player.authenticated);
        EXPECT_EQ(player.alias, "ann");
        const auto board = MakeShared<GameCenterLoadLeaderboardRequest>();
        board->category = "best";
        phone.Finish(Plugin::LoadLeaderboard(board));
        ASSERT_TRUE(board->result);
        // The stored score still belongs to the player who reported it before the restart.
        EXPECT_EQ(board->result->localPlayerScore.playerID, "G:42");
        EXPECT_EQ(board->result->localPlayerScore.value, 777);
    });
}

}  // namespace
}  // namespace zemlin
