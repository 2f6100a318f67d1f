/*
 * Serves the tournament calls by matching a request against a table of operations and running the
 * handler found there. Each call loads the whole state from its file, moves the clock on, lets the
 * handler read or change that copy, and writes it back only if the handler returns. Handlers
 * refuse by throwing, which skips the write. Weeks and runners aren't stored: both are worked out
 * from a tournament id and the clock, so only players, their best scores and the clock's two
 * numbers persist.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/Guid.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/backend/ServiceAddresses.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"

// The tournament service. Every country has one tournament a week, from Monday 00:00 UTC to the next Monday, with a
// dozen made-up runners beside the real players; a week's result is final as soon as it has ended. Keys are the only
// identity: the service believes any social-network id that it is told.

namespace zemlin {
namespace {

using Json = nlohmann::json;

constexpr const char* STATE_FILE = "tournaments.json";
constexpr std::int64_t WEEK_SECONDS = 7 * 24 * 60 * 60;
/// Monday 6 January 2020, in Unix seconds: the first week of every country's sequence.
constexpr std::int64_t FIRST_MONDAY = 1578268800;

/// Where each division ends, as a fraction of the players from the top.
constexpr double DIVISION_ENDS[] = {0.1, 0.25, 0.45, 0.7, 1.0};

// A runner's position here is its identity: it forms the key "runner-N", the social-network id and
// the choice of seed bits, so reordering the names gives them to other runners.
constexpr const char* RUNNER_NAMES[] = {"Ada", "Bo",   "Cleo", "Dima", "Esme", "Finn",
                                        "Gus", "Hana", "Ivo",  "Juno", "Kai",  "Lena"};
/// Social-network ids of the made-up runners start here, above any the tests use.
constexpr std::uint64_t RUNNER_FACEBOOK_ID = 900000000000;
// Reached only by a runner with a full share at the end of the week.
constexpr int RUNNER_TOP_SCORE = 24000;

struct Player {
    std::string publicKey;
    // Zero means that no social-network account is linked, and lookups by id skip it.
    std::uint64_t facebookId = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, publicKey, facebookId)

struct State {
    std::map<std::string, Player> players;                     ///< By private key.
    // The inner map holds real players only; the runners are added when standings are built.
    std::map<std::string, std::map<std::string, int>> scores;  ///< Best scores, by tournament id and public key.
    /// Seconds that the service's clock runs ahead of the device's. A server's clock never goes back, so when the
    /// device's does, this grows by as much.
    std::int64_t clockOffset = 0;
    std::int64_t lastServerTime = 0;  ///< Unix seconds.

    DateTime now;  ///< The service's, for the call being answered; not stored.
};
// `now` is left out, so it is never written. Reading requires each listed field: a file that lacks
// one throws, and `LoadState` then starts from an empty state, which also happens to existing
// files when a field is added here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(State, players, scores, clockOffset, lastServerTime)

struct Refusal {
    int status;
    std::string text;
};

// A tournament is fully described by its country and week number. Its end is the next week's start
// and no longer belongs to it.
struct Week {
    std::string country;
    std::int64_t sequence = 0;

    std::string Id() const { return fmt::format("{}-{}", country, sequence); }
    DateTime Start() const { return TimeUtility::FromUnixTime(FIRST_MONDAY + sequence * WEEK_SECONDS); }
    DateTime End() const { return TimeUtility::FromUnixTime(FIRST_MONDAY + (sequence + 1) * WEEK_SECONDS); }
};

/// Moves the service's clock on with the device's, and never back.
void AdvanceClock(State& state) {
    const std::int64_t device = TimeUtility::ToUnixTime(CDateTime::UtcNow());
    // If the device's clock was set back, the offset makes up the difference. With a last time of
    // 1500, no offset and a device at 1000, the offset becomes 500 and the service stays at 1500;
    // at device time 1100 it then says 1600.
    if (device + state.clockOffset < state.lastServerTime) {
        state.clockOffset = state.lastServerTime - device;
    }
    state.lastServerTime = device + state.clockOffset;
    // Handlers read this one instant, so a call can't see the week change halfway through.
    state.now = TimeUtility::FromUnixTime(state.lastServerTime);
}

// Whole weeks since the first Monday: 1578268800 gives 0, and 1578873600, one week later, gives 1.
std::int64_t CurrentSequence(DateTime now) {
    return (TimeUtility::ToUnixTime(now) - FIRST_MONDAY) / WEEK_SECONDS;
}

/// None for an id that no week of the past or present has.
std::optional<Week> WeekOf(const std::string& id, DateTime now) {
    // The last dash separates the number, so a country may itself contain dashes. An id without a
    // dash or with nothing before it is no tournament.
    const std::size_t dash = id.rfind('-');
    if (dash == std::string::npos || dash == 0) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        const std::int64_t sequence = std::stoll(id.substr(dash + 1), &used);
        // `stoll` stops at the first character that isn't a digit, so `used` must cover the whole
        // rest: "US-12x" uses 2 of 3 characters and is rejected. An empty or overflowing number
        // throws and ends in the catch below.
        if (used != id.size() - dash - 1 || sequence < 0 || sequence > CurrentSequence(now)) {
            return std::nullopt;
        }
        return Week{id.substr(0, dash), sequence};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Time(DateTime instant) {
    return TimeUtility::ToJSON(instant);
}

/// The made-up runners of one week: their scores grow as the week goes by, and differ by week and country.
std::map<std::string, int> Runners(const Week& week, DateTime now) {
    // The lower bound gives runners some score from the first moment; the upper one freezes a
    // finished week, so its standings no longer move with the clock.
    const double elapsed = std::clamp((now - week.Start()).InSeconds() / WEEK_SECONDS, 0.05, 1.0);
    const std::size_t seed = std::hash<std::string>()(week.Id());
    std::map<std::string, int> runners;
    for (std::size_t at = 0; at < std::size(RUNNER_NAMES); ++at) {
        // Each runner reads the seed from a different bit, giving a share from 0.001 to 1. With a
        // share of 0.5 halfway through the week, the score is 24000 * 0.5 * 0.5 = 6000.
        const auto share = static_cast<double>((seed >> (at % 16)) % 1000 + 1) / 1000.0;
        runners[fmt::format("runner-{}", at)] = static_cast<int>(RUNNER_TOP_SCORE * share * elapsed);
    }
    return runners;
}

// Runners and real players together, by public key. The dozen runners are there even if nobody has
// submitted a score, so the result is never empty.
std::map<std::string, int> Standings(const State& state, const Week& week) {
    std::map<std::string, int> standings = Runners(week, state.now);
    if (const auto scores = state.scores.find(week.Id()); scores != state.scores.end()) {
        standings.insert(scores->second.begin(), scores->second.end());
    }
    return standings;
}

std::vector<int> SortedScores(const std::map<std::string, int>& standings) {
    std::vector<int> scores;
    for (const auto& [key, score] : standings) {
        scores.push_back(score);
    }
    // Sorting through reverse iterators puts the highest score first, the order that `Divisions`
    // relies on.
    std::sort(scores.rbegin(), scores.rend());
    return scores;
}

/// Each division with its best score and its number of players, the top one first.
std::vector<std::pair<int, int>> Divisions(const std::vector<int>& scores) {
    std::vector<std::pair<int, int>> divisions;
    std::size_t begin = 0;
    for (const double end : DIVISION_ENDS) {
        // Fractions are rounded down, but a division takes at least one player while any are left.
        // Twelve scores end at 1, 3, 5, 8 and 12, giving sizes 1, 2, 2, 3 and 4; three scores give
        // three divisions of one, and an empty list gives none.
        const std::size_t stop = std::min(
            scores.size(), std::max(begin + 1, static_cast<std::size_t>(end * static_cast<double>(scores.size()))));
        if (begin >= stop) {
            break;
        }
        divisions.emplace_back(scores[begin], static_cast<int>(stop - begin));
        begin = stop;
    }
    return divisions;
}

// Searches from the lowest division upwards. Index 0 is the top one and also the answer when the
// list has at most one entry.
int DivisionOf(const std::vector<std::pair<int, int>>& divisions, int score) {
    for (int division = static_cast<int>(divisions.size()) - 1; division >= 1; --division) {
        if (divisions[division].first > score) {
            return division;
        }
    }
    return 0;
}

// The gate for calls that act for a player: a key that is missing, not a string or unknown ends
// the call. The reference points into `state.players`, so it lasts as long as that entry.
const Player& PlayerOf(const State& state, const Json& privateKey) {
    const auto found = privateKey.is_string() ? state.players.find(privateKey.get<std::string>()) : state.players.end();
    if (found == state.players.end()) {
        throw Refusal{HTTPStatus::BAD_REQUEST, "Invalid PrivateKey"};
    }
    return found->second;
}

std::string NewKey() {
    return Guid::Generate().ToString("N");
}

Json KeyPair(const std::string& privateKey, const Player& player) {
    return {{"PrivateKey", privateKey}, {"PublicKey", player.publicKey}};
}

/// The query's parameters, decoded.
std::map<std::string, std::string> QueryOf(const WebRequest& request) {
    std::map<std::string, std::string> parameters;
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    if (!address) {
        return parameters;
    }
    // `end` is capped at the query's length, so the last pair needs no "&" after it, and `begin`
    // then passes the length and ends the loop. An empty query makes one pass and stores an empty
    // name.
    for (std::size_t begin = 0; begin <= address->query.size();) {
        const std::size_t end = std::min(address->query.find('&', begin), address->query.size());
        const std::string pair = address->query.substr(begin, end - begin);
        const std::size_t equals = pair.find('=');
        std::string value;
        const std::string raw = equals == std::string::npos ? "" : pair.substr(equals + 1);
        for (std::size_t at = 0; at < raw.size(); ++at) {
            unsigned byte = 0;
            // An escape counts only if two hex digits follow: "1%32" becomes "12", while "%4z" is
            // kept as written.
            if (raw[at] == '%' && at + 2 < raw.size() &&
                std::from_chars(raw.data() + at + 1, raw.data() + at + 3, byte, 16).ptr == raw.data() + at + 3) {
                value += static_cast<char>(byte);
                at += 2;
            } else {
                value += raw[at];
            }
        }
        // A pair without "=" is stored under its whole text with an empty value, and a repeated
        // name keeps its last value.
        parameters[pair.substr(0, equals)] = value;
        begin = end + 1;
    }
    return parameters;
}

Json LatestTournamentId(State& state, const WebRequest& request) {
    // `operator[]` yields an empty string for a missing parameter, so missing and empty are
    // refused alike.
    const std::string country = QueryOf(request)["Country"];
    if (country.empty()) {
        throw Refusal{HTTPStatus::BAD_REQUEST, "Country missing"};
    }
    return {{"TournamentId", Week{country, CurrentSequence(state.now)}.Id()}};
}

Json TournamentById(State& state, const WebRequest& request) {
    const Json body = JsonBodyOf(request);
    // The object check comes first because `value` throws on any other kind of JSON, which would
    // be answered as a malformed request and not as a tournament that wasn't found.
    const std::optional<Week> week = body.is_object() && body.value("TournamentId", Json()).is_string()
                                         ? WeekOf(body["TournamentId"].get<std::string>(), state.now)
                                         : std::nullopt;
    if (!week) {
        throw Refusal{HTTPStatus::NOT_FOUND, "Tournament not found"};
    }
    const std::map<std::string, int> standings = Standings(state, *week);
    Json divisions = Json::array();
    for (const auto& [best, players] : Divisions(SortedScores(standings))) {
        divisions.push_back({{"BestScore", best}, {"NumberOfPlayers", players}});
    }
    Json participants = Json::array();
    for (const auto& [key, score] : standings) {
        participants.push_back({{"PublicKey", key}, {"HighScore", score}});
    }
    // Weeks follow each other without a gap, so this week's end also serves as the next one's
    // start.
    Json reply = {{"TournamentId", week->Id()},
                  {"SequenceId", week->sequence},
                  {"CurrentTournamentStartDateUtc", Time(week->Start())},
                  {"CurrentTournamentEndDateUtc", Time(week->End())},
                  {"NextTournamentStartDateUtc", Time(week->End())},
                  {"TournamentDivisions", divisions},
                  {"TournamentParticipants", participants}};
    // The same instant at which `CurrentSequence` moves on. A running week has no calculation date
    // at all.
    if (state.now >= week->End()) {
        reply["LatestCalculationDateUtc"] = Time(week->End());
    }
    return reply;
}

/// Made-up runners of the tournament, those with scores nearest `score` first.
Json MatchedPlayers(State& state, const WebRequest& request) {
    std::map<std::string, std::string> query = QueryOf(request);
    const std::optional<Week> week = WeekOf(query["TournamentId"], state.now);
    if (!week) {
        throw Refusal{HTTPStatus::NOT_FOUND, "Tournament not found"};
    }
    // `atoi` gives 0 for a missing or non-numeric value, so without a score the lowest runners
    // come first, and without an amount the list is empty.
    const int score = std::atoi(query["Score"].c_str());
    const auto amount = static_cast<std::size_t>(std::clamp(std::atoi(query["Amount"].c_str()), 0, 100));
    std::vector<std::pair<int, std::size_t>> byDistance;
    const std::map<std::string, int> runners = Runners(*week, state.now);
    for (std::size_t at = 0; at < std::size(RUNNER_NAMES); ++at) {
        byDistance.emplace_back(std::abs(runners.at(fmt::format("runner-{}", at)) - score), at);
    }
    // Pairs compare by distance and then by index, so equally near runners keep the order of the
    // name list. For a score of 5000, a runner at 4800 comes before one at 5300.
    std::sort(byDistance.begin(), byDistance.end());
    Json players = Json::array();
    // An amount above the dozen runners simply yields them all.
    for (std::size_t taken = 0; taken < std::min(amount, byDistance.size()); ++taken) {
        const std::size_t at = byDistance[taken].second;
        players.push_back({{"FacebookId", std::to_string(RUNNER_FACEBOOK_ID + at)},
                           {"PublicKey", fmt::format("runner-{}", at)},
                           {"PlayerName", RUNNER_NAMES[at]}});
    }
    return {{"Players", players}};
}

Json PlayersByFacebookIds(State& state, const WebRequest& request) {
    const Json body = JsonBodyOf(request);
    Json players = Json::array();
    for (const Json& id : body.value("FacebookIds", Json::array())) {
        // Ids that are negative or sent as text are skipped and don't fail the call, though the
        // reply gives ids as text.
        if (!id.is_number_unsigned()) {
            continue;
        }
        for (const auto& [privateKey, player] : state.players) {
            // No early exit: every player linked to the id is listed, and unlinked players never
            // match a requested 0.
            if (player.facebookId != 0 && player.facebookId == id.get<std::uint64_t>()) {
                players.push_back({{"FacebookId", std::to_string(player.facebookId)}, {"PublicKey", player.publicKey}});
            }
        }
    }
    return {{"Players", players}};
}

/// For each key, the division that its player reached in the last finished week in which they ran.
Json PreviousResults(State& state, const WebRequest& request) {
    const Json body = JsonBodyOf(request);
    Json results = Json::array();
    for (const Json& key : body.value("PublicKeys", Json::array())) {
        if (!key.is_string()) {
            continue;
        }
        std::optional<std::pair<Week, int>> latest;
        // Week numbers are shared by all countries, so the latest run is sought across every
        // tournament. When two countries tie on the week, the id that sorts first is kept.
        for (const auto& [id, scores] : state.scores) {
            const std::optional<Week> week = WeekOf(id, state.now);
            const auto score = scores.find(key.get<std::string>());
            if (week && week->sequence < CurrentSequence(state.now) && score != scores.end() &&
                (!latest || latest->first.sequence < week->sequence)) {
                latest = {{*week, score->second}};
            }
        }
        // A key without a finished week is left out of the results, so the reply may be shorter
        // than the request.
        if (latest) {
            // The division is worked out anew from the full standings, runners included; that is
            // repeatable because their scores stopped growing at the week's end.
            const auto divisions = Divisions(SortedScores(Standings(state, latest->first)));
            results.push_back({{"PublicKey", key},
                               {"Country", latest->first.country},
                               {"DivisionIndex", DivisionOf(divisions, latest->second)}});
        }
    }
    return {{"PreviousTournamentResults", results}};
}

// The id must be present as an unsigned number, but 0 passes, so a player can be created without a
// linked account.
std::uint64_t FacebookIdOf(const Json& body) {
    const Json id = body.is_object() ? body.value("FacebookId", Json()) : Json();
    if (!id.is_number_unsigned()) {
        throw Refusal{HTTPStatus::BAD_REQUEST, "FacebookId missing"};
    }
    return id.get<std::uint64_t>();
}

Json FacebookLogin(State& state, const WebRequest& request) {
    const std::uint64_t id = FacebookIdOf(JsonBodyOf(request));
    // Goes through the players in order of private key, and the first one linked to the id is
    // logged in.
    for (const auto& [privateKey, player] : state.players) {
        if (id != 0 && player.facebookId == id) {
            return KeyPair(privateKey, player);
        }
    }
    throw Refusal{HTTPStatus::NOT_FOUND, "No player has that id"};
}

Json FacebookRegister(State& state, const WebRequest& request) {
    const Json body = JsonBodyOf(request);
    const std::uint64_t id = FacebookIdOf(body);
    const std::string privateKey = body.value("PrivateKey", "");
    // Called only for its check: without it, `operator[]` below would create a player for an
    // unknown key.
    PlayerOf(state, privateKey);
    state.players[privateKey].facebookId = id;
    return {{"Success", true}};
}

Json CreatePlayer(State& state, const WebRequest& request) {
    const std::string privateKey = NewKey();
    // The two keys are generated separately, so the public one, which other players get to see,
    // tells nothing of the private one.
    state.players[privateKey] = {.publicKey = NewKey(), .facebookId = FacebookIdOf(JsonBodyOf(request))};
    return KeyPair(privateKey, state.players[privateKey]);
}

/// A player who has run in another country this week may change once the week is over.
Json CountryChangeDate(State& state, const WebRequest& request) {
    std::map<std::string, std::string> query = QueryOf(request);
    const Player& player = PlayerOf(state, query["PrivateKey"]);
    DateTime from = state.now;
    for (const auto& [id, scores] : state.scores) {
        const std::optional<Week> week = WeekOf(id, state.now);
        // Only the running week binds a player, and scores in the target country don't count.
        // Every match has the same end, so it doesn't matter which is found last. With no
        // "ToCountry", any country run in this week counts.
        if (week && week->sequence == CurrentSequence(state.now) && week->country != query["ToCountry"] &&
            scores.contains(player.publicKey)) {
            from = week->End();
        }
    }
    return {{"ChangeDateUtc", Time(from)}};
}

Json SubmitScore(State& state, const WebRequest& request) {
    const Json body = JsonBodyOf(request);
    if (!body.is_object()) {
        throw Refusal{HTTPStatus::BAD_REQUEST, "No body"};
    }
    const Player& player = PlayerOf(state, body.value("PrivateKey", Json()));
    const std::optional<Week> week = body.value("TournamentId", Json()).is_string()
                                         ? WeekOf(body["TournamentId"].get<std::string>(), state.now)
                                         : std::nullopt;
    if (!week) {
        throw Refusal{HTTPStatus::NOT_FOUND, "Tournament not found"};
    }
    const Json score = body.value("Score", Json());
    // A finished week's scores must not change, so a late score is turned down. This is a normal
    // result and not a refusal: the reply has status 200 and the state is still written.
    if (week->sequence != CurrentSequence(state.now) || !score.is_number_integer()) {
        return {{"Success", false}};
    }
    // Clamped while still 64 bits wide, so that narrowing can't wrap: 5000000000 becomes
    // 2147483647, and -5 becomes 0.
    const auto submitted =
        static_cast<int>(std::clamp<std::int64_t>(score.get<std::int64_t>(), 0, std::numeric_limits<int>::max()));
    // Creates the tournament and the player's entry at 0 on the first score. A later, lower one
    // changes nothing: after 900, a 700 leaves 900.
    int& best = state.scores[week->Id()][player.publicKey];
    best = std::max(best, submitted);
    return {{"Success", true}};
}

using Call = Json (*)(State&, const WebRequest&);

struct Operation {
    const char* method;
    const char* path;
    Call call;
};

// The one place where a call is tied to its method, path and handler. Both matching calls share a
// handler, since each sends a score to compare with.
constexpr Operation OPERATIONS[] = {
    {"GET", "/tournaments/getlatesttournamentidbycountry", LatestTournamentId},
    {"POST", "/tournaments/gettournamentbyid", TournamentById},
    {"GET", "/tournaments/findmatchedplayers", MatchedPlayers},
    {"GET", "/tournaments/findmatchedplayersbycurrentscore", MatchedPlayers},
    {"POST", "/tournaments/getprevioustournamentresultsforplayers", PreviousResults},
    {"POST", "/facebook/getplayersbyfacebookids", PlayersByFacebookIds},
    {"POST", "/facebook/login", FacebookLogin},
    {"POST", "/facebook/register", FacebookRegister},
    {"POST", "/players/createplayer", CreatePlayer},
    {"GET", "/players/getcountrychangedate", CountryChangeDate},
    {"POST", "/scores/submitscore", SubmitScore},
};

// A file that can't be read, parsed or converted counts as a fresh start, and the next successful
// call replaces it.
State LoadState() {
    try {
        return Json::parse(Files::ReadText(DeviceStandIn::PathOf(STATE_FILE)));
    } catch (const std::exception&) {
        return {};
    }
}

/// Dated by the service's clock, from which the client works out how far the device's is off.
WebReply Answer(const State& state, int status, const Json& body) {
    WebReply reply = JsonReply(status, body);
    reply.headers.Set("Date", TimeUtility::ToRFC1123(state.now));
    return reply;
}

/// A refused call changes nothing.
WebReply Perform(Call call, const WebRequest& request) {
    try {
        State state = LoadState();
        // Must come before the handler, which takes the current week from `state.now`.
        AdvanceClock(state);
        const Json result = call(state, request);
        // Reached only if the handler returned. Even calls that only read are written back,
        // because the clock's last time has to outlast the program.
        Files::WriteAtomically(DeviceStandIn::PathOf(STATE_FILE), AsBytes(Json(state).dump()));
        return Answer(state, HTTPStatus::OK, result);
    } catch (const Refusal& refusal) {
        return JsonReply(refusal.status, {{"Message", refusal.text}});
    } catch (const std::exception&) {
        return JsonReply(HTTPStatus::BAD_REQUEST, {{"Message", "Malformed request"}});
    }
}

}  // namespace

WebReply AnswerTournamentService(const WebRequest& request) {
    // The operations hang below the path of the service's default address. The path's first
    // character is dropped for the comparison with the request.
    const std::string root = WebAddress::TryParse(std::string(ServiceAddresses::TOURNAMENTS.defaultValue))->path;
    for (const Operation& operation : OPERATIONS) {
        if (IsCallOf(request, operation.method, root.substr(1) + operation.path)) {
            return Perform(operation.call, request);
        }
    }
    // An unknown call neither loads nor writes the state.
    return {.code = HTTPStatus::NOT_FOUND};
}

}  // namespace zemlin
