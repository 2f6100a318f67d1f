/*
 * Describes a promotion of three boards and the look of each one, so that both can be read from
 * stored content. There is no ownership check here: what the player owns does not affect the
 * offer.
 */
#include "meta/events/promotions/MultiBoardPromotion.h"

#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"

namespace zemlin {

// The entry type is registered in its own right because the promotion holds three of them as
// fields.
ENGINE_REGISTER(MultiBoardBundlePromotionEntry);
ENGINE_REGISTER(MultiBoardPromotion);

// The scale is described as the single number that is stored; BoardScale() spreads it over the
// three axes, so 13 becomes (13, 13, 13).
void MultiBoardBundlePromotionEntry::Describe(TypeBuilder<MultiBoardBundlePromotionEntry>& type) {
    type.Namespace("Quex.Zemlin.Promotion")
        .Field("_boardId", &MultiBoardBundlePromotionEntry::_boardId)
        .Field("_backgroundColorTop", &MultiBoardBundlePromotionEntry::_backgroundColorTop)
        .Field("_backgroundColorBottom", &MultiBoardBundlePromotionEntry::_backgroundColorBottom)
        .Field("_backdropColor", &MultiBoardBundlePromotionEntry::_backdropColor)
        .Field("_strokeColor", &MultiBoardBundlePromotionEntry::_strokeColor)
        .Field("_beamColor", &MultiBoardBundlePromotionEntry::_beamColor)
        .Field("_flashColor", &MultiBoardBundlePromotionEntry::_flashColor)
        .Field("_titleColor", &MultiBoardBundlePromotionEntry::_titleColor)
        .Field("_boardPosition", &MultiBoardBundlePromotionEntry::_boardPosition)
        .Field("_boardRotation", &MultiBoardBundlePromotionEntry::_boardRotation)
        .Field("_boardScale", &MultiBoardBundlePromotionEntry::_boardScale)
        .Field("_animationClip", &MultiBoardBundlePromotionEntry::_animationClip);
}

void MultiBoardPromotion::Describe(TypeBuilder<MultiBoardPromotion>& type) {
    // The first four fields belong to MultiItemPromotion, which the description leaves out as a
    // base. They are protected there, so their addresses can be taken only through this class's
    // name, as is done here.
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<PromotionDefinition>()
        .Field("_titleId", &MultiBoardPromotion::_titleId)
        .Field("_subtitleId", &MultiBoardPromotion::_subtitleId)
        .Field("_serializedStartDate", &MultiBoardPromotion::_serializedStartDate)
        .Field("_serializedExpireDate", &MultiBoardPromotion::_serializedExpireDate)
        .Field("_entry1", &MultiBoardPromotion::_entry1)
        .Field("_entry2", &MultiBoardPromotion::_entry2)
        .Field("_entry3", &MultiBoardPromotion::_entry3)
        .Field("_shopEntries", &MultiBoardPromotion::_shopEntries);
}

}  // namespace zemlin
