/*
 * Loads the player's Game Center friends in a chain of callbacks: leaderboard scores give the ids,
 * a player lookup adds the names, and a routine then fetches pictures one by one. Two counters,
 * one for friend loads and one for pictures, tell a current run from an outdated one, since a
 * request is not cancelled once sent. The same component reports scores, reopens the leaderboard
 * view as it was last left, and remembers which friend ids were handed out for consolidation and
 * which were confirmed.
 */
#include "social/SocialManagerIOS.h"

#include "analytics/Flurry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/time/CDateTime.h"
#include "social/FriendProfiles.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using Plugin = GameCenterPlugin;

constexpr const char* FRIENDS_RETRIEVED_EVENT = "Social GameCenter Friends Retrieved";
constexpr int NORMAL_PICTURE_SIDE = 50;
constexpr int LARGE_PICTURE_SIDE = 250;

// The flag lives beside the instance rather than in it, so it can be set and read when no instance
// exists.
struct Slot {
    Ref<SocialManagerIOS> instance;
    bool applicationIsQuiting = false;
};

constinit FirstUse<Slot> slot;

}  // namespace

ENGINE_REGISTER(SocialManagerIOS);

void SocialManagerIOS::Describe(TypeBuilder<SocialManagerIOS>& type) {
    type.Base<Component>();
}

Ref<SocialManagerIOS> SocialManagerIOS::instance() {
    // Once WhenQuitting has run, no new object is built, so the result can be an empty reference
    // if none was made before. Callers that only want to know whether one exists use isInstanced,
    // which never creates it.
    if (!slot->instance && !slot->applicationIsQuiting) {
        SceneObject& owner = Scene::Create("SocialManagerIOS");
        slot->instance = owner.Add<SocialManagerIOS>();
        HierarchyUtility::ReparentByHierarchyPathType(owner.Node(), HierarchyPathType::DynamicManagers,
                                                      Keep::LocalPlacement);
    }
    return slot->instance;
}

bool SocialManagerIOS::isInstanced() {
    return static_cast<bool>(slot->instance);
}

void SocialManagerIOS::WhenQuitting() {
    slot->applicationIsQuiting = true;
}

// A friend reload sets the state to LoadingFriends, so this turns false again until
// PerformLoadFriendsDoneActions has run.
bool SocialManagerIOS::IsDoneAuthenticating() const {
    return _gcState == GCState::LoggedOut || _gcState == GCState::LoggedIn;
}

void SocialManagerIOS::LogError(std::string_view message, const Object* context) {
    QuexDebug::LogError(message, context);
}

// Friends.

void SocialManagerIOS::LoadFriends() {
    if (!Plugin::GetLocalPlayer().authenticated) {
        LogError("SocialManagerIOS.LoadFriends: Not authenticated");
        return;
    }
    // Each load takes a new number, and its callbacks carry it along. If the counter stood at 4,
    // two quick calls take 5 and 6, and the answer that carries 5 is dropped when it arrives.
    const int context = ++_loadFriendsContext;
    _gcState = GCState::LoadingFriends;
    Plugin::LoadLeaderboard(
        GC_LEADERBOARD_ID.Get(), Plugin::LeaderboardPlayerScope::FriendsOnly, Plugin::LeaderboardTimeScope::AllTime, 1,
        FRIENDS_PAGE,
        {this, [this, context](const std::optional<Plugin::Leaderboard>& leaderboard, const Plugin::ErrorText&) {
             OnLeaderboardLoaded(context, leaderboard);
         }});
}

void SocialManagerIOS::OnLeaderboardLoaded(int context, const std::optional<Plugin::Leaderboard>& leaderboard) {
    if (context != _loadFriendsContext) {
        LogWarning("SocialManagerIOS.LoadFriends: Loading leaderboard complete but was started in another context.");
        return;
    }
    if (!leaderboard) {
        _gcFriends.reset();
        return;
    }
    Profiles loaded;
    for (const Plugin::Score& score : leaderboard->scores) {
        if (score.playerID == leaderboard->localPlayerScore.playerID) {
            continue;
        }
        // A friend known from an earlier load keeps the same profile object, and with it the
        // picture and its refresh time. Only new ids start with a blank profile.
        Shared<GameCenterProfile> profile = TryGetUserProfileFromKey(score.playerID);
        if (!profile) {
            profile = MakeShared<GameCenterProfile>();
            profile->id = score.playerID;
        }
        loaded.insert_or_assign(score.playerID, profile);
    }
    // The list must be in place before the players are asked for, because OnPlayersLoaded finds
    // the profiles through it.
    _gcFriends = std::move(loaded);

    std::vector<std::string> ids;
    for (const auto& [id, profile] : *_gcFriends) {
        ids.push_back(id);
    }
    Plugin::LoadPlayers(ids, {this, [this, context](const std::optional<std::vector<Plugin::Player>>& players,
                                                    const Plugin::ErrorText&) { OnPlayersLoaded(context, players); }});
}

