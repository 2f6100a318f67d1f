/*
 * Holds what promotions have in common: the stored look of the store cell, and the test of whether
 * an offer is running. Derived classes supply the start and expiry times and their own condition;
 * this code converts the times to Unix seconds and combines them with the enabled flag.
 */
#include "meta/events/promotions/PromotionDefinition.h"

#include "data/colors/GlobalColorsGenerated.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "ui/menus/store/events/ShopEventContainerCellAppearancePayload.h"

namespace zemlin {

ENGINE_REGISTER(PromotionDefinition);

void PromotionDefinition::Describe(TypeBuilder<PromotionDefinition>& type) {
    // Derived promotions name this type as their base, so these fields are part of their
    // descriptions as well.
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<Asset>()
        .Field("_isEnabled", &PromotionDefinition::_isEnabled)
        .Field("_promotionId", &PromotionDefinition::_promotionId)
        .Field("_stickerTexture", &PromotionDefinition::_stickerTexture)
        .Field("_titleTextColor", &PromotionDefinition::_titleTextColor)
        .Field("_subtitleTextColor", &PromotionDefinition::_subtitleTextColor)
        .Field("_timerBgColor", &PromotionDefinition::_timerBgColor)
        .Field("_timerTextColor", &PromotionDefinition::_timerTextColor)
        .Field("_stickerPosition", &PromotionDefinition::_stickerPosition)
        .Field("_stickerSize", &PromotionDefinition::_stickerSize)
        .Field("_cellAppearancePayload", &PromotionDefinition::_cellAppearancePayload)
        .Field("_cellModelAnimationClip", &PromotionDefinition::_cellModelAnimationClip)
        .Field("_cellModelPosition", &PromotionDefinition::_cellModelPosition)
        .Field("_cellModelRotation", &PromotionDefinition::_cellModelRotation)
        .Field("_cellModelScale", &PromotionDefinition::_cellModelScale)
        .Field("useWideCellSettings", &PromotionDefinition::useWideCellSettings)
        .Field("cellModelSecondaryPosition", &PromotionDefinition::cellModelSecondaryPosition)
        .Field("cellModelSecondaryRotation", &PromotionDefinition::cellModelSecondaryRotation)
        .Field("cellModelSecondaryScale", &PromotionDefinition::cellModelSecondaryScale)
        .Field("_buttonPrefab", &PromotionDefinition::_buttonPrefab);
}

// The timer colours start out as those of the weekly hunt's timer.
PromotionDefinition::PromotionDefinition()
    : _timerBgColor(GlobalColorsGenerated::WEEKLYHUNT_TIMER_BG.ToColor()),
      _timerTextColor(GlobalColorsGenerated::WEEKLYHUNT_TIMER_TEXT.ToColor()) {}

bool PromotionDefinition::IsActive() const {
    // Read once, so that both ends of the window are compared with the same moment.
    const std::int64_t now = TimeUtility::ToUnixTime(CDateTime::Now());
    // The start is included and the expiry is not: with a window from 1000 to 2000, the promotion
    // can be active at 1999 but no longer at 2000. The derived class's condition comes last, so it
    // is evaluated only for an enabled promotion inside its window.
    return StartTimeUnix() <= now && now < ExpireTimeUnix() && _isEnabled && IsActiveCheck();
}

std::int64_t PromotionDefinition::StartTimeUnix() const {
    return TimeUtility::ToUnixTime(StartTime());
}

std::int64_t PromotionDefinition::ExpireTimeUnix() const {
    return TimeUtility::ToUnixTime(ExpireTime());
}

Duration PromotionDefinition::TimeLeft() const {
    // Subtracted as whole seconds before the conversion to double. The result is zero at the
    // moment of expiry and negative afterwards, as nothing clamps it.
    return Duration::Seconds(static_cast<double>(ExpireTimeUnix() - TimeUtility::ToUnixTime(CDateTime::Now())));
}

}  // namespace zemlin
