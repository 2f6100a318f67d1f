#pragma once

#include <array>
#include <string>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "meta/events/promotions/MultiItemPromotion.h"

namespace zemlin {

/// One half of a duo promotion: a character on its board, and where the two stand in the store's cell.
struct DuoPromotionEntry {
    static void Describe(TypeBuilder<DuoPromotionEntry>& type);

    CharacterId characterId = CharacterId::slick;
    Ref<MotionClip> characterAnimation;
    Vec3 storeCharacterPosition{0, 0, 0};
    Vec3 storeCharacterRotation{0, 0, 0};  ///< Degrees.
    Vec3 storeCharacterScale{1, 1, 1};
    BoardId boardId = BoardId::hongKongBoard01;
    Ref<MotionClip> boardAnimation;
    Vec3 storeBoardPosition{0, 0, 0};
    Vec3 storeBoardRotation{0, 0, 0};  ///< Degrees.
    Vec3 storeBoardScale{1, 1, 1};
};

/// Two characters and two boards on offer together, between two dates of its own. It is active while the player
/// lacks one of the four.
class DuoPromotion : public MultiItemPromotion {
public:
    static void Describe(TypeBuilder<DuoPromotion>& type);

    bool IsActiveCheck() const override { return !IsContentOwned(); }
    std::string PopupId() const override { return "DuoPromotionPopup"; }

    /// Both characters and both boards.
    bool IsContentOwned() const;
    std::array<const DuoPromotionEntry*, 2> AllEntries() const { return {&entry1, &entry2}; }

    DuoPromotionEntry entry1;
    DuoPromotionEntry entry2;
};

}  // namespace zemlin