void SocialManagerIOS::OnPlayersLoaded(int context, const std::optional<std::vector<Plugin::Player>>& players) {
    if (context != _loadFriendsContext) {
        LogWarning("SocialManagerIOS.LoadFriends: Loading players complete but was started in another context.");
        return;
    }
    // Without an answer the loop runs zero times and the load still finishes: the friends stay
    // listed, with whatever names their profiles already had. Players no longer in the list are
    // skipped.
    for (const Plugin::Player& player : players.value_or(std::vector<Plugin::Player>())) {
        if (const Shared<GameCenterProfile> profile = TryGetUserProfileFromKey(player.playerID)) {
            profile->alias = player.alias;
            profile->displayName = player.displayName;
        }
    }
    PerformLoadFriendsDoneActions();
    // The routine gets its own copy of the map, so it can run over many frames while the member is
    // replaced or reset. ClearFriends may have emptied the member between the two answers, and
    // then there is nothing to fetch.
    StartRoutine(RefreshFriendImages(_gcFriends.value_or(Profiles())));
}

bool SocialManagerIOS::GCFriendsContainKey(const std::string& id) const {
    return _gcFriends && _gcFriends->contains(id);
}

Shared<GameCenterProfile> SocialManagerIOS::TryGetUserProfileFromKey(const std::string& id) const {
    if (!_gcFriends) {
        return nullptr;
    }
    const auto found = _gcFriends->find(id);
    return found != _gcFriends->end() ? found->second : nullptr;
}

void SocialManagerIOS::AbortAsynchronousProcesses() {
    // Raising the counters stops nothing at once. Pending friend answers fail their context check,
    // and the picture routine ends at its next check, after the download it is waiting for.
    ++_photoDownloadContext;
    ++_loadFriendsContext;
}

void SocialManagerIOS::ClearFriends() {
    _gcFriends.reset();
    _latestPreConsolidationGCIds.reset();
    _latestSuccesfullyConsolidationGCIds.reset();
}

// The state changes before the event is raised, so listeners already see LoggedIn.
void SocialManagerIOS::PerformLoadFriendsDoneActions() {
    _gcState = GCState::LoggedIn;
    _invalidate.Raise();
}

void SocialManagerIOS::FlurryLogGCFriendsRetrieved(int totalFriends, int installedFriends) {
    if (Flurry::ShouldLogDailyEvent(FRIENDS_RETRIEVED_EVENT)) {
        // The values are joined in the same order as the names, total before installed, so both
        // strings must change together.
        Flurry::LogEventWithSeveralParameters(FRIENDS_RETRIEVED_EVENT, "Total friends;Installed friends",
                                              Flurry::ConvertFriendCountToBracket(totalFriends) + ";" +
                                                  Flurry::ConvertFriendCountToBracket(installedFriends));
    }
}

// Pictures.

Routine SocialManagerIOS::RefreshFriendImages(Profiles profiles) {
    // Starting a new run makes the previous one outdated, so the older run ends at its next check.
    const int context = ++_photoDownloadContext;
    for (const Shared<GameCenterProfile>& profile : ProfilesWithoutPicture(profiles)) {
        co_await DownloadPictureForProfile(
            profile, SocialManager::SocialPictureSize::Normal,
            {this, [](Shared<GameCenterProfile> loaded, Ref<Texture> picture) { loaded->image = picture; }});
        // The body runs at least once per picture, so the context is checked even when nothing is
        // paused. During a pause it waits one frame at a time and checks again at the start of
        // each pass. A pause holds back the next picture, not the one under way.
        do {
            if (context != _photoDownloadContext) {
                co_return;
            }
            if (_pausePhotoDownloading) {
                co_await NextFrame();
            }
        } while (_pausePhotoDownloading);
    }
}

