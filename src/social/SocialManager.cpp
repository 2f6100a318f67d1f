#include "social/SocialManager.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/time/CDateTime.h"
#include "meta/missions/MissionsManager.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

Ref<SocialManager> SocialManager::instance() {
    // TODO(social): place it in the hierarchy and start it
    static constinit Ref<SocialManager> manager;
    if (!manager) {
        manager = Scene::Create("SocialManager").Add<SocialManager>();
    }
    return manager;
}

void SocialManager::Init() {
    // TODO(social): restore the sessions and start merging the friends
    instance();
}

bool SocialManager::facebookIsLoggedIn() const {
    // TODO(social): ask the session
    return Globals::DEBUG_USE_DEBUG_LOGIN_STATE;
}

void SocialManager::ReportScore(int /*score*/, bool /*isNewHighscore*/) {
    // TODO(social): post the score to the social backend and the game service
}

void SocialManager::ReportAchievement(const std::string& /*achievementId*/, float percentCompleted) {
    if (!(percentCompleted >= 0 && percentCompleted <= 100)) {
        QuexDebug::LogError(
            Format("SocialManager.ReportAchievement: percentCompleted has invalid value: {0} (must be >= "
                   "0  and <= 100)",
                   percentCompleted));
        return;
    }
    // TODO(social): report it to the signed-in game-service player, above the last known percentage of the id
}

bool SocialManager::FacebookLogin(Callback<bool> /*onComplete*/) {
    // TODO(social): open the session
    return false;
}

void SocialManager::FacebookLogout() {
    // TODO(social): close the session and drop the friends
}

bool SocialManager::gamecenterIsLoggedIn() const {
    // TODO(social): ask the game service
    return false;
}

bool SocialManager::consolidatedFriendsCompleted() const {
    // TODO(social): answer once the friends are merged
    return false;
}

void SocialManager::AnnounceToFriends(bool /*announce*/) {
    // TODO(social): post to the social backend
}

bool SocialManager::HasFacebookProfile() const {
    // TODO(social): ask the session for its profile
    return false;
}

std::string SocialManager::localUserRealName() const {
    // TODO(social): read the profile's name
    return {};
}

int SocialManager::consolidationState() const {
    // TODO(social): the networks whose friends the backend has merged
    return 0;
}

std::string SocialManager::localDisplayName() const {
    // TODO(social): the profiles' names come first
    return Strings::Get("PLAYER_SELF_REFERENCE");
}

Ref<Texture> SocialManager::localUserImage() const {
    // TODO(social): the profiles' pictures
    return {};
}

std::vector<Shared<Friend>> SocialManager::FriendsSortedByScore() const {
    // TODO(social): the merged friends, best first
    return {};
}

void SocialManager::UpdateFriendScores(Callback<bool> /*updateFriendsScoresCompleted*/) {
    // TODO(social): ask the backend when there are friends and the last request is old enough
}

void SocialManager::SetFacebookState(FacebookState state) {
    if (state == _fbState) {
        return;
    }
    _fbState = state;
    _onFacebookStateChanged.Raise();
}

std::vector<Shared<Friend>> SocialManager::FriendsSortedByCash() const {
    std::vector<Shared<Friend>> friends = FriendsSortedByScore();
    std::vector<std::pair<int, Shared<Friend>>> keyed;
    keyed.reserve(friends.size());
    for (const Shared<Friend>& each : friends) {
        keyed.emplace_back(each->gamesToCashIn(), each);  // Reading it may lower the saved count.
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    friends.clear();
    for (auto& [games, each] : keyed) {
        friends.push_back(std::move(each));
    }
    return friends;
}

void SocialManager::CollectFriendReward(const Shared<Friend>& friendToCollect) {
    friendToCollect->status->gamesCashedIn = friendToCollect->games;
}

void SocialManager::SetPokeFirstTime(const Shared<Friend>& friendToPoke) {
    friendToPoke->status->lastPokeTime = CDateTime::UtcNow();
}

void SocialManager::Poke(const Shared<Friend>& friendToPoke) {
    MissionsManager::Instance().PlayerDidThis(MissionTarget::PokeFriend, 1, -1);
    friendToPoke->status->lastPokeTime = CDateTime::UtcNow();
    Flurry::LogEvent("Social friend poked");
    // TODO(social): send the poke to the social backend
}

void SocialManager::RecommendAppFacebook() {
    // TODO(social): open the session's recommendation dialog
}

bool SocialManager::facebookDialogsSupported() const {
    // TODO(social): ask the session
    return false;
}

void SocialManager::BragFacebook(const std::vector<Shared<Friend>>& /*surpassedFriends*/) {
    // TODO(social): post the brag to the social network
}

void SocialManager::DownloadLargePictureForUser(Shared<Friend> /*user*/,
                                                Callback<Shared<Friend>, Ref<Texture>> /*onDownloaded*/) {
    // TODO(social): fetch the picture through the picture cache
}

}  // namespace zemlin
