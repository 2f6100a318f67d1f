/*
 * Offers a rewarded video at the game-over location and, once it is watched, runs the payload's
 * callback and then announces a reward to listeners. The amount stored by SetCoinVisualValue is
 * what that reward carries, so it has to be set before the payout. This code adds no coins to a
 * balance itself.
 */
#include "ads/DoubleCoinsVideo.h"

#include <climits>
#include <string>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "foundation/text/DisplayText.h"
#include "meta/rewards/CelebrationReward.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(DoubleCoinsVideo);

void DoubleCoinsVideo::Describe(TypeBuilder<DoubleCoinsVideo>& type) {
    type.Base<Component>().Handler("WatchVideo", &DoubleCoinsVideo::WatchVideo);
}

int DoubleCoinsVideo::payoutCap() {
    const int cap = Info::OnlineSettings::instance().GetValue(DOUBLE_COINS_VIDEO_PAYOUT_CAP_KEY, DEFAULT_CAP);
    // A setting below 1 lifts the cap: 0 gives INT_MAX, while 1 stays 1.
    return cap < 1 ? INT_MAX : cap;
}

void DoubleCoinsVideo::SetCoinVisualValue(int coins) {
    _amount = coins;
}

std::string DoubleCoinsVideo::CoinText(int coins) {
    const Ref<ColorData> colors = ColorData::instance();
    // Without ColorData the number falls back to white, so 250 becomes "[c][FFFFFF]250[-][/c]"
    // before it goes into the translated text.
    const std::string coinText =
        Format("[c]{0}{1}[-][/c]", colors ? ToUIHex(colors->sun) : std::string("[FFFFFF]"), coins);
    return Format(Strings::Get("DOUBLE_COINS_VIDEO_BUTTON"), coinText);
}

void DoubleCoinsVideo::WatchVideo() {
    AdSystemManager::Show(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS, Callback<>{this, &DoubleCoinsVideo::Payout});
}

void DoubleCoinsVideo::Payout() {
    if (_payload.onWatchVideo) {
        _payload.onWatchVideo();
    }
    // The reward is built only when someone listens; the payload's callback does not depend on
    // that.
    if (onDoubleCoinsReceived.HasHandlers()) {
        auto reward = CelebrationReward::UnlockedItem(CelebrationRewardType::doubleCoinsVideo, _amount,
                                                      UnlockItemSource::GameOver);
        reward->quexAnalyticsSourceMetaOrNull = "GameOver";
        onDoubleCoinsReceived.Raise(reward);
    }
}

}  // namespace zemlin
