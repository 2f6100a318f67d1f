/*
 * Plays the phone's side of Game Center: a set of static functions that act on one shared state,
 * center, and report back through posted messages. Init has to come first, since it names the
 * receiver of those messages. A request that brings a ticket gets it back in its answer, mostly by
 * way of Done, which also chooses between the result and the signed-out error. Changes to the
 * player, the scores or the achievements go to the state file as they are made, and the state
 * reads that file when it is built.
 */
#include "net/signin/gamecenter/GameCenterPlugin.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/NativeClasses.h"
#include "standin/device/PhoneAccounts.h"
#include "storage/integrity/Checksum.h"

// Game Center on an iPhone. It answers each request by a message on a later frame, keeps its player and the scores and
// achievements reported to it across restarts, and knows no friends and no photos.

namespace zemlin {

namespace {

using Json = nlohmann::json;
using Player = PhoneAccounts::GameCenterPlayer;

constexpr const char* PUBLIC_KEY_URL = "https://gamecenter.zemlin.example/public-key.cer";
constexpr const char* NOT_SIGNED_IN = "The player is not signed in to Game Center.";
constexpr const char* CANCELLED = "The player closed the login view.";
constexpr int CANCELLED_CODE = GameCenterErrorCode::CANCELLED;
constexpr const char* STATE_FILE = "game-center.json";

struct ScoreEntry {
    std::int64_t value = 0;
    std::uint64_t context = 0;
    std::int64_t date = 0;  ///< Unix time.
};

struct AchievementEntry {
    float percent = 0;
    std::int64_t date = 0;
};

/// What the phone's Game Center remembers, in the data folder: whoever is signed in, and what they reported.
struct GameCenter {
    GameCenter();
    void Save() const;

    // Neither this nor loginAnswer is written to the file, so after a restart Init must name the
    // receiver again.
    std::string receiver;
    std::optional<Player> player;       ///< Signed in.
    std::optional<Player> loginAnswer;  ///< Whom the login view signs in.
    std::map<std::string, ScoreEntry> scores;
    std::map<std::string, AchievementEntry> achievements;
};

// The constructor reads a file, which constinit rules out during static initialisation, so the
// state can only be built later, through FirstUse.
constinit FirstUse<GameCenter> center;

std::string StatePath() {
    return DeviceStandIn::PathOf(STATE_FILE);
}

// Without a file, nobody is signed in and nothing has been reported. Keys are read with at, so a
// missing one throws and ends in the catch below.
GameCenter::GameCenter() {
    if (!Files::Exists(StatePath())) {
        return;
    }
    try {
        const Json stored = Json::parse(Files::ReadText(StatePath()));
        if (const Json& signedIn = stored.at("player"); !signedIn.is_null()) {
            player = Player{signedIn.at("playerID"), signedIn.at("alias"), signedIn.at("displayName"),
                            signedIn.at("underage")};
        }
        for (const auto& [category, score] : stored.at("scores").items()) {
            scores[category] = {score.at("value"), score.at("context"), score.at("date")};
        }
        for (const auto& [identifier, achievement] : stored.at("achievements").items()) {
            achievements[identifier] = {achievement.at("percent"), achievement.at("date")};
        }
    } catch (const std::exception& error) {
        Console::Warning(std::string("Game Center starts afresh: ") + error.what());
        // The exception may come halfway, with the player or some scores already filled in.
        // Clearing all three keeps a half-read state from being used and then saved.
        player.reset();
        scores.clear();
        achievements.clear();
    }
}

void GameCenter::Save() const {
    // All three keys are written even when there is nothing to store, because the constructor
    // throws on a missing key and would then drop the rest as well. A null player means signed
    // out.
    Json stored = {{"player", nullptr}, {"scores", Json::object()}, {"achievements", Json::object()}};
    if (player) {
        stored["player"] = {{"playerID", player->playerID},
                            {"alias", player->alias},
                            {"displayName", player->displayName},
                            {"underage", player->underage}};
    }
    for (const auto& [category, score] : scores) {
        stored["scores"][category] = {{"value", score.value}, {"context", score.context}, {"date", score.date}};
    }
    for (const auto& [identifier, achievement] : achievements) {
        stored["achievements"][identifier] = {{"percent", achievement.percent}, {"date", achievement.date}};
    }
    Files::WriteAtomically(StatePath(), AsBytes(stored.dump()));
}

// Free text goes through here before it joins a message, or a separator inside a name would shift
// every field after it.
std::string Escaped(const std::string& text) {
    return Text::Replace(text, std::string(1, GameCenterPlugin::SEPARATION_CHAR),
                         GameCenterPlugin::ESCAPED_SEPARATION_CHAR);
}

void Answer(const char* handler, std::string text) {
    NativeBridge::Post(center->receiver, handler, std::move(text));
}

// The fields must bring their own leading bar, as none is put between them and the error. With
// ticket 7 and fields "|a|b", a signed-in player gets "7||a|b", the empty part meaning no error;
// signed out, the answer is "7|" and the error text, and the fields are dropped.
void Done(int ticket, const char* handler, const std::string& fields = {}) {
    const std::string error = center->player ? "" : NOT_SIGNED_IN;
    Answer(handler, fmt::format("{}|{}{}", ticket, error, center->player ? fields : ""));
}

std::int64_t Now() {
    return TimeUtility::ToUnixTime(CDateTime::UtcNow());
}

// The first field is "true" when nobody is signed in, the reverse of what one might expect. A
// signed-in player with no error gives "false|0|".
void AnnounceAuthentication(int errorCode = 0, const std::string& error = {}) {
    Answer("OnGameCenterAuthenticationEvent",
           fmt::format("{}|{}|{}", center->player ? "false" : "true", errorCode, Escaped(error)));
}

struct GameCenterLibrary {
    static void Init(std::string receiver) {
        center->receiver = std::move(receiver);
        AnnounceAuthentication();
    }

