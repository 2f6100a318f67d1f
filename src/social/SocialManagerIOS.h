#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Configuration.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "social/SocialManager.h"

namespace zemlin {

struct GameCenterProfile;

/// The game-service half of the social layer: whether the player is signed in to Game Center, which friends play the
/// game with their names and pictures, and score reports and the service's own leaderboard view. It speaks to the
/// service only through `GameCenterPlugin`. On Android the social manager uses its state, its picture pause and its
/// picture download only, and the service itself never answers.
///
/// Made on first use; superseded answers are dropped by generation counters. Main thread only.
class SocialManagerIOS : public Component {
public:
    ENGINE_NESTED_ENUM(GCState, LoggedOut = 0, Authenticating = 1, LoadingFriends = 2, LoggedIn = 3);

    using Profiles = OrderedMap<std::string, Shared<GameCenterProfile>>;
    using PictureHandler = Callback<Shared<GameCenterProfile>, Ref<Texture>>;

    /// The all-time score leaderboard: friends are read from it and scores go to it.
    static constexpr ConfigValue GC_LEADERBOARD_ID{"social.gameCenterLeaderboard", "zemlin.trekkers.highscore"};
    /// Friends read from the leaderboard at once.
    static constexpr int FRIENDS_PAGE = 100;
    /// Seconds before a friend's picture is asked for again.
    static constexpr double PICTURE_LIFETIME = 3600;

    static void Describe(TypeBuilder<SocialManagerIOS>& type);

    /// None once the application quits.
    static Ref<SocialManagerIOS> instance();
    static bool isInstanced();

    GCState gameCenterState() const { return _gcState; }
    void SetGameCenterState(GCState value) { _gcState = value; }
    bool pausePhotoDownloading() const { return _pausePhotoDownloading; }
    void SetPausePhotoDownloading(bool paused) { _pausePhotoDownloading = paused; }
    /// Neither signing in nor loading friends.
    bool IsDoneAuthenticating() const;

    /// Reads the friends from the leaderboard, then their names, then their pictures.
    void LoadFriends();
    /// One picture at a time, for the profiles without one.
    Routine RefreshFriendImages(Profiles profiles);
    /// Ends once the photo call has answered; the handler hears only of a photo that came.
    Routine DownloadPictureForProfile(Shared<GameCenterProfile> profile, SocialManager::SocialPictureSize pictureSize,
                                      PictureHandler handler);
    /// Every friend load and picture refresh under way ends without effect.
    void AbortAsynchronousProcesses();
    void ClearFriends();
    void ReportScore(int score);
    /// Opens the service's view where the player last left it.
    void ShowLeaderBoard();

    // For consolidating the friends with the social backend.
    std::string GetGCListAsStringAndSaveAsPreConsolidated();
    void HandleConsolidatedFriendsSuccess();
    bool HasUnconsolidatedGCFriends() const;
    bool GCFriendsContainKey(const std::string& id) const;
    Shared<GameCenterProfile> TryGetUserProfileFromKey(const std::string& id) const;
    /// None before the first load.
    const std::optional<Profiles>& friends() const { return _gcFriends; }

    /// Run when friend loading is done.
    void AddInvalidateHandler(Callback<> handler) { _invalidate.Add(handler); }
    void PerformLoadFriendsDoneActions();
    static void FlurryLogGCFriendsRetrieved(int totalFriends, int installedFriends);

    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}

private:
    void WhenQuitting() override;

    void OnLeaderboardLoaded(int context, const std::optional<GameCenterPlugin::Leaderboard>& leaderboard);
    void OnPlayersLoaded(int context, const std::optional<std::vector<GameCenterPlugin::Player>>& players);
    void OnViewDismissed(GameCenterPlugin::ShowViewState viewState, const std::optional<std::string>& category,
                         GameCenterPlugin::LeaderboardTimeScope timeScope);

    GCState _gcState = GCState::LoggedOut;
    std::optional<Profiles> _gcFriends;
    bool _pausePhotoDownloading = false;
    int _photoDownloadContext = 0;
    int _loadFriendsContext = 0;
    std::optional<std::vector<std::string>> _latestPreConsolidationGCIds;
    std::optional<std::vector<std::string>> _latestSuccesfullyConsolidationGCIds;
    GameCenterPlugin::ShowViewState _lastViewState = GameCenterPlugin::ShowViewState::LeaderBoards;
    std::string _lastLeaderboardCategory = GC_LEADERBOARD_ID.Get();
    GameCenterPlugin::LeaderboardTimeScope _lastTimeScope = GameCenterPlugin::LeaderboardTimeScope::Today;
    Event<> _invalidate;
};

}  // namespace zemlin
