/*
 * Checks the widgets that show awards: the item icon, the cell of a finished award and the badge
 * that counts new ones. Each test builds the widget's child objects by hand, assigns them to its
 * fields, calls its setup or refresh method, and then reads sprites, texts, colours and active
 * flags back from the children. The fixture prepares the scene, the save and the texts; tests that
 * need awards call InitAwards themselves, after setting any statistic that should already count.
 */
#include <gtest/gtest.h>

#include "AwardsGame.h"
#include "engine/scene/SceneObject.h"
#include "meta/awards/AwardsManager.h"
#include "meta/awards/display/AwardCollectibleHelper.h"
#include "meta/awards/display/AwardFinishedCellHelper.h"
#include "meta/awards/display/AwardStarHandler.h"
#include "meta/awards/display/AwardsNotificationHelper.h"
#include "save/facades/PlayerSave.h"
#include "save/stats/StatTools.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

class AwardDisplayTest : public testing::Test {
protected:
    // The scene is a member, so it is constructed before this body runs and StartGame finds it in
    // place.
    AwardDisplayTest() { StartGame(); }

    template <class T>
    Ref<T> Child(SceneObject& parent, const char* name) {
        // The object is parented before the component is added, so the component starts life under
        // its parent.
        SceneObject& child = Scene::Create(name);
        child.Node().SetParent(parent.Node());
        return child.Add<T>();
    }

    Ref<SceneObject> ChildObject(SceneObject& parent, const char* name) {
        SceneObject& child = Scene::Create(name);
        child.Node().SetParent(parent.Node());
        return Ref<SceneObject>(child);
    }

    /// An item icon with every part that it can have.
    Ref<AwardCollectibleHelper> Item() {
        const Ref<AwardCollectibleHelper> item = scene.Add<AwardCollectibleHelper>();
        SceneObject& root = item->Owner();
        item->_itemIconSprite = Child<Sprite>(root, "Icon");
        item->_background = Child<Sprite>(root, "Background");
        item->_completeIcon = ChildObject(root, "Complete");
        item->_glitterOverlay = ChildObject(root, "Glitter");
        // The handler lives on the overlay object itself, which is where the tests later read its
        // animeStars flag.
        item->_glitterOverlay->Add<AwardStarHandler>();
        item->_glowElement = ChildObject(root, "Glow");
        return item;
    }

    TestScene scene;
};

TEST_F(AwardDisplayTest, ShowsGlitterWithoutStarsAndNoGlowWhenAskedForNoStars) {
    const Ref<AwardCollectibleHelper> item = Item();
    // With these flags the glitter shows but its stars do not animate, and the complete icon and
    // the glow stay hidden. The second call on the same item has to switch the icon and the stars
    // on again.
    item->SetupAwardCollectible("icon_award_bg_completed", "icon_gold_can", true, false, false);
    EXPECT_EQ(item->_itemIconSprite->SpriteName(), "icon_gold_can");
    EXPECT_EQ(item->_background->SpriteName(), "icon_award_bg_completed");
    EXPECT_FALSE(item->_completeIcon->ActiveSelf());
    EXPECT_TRUE(item->_glitterOverlay->ActiveSelf());
    EXPECT_FALSE(item->_glitterOverlay->Get<AwardStarHandler>()->animeStars);
    EXPECT_FALSE(item->_glowElement->ActiveSelf());

    item->SetupAwardCollectible("bg", "icon", true, true, true);
    EXPECT_TRUE(item->_completeIcon->ActiveSelf());
    EXPECT_TRUE(item->_glitterOverlay->Get<AwardStarHandler>()->animeStars);

    item->ChangeCanColorForSocialLock(true);
    // Comparing as Color32 works on whole bytes and avoids inexact floating-point colour channels.
    EXPECT_EQ(Color32::From(item->_itemIconSprite->GetColor()), (Color32{111, 111, 111, 255}));
}