    // No view appears: the answer set by AnswerGameCenterLogin is used at once, and stays set for
    // the next call. With none set, the view counts as closed, and whoever was signed in remains
    // so.
    static void ShowLoginView() {
        if (center->loginAnswer) {
            center->player = center->loginAnswer;
            center->Save();
            AnnounceAuthentication();
        } else {
            AnnounceAuthentication(CANCELLED_CODE, CANCELLED);
        }
    }

    // Returns its result directly instead of posting it. Signed out, the map has no playerID,
    // alias or displayName, so a caller should look at authenticated first.
    static Value GetLocalPlayer() {
        if (!center->player) {
            return ValueMap{{"underage", false}, {"authenticated", false}};
        }
        const Player& player = *center->player;
        return ValueMap{{"playerID", player.playerID},
                        {"alias", player.alias},
                        {"displayName", player.displayName},
                        {"underage", player.underage},
                        {"authenticated", true}};
    }

    // Answers in JSON rather than in bar-separated fields, with the ticket as context, so it can't
    // go through Done and checks for the player itself.
    static void GenerateSignature(int ticket) {
        Json answer = {{"context", ticket}};
        if (center->player) {
            const std::int64_t timestamp = Now() * 1000;
            // The salt comes from the timestamp alone, and the signature is a digest of the
            // player's ID followed by the salt in Base64. The same player at the same timestamp
            // therefore gets the same answer.
            const Bytes salt = Checksum::ComputeSHA256(std::to_string(timestamp));
            answer["publicKeyUrl"] = PUBLIC_KEY_URL;
            answer["salt"] = EncodeBase64(salt);
            answer["signature"] = EncodeBase64(Checksum::ComputeSHA256(center->player->playerID + EncodeBase64(salt)));
            answer["timestamp"] = timestamp;
        } else {
            answer["error"] = NOT_SIGNED_IN;
        }
        Answer("OnGameCenterGenerateIdentityVerificationSignatureComplete", answer.dump());
    }

    static void LoadFriends(int ticket) { Done(ticket, "OnGameCenterLoadFriendsComplete"); }

