/*
 * Turns a board or character id into the common catalogue entry that the promotion's getters read,
 * and words the analytics value of a purchase from that entry's unlock type.
 */
#include "meta/events/promotions/CatalogueItemPromotion.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"

namespace zemlin {

namespace {

/// What the analytics event of a purchase says, by how the item is paid for.
std::string PurchaseValue(PurchaseData::UnlockType unlockType, bool succeeded) {
    switch (unlockType) {
        case PurchaseData::UnlockType::Coins:
            return succeeded ? "bought using coins" : "not enough coins";
        case PurchaseData::UnlockType::Keys:
            return succeeded ? "bought using keys" : "not enough keys";
        // An item unlocked in another way than by coins or keys reports an empty value, whether
        // the purchase succeeded or not.
        default:
            return "";
    }
}

}  // namespace

std::string CatalogueItemPromotion::GetPurchaseSuccessFlurryEventValue() const {
    return PurchaseValue(Entry().unlockType, true);
}

std::string CatalogueItemPromotion::GetPurchaseFailureFlurryEventValue() const {
    return PurchaseValue(Entry().unlockType, false);
}

CatalogueItemPromotion::CatalogueEntry CatalogueItemPromotion::BoardEntry(BoardId board) {
    // Must stay a reference: the returned entry refers to the strings inside it, and a local copy
    // would leave them dangling. A missing id makes at() throw.
    const Boards::Board& entry = Boards::boardData().at(board);
    return {.name = entry.name,
            .limitedDescription = entry.limitedDescription,
            .startTime = entry.defaultStartDate,
            .expireTime = entry.defaultExpirationTime,
            .unlockType = entry.unlockType};
}

CatalogueItemPromotion::CatalogueEntry CatalogueItemPromotion::CharacterEntry(CharacterId character) {
    // The same lifetime rule holds here, but the character model names its description and expiry
    // fields differently from the board.
    const Characters::Model& entry = Characters::characterData().at(character);
    return {.name = entry.name,
            .limitedDescription = entry.characterLimitedDescription,
            .startTime = entry.defaultStartDate,
            .expireTime = entry.defaultExpirationDate,
            .unlockType = entry.unlockType};
}

}  // namespace zemlin
