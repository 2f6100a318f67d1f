#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/catalogues/UpgradeType.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"
#include "ui/UIScreens.h"
#include "ui/popups/characters/RatingPopup.h"
#include "ui/popups/characters/TutorialPopups.h"

namespace zemlin {
namespace {

// The texts for a player who has never ridden a board, and three boards and the consumables whenever it closes.
TEST(TutorialHoverboardPopup, GivesThreeBoardsAndOpensTheConsumablesOnEveryClose) {
    InFreshProcess([] {
        ShippedPopups ui;
        const int before = InventorySave::GetAmount(UpgradeType::hoverboard);
        const Ref<TutorialHoverboardPopup> popup = ui.Push<TutorialHoverboardPopup>(UIScreens::TUTORIAL_HOVERBOARDS);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->hoverboardScreenType(), "GuidelineHoverboardNeverUsed");
        EXPECT_EQ(ui.Text(UIScreens::TUTORIAL_HOVERBOARDS, "Callout/Label"), "Hop on!");

        popup->CloseClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::TUTORIAL_HOVERBOARDS));
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), before + 3);

        ui.Push<TutorialHoverboardPopup>(UIScreens::TUTORIAL_HOVERBOARDS)->OkClicked();
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), before + 6);
    });
}

// Declining still records this version as rated, so the request waits for the next version; only the box says never.
TEST(RatingPopup, RecordsTheVersionOnEveryAnswerAndNeverOnlyWhenAsked) {
    InFreshProcess([] {
        ShippedPopups ui;
        UserSave::SetLastVersionRated("");
        ui.Push<RatingPopup>(UIScreens::RATING_POPUP)->CancelClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::RATING_POPUP));
        EXPECT_EQ(UserSave::lastVersionRated(), DeviceUtility::GetBundleVersion());
        EXPECT_FALSE(PreferencesSave::neverAskForRating());

        // Behind another popup, a cancel changes nothing.
        UserSave::SetLastVersionRated("");
        ui.controller->QueuePopup(UIScreens::RATING_POPUP);
        ui.controller->PushPopup(UIScreens::SETTINGS_POPUP);
        ui.controller->GetScreenFromCache(UIScreens::RATING_POPUP)->Get<RatingPopup>()->CancelClicked();
        EXPECT_TRUE(ui.controller->IsPopupInQueue(UIScreens::RATING_POPUP));
        EXPECT_EQ(UserSave::lastVersionRated(), "");
    });
}

}  // namespace
}  // namespace zemlin
