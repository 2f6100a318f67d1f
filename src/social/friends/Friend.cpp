/*
 * Answers what to show of a friend from the profiles it holds, Facebook before the game service,
 * and works out coins and pokes from `status`, which must be set.
 */
#include "social/friends/Friend.h"

#include "engine/render/Texture.h"
#include "foundation/time/CDateTime.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

std::optional<std::string> Friend::name() const {
    if (fbProfile) {
        return fbProfile->name;
    }
    if (gcProfile) {
        return gcProfile->alias;
    }
    if (offlineProfile) {
        return offlineProfile->name;
    }
    QuexDebug::LogError("Friend not initialized");
    return std::nullopt;
}

void Friend::SetName(const std::string& value) {
    if (fbProfile || gcProfile) {
        return;
    }
    if (!offlineProfile) {
        offlineProfile = MakeShared<OfflineProfile>();
    }
    offlineProfile->name = value;
}

Ref<Texture> Friend::image() const {
    if (fbProfile) {
        return fbProfile->image;
    }
    return gcProfile ? gcProfile->image : Ref<Texture>();
}

std::optional<std::string> Friend::id() const {
    if (fbProfile) {
        return fbProfile->id;
    }
    return gcProfile ? std::optional(gcProfile->id) : std::nullopt;
}

int Friend::relation() const {
    // The masks are separate bits, so a friend on both networks gives 1 | 2 = 3.
    return (fbProfile ? RELATION_FACEBOOK_MASK : 0) | (gcProfile ? RELATION_GAMECENTER_MASK : 0);
}

int Friend::gamesToCashIn() {
    // With 12 games cashed in and a count of 10, the saved number drops to 10 and the answer is 0;
    // without this it would be -2. The write reaches the save, which shares the object.
    if (status->gamesCashedIn > games) {
        status->gamesCashedIn = games;
    }
    return games - status->gamesCashedIn;
}

bool Friend::shouldBePoked() const {
    return IsPokeTime(status->lastPokeTime);
}

bool Friend::IsPokeTime(DateTime lastPokeTime) const {
    return CDateTime::UtcNow() - lastPokeTime >= Duration::Days(1) &&
           status->lastPokeTime.Ticks() != DateTime::Min().Ticks();
}

}  // namespace zemlin
