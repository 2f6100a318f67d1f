/*
 * Opens the ad system's debug popup through a real game interface and reads what its cells show.
 * One test expects one cell for each of three ad slots and no provider cells, the other presses
 * for a debug reward and expects a notice but no coins. Each body runs in a fresh process, so that
 * birthday, consent and inventory start from a known state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdSystemManager.h"
#include "data/options/AgeRestriction.h"
#include "debug/ads/AdCacheSlotTesterCell.h"
#include "debug/ads/AdProviderTesterCell.h"
#include "debug/ads/AdSystemTesterPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "save/facades/InventorySave.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"

namespace zemlin {
namespace {

std::vector<Ref<AdCacheSlotTesterCell>> SlotCells(const AdSystemTesterPopup& popup) {
    return popup.Owner().Node().Find("BGFill/List/View/Cells")->Owner().GetAll<AdCacheSlotTesterCell>(Reach::Subtree);
}

std::string StatusOf(const AdCacheSlotTesterCell& cell) {
    return cell.Owner().Node().Find("Status")->Owner().Get<Label>()->Text();
}

TEST(AdSystemTester, ListsTheThreeSlotsWithoutProvidersWhileTheAdSystemIsOff) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<AdSystemTesterPopup> popup = ui.Open<AdSystemTesterPopup>("AdSystemTesterPopup");
        ASSERT_TRUE(popup);
        const auto cells = SlotCells(*popup);
        // An ASSERT leaves only this lambda, which is enough to keep the indexing below from
        // running past a shorter list.
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(StatusOf(*cells[0]), "[c][004A80FF]pool1_videos\n[0374A5FF]cp: none");
        EXPECT_EQ(StatusOf(*cells[1]), "[c][004A80FF]pool2_videos\n[0374A5FF]cp: none");
        EXPECT_EQ(StatusOf(*cells[2]), "[c][004A80FF]home_interstitials\n[0374A5FF]cp: none");
        EXPECT_TRUE(popup->Owner().GetAll<AdProviderTesterCell>(Reach::Subtree).empty());
    });
}

TEST(AdSystemTester, ADebugVideoPaysNothingButSaysSo) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<AdSystemTesterPopup> popup = ui.Open<AdSystemTesterPopup>("AdSystemTesterPopup");
        ASSERT_TRUE(popup);
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
        AgeRestriction::RegisterConsent(true);
        // Read before the reward, so that the last check compares with whatever a fresh save
        // holds.
        const int coins = InventorySave::coins();
        SlotCells(*popup).front()->GiveDebugReward();
        ui.scene.Step();
        const auto labels = ui.Interface().GetAll<Label>(Reach::Subtree, Inactive::Include);
        // Hidden labels are gathered too, so the active check is what proves that the notice is on
        // show, and exactly once.
        EXPECT_EQ(std::ranges::count_if(labels,
                                        [](const Ref<Label>& label) {
                                            return label->Text() == "<Empty Debug Reward>" && label->Owner().IsActive();
                                        }),
                  1);
        EXPECT_EQ(InventorySave::coins(), coins);
    });
}

}  // namespace
}  // namespace zemlin
