/*
 * Holds the UserSave members that do more than read or assign one field: the server time with its
 * change event and debug override, and lookups that add no entry for an absent key.
 */
#include "save/facades/UserSave.h"

#include "foundation/time/CDateTime.h"
#include "save/facades/DebugSave.h"

namespace zemlin {

DateTime UserSave::lastKnownServerTime() {
    return DebugSave::useLocalTimeInsteadOfServerTime() ? CDateTime::Now() : local().lastKnownServerTime;
}

void UserSave::SetLastKnownServerTime(DateTime value) {
    local().lastKnownServerTime = value;
    onKnownServerTimeChange.Raise();
}

bool UserSave::IsCharacterOutfitSeen(CharacterId character, int outfitIndex) {
    const auto& seen = characterOutfitsSeen();
    // contains() goes first because at() needs the character to be present.
    return outfitIndex != 0 && seen.contains(character) && seen.at(character).contains(outfitIndex);
}

int UserSave::GetOfferWallCoinsPaidOut(const std::string& providerId) {
    const auto& paidOut = cloud().offerWallCoinsPaidOut;
    return paidOut.contains(providerId) ? paidOut.at(providerId) : 0;
}

}  // namespace zemlin