Routine SocialManagerIOS::DownloadPictureForProfile(Shared<GameCenterProfile> profile,
                                                    SocialManager::SocialPictureSize pictureSize,
                                                    PictureHandler handler) {
    const DateTime asked = profile->refreshedTime;
    // A picture is kept until it is older than PICTURE_LIFETIME seconds, and the handler is not
    // called in that case. A profile without a picture is asked for whatever its refresh time.
    if (profile->image && CDateTime::Now() - asked <= Duration::Seconds(PICTURE_LIFETIME)) {
        co_return;
    }
    const int side = pictureSize == SocialManager::SocialPictureSize::Large ? LARGE_PICTURE_SIDE : NORMAL_PICTURE_SIDE;
    // Stepped clocks may not move between the ask and the answer, so the answer is also marked on its own.
    const Shared<bool> answered = MakeShared<bool>(false);
    // The callback shares ownership of the profile and the flag, so both stay valid even if the
    // answer comes after this routine has ended.
    Plugin::LoadPhoto(
        profile->id, Plugin::PhotoSize::Small, side, side,
        {this, [profile, handler, answered](const std::string&, Ref<Texture> photo, const Plugin::ErrorText& error) {
             // Marked before the error is looked at, so a failed download also ends the wait
             // below. The old picture then stays, and counts as fresh from now on.
             profile->refreshedTime = CDateTime::Now();
             *answered = true;
             if (!error && handler) {
                 handler(profile, photo);
             }
         }});
    // Either sign ends the wait: this request's own answer, or a changed refresh time, which
    // another download of the same profile can also cause.
    while (!*answered && profile->refreshedTime == asked) {
        co_await NextFrame();
    }
}

// Scores and the service's view.

void SocialManagerIOS::ReportScore(int score) {
    // A score reported while not authenticated is dropped, not kept for later.
    if (!Plugin::GetLocalPlayer().authenticated) {
        return;
    }
    Plugin::ReportScore(GC_LEADERBOARD_ID.Get(), score, 0, Unowned([](const Plugin::ErrorText& error) {
                            if (error) {
                                LogError("SocialManagerIOS.ReportToGameCenter: Error reporting score to GameCenter");
                            }
                        }));
}

void SocialManagerIOS::ShowLeaderBoard() {
    Plugin::ShowView(_lastViewState, _lastLeaderboardCategory, _lastTimeScope,
                     {this, &SocialManagerIOS::OnViewDismissed});
}

void SocialManagerIOS::OnViewDismissed(Plugin::ShowViewState viewState, const std::optional<std::string>& category,
                                       Plugin::LeaderboardTimeScope timeScope) {
    // Kept so that the next ShowLeaderBoard opens with the view, category and time scope the
    // player left.
    _lastViewState = viewState;
    _lastLeaderboardCategory = category.value_or("");
    _lastTimeScope = timeScope;
}

// Consolidation.

std::string SocialManagerIOS::GetGCListAsStringAndSaveAsPreConsolidated() {
    // The list is set even when there are no friends, so a later success records an empty list
    // rather than none. With the ids a and b the result is "a;b".
    _latestPreConsolidationGCIds.emplace();
    if (!_gcFriends || _gcFriends->empty()) {
        return {};
    }
    for (const auto& [id, profile] : *_gcFriends) {
        _latestPreConsolidationGCIds->push_back(id);
    }
    return Text::Join(*_latestPreConsolidationGCIds, ";");
}

void SocialManagerIOS::HandleConsolidatedFriendsSuccess() {
    // What is confirmed is the list as it was handed out, not the current friends, who may have
    // changed while the answer was awaited. A moved-from optional still counts as set, hence the
    // reset that follows.
    _latestSuccesfullyConsolidationGCIds = std::move(_latestPreConsolidationGCIds);
    _latestPreConsolidationGCIds.reset();
}

bool SocialManagerIOS::HasUnconsolidatedGCFriends() const {
    return HasUnconsolidatedFriends(_gcFriends, _latestSuccesfullyConsolidationGCIds);
}

}  // namespace zemlin