TEST_F(AwardDisplayTest, DescribesAFinishedAwardByItsLastGoalOrByItsItems) {
    StatTools::SetValue(Stat::JackpotsWon, 5);  // Every tier of a total.
    AwardsManager::instance().InitAwards();
    const Ref<AwardFinishedCellHelper> cell = scene.Add<AwardFinishedCellHelper>();
    SceneObject& root = cell->Owner();
    cell->_missionTitle = Child<Label>(root, "Title");
    cell->_missionTextDescription = Child<Label>(root, "Description");
    cell->_missionIconsDescriptionParent = ChildObject(root, "Icons");
    cell->_mysteryBoxIcon = Child<Sprite>(root, "Box");
    // Every goal slot gets a complete icon of its own, because InitCell sets sprites and flags on
    // them individually.
    for (Ref<AwardCollectibleHelper>& goal : cell->_goalIcons) {
        goal = Item();
    }

    const Shared<Award> jackpots = AwardsManager::instance().GetAwardForId(AwardId::WIN_X_JACKPOTS);
    // All four tiers are met but unpaid. Three payouts move the award from bronze to diamond, and
    // the fourth pays diamond and finishes it.
    for (int tier = 0; tier < 4; ++tier) {
        jackpots->RewardPayedOut();
    }
    ASSERT_EQ(jackpots->awardState(), AwardState::Finished);
    cell->InitCell(jackpots);
    // The label keeps its colour markup in the text. The number's colour 015A01 is 1, 90, 1 in
    // decimal, the same colour that the title is expected to have below.
    const std::string expected = "[549133]Win [-][015A01]5[-][549133] jackpots[-]";
    EXPECT_EQ(cell->_missionTextDescription->Text(), expected);
    EXPECT_TRUE(cell->_missionTextDescription->Owner().ActiveSelf());
    EXPECT_FALSE(cell->_missionIconsDescriptionParent->ActiveSelf());
    EXPECT_EQ(Color32::From(cell->_missionTitle->GetColor()), (Color32{1, 90, 1, 255}));

    const Shared<Award> trophies = AwardsManager::instance().GetAwardForId(AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB);
    // The cell is reused, so this call must undo the first one: the description goes away and the
    // icons take its place.
    cell->InitCell(trophies);
    EXPECT_FALSE(cell->_missionTextDescription->Owner().ActiveSelf());
    EXPECT_TRUE(cell->_missionIconsDescriptionParent->ActiveSelf());
    const char* icons[] = {"icon_dollarchain", "icon_paperweight", "icon_goldbar", "icon_gemstone"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cell->_goalIcons[static_cast<std::size_t>(i)]->_itemIconSprite->SpriteName(), icons[i]);
        // The test never collects a trophy, yet all four icons are ticked: the cell presents its
        // award as finished without consulting the goals.
        EXPECT_TRUE(cell->_goalIcons[static_cast<std::size_t>(i)]->_completeIcon->ActiveSelf());
    }
    EXPECT_EQ(cell->_mysteryBoxIcon->SpriteName(), "icon_small_superMysteryBox");
}

TEST_F(AwardDisplayTest, BadgesOneNewAwardWithAnExclamationMarkAndMoreWithTheirNumber) {
    AwardsManager::instance().InitAwards();
    const Ref<AwardsNotificationHelper> badge = scene.Add<AwardsNotificationHelper>();
    SceneObject& root = badge->Owner();
    badge->notificationIcon = Child<Sprite>(root, "Disc");
    badge->notificationLabel = Child<Label>(root, "Count");
    badge->exclamationMark = Child<Sprite>(root, "Mark");

    const struct {
        int newAwards;
        // Zero comes last so that the check after the loop sees the badge once its count has
        // dropped to none.
        bool disc, mark, number;
    } cases[] = {{1, true, true, false}, {3, true, false, true}, {0, false, false, false}};
    for (const auto& [newAwards, disc, mark, number] : cases) {
        // The save's map and the awards' own flags are both reset, so that no case inherits badges
        // from the one before.
        PlayerSave::awardIsNew().clear();
        for (const Shared<Award>& award : AwardsManager::instance().GetAwardsForState(AwardState::InProgress)) {
            award->SetIsNew(false);
        }
        // There are three ids, so a case can ask for three new awards at most.
        const AwardId ids[] = {AwardId::PICK_X_KEYS_INGAME, AwardId::TOPRUN_RANK_0, AwardId::WIN_X_JACKPOTS};
        for (int i = 0; i < newAwards; ++i) {
            PlayerSave::awardIsNew()[ids[i]] = true;
        }
        badge->RefreshNotification();
        EXPECT_EQ(badge->notificationIcon->Owner().ActiveSelf(), disc) << newAwards;
        EXPECT_EQ(badge->exclamationMark->Owner().ActiveSelf(), mark) << newAwards;
        EXPECT_EQ(badge->notificationLabel->Owner().ActiveSelf(), number) << newAwards;
        if (number) {
            EXPECT_EQ(badge->notificationLabel->Text(), std::to_string(newAwards));
        }
    }
    EXPECT_TRUE(badge->_hasGoneToZero);
}

}  // namespace
}  // namespace zemlin