    // Only the signed-in player is known, so other IDs are left out of the answer without an
    // error. Asked for "x" and the player's own ID, it returns one group of four fields, the
    // player's.
    static void LoadPlayers(std::string playerIDs, int ticket) {
        std::string fields;
        for (const std::string& id : Text::Split(playerIDs, GameCenterPlugin::SEPARATION_CHAR)) {
            if (center->player && id == center->player->playerID) {
                const Player& player = *center->player;
                fields +=
                    fmt::format("|{}|{}|{}|false", player.playerID, Escaped(player.alias), Escaped(player.displayName));
            }
        }
        Done(ticket, "OnGameCenterLoadPlayersComplete", fields);
    }

    // The error is the same whether or not anyone is signed in, which is why this doesn't use
    // Done.
    static void LoadPhoto(std::string /*playerID*/, int /*size*/, int ticket) {
        Answer("OnGameCenterLoadPhotoComplete", fmt::format("{}|No photo|0|0", ticket));
    }

    static bool ArePhotosSupported() { return false; }
    static Value GetPhotoPixels(int /*context*/, int /*width*/, int /*height*/) { return {}; }

    // The view counts as dismissed as soon as it is asked for. The arguments are echoed, with an
    // empty field for a missing category.
    static void ShowView(int viewState, std::optional<std::string> category, int timeScope) {
        Answer("OnGameCenterViewDismissed", fmt::format("{}|{}|{}", viewState, category.value_or(""), timeScope));
    }

    static void ReportScore(std::string category, std::int64_t value, std::uint64_t context, int ticket) {
        // A lower score is ignored, yet still answered as a success. An equal one replaces the
        // entry and so renews its context and date: with 50 stored, 40 changes nothing, while
        // another 50 is written.
        if (center->player && value >= center->scores[category].value) {
            center->scores[category] = {value, context, Now()};
            center->Save();
        }
        Done(ticket, "OnGameCenterRequestComplete");
    }

    // Needs a signed-in player, whose ID it reads unchecked. The player's own entry comes first,
    // then the list of scores, which holds that same entry again or nothing. For category c,
    // player p, value 50, date 1000 and context 3 it gives
    // "|c||1|p|1|50|50|1000|3|p|1|50|50|1000|3"; without a score, "|c||0|p|0|0|0|0|0".
    static std::string Leaderboard(const std::string& category) {
        const auto found = center->scores.find(category);
        const bool hasScore = found != center->scores.end();
        const ScoreEntry score = hasScore ? found->second : ScoreEntry();
        const std::string local = fmt::format("{}|{}|{}|{}|{}|{}", center->player->playerID, hasScore ? 1 : 0,
                                              score.value, score.value, score.date, score.context);
        return fmt::format("|{}||{}|{}{}", Escaped(category), hasScore ? 1 : 0, local, hasScore ? "|" + local : "");
    }

    static void LoadLeaderboard(std::string category, int /*playerScope*/, int /*timeScope*/, int /*rangeBegin*/,
                                int /*rangeCount*/, int ticket) {
        // The test can't be left to Done: the argument is evaluated before the call, and
        // Leaderboard would read a player that isn't there.
        Done(ticket, "OnGameCenterLoadLeaderboardComplete", center->player ? Leaderboard(category) : "");
    }

    static void LoadLeaderboardForIDs(std::string category, std::string /*playerIDs*/, int /*timeScope*/, int ticket) {
        Done(ticket, "OnGameCenterLoadLeaderboardComplete", center->player ? Leaderboard(category) : "");
    }

    // The latest report replaces the entry, without the comparison that ReportScore makes.
    static void ReportAchievement(std::string identifier, float percent, int /*showsBanner*/, int ticket) {
        if (center->player) {
            center->achievements[identifier] = {percent, Now()};
            center->Save();
        }
        Done(ticket, "OnGameCenterRequestComplete");
    }

