/*
 * Routes a POST by its target to a handler, once `SignedForm` has checked the form that came with
 * it. The handlers share one list, `players`, which is filled from the state file or, failing
 * that, from the social network's friends; those that change it save all of it before they answer.
 * Order matters on the wire: checksums cover bare values in sequence, and the fields of a row have
 * no names. A refusal still has HTTP status 200; a request that no route matches gets 404.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/platform/web/WebForm.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "net/http/message/HTTPStatus.h"
#include "social/SocialManager.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/SocialNetworkPeople.h"

// The social backend: players by social-network id, their best scores, and the friends among them. Every form must
// carry the checksum of its identifier and values; every answer is the text between result tags, and the answers
// that carry data are signed the same way. The friends of the phone's social network who have the game are players
// from the start.

namespace zemlin {
namespace {

using Json = nlohmann::json;

constexpr const char* STATE_FILE = "social-backend.json";

struct Player {
    // One more than the list's length when the player is added. Players are never removed, so new
    // ids don't repeat, and 0 stays free for `Number` to return for a bad id.
    int userid = 0;
    std::string fbid;
    std::string gcid;
    std::string deviceToken;
    int score = 0;
    int meters = 0;
    int games = 0;
    int rank = 0;
};
// Reading needs every field named here; a state file that lacks one counts as damaged. A field
// left out of this list isn't saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, userid, fbid, gcid, deviceToken, score, meters, games, rank)

struct Players {
    Players();
    void Save() const;
    // The first match, or null. The pointer is into `all`, so adding a player may invalidate it.
    Player* Find(auto matches) {
        const auto found = std::ranges::find_if(all, matches);
        return found != all.end() ? &*found : nullptr;
    }

    std::vector<Player> all;
};

constinit FirstUse<Players> players;

std::string StatePath() {
    return DeviceStandIn::PathOf(STATE_FILE);
}

// A readable state file wins, even with an empty list, and the friends aren't added again.
// Otherwise the list is built from the friends, and reaches the file at a handler's first `Save`.
Players::Players() {
    try {
        if (Files::Exists(StatePath())) {
            all = Json::parse(Files::ReadText(StatePath())).get<std::vector<Player>>();
            return;
        }
    } catch (const std::exception&) {
        all.clear();  // Damaged state starts afresh.
    }
    for (const SocialNetworkPerson& person : SocialNetworkFriends()) {
        if (person.installed) {
            all.push_back({.userid = static_cast<int>(all.size()) + 1,
                           .fbid = person.id,
                           .score = person.score,
                           .meters = person.meters,
                           .games = person.games});
        }
    }
}

void Players::Save() const {
    Files::WriteAtomically(StatePath(), AsBytes(Json(all).dump()));
}

WebReply Result(const std::string& text) {
    WebReply reply{.code = HTTPStatus::OK, .body = ToBytes("<result>" + text + "</result>")};
    reply.headers.Set("Content-Type", "text/plain");
    return reply;
}

WebReply Refusal(const char* why) {
    return {.code = HTTPStatus::OK, .body = ToBytes(fmt::format("<error>{}</error>", why))};
}

/// The form's fields after its identifier and checksum, if the checksum covers them.
std::optional<WebForm> SignedForm(const WebRequest& request) {
    const WebForm form = WebForm::Decode(request.body ? AsText(*request.body) : "");
    if (form.fields.size() < 2 || form.fields[0].name != "identifier" || form.fields[1].name != "checksum") {
        return std::nullopt;
    }
    // Values are run together without names or separators, in the order sent: identifier `ab`,
    // then `userid=7` and `score=100`, gives `ab7100`. The checksum itself, at index 1, is left
    // out.
    std::string signedText = form.fields[0].value;
    for (std::size_t at = 2; at < form.fields.size(); ++at) {
        signedText += form.fields[at].value;
    }
    if (Text::ToLower(form.fields[1].value) != SocialManager::GetChecksum(signedText)) {
        return std::nullopt;
    }
    return form;
}

int Number(const WebForm& form, std::string_view name) {
    return TryParseNumber<int>(form.Find(name).value_or("")).value_or(0);
}

std::string Signed(const std::string& key, const std::string& value) {
    return fmt::format("[{}] {}\n[checksum] {}", key, value, SocialManager::GetChecksum(value));
}

WebReply Register(const WebForm& form) {
    const std::string fbid = form.Find("fbid").value_or("");
    const std::string gcid = form.Find("gcid").value_or("");
    const std::string token = form.Find("devicetoken").value_or("");
    // Empty ids must not match, or a new player would be taken for the first one who lacks the
    // same id. The token decides only when the form brings neither id.
    Player* player = players->Find([&](const Player& each) {
        return (!fbid.empty() && each.fbid == fbid) || (!gcid.empty() && each.gcid == gcid) ||
               (fbid.empty() && gcid.empty() && !token.empty() && each.deviceToken == token);
    });
    if (!player) {
        players->all.push_back({.userid = static_cast<int>(players->all.size()) + 1});
        // Taken after the insertion, which may move the whole list.
        player = &players->all.back();
    }
    // An empty id leaves the known one in place, but the token is replaced even by an empty one.
    player->fbid = fbid.empty() ? player->fbid : fbid;
    player->gcid = gcid.empty() ? player->gcid : gcid;
    player->deviceToken = token;
    // The best score never falls: 900 held and 700 sent stays 900. The rank is simply replaced,
    // with 0 if the form has none.
    player->score = std::max(player->score, Number(form, "score"));
    player->rank = Number(form, "rank");
    players->Save();
    const std::string userid = std::to_string(player->userid);
    const std::string score = std::to_string(player->score);
    const std::string meters = std::to_string(player->meters);
    const std::string games = std::to_string(player->games);
    const std::string rank = std::to_string(player->rank);
    // Signed over the five values in this order: 3, 1200, 0, 4 and 2 give the text `31200042`.
    return Result(fmt::format("[userid] {}\n[score] {}\n[meters] {}\n[games] {}\n[rank] {}\n[checksum] {}", userid,
                              score, meters, games, rank,
                              SocialManager::GetChecksum(userid + score + meters + games + rank)));
}

WebReply Consolidate(const WebForm& form) {
    std::vector<std::string> rows;
    const auto listed = [&](const char* name, const std::string& id) {
        const std::vector<std::string> ids = Text::Split(form.Find(name).value_or(""), ';');
        // The empty check keeps a player without that id from matching an empty piece of the list.
        return !id.empty() && std::ranges::find(ids, id) != ids.end();
    };
    // Walking the players, not the sent ids, gives one row to a player who is in both lists. Ids
    // that no player has are passed over.
    for (const Player& each : players->all) {
        if (listed("fblist", each.fbid) || listed("gclist", each.gcid)) {
            rows.push_back(fmt::format("({};{};{};{};{};{};{})", each.userid, each.gcid, each.fbid, each.score,
                                       each.meters, each.games, each.rank));
        }
    }
    return Result(Signed("friendslist", Text::Join(rows, ";")));
}

WebReply Scores(const WebForm& form) {
    std::vector<std::string> rows;
    // Rows follow the order of the ids sent; an id that no player has gets no row.
    for (const std::string& id : Text::Split(form.Find("idlist").value_or(""), ';')) {
        const int userid = TryParseNumber<int>(id).value_or(0);
        if (const Player* each = players->Find([&](const Player& player) { return player.userid == userid; })) {
            rows.push_back(
                fmt::format("({};{};{};{};{})", each->userid, each->score, each->meters, each->games, each->rank));
        }
    }
    return Result(Signed("scores", Text::Join(rows, ";")));
}

WebReply Report(const WebForm& form) {
    const int userid = Number(form, "userid");
    Player* player = players->Find([&](const Player& each) { return each.userid == userid; });
    if (!player) {
        return Refusal("unknown user");
    }
    player->score = std::max(player->score, Number(form, "score"));
    // A report counts as at least one game: 0 or nothing sent adds 1, and 3 adds 3.
    player->games += std::max(1, Number(form, "games"));
    players->Save();
    return Result("");
}

WebReply Unregister(const WebForm& form) {
    const std::string token = form.Find("devicetoken").value_or("");
    // Several players can hold one token, as `Register` doesn't take it from others, so all of
    // them are checked. The players themselves and their scores stay.
    for (Player& each : players->all) {
        if (!token.empty() && each.deviceToken == token) {
            each.deviceToken.clear();
        }
    }
    players->Save();
    return Result("");
}

/// Notices to friends go to their phones' notifications, which no stand-in phone hears.
WebReply Notice(const WebForm& /*form*/) {
    return Result("");
}

struct Route {
    const char* path;
    WebReply (*answer)(const WebForm& form);
};

// The paths are `SocialManager`'s own constants, so a change there moves the route with it.
constexpr Route ROUTES[] = {
    {SocialManager::REGISTER_DEVICE_URL, &Register},
    {SocialManager::CONSOLIDATE_FRIENDS_URL, &Consolidate},
    {SocialManager::UPDATE_FRIEND_SCORES_URL, &Scores},
    {SocialManager::REPORT_SCORE_URL, &Report},
    {SocialManager::POKE_URL, &Notice},
    {SocialManager::BRAG_URL, &Notice},
    {SocialManager::ANNOUNCE_URL, &Notice},
    {SocialManager::UNREGISTER_DEVICE_URL, &Unregister},
};

}  // namespace

WebReply AnswerSocialService(const WebRequest& request) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    // An address that doesn't parse matches no route, and so ends in the 404 below.
    const auto route = std::ranges::find_if(ROUTES, [&](const Route& each) {
        return address && request.method == "POST" && address->Target() == each.path;
    });
    if (route == std::end(ROUTES)) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    const std::optional<WebForm> form = SignedForm(request);
    return form ? route->answer(*form) : Refusal("checksum");
}

}  // namespace zemlin
