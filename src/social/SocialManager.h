#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

class Friend;

/// The player's social identity and friends.
class SocialManager : public Component {
public:
    /// Where the session with the social network stands.
    enum class FacebookState : int { None = 0, Error = 1, LoggingIn = 2, LoggedIn = 3, Opening = 4 };

    /// Made on first use.
    static Ref<SocialManager> instance();
    /// Start-up makes it, and it restores the sessions of last time.
    static void Init();

    bool facebookIsLoggedIn() const;
    /// `LoggingIn` while a login runs.
    FacebookState facebookState() const { return _fbState; }
    /// Tells the login-state handlers, only when the state is new.
    void SetFacebookState(FacebookState state);
    /// Heard on every change of `facebookState`.
    void AddFacebookStateChangedHandler(Callback<> handler) { _onFacebookStateChanged.Add(handler); }
    void RemoveFacebookStateChangedHandler(Callback<> handler) { _onFacebookStateChanged.Remove(handler); }
    /// Tells the game service how far the player has come with an achievement, from 0 to 100. Only a signed-in
    /// player's reports arrive, and only those that exceed what the service already knows.
    void ReportAchievement(const std::string& achievementId, float percentCompleted);
    bool gamecenterIsLoggedIn() const;
    /// Sends a run's final score to the social backend, and whether it was a new high score.
    void ReportScore(int score, bool isNewHighscore);

    /// False if the login can't start, as for a player whom the age gate restricts.
    bool FacebookLogin(Callback<bool> onComplete = {});
    /// Ends the session with the social network and forgets its friends.
    void FacebookLogout();

    /// Whenever the friends of both networks have been merged into one list, with whether that worked.
    Event<bool> friendsConsolidatedHandler;
    bool consolidatedFriendsCompleted() const;

    /// The friends, best score first.
    std::vector<Shared<Friend>> FriendsSortedByScore() const;
    /// The friends, most helper-crew games to collect first.
    std::vector<Shared<Friend>> FriendsSortedByCash() const;
    /// The friend's games so far count as collected.
    void CollectFriendReward(const Shared<Friend>& friendToCollect);
    /// Stamps a friend never poked, so that the first poke falls due a day later.
    void SetPokeFirstTime(const Shared<Friend>& friendToPoke);
    /// Nudges the friend to play, at most once a day.
    void Poke(const Shared<Friend>& friendToPoke);
    /// Whether the social network's share dialogs can open here.
    bool facebookDialogsSupported() const;
    /// Opens the social network's dialog that recommends the game to friends.
    void RecommendAppFacebook();
    /// Tells those friends that the player has overtaken them.
    void BragFacebook(const std::vector<Shared<Friend>>& surpassedFriends);
    /// Calls back with the friend's large picture once it is there.
    void DownloadLargePictureForUser(Shared<Friend> user, Callback<Shared<Friend>, Ref<Texture>> onDownloaded);

    /// Tells the player's friends that the player has joined, if `announce`.
    void AnnounceToFriends(bool announce);
    bool HasFacebookProfile() const;
    /// As the social network has it; empty without a profile.
    std::string localUserRealName() const;

    /// While set, the friends' pictures wait: a run is on.
    bool pausePhotoDownloading() const { return _pausePhotoDownloading; }
    // TODO(social): hold the picture queue while it is set
    void SetPausePhotoDownloading(bool paused) { _pausePhotoDownloading = paused; }

    // Bits of `consolidationState`: the friends of that network have been merged with the social backend's.
    static constexpr int FACEBOOK_CONSOLIDATED = 1;
    static constexpr int GAMECENTER_CONSOLIDATED = 2;
    int consolidationState() const;
    bool AreFacebookFriendsConsolidated() const { return (consolidationState() & FACEBOOK_CONSOLIDATED) != 0; }

    /// The social network's first name, else the game service's name, else the words for the player themselves.
    std::string localDisplayName() const;
    /// None until a picture has arrived.
    Ref<Texture> localUserImage() const;
    /// Raised when the player's own picture arrives.
    void AddLocalUserUpdatedHandler(Callback<> handler) { _localUserUpdated.Add(handler); }
    void RemoveLocalUserUpdatedHandler(Callback<> handler) { _localUserUpdated.Remove(handler); }

    /// Whenever the friends or their profiles change.
    static inline constinit Event<> friendsChangedHandler;
    /// Asks the social backend for the friends' scores. The completion runs only if a request was sent: not without
    /// friends, nor again too soon.
    void UpdateFriendScores(Callback<bool> updateFriendsScoresCompleted = {});

private:
    bool _pausePhotoDownloading = false;
    // TODO(social): the login routine and the session's status move it
    FacebookState _fbState = FacebookState::None;
    Event<> _onFacebookStateChanged;
    Event<> _localUserUpdated;
};

}  // namespace zemlin
