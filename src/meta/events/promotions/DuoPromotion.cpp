/*
 * Describes a promotion of two character and board pairs, and works out whether the player already
 * has all of it. Activity is the negation of that answer, so the offer ends only when nothing in
 * it is left to get.
 */
#include "meta/events/promotions/DuoPromotion.h"

#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ENGINE_REGISTER(DuoPromotionEntry);
ENGINE_REGISTER(DuoPromotion);

void DuoPromotionEntry::Describe(TypeBuilder<DuoPromotionEntry>& type) {
    type.Namespace("Quex.Zemlin.Promotion")
        .Field("characterId", &DuoPromotionEntry::characterId)
        .Field("characterAnimation", &DuoPromotionEntry::characterAnimation)
        .Field("storeCharacterPosition", &DuoPromotionEntry::storeCharacterPosition)
        .Field("storeCharacterRotation", &DuoPromotionEntry::storeCharacterRotation)
        .Field("storeCharacterScale", &DuoPromotionEntry::storeCharacterScale)
        .Field("boardId", &DuoPromotionEntry::boardId)
        .Field("boardAnimation", &DuoPromotionEntry::boardAnimation)
        .Field("storeBoardPosition", &DuoPromotionEntry::storeBoardPosition)
        .Field("storeBoardRotation", &DuoPromotionEntry::storeBoardRotation)
        .Field("storeBoardScale", &DuoPromotionEntry::storeBoardScale);
}

void DuoPromotion::Describe(TypeBuilder<DuoPromotion>& type) {
    // The title, subtitle and date fields are declared in MultiItemPromotion, which is not named
    // as a base here, so they have to be listed along with the two entries.
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<PromotionDefinition>()
        .Field("entry1", &DuoPromotion::entry1)
        .Field("entry2", &DuoPromotion::entry2)
        .Field("_titleId", &DuoPromotion::_titleId)
        .Field("_subtitleId", &DuoPromotion::_subtitleId)
        .Field("_serializedStartDate", &DuoPromotion::_serializedStartDate)
        .Field("_serializedExpireDate", &DuoPromotion::_serializedExpireDate);
}

bool DuoPromotion::IsContentOwned() const {
    // Stops at the first pair with something missing. A player who owns both characters and the
    // first board, but not the second, passes entry1 and fails on entry2, so the promotion stays
    // active.
    for (const DuoPromotionEntry* entry : AllEntries()) {
        if (!CharacterManager::IsCharacterOwned(entry->characterId) || !BoardManager::IsBoardOwned(entry->boardId)) {
            return false;
        }
    }
    // Reached only when both pairs are complete.
    return true;
}

}  // namespace zemlin
