#include "ads/DoubleCoinsVideo.h"

#include <climits>
#include <string>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "data/settings/OnlineSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(DoubleCoinsVideo);

void DoubleCoinsVideo::Describe(TypeBuilder<DoubleCoinsVideo>& type) {
    type.Base<Component>()
        .Field("_coinLabel", &DoubleCoinsVideo::_coinLabel)
        .Handler("WatchVideo", &DoubleCoinsVideo::WatchVideo);
}

int DoubleCoinsVideo::payoutCap() {
    const int cap = Info::OnlineSettings::instance().GetValue(PAYOUT_CAP_KEY, DEFAULT_PAYOUT_CAP);
    return cap < 1 ? INT_MAX : cap;
}

void DoubleCoinsVideo::Setup(DoubleCoinsVideoPayload payload) {
    _payload = std::move(payload);
    _paid = false;
    SetCoinVisualValue(_payload.coinAmount);
}

void DoubleCoinsVideo::SetCoinVisualValue(int coins) {
    if (_coinLabel) {
        _coinLabel->SetText("+" + std::to_string(coins));
    }
}

void DoubleCoinsVideo::WatchVideo() {
    if (_paid || !_payload.onWatchVideo) {
        return;
    }
    AdSystemManager::Show(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS, Callback<>{this, &DoubleCoinsVideo::Payout});
}

void DoubleCoinsVideo::Payout() {
    if (_paid) {
        return;
    }
    _paid = true;
    _payload.onWatchVideo();
}

}  // namespace zemlin
