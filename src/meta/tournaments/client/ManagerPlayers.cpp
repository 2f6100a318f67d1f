/*
 * Obtains and keeps the key pair that identifies the player, and builds the list of players shown
 * in the current tournament. The saved id table, keyed by Facebook id, links ids to public keys
 * and names, while the tournament record keeps strangers and challengers as bare public keys. The
 * list is rebuilt from those two without any request, and the lookup routines then add their
 * replies to the list and the saved data together. PurgeUnneededIds judges ids by that list, so it
 * must run only once the list is filled. Login outcomes travel through _loginResult, because a
 * routine returns no value.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "data/settings/OnlineSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"
#include "meta/tournaments/client/Constants.h"
#include "meta/tournaments/client/Manager.h"
#include "meta/tournaments/client/TopRunWire.h"
#include "meta/tournaments/client/Tournament.h"
#include "net/backend/ResponseLimits.h"
#include "net/http/HTTPFactory.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "save/facades/TopRunSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"

// Who the player is on the tournament service, and whom the client lists beside the player: friends who have
// tournament players, strangers matched to the high score, and challengers matched to the current score.

namespace zemlin::TopRun {
namespace {

using PlayerIdData = PlayerIdsData::PlayerIdData;

/// Pixels. The social network answers a profile without a picture with a square of this side.
constexpr int PLACEHOLDER_PICTURE_SIZE = 8;

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

std::int64_t UnixNow() {
    return TimeUtility::ToUnixTime(CDateTime::UtcNow());
}

// False also while there is no social manager, so code behind this check may use the instance
// without testing it.
bool SignedIn() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && social->facebookIsLoggedIn();
}

/// The signed-in player's profile.
std::optional<FacebookProfile> OwnProfile() {
    if (!SignedIn()) {
        return std::nullopt;
    }
    // The result is a copy, so a routine can hold it across a wait even if another person signs in
    // meanwhile.
    const Shared<FacebookProfile>& profile = SocialManager::instance()->facebookProfile();
    return profile ? std::optional(*profile) : std::nullopt;
}

bool FriendsConsolidated() {
    return SignedIn() && (SocialManager::instance()->consolidationState() & SocialManager::FACEBOOK_CONSOLIDATED) != 0;
}

/// The friends who have a social-network profile, best first.
std::vector<Shared<Friend>> ProfiledFriends() {
    // Stays empty until the friends are consolidated. Each friend returned has a non-null
    // fbProfile, which the callers dereference without a check.
    std::vector<Shared<Friend>> friends;
    if (FriendsConsolidated()) {
        for (Shared<Friend>& known : SocialManager::instance()->FriendsSortedByScore()) {
            if (known && known->fbProfile) {
                friends.push_back(std::move(known));
            }
        }
    }
    return friends;
}

// Goes through TopRunSave at each call. Don't hold the reference across a co_await, since the save
// may be replaced during the wait.
PlayerIdsData& PlayerIds() {
    return *TopRunSave::playerIdsData();
}

// The pointer leads into the saved table, so use it before that table is changed or replaced. Null
// means that the id has no entry.
const PlayerIdData* FindPlayerId(const std::string& facebookId) {
    const auto found = PlayerIds().players.find(facebookId);
    return found == PlayerIds().players.end() ? nullptr : &found->second;
}

FacebookProfile MakeProfile(const std::string& id, const std::string& name) {
    return {.id = id, .name = name, .image = nullptr};
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The table keeps ids as text but the request carries numbers. An id that doesn't read as a number
// is dropped, so the list can be shorter than the input.
Value FacebookIdList(const std::vector<std::string>& ids) {
    ValueList numbers;
    for (const std::string& id : ids) {
        if (const std::optional<std::uint64_t> number = ReadFacebookId(id)) {
            numbers.emplace_back(*number);
        }
    }
    return numbers;
}

/// A profile id that is 0 as a number never has a picture.
bool IsFacebookIDInvalid(const std::string& id) {
    // Text that doesn't read as a number gives false here, so only a true zero is turned away.
    const std::optional<std::uint64_t> number = ReadFacebookId(id);
    return number && *number == 0;
}

std::string StatusText(const Shared<IRequest>& request) {
    return request ? request->statusMessage() : std::string("no address");
}

/// Takes the key pair of a usable reply as the player's, linked to the id. False, changing nothing, without one.
bool StoreKeyPair(const Shared<IRequest>& request, std::optional<std::string> facebookId) {
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    const std::optional<std::string> privateKey = reply ? ReadIdentifier(*reply, "PrivateKey") : std::nullopt;
    const std::optional<std::string> publicKey = reply ? ReadIdentifier(*reply, "PublicKey") : std::nullopt;
    // Both keys are checked before anything is assigned, so the saved pair can't end up half old
    // and half new.
    if (!privateKey || !publicKey) {
        return false;
    }
    ManagerData& data = *TopRunSave::managerData();
    data.localPlayerPrivateKey = privateKey;
    data.localPlayerPublicKey = publicKey;
    // An empty id clears the old link, which marks the pair as belonging to no Facebook account.
    data.localPlayerFacebookId = std::move(facebookId);
    return true;
}

}  // namespace

// The three go together: a missing private key sends RefreshKeysIfNecessary to fetch a whole new
// identity, and a leftover link would describe the wrong pair.
void Manager::ClearKeys() {
    ManagerData& data = Data();
    data.localPlayerPrivateKey.reset();
    data.localPlayerPublicKey.reset();
    data.localPlayerFacebookId.reset();
}

// Compares the saved keys with the signed-in profile. No private key means log in or create a
// player, an unlinked pair means log in or register it, and a link to another id means start over.
// A pair linked to the same id needs no request.
Routine Manager::RefreshKeysIfNecessary() {
    const ManagerData& data = Data();
    if (!data.localPlayerPrivateKey) {
        co_await LoginOrCreatePlayer();
        co_return;
    }
    const std::optional<FacebookProfile> profile = OwnProfile();
    // Signing out leaves the keys alone, linked or not, so the player goes on under the same
    // identity.
    if (!profile) {
        co_return;
    }
    if (!data.localPlayerFacebookId) {
        // Login comes first: if the service already knows this Facebook id, its pair replaces the
        // local one. Only an unknown id gets the local pair linked to it.
        co_await LoginOrRegisterFacebook();
    } else if (*data.localPlayerFacebookId != profile->id) {
        // Another person has signed in on this device.
        ClearKeys();
        // If this fails, the player has no keys for now, and the next call takes the first branch
        // and tries again.
        co_await LoginOrCreatePlayer();
    }
}

Routine Manager::LoginOrCreatePlayer() {
    if (OwnProfile()) {
        co_await FacebookLogin();
        // Only a clear "not found" leads on to creating a player. After a network failure the id
        // may well have a player already, so creation must wait for a login that gets an answer.
        if (_loginResult != FacebookLoginResult::NotFound) {
            co_return;
        }
    }
    co_await CreatePlayer();
}

// Registers only after NotFound. On Failed the pair stays unlinked, so the next
// RefreshKeysIfNecessary begins with login again.
Routine Manager::LoginOrRegisterFacebook() {
    co_await FacebookLogin();
    if (_loginResult == FacebookLoginResult::NotFound) {
        co_await FacebookRegister();
    }
}

Routine Manager::FacebookLogin() {
    // Set before the early returns, so that a caller can't read the result of an earlier login.
    _loginResult = FacebookLoginResult::Failed;
    const std::optional<FacebookProfile> profile = OwnProfile();
    const std::optional<std::uint64_t> id = profile ? ReadFacebookId(profile->id) : std::nullopt;
    if (!id) {
        co_return;
    }
    const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_FACEBOOK_LOGIN));
    if (request) {
        co_await SendAsync(WithBody(request, ValueMap{{"FacebookId", *id}}));
    }
    // Tested before the reply is read, because an unknown id is an expected answer that the
    // callers act on and not an error to log.
    if (request && StatusOf(*request) == 404) {
        _loginResult = FacebookLoginResult::NotFound;
        co_return;
    }
    // Links the pair to the id that was sent, not to whoever is signed in once the reply arrives.
    if (!StoreKeyPair(request, profile->id)) {
        LogError("FacebookLogin: Request failed or bad response, status: " + StatusText(request));
        co_return;
    }
    _loginResult = FacebookLoginResult::Success;
}

// Works signed in or out. Without a usable id it sends 0 and saves the pair with no link, so once
// the player signs in, RefreshKeysIfNecessary goes on to LoginOrRegisterFacebook.
Routine Manager::CreatePlayer() {
    const std::optional<FacebookProfile> profile = OwnProfile();
    const std::optional<std::uint64_t> id = profile ? ReadFacebookId(profile->id) : std::nullopt;
    const bool linked = id && *id != 0;
    const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_CREATE_PLAYER));
    if (request) {
        co_await SendAsync(WithBody(request, ValueMap{{"FacebookId", linked ? *id : std::uint64_t{0}}}));
    }
    if (!StoreKeyPair(request, linked ? std::optional(profile->id) : std::nullopt)) {
        LogError("CreatePlayer: Request failed or bad response, status: " + StatusText(request));
    }
}

Routine Manager::FacebookRegister() {
    const std::optional<FacebookProfile> profile = OwnProfile();
    const std::optional<std::uint64_t> id = profile ? ReadFacebookId(profile->id) : std::nullopt;
    // Copied out of the record, as the value is needed while the request is built and the record
    // may be replaced.
    const std::optional<std::string> privateKey = Data().localPlayerPrivateKey;
    if (!privateKey || !id) {
        LogError("FacebookRegister: Cannot register now, missing private key and/or facebook id.");
        co_return;
    }
    const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_FACEBOOK_REGISTER));
    if (request) {
        co_await SendAsync(WithBody(request, ValueMap{{"PrivateKey", *privateKey}, {"FacebookId", *id}}));
    }
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    if (!reply || !ReadSuccess(*reply)) {
        LogError("FacebookRegister: Request failed or bad response, status: " + StatusText(request));
        co_return;
    }
    // Written only after the service confirms. The key pair itself doesn't change, and Data() is
    // called again because of the wait.
    Data().localPlayerFacebookId = profile->id;
}

// The table is keyed by Facebook id, so this walks it and takes the first entry with the key.
// Entries without a key never match. The id is returned as a copy, so it outlives the erasing of
// its entry.
std::optional<std::string> Manager::FindFacebookIdFromPublicKey(const std::string& publicKey) const {
    for (const auto& [id, entry] : PlayerIds().players) {
        if (entry.publicKey == publicKey) {
            return id;
        }
    }
    return std::nullopt;
}

// Starts from nothing and uses saved data only. Friends whose public key is known go in first,
// then the record's strangers and challengers, and scores come last because they are looked up for
// the players listed by then.
void Manager::InitializeCurrentTournamentPlayers() {
    _currentTournamentPlayers.clear();
    for (const Shared<Friend>& known : ProfiledFriends()) {
        const PlayerIdData* entry = FindPlayerId(known->fbProfile->id);
        if (entry && entry->publicKey) {
            auto player = MakeShared<Player>(*entry->publicKey);
            player->SetFacebookProfile(*known->fbProfile);
            player->SetIsFriend(true);
            _currentTournamentPlayers[*entry->publicKey] = player;
        }
    }
    AddSavedParticipants();
    // The standings held stay true of the new list until the next tournament data arrive.
    ScoreListedPlayers();
}

void Manager::AddSavedParticipants() {
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        return;
    }
    for (std::optional<std::vector<std::string>>* list : {&record->participants, &record->scoreMatchedParticipants}) {
        // No list at all means the lookup has not stored a reply yet, which differs from an empty
        // list.
        if (!*list) {
            continue;
        }
        std::vector<std::string>& keys = **list;
        // Runs from the back so that erasing doesn't shift the entries still to be visited. With
        // three keys, erasing index 1 moves only the former index 2, which is already done.
        for (std::size_t at = keys.size(); at-- > 0;) {
            // A copy, because the erase below would leave a reference pointing at another key or
            // past the end.
            const std::string key = keys[at];
            const std::optional<std::string> id = FindFacebookIdFromPublicKey(key);
            const PlayerIdData* entry = id ? FindPlayerId(*id) : nullptr;
            if (entry && entry->name && !entry->name->empty()) {
                auto player = MakeShared<Player>(key);
                player->SetFacebookProfile(MakeProfile(*id, *entry->name));
                _currentTournamentPlayers[key] = player;
                continue;
            }
            // A stranger whose name is lost can't be shown: both lookups ask again.
            if (id) {
                PlayerIds().players.erase(*id);
            }
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
            // Without a stamp RequestFindMatchedPlayers takes the retry interval as passed and
            // asks for the shortfall: with 10 strangers set and 9 left, it asks for 1.
            record->participantsTimeStamp.reset();
            record->scoreMatchedParticipantsTimeStamp.reset();
        }
    }
}

void Manager::ScoreListedPlayers() {
    for (const auto& [key, player] : _currentTournamentPlayers) {
        player->SetScore(_tournament ? _tournament->FindParticipantScoreByPublicKey(key) : 0);
    }
}

// Picks the friends whose entry has run out, longest overdue first, up to the configured number.
// It also writes to the table: a friend seen for the first time gets an entry here.
std::vector<std::string> Manager::GetFacebookFriendsToRequestPublicKeysFor() {
    const std::int64_t now = UnixNow();
    std::map<std::int64_t, std::vector<std::string>> candidates;  ///< By when they were due, never asked first.
    for (const Shared<Friend>& known : ProfiledFriends()) {
        const FacebookProfile& profile = *known->fbProfile;
        // Zero sorts before any real expiry, so new friends lead the queue. Among themselves they
        // keep the best-first order of ProfiledFriends.
        std::int64_t due = 0;
        if (const PlayerIdData* entry = FindPlayerId(profile.id)) {
            if (!entry->expiry) {
                LogError("[Friends] Friend in _playerIdData already, but without an expiry! friend.fbProfile.id: " +
                         profile.id);
                continue;
            }
            due = TimeUtility::ToUnixTime(*entry->expiry);
        } else {
            // Saved before the request, with a name but no key. While the entry stays, its expiry
            // holds off another request for this friend; PurgeUnneededIds drops it if no key has
            // come. The local due remains 0, so this pass can still choose the friend.
            PlayerIds().players[profile.id] =
                PlayerIdData{.publicKey = std::nullopt, .name = known->name(), .expiry = GetRandomisedPlayerIdExpiry()};
        }
        // Strictly earlier: with now at 1000, a new friend at 0 and one due at 900 are taken in
        // that order, and one due at 1000 waits.
        if (due < now) {
            candidates[due].push_back(profile.id);
        }
    }
    // A negative setting is raised to 0 first, since casting it to an unsigned size would make the
    // limit enormous.
    const auto most =
        static_cast<std::size_t>(std::max(0, Settings().GetValue(Constants::MAX_FACEBOOK_PUBLIC_KEY_REQUESTS,
                                                                 Constants::DEFAULT_MAX_FACEBOOK_PUBLIC_KEY_REQUESTS)));
    std::vector<std::string> chosen;
    for (const auto& [due, ids] : candidates) {
        for (const std::string& id : ids) {
            // Checked before adding, so a limit of 0 returns an empty list and the caller sends
            // nothing.
            if (chosen.size() >= most) {
                return chosen;
            }
            // If two friends carry the same profile id with an expired entry, the id is still sent
            // once and counts once towards the limit.
            if (!Contains(chosen, id)) {
                chosen.push_back(id);
            }
        }
    }
    return chosen;
}

// Adds friends whose keys have become known and turns a player already listed as a stranger into a
// friend, keeping the same Player object.
void Manager::MarkConsolidatedFriends() {
    for (const Shared<Friend>& known : ProfiledFriends()) {
        const PlayerIdData* entry = FindPlayerId(known->fbProfile->id);
        if (!entry || !entry->publicKey) {
            continue;
        }
        // Indexing creates an empty slot for a new key. It must be filled at once, because other
        // loops over the list dereference each player without a check.
        Shared<Player>& player = _currentTournamentPlayers[*entry->publicKey];
        if (!player) {
            player = MakeShared<Player>(*entry->publicKey);
        }
        player->SetIsFriend(true);
        player->SetFacebookProfile(*known->fbProfile);
    }
}

Routine Manager::RequestPlayersByFacebookIds() {
    const int interval =
        Settings().GetValue(Constants::FRIENDS_REFRESH_INTERVAL, Constants::DEFAULT_FRIENDS_REFRESH_INTERVAL);
    // The interval must be exceeded, not just reached: after an update at 1000 with an interval of
    // 60, a call at 1060 returns and one at 1061 goes on. The starting value 0 lets the first call
    // through.
    if (_lastFriendsUpdate + interval >= UnixNow()) {
        co_return;
    }
    // Comes after the interval check because it adds entries to the table as it chooses.
    const std::vector<std::string> ids = GetFacebookFriendsToRequestPublicKeysFor();
    if (ids.empty()) {
        co_return;
    }
    const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_GET_PLAYERS_BY_FACEBOOK_IDS));
    if (request) {
        co_await SendAsync(WithBody(request, ValueMap{{"FacebookIds", FacebookIdList(ids)}}));
    }
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    const ValueList* players = reply ? ReadList(*reply, "Players") : nullptr;
    if (players) {
        // Only a usable reply moves the time forward, so a failed request may be repeated at the
        // next call.
        _lastFriendsUpdate = UnixNow();
        for (const Value& element : *players) {
            const std::optional<std::string> id = element.IsMap() ? ReadListText(element, "FacebookId") : std::nullopt;
            const std::optional<std::string> key = element.IsMap() ? ReadListText(element, "PublicKey") : std::nullopt;
            if (id && key) {
                // The new expiry takes the friend out of the queue until it runs out.
                PlayerIds().players[*id] =
                    PlayerIdData{.publicKey = key, .name = std::nullopt, .expiry = GetRandomisedPlayerIdExpiry()};
            }
        }
    } else {
        LogError("LookupFriendPublicKeys: Request failed or bad response, status: " + StatusText(request));
    }
    // Runs after a failure too, since friends whose keys were saved earlier can still be marked.
    MarkConsolidatedFriends();
}

// Stores the reply of either matching lookup; select and setTimestamp say which of the record's
// two lists it belongs to. Returns false, with list and stamp untouched, when the reply is
// unusable or there is no current record.
bool Manager::HandleFindMatchedPlayersResponse(const IRequest& request, const ParticipantSelector& select,
                                               const TimestampSetter& setTimestamp) {
    const std::optional<Value> reply = AcceptReply(request);
    const ValueList* players = reply ? ReadList(*reply, "Players") : nullptr;
    // Read after the caller's wait, so the players go into the record that is current now.
    const Shared<TournamentData> record = CurrentRecord();
    if (!players || !record) {
        return false;
    }
    std::optional<std::vector<std::string>>& list = select(*record);
    if (!list) {
        // Created even when the reply names nobody. For challengers the mere presence of a list
        // stops a second request.
        list.emplace();
    }
    for (const Value& element : *players) {
        if (!element.IsMap()) {
            continue;
        }
        const std::optional<std::string> id = ReadListText(element, "FacebookId");
        const std::optional<std::string> key = ReadListText(element, "PublicKey");
        const std::optional<std::string> name = ReadListText(element, "PlayerName");
        // An incomplete element is passed over alone; the rest of the reply still counts.
        if (!id || !key || !name) {
            continue;
        }
        // A lookup for the shortfall can bring back someone already held, and a repeated key would
        // count twice against the wanted amount.
        if (!Contains(*list, *key)) {
            list->push_back(*key);
        }
        // The record keeps only the key, so the name must be saved here for AddSavedParticipants
        // to show the player after the next rebuild.
        PlayerIds().players[*id] =
            PlayerIdData{.publicKey = key, .name = name, .expiry = GetRandomisedPlayerIdExpiry()};
        // Someone already listed keeps their object, and with it the friend mark and any picture
        // loaded.
        if (!_currentTournamentPlayers.contains(*key)) {
            auto player = MakeShared<Player>(*key);
            player->SetFacebookProfile(MakeProfile(*id, *name));
            _currentTournamentPlayers[*key] = player;
        }
    }
    // Stamped even if no element was usable, so a thin reply is not followed by another request
    // before the retry interval is over.
    setTimestamp(*record, CDateTime::UtcNow());
    return true;
}

// Tops the saved strangers up to the configured amount, matched to the high score, and asks again
// only after the retry interval.
Routine Manager::RequestFindMatchedPlayers() {
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        co_return;
    }
    const DateTime now = CDateTime::UtcNow();
    // A missing stamp counts as the earliest possible time, which makes the interval long past.
    DateTime last = record->participantsTimeStamp.value_or(DateTime::Min());
    if (last > now) {
        record->participantsTimeStamp.reset();  // The clock went back.
        last = DateTime::Min();
    }
    int wanted = 0;
    const int retry = Settings().GetValue(Constants::STRANGER_AMOUNT_RETRY_INTERVAL,
                                          Constants::DEFAULT_STRANGER_AMOUNT_RETRY_INTERVAL);
    if ((now - last).InSeconds() > retry) {
        // Asks for the difference only: 20 set and 15 held gives 5. A list longer than the setting
        // gives a negative number, which the check below also stops.
        wanted = Settings().GetValue(Constants::STRANGER_AMOUNT, Constants::DEFAULT_STRANGER_AMOUNT) -
                 (record->participants ? static_cast<int>(record->participants->size()) : 0);
    }
    if (wanted <= 0 || record->id.empty()) {
        co_return;
    }
    const Shared<IRequest> request =
        CreateRequest("GET", fmt::format("{0}?TournamentId={1}&Score={2}&Multiplier={3}&Amount={4}",
                                         MakeApiURL(Constants::API_FIND_MATCHED_PLAYERS), EscapeDataString(record->id),
                                         highScore(), multiplier(), wanted));
    if (request) {
        co_await SendAsync(request);
    }
    // The selector's auto& return is needed: plain auto would yield a copy of the list instead of
    // the one in the record.
    if (!request || !HandleFindMatchedPlayersResponse(
                        *request, [](TournamentData& data) -> auto& { return data.participants; },
                        [](TournamentData& data, std::optional<DateTime> at) { data.participantsTimeStamp = at; })) {
        LogError("RequestFindMatchedPlayers: Request failed or bad response, status: " + StatusText(request));
    }
}

// Asks for challengers only while the tournament runs, no list is saved, the time lies in the
// configured part of the tournament and the player is placed high enough. A condition that fails
// leaves amount at 0, which ends the routine at one place.
Routine Manager::RequestFindMatchedPlayersByCurrentScore() {
    const Shared<TournamentData> record = CurrentRecord();
    int amount = 0;
    if (_tournament && !_tournament->isFinished() && record && !record->scoreMatchedParticipants) {
        amount = Settings().GetValue(Constants::CHALLENGERS_AMOUNT, Constants::DEFAULT_CHALLENGERS_AMOUNT);
        const double start = static_cast<double>(TimeUtility::ToUnixTime(_tournament->startTimeUTC()));
        const double end = static_cast<double>(TimeUtility::ToUnixTime(_tournament->endTimeUTC()));
        // The share of the tournament that has passed: from 1000 to 2000, a time of 1500 gives
        // 0.5. Working in doubles keeps the fraction that whole-number division would lose. The
        // window includes its start and excludes its end.
        const double through = (static_cast<double>(UnixNow()) - start) / (end - start);
        if (through < Settings().GetValue(Constants::CHALLENGERS_PERIOD_NORMALIZED_START,
                                          Constants::DEFAULT_CHALLENGERS_PERIOD_NORMALIZED_START) ||
            through >= Settings().GetValue(Constants::CHALLENGERS_PERIOD_NORMALIZED_END,
                                           Constants::DEFAULT_CHALLENGERS_PERIOD_NORMALIZED_END)) {
            amount = 0;
        }
        // Ties count as ahead of the player.
        int placement = 1;
        // Stopping at the first lower score relies on GetPlayers being sorted from high to low.
        // With a score of 40 against 50, 40, 40 and 30, the placement is 4.
        for (const Shared<IPlayer>& player : _tournament->GetPlayers()) {
            if (player->score() < score()) {
                break;
            }
            ++placement;
        }
        if (placement > Settings().GetValue(Constants::CHALLENGERS_PLACEMENT_REQUIREMENT,
                                            Constants::DEFAULT_CHALLENGERS_PLACEMENT_REQUIREMENT)) {
            amount = 0;
        }
    }
    if (amount <= 0) {
        co_return;
    }
    // Challengers are asked for once a tournament, so the record holds no list yet.
    const Shared<IRequest> request = CreateRequest(
        "GET", fmt::format("{0}?TournamentId={1}&Score={2}&Multiplier={3}&Amount={4}",
                           MakeApiURL(Constants::API_FIND_MATCHED_PLAYERS_BY_CURRENT_SCORE),
                           EscapeDataString(record ? record->id : std::string()), score(), multiplier(), amount));
    if (request) {
        co_await SendAsync(request);
    }
    if (!request ||
        !HandleFindMatchedPlayersResponse(
            *request, [](TournamentData& data) -> auto& { return data.scoreMatchedParticipants; },
            [](TournamentData& data, std::optional<DateTime> at) { data.scoreMatchedParticipantsTimeStamp = at; })) {
        LogError("RequestFindMatchedPlayersByCurrentScore: Request failed or bad response, status: " +
                 StatusText(request));
    }
}

// Keeps the player from being listed as their own opponent.
void Manager::PurgeSelfFromParticipants() {
    std::optional<std::string> own = Data().localPlayerPublicKey;
    // Without a local key, the player's own Facebook id may still have an entry in the table, and
    // its key serves instead.
    if (!own && FriendsConsolidated()) {
        if (const std::optional<FacebookProfile> profile = OwnProfile()) {
            if (const PlayerIdData* entry = FindPlayerId(profile->id)) {
                own = entry->publicKey;
            }
        }
    }
    // The erase happens inside this condition. If the player was not listed, the saved lists are
    // not touched either.
    if (!own || !_currentTournamentPlayers.erase(*own)) {
        return;
    }
    // The saved lists must lose the key too, or AddSavedParticipants would put the player back at
    // the next rebuild.
    if (const Shared<TournamentData> record = CurrentRecord()) {
        for (std::optional<std::vector<std::string>>* list :
             {&record->participants, &record->scoreMatchedParticipants}) {
            if (*list) {
                std::erase(**list, *own);
            }
        }
    }
}

void Manager::PurgeUnneededIds() {
    // Until friends are consolidated ProfiledFriends is empty, and friends who are not listed
    // would lose their entries.
    if (!FriendsConsolidated()) {
        return;
    }
    std::vector<std::string> friendIds;
    for (const Shared<Friend>& known : ProfiledFriends()) {
        friendIds.push_back(known->fbProfile->id);
    }
    // Gathered first and erased afterwards, so the table doesn't change while it is being walked.
    std::vector<std::string> unneeded;
    for (const auto& [id, entry] : PlayerIds().players) {
        // An entry stays only if it has a key and its player is listed or is a friend. One without
        // a key goes even for a friend, who is then treated as new by the next friend lookup.
        if (!entry.publicKey || (!_currentTournamentPlayers.contains(*entry.publicKey) && !Contains(friendIds, id))) {
            unneeded.push_back(id);
        }
    }
    for (const std::string& id : unneeded) {
        PlayerIds().players.erase(id);
    }
}

// Fetches the previous results of the known players and keeps them for as long as the same
// tournament is current.
Routine Manager::RequestRanksForPlayers() {
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        co_return;
    }
    // Saved ranks hold for one tournament id. With another id, or none, they are replaced by an
    // empty set, so that each key is asked for anew.
    if (!TopRunSave::ranksData()->tournamentId || *TopRunSave::ranksData()->tournamentId != record->id) {
        TopRunSave::SetRanksData(MakeShared<RanksData>());
    }
    std::vector<std::string> keys;
    for (const auto& [id, entry] : PlayerIds().players) {
        // A key with an entry is skipped even if its rank is null, because null records that the
        // service was asked and gave no usable rank.
        if (entry.publicKey && !TopRunSave::ranksData()->ranks.contains(*entry.publicKey) &&
            !Contains(keys, *entry.publicKey)) {
            keys.push_back(*entry.publicKey);
        }
    }
    if (keys.empty()) {
        co_return;
    }
    const Shared<IRequest> request =
        CreateRequest("POST", MakeApiURL(Constants::API_GET_PREVIOUS_TOURNAMENT_RESULTS_FOR_PLAYERS));
    if (request) {
        co_await SendAsync(WithBody(request, ValueMap{{"PublicKeys", ValueList(keys.begin(), keys.end())}}));
    }
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    const ValueList* results = reply ? ReadList(*reply, "PreviousTournamentResults") : nullptr;
    if (!results) {
        LogError("GetRanksForPlayers: Request failed or bad response, status: " + StatusText(request));
        co_return;
    }
    RanksData& ranks = *TopRunSave::ranksData();
    // Set only once a usable reply is in. After a failure on a fresh set the id stays empty, so
    // the next call starts over.
    ranks.tournamentId = record->id;
    // Walks the keys that were asked for, not the results, so a player missing from the reply
    // still gets a null entry.
    for (const std::string& key : keys) {
        Shared<Rank> rank;
        for (const Value& element : *results) {
            const std::optional<std::string> elementKey =
                element.IsMap() ? ReadIdentifier(element, "PublicKey") : std::nullopt;
            if (!elementKey) {
                LogError("GetRanksForPlayers: Invalid rank data received");
                continue;
            }
            if (*elementKey != key) {
                continue;
            }
            const std::optional<int> division = ReadInteger(element, "DivisionIndex");
            const std::optional<std::string> country = ReadIdentifier(element, "Country");
            if (division && *division >= 0 && country && !country->empty()) {
                rank = MakeShared<Rank>(*country, *division);
            } else {
                LogError("GetRanksForPlayers: Invalid rank data received");
            }
            // The first result carrying the key decides, even when its division or country is
            // unusable.
            break;
        }
        ranks.ranks[key] = rank;
    }
}

// Here playerId is the Facebook id that the table is keyed by. Once the tournament has a result, a
// listed player's rank follows from their score; otherwise the saved previous rank is used, and
// null means none is known.
Shared<IRank> Manager::GetPlayerRank(const std::string& playerId) const {
    const PlayerIdData* entry = FindPlayerId(playerId);
    if (!entry || !entry->publicKey) {
        return nullptr;
    }
    const std::string& key = *entry->publicKey;
    if (_tournament && _tournament->hasResult()) {
        if (const auto listed = _currentTournamentPlayers.find(key); listed != _currentTournamentPlayers.end()) {
            const int division = _tournament->GetRankForScore(listed->second->score());
            std::vector<Shared<Rank>>& ranks = _currentTournamentRanks;
            // The ranks are rebuilt when there are too few or they belong to another country. With
            // five ranks and an empty cache, division 2 builds all five and returns the third;
            // later calls share those objects.
            if (division >= static_cast<int>(ranks.size()) ||
                (!ranks.empty() && ranks.front()->country() != _tournament->country())) {
                ranks.clear();
                for (int each = 0; each < _tournament->rankCount(); ++each) {
                    ranks.push_back(MakeShared<Rank>(_tournament->country(), each));
                }
            }
            // A division outside the range, negative ones included, falls through to the saved
            // rank.
            if (division >= 0 && division < static_cast<int>(ranks.size())) {
                return ranks[division];
            }
        }
    }
    const auto saved = TopRunSave::ranksData()->ranks.find(key);
    return saved == TopRunSave::ranksData()->ranks.end() ? nullptr : Shared<IRank>(saved->second);
}

void Manager::GetMissingFacebookInfo() {
    std::vector<Shared<Player>> missing;
    for (const auto& [key, player] : _currentTournamentPlayers) {
        // Friends are left out, as their profile comes from the friend list.
        if (!player->isFriend() && (!player->facebookProfile() || !player->facebookProfile()->image)) {
            missing.push_back(player);
        }
    }
    // Started on its own and not awaited, so the caller goes on while the pictures arrive.
    CoroutineUtil::StartCoroutine(DownloadMissingPictures(std::move(missing)));
}

// Takes the list by value so that the routine owns it across its waits. The shared pointers keep
// the players alive even if the tournament list is rebuilt meanwhile.
Routine Manager::DownloadMissingPictures(std::vector<Shared<Player>> players) {
    for (const Shared<Player>& player : players) {
        co_await DownloadFacebookImage(player);
    }
}

Routine Manager::DownloadFacebookImage(Shared<Player> player) {
    const std::optional<FacebookProfile>& profile = player->facebookProfile();
    if (!profile || profile->image || IsFacebookIDInvalid(profile->id)) {
        co_return;
    }
    // Pausing holds back a download that has not begun; one already sent runs to its end.
    while (_pauseRefreshing) {
        co_await NextFrame();
    }
    const std::string url = SocialManager::PictureAddress(profile->id, SocialManager::SocialPictureSize::Normal);
    const std::optional<WebAddress> address = WebAddress::TryParse(url);
    if (!address) {
        co_return;
    }
    Shared<IRequest> request = WithMaxResponseSize(HTTPFactory::CreateGet(*address), ResponseLimits::PROFILE_PICTURE);
    request = WithTimeout(
        request, Settings().GetValue(Constants::REQUEST_IMAGE_TIMEOUT, Constants::DEFAULT_REQUEST_IMAGE_TIMEOUT));
    request = WithBackOffSettings(request);
    co_await SendAsync(request);
    const Shared<IResponse> response = request->response();
    const std::string type = response ? response->headers()["Content-Type"] : std::string();
    Ref<Texture> image;
    // The declared type is checked before decoding, so an error page or another format is never
    // handed to AsTexture.
    if (request->isSuccessful() && (type == "image/jpeg" || type == "image/png")) {
        image = AsTexture(*response);
    }
    if (!image) {
        LogError("RequestUserInfoFromFacebook: Request failed or bad response, status: " + request->statusMessage());
        co_return;
    }
    // A placeholder means that the profile has no picture, so it is dropped without an error. The
    // texture is destroyed here because no player takes it over.
    if (image->Width() == PLACEHOLDER_PICTURE_SIZE && image->Height() == PLACEHOLDER_PICTURE_SIZE) {
        Destroy(image);
        co_return;
    }
    // Checked again because the profile may have changed during the download. The image is set
    // before the event is raised, so listeners find it in place.
    if (player->facebookProfile()) {
        player->SetImage(image);
        playerInfoChanged.Raise(*this, {.player = player});
    }
}

}  // namespace zemlin::TopRun