    static void ReportAchievements(std::string interleaved, int /*showsBanner*/, int ticket) {
        const std::vector<std::string> fields = Text::Split(interleaved, GameCenterPlugin::SEPARATION_CHAR);
        // Identifiers and percentages alternate, so each step takes two fields: with a, 50, b, 100
        // it stores a at 0 and b at 2. A last identifier without a percentage is skipped.
        for (std::size_t at = 0; center->player && !interleaved.empty() && at + 1 < fields.size(); at += 2) {
            // Read in the current culture, the same one LoadAchievements writes in. Text that is
            // no number counts as 0.
            const auto percent = TryParseNumber<float>(fields[at + 1], Culture::Current());
            center->achievements[fields[at]] = {percent.value_or(0), Now()};
        }
        center->Save();
        Done(ticket, "OnGameCenterRequestComplete");
    }

    static void LoadAchievements(int ticket) {
        std::string fields;
        for (const auto& [identifier, achievement] : center->achievements) {
            fields += fmt::format("|{}|{}|{}", identifier, FormatNumber(achievement.percent, "", Culture::Current()),
                                  achievement.date);
        }
        // The list is built even when nobody is signed in; Done then leaves it out.
        Done(ticket, "OnGameCenterLoadAchievementsComplete", fields);
    }

    static void LoadAchievementDescriptions(int ticket) {
        Done(ticket, "OnGameCenterLoadAchievementDescriptionsComplete");
    }

    static void ResetAchievements(int ticket) {
        center->achievements.clear();
        center->Save();
        Done(ticket, "OnGameCenterRequestComplete");
    }
};

}  // namespace

// Takes effect at the next ShowLoginView, not now; an empty player stands for closing the view.
void PhoneAccounts::AnswerGameCenterLogin(std::optional<GameCenterPlayer> player) {
    center->loginAnswer = std::move(player);
}

// Signs the player in without a view and posts no authentication event, so a game that is already
// running finds out only when it asks.
void PhoneAccounts::SignInToGameCenter(GameCenterPlayer player) {
    center->player = std::move(player);
    center->Save();
}

// Functions are bound by name, and the compiler can't check these strings: a renamed one must
// change here and wherever it is called.
void DeclareGameCenterPlugin() {
    using Library = GameCenterLibrary;
    NativeClass<Library>(GameCenterPlugin::NATIVE_LIBRARY)
        .StaticMethod("_GameCenterInit", &Library::Init)
        .StaticMethod("_GameCenterShowLoginView", &Library::ShowLoginView)
        .StaticMethod("_GameCenterGetLocalPlayer", &Library::GetLocalPlayer)
        .StaticMethod("_GameCenterGenerateIdentityVerificationSignature", &Library::GenerateSignature)
        .StaticMethod("_GameCenterLoadFriends", &Library::LoadFriends)
        .StaticMethod("_GameCenterLoadPlayers", &Library::LoadPlayers)
        .StaticMethod("_GameCenterLoadPhoto", &Library::LoadPhoto)
        .StaticMethod("_GameCenterArePhotosSupported", &Library::ArePhotosSupported)
        .StaticMethod("_GameCenterGetPhotoPixels", &Library::GetPhotoPixels)
        .StaticMethod("_GameCenterShowView", &Library::ShowView)
        .StaticMethod("_GameCenterReportScore", &Library::ReportScore)
        .StaticMethod("_GameCenterLoadLeaderboard", &Library::LoadLeaderboard)
        .StaticMethod("_GameCenterLoadLeaderboardForIDs", &Library::LoadLeaderboardForIDs)
        .StaticMethod("_GameCenterReportAchievement", &Library::ReportAchievement)
        .StaticMethod("_GameCenterReportAchievements", &Library::ReportAchievements)
        .StaticMethod("_GameCenterLoadAchievements", &Library::LoadAchievements)
        .StaticMethod("_GameCenterLoadAchievementDescriptions", &Library::LoadAchievementDescriptions)
        .StaticMethod("_GameCenterResetAchievements", &Library::ResetAchievements);
}

}  // namespace zemlin
