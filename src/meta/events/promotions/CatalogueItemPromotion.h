#pragma once

#include <string>

#include "data/catalogues/PurchaseData.h"
#include "meta/events/promotions/PromotionDefinition.h"

namespace zemlin {

enum class BoardId : int;
enum class CharacterId : int;

/// A promotion of one character or one board. Its texts, its window and what its purchases report are the catalogue's
/// for that item, and closing its popup is reported while the promotion is still of use to the player. It adds no
/// fields, and content never names it: each promotion describes `PromotionDefinition` as its base.
class CatalogueItemPromotion : public PromotionDefinition {
public:
    std::string TitleId() const final { return Entry().name; }
    std::string SubtitleId() const final { return Entry().limitedDescription; }
    DateTime StartTime() const final { return Entry().startTime; }
    DateTime ExpireTime() const final { return Entry().expireTime; }
    std::string GetPurchaseSuccessFlurryEventValue() const final;
    std::string GetPurchaseFailureFlurryEventValue() const final;
    bool ShouldTrackPopupCloseFlurryEvent() const final { return IsActiveCheck(); }

protected:
    /// What a catalogue, which never changes, says of the item on offer.
    struct CatalogueEntry {
        const std::string& name;                ///< A text key.
        const std::string& limitedDescription;  ///< The text key of its tag.
        DateTime startTime;                     ///< In the device's local time.
        DateTime expireTime;
        PurchaseData::UnlockType unlockType;
    };

    /// Each throws for an item that the catalogue lacks.
    virtual CatalogueEntry Entry() const = 0;
    static CatalogueEntry BoardEntry(BoardId board);
    static CatalogueEntry CharacterEntry(CharacterId character);
};

}  // namespace zemlin
