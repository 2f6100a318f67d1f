/*
 * Tests when a promotion counts as active, using a fixed window and a settable clock, and what the
 * manager reports when no promotion is enabled. Being active takes three things together: the
 * enabled switch, the time window and the promotion's own check. Each test runs in a fresh
 * process, so clock, save and manager do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time/WallClock.h"
#include "foundation/time/TimeUtility.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "meta/events/promotions/PromotionManager.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

const DateTime START(2026, 7, 1, 9, 0, 0, DateKind::Utc);
const DateTime EXPIRY(2026, 7, 8, 9, 0, 0, DateKind::Utc);

/// A promotion with a window of its own, of something that the player may or may not own.
class FixedPromotion : public PromotionDefinition {
public:
    // Only the promotion's own condition belongs here; the window and the enabled switch are
    // judged separately by IsActive.
    bool IsActiveCheck() const override { return !owned; }
    std::string PopupId() const override { return "FixedPromotionPopup"; }
    std::string TitleId() const override { return ""; }
    std::string SubtitleId() const override { return ""; }
    DateTime StartTime() const override { return START; }
    DateTime ExpireTime() const override { return EXPIRY; }
    std::string GetPurchaseSuccessFlurryEventValue() const override { return ""; }
    std::string GetPurchaseFailureFlurryEventValue() const override { return ""; }
    bool ShouldTrackPopupCloseFlurryEvent() const override { return !owned; }

    bool owned = false;
};

TEST(PromotionDefinition, RunsFromItsStartSecondUntilJustBeforeItsExpiry) {
    InFreshProcess([] {
        WallClock::SetZone("UTC");
        const Ref<FixedPromotion> promotion = Asset::Create<FixedPromotion>();
        // The start belongs to the window and the expiry does not: 9:00:00 on 1 July is active,
        // 8:59:59 on 8 July still is, and 9:00:00 on 8 July is not. The last two rows fail on the
        // switch and on ownership alone.
        const struct {
            DateTime now;
            bool enabled;
            bool owned;
            bool active;
        } cases[] = {
            {START - Duration::Seconds(1), true, false, false},
            {START, true, false, true},
            {EXPIRY - Duration::Seconds(1), true, false, true},
            {EXPIRY, true, false, false},
            {START, false, false, false},
            {START, true, true, false},
        };
        // One promotion object serves all rows, so each row sets the clock, the switch and the
        // ownership again.
        for (const auto& [now, enabled, owned, active] : cases) {
            WallClock::Set(now);
            promotion->SetIsEnabled(enabled);
            promotion->owned = owned;
            EXPECT_EQ(promotion->IsActive(), active) << TimeUtility::ToUnixTime(now) << enabled << owned;
        }
        WallClock::Set(EXPIRY + Duration::Hours(1));
        // The time left is not cut off at zero; an hour after expiry it is minus one hour.
        EXPECT_EQ(promotion->TimeLeft(), -Duration::Hours(1));
    });
}

TEST(PromotionManager, HasNoPromotionWhenNoneIsEnabled) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        SaveManager::Init();
        Ref<CharacterPromotion> promotion;
        EXPECT_FALSE(PromotionManager::Instance().TryGetCurrentPromotion(promotion));
        EXPECT_FALSE(PromotionManager::Instance().IsCurrentPromotionActive());
        // Loading counts as done even when it leaves no current promotion.
        EXPECT_TRUE(PromotionManager::Instance().promotionsLoaded());
    });
}

}  // namespace
}  // namespace zemlin
