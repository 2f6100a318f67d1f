#include "social/friends/Friend.h"

#include "engine/render/Texture.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

Ref<Texture> Friend::image() const {
    if (facebookProfile && facebookProfile->image) {
        return facebookProfile->image;
    }
    if (gameCenterProfile && gameCenterProfile->image) {
        return gameCenterProfile->image;
    }
    return {};
}

int Friend::gamesToCashIn() {
    if (status->gamesCashedIn > games) {
        status->gamesCashedIn = games;
    }
    return games - status->gamesCashedIn;
}

bool Friend::shouldBePoked() const {
    constexpr Duration POKE_INTERVAL = Duration::Days(1);
    const DateTime lastPoke = status->lastPokeTime;
    return lastPoke != DateTime::Min() && CDateTime::UtcNow() - lastPoke >= POKE_INTERVAL;
}

}  // namespace zemlin
