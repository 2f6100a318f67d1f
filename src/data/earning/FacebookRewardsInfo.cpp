/*
 * Pays the one-time reward for connecting to Facebook and decides when the player may be invited
 * to connect. Both halves depend on the paid-out flag in the save: once it is set, nothing more is
 * paid and both invitations stop. The times of the last invitations and the coin pack live in one
 * state object in memory, so the times start afresh with each run of the game.
 */
#include "data/earning/FacebookRewardsInfo.h"

#include <cmath>

#include "data/catalogues/Outfits.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "ui/menus/characters/CharacterScreenManager.h"

namespace zemlin {

namespace {

struct RewardState {
    DateTime connectPopupLastShownOnGameOver = CDateTime::Now() - Duration::Days(1);
    // Copied from the member above, which must therefore stay declared first. A day is 86400
    // seconds, so the default limit of 300 has passed at once, but a limit set above 86400 would
    // not have.
    DateTime connectPopupLastShownOnFriendsScreen = connectPopupLastShownOnGameOver;
    // EarnCoinsData also takes the amount of its login offer from this entry.
    OrderedMap<FacebookRewardsInfo::FacebookRewardType, int> facebookRewardPack{
        {FacebookRewardsInfo::FacebookRewardType::Coins, 5000}};
};

constinit FirstUse<RewardState> rewardState;

int TimeLimit() {
    return Info::OnlineSettings::instance().GetValue(FacebookRewardsInfo::FACEBOOK_REWARD_TIME_LIMIT_KEY,
                                                     FacebookRewardsInfo::POPUP_DISPLAY_TIME_LIMIT);
}

/// Whole seconds, either way round: a clock set back counts as much as one set forward.
bool TimeLimitPassedSince(DateTime shown, int timeLimit) {
    // Fractions are dropped first: 299.9 seconds count as 299 and do not reach a limit of 300. If
    // the clock was set back and the time shown lies 400 seconds ahead, the -400 becomes 400 and
    // the limit has passed.
    const double seconds = std::abs(std::trunc((CDateTime::Now() - shown).InSeconds()));
    return seconds >= timeLimit;
}

}  // namespace

DateTime FacebookRewardsInfo::connectPopupLastShownOnGameOver() {
    return rewardState->connectPopupLastShownOnGameOver;
}

void FacebookRewardsInfo::SetConnectPopupLastShownOnGameOver(DateTime value) {
    rewardState->connectPopupLastShownOnGameOver = value;
}

DateTime FacebookRewardsInfo::connectPopupLastShownOnFriendsScreen() {
    return rewardState->connectPopupLastShownOnFriendsScreen;
}

const OrderedMap<FacebookRewardsInfo::FacebookRewardType, int>& FacebookRewardsInfo::facebookRewardPack() {
    return rewardState->facebookRewardPack;
}

bool FacebookRewardsInfo::CanPayoutReward() {
    return !UserSave::hasPaidOutFacebookReward() && SocialManager::instance()->facebookIsLoggedIn();
}

bool FacebookRewardsInfo::PayoutRewardIfPossible() {
    // The sign-in is checked here only; PayoutReward called directly pays without asking for it.
    if (!CanPayoutReward()) {
        return false;
    }
    PayoutReward();
    return true;
}

void FacebookRewardsInfo::PayoutReward() {
    // Checked again because this method can be called without PayoutRewardIfPossible.
    if (UserSave::hasPaidOutFacebookReward()) {
        return;
    }
    const bool hasOutfit = Outfits::GetOutfitForCharacter(AWARDED_CHARACTER, CHARACTER_THEME).has_value();
    // Raised before the unlock below, so a listener must not expect the character to be unlocked
    // by this call yet.
    OnFacebookCharacterReceived.Raise(AWARDED_CHARACTER, CHARACTER_THEME);
    // If the character has an outfit at that index, the outfit is unlocked, otherwise the
    // character itself.
    if (hasOutfit) {
        CharacterManager::UnlockOutfit(AWARDED_CHARACTER, CHARACTER_THEME);
    } else {
        CharacterManager::UnlockCharacter(AWARDED_CHARACTER, false);
    }
    CharacterScreenManager::Instance().OnFacebookCharacterUnlocked();

    const int coins = facebookRewardPack().at(FacebookRewardType::Coins);
    // The coins are queued as a celebration reward; this method does not add them to the balance
    // itself.
    RewardManager::AddRewardToUnlock(
        CelebrationReward::UnlockedItem(CelebrationRewardType::coins, coins, UnlockItemSource::FacebookPromotion));
    OnFacebookRewardPaidOut.Raise(FacebookRewardType::Coins, coins);

    RewardManager::canShowMultipleQueuedCelebrations = true;
    // Set before the save so that the flag is part of it. Saved the other way round, a game closed
    // soon after could find the flag unset and pay again.
    UserSave::SetHasPaidOutFacebookReward(true);
    SaveManager::Save();
}

bool FacebookRewardsInfo::ShouldShowConnectPopupOnGameOver(int showCounter) {
    if (AgeRestriction::isRestricted()) {
        return false;
    }
    const int timeLimit = TimeLimit();
    const int runLimit =
        Info::OnlineSettings::instance().GetValue(FACEBOOK_REWARD_RUN_LIMIT_KEY, POPUP_DISPLAY_RUN_LIMIT);
    if (UserSave::hasPaidOutFacebookReward()) {
        return false;
    }
    if (!TimeLimitPassedSince(connectPopupLastShownOnGameOver(), timeLimit)) {
        return false;
    }
    // Both invitations must lie far enough back. With the default limits of 300 seconds and 6
    // runs, an invitation on the friends screen 100 seconds ago blocks this one even at a counter
    // of 6; once 300 seconds have passed, a counter of 5 is still too low and 6 is enough.
    return TimeLimitPassedSince(connectPopupLastShownOnFriendsScreen(), timeLimit) && showCounter >= runLimit;
}

bool FacebookRewardsInfo::ShouldShowConnectPopupOnFriendsScreen() {
    if (AgeRestriction::isRestricted() || UserSave::hasPaidOutFacebookReward()) {
        return false;
    }
    // Looks only at its own last time, so an invitation on the game-over screen does not hold this
    // one back.
    return TimeLimitPassedSince(connectPopupLastShownOnFriendsScreen(), TimeLimit());
}

}  // namespace zemlin
