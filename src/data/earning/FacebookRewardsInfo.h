#pragma once

#include <string_view>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The one-time reward for connecting the game to Facebook: a character and a pack of coins. Also how often the
/// game-over and friends screens may invite the player to connect. Main thread only.
class FacebookRewardsInfo {
public:
    ENGINE_NESTED_ENUM(FacebookRewardType, Coins = 0);

    /// Seconds between two invitations.
    static constexpr int POPUP_DISPLAY_TIME_LIMIT = 300;
    /// Game-over screens before an invitation.
    static constexpr int POPUP_DISPLAY_RUN_LIMIT = 6;
    static constexpr std::string_view FACEBOOK_REWARD_TIME_LIMIT_KEY = "facebook_reward_time_limit";
    static constexpr std::string_view FACEBOOK_REWARD_RUN_LIMIT_KEY = "facebook_reward_run_limit";
    static constexpr CharacterId AWARDED_CHARACTER = CharacterId::facebookRewardCharacter01;
    static constexpr int CHARACTER_THEME = 0;  ///< The reward character's outfit.

    /// Device local time. Both start a day before the first use, so the time limit has passed at first.
    static DateTime connectPopupLastShownOnGameOver();
    /// The game-over screen sets it when it invites.
    static void SetConnectPopupLastShownOnGameOver(DateTime value);
    static DateTime connectPopupLastShownOnFriendsScreen();

    static const OrderedMap<FacebookRewardType, int>& facebookRewardPack();

    static inline constinit Event<FacebookRewardType, int> OnFacebookRewardPaidOut;
    static inline constinit Event<CharacterId, int /*outfitIndex*/> OnFacebookCharacterReceived;

    /// Not paid yet, and signed in to Facebook.
    static bool CanPayoutReward();
    static bool PayoutRewardIfPossible();
    /// At most once for each player.
    static void PayoutReward();

    /// `showCounter` is the number of game-over screens since the last invitation.
    static bool ShouldShowConnectPopupOnGameOver(int showCounter);
    static bool ShouldShowConnectPopupOnFriendsScreen();
};

}  // namespace zemlin
