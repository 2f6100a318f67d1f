/*
 * Checks the marks that draw a player to a menu button: breadcrumb stickers, notification badges,
 * and how the two give way to each other. Tests of saved state start a new save at a chosen time
 * in a process of their own, change the gift date, an award or an onboarding flag, and then have
 * the helper evaluate again. Badges get their count from a small class defined here. The last two
 * tests cover the sale banner's coloured offer and the placing of a board model in a store cell.
 */
#include <gtest/gtest.h>

#include "data/catalogues/Boards.h"
#include "engine/animation/MotionClip.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/Award.h"
#include "meta/awards/AwardsManager.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/menus/badges/NotificationBadge.h"
#include "ui/menus/badges/SaleNotificationHelper.h"
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/rendertextures/BoardRenderTextureSetup.h"

namespace zemlin {

/// A badge whose count the test sets.
class FixedCountBadge : public PollingNotificationBadge {
public:
    static void Describe(TypeBuilder<FixedCountBadge>& type) { type.Base<PollingNotificationBadge>(); }
    // Answers the test's number in place of a count taken from the save, so a test can change it
    // between frames.
    int Count() const override { return count; }
    int count = 0;

private:
    // The badge counts again only while this screen is on top. None of the tests here opens it, so
    // the count taken on enabling is the one they see.
    const char* ScreenName() const override { return "CharacterScreen"; }
};

ENGINE_REGISTER(FixedCountBadge);

namespace {

using State = BreadCrumbHelper::BreadCrumbStates;
using Location = BreadCrumbHelper::BreadCrumbLocations;

// The clock is set first, so that the new save is made at the given time and not at the real one.
void StartSave(DateTime now) {
    WallClock::Set(now);
    DeviceStandIn::Install();
    SaveManager::Init();
}

// Makes a new button for each call, so no state is carried over from an earlier evaluation. The
// location must be set before the setup, which decides by it. A scene and a save must already be
// in place.
State Evaluate(Location location) {
    SceneObject& button = Scene::Create("Button");
    const Ref<BreadCrumbHelper> helper = button.Add<BreadCrumbHelper>();
    helper->SetCurrentLocation(location);
    helper->SetupBreadCrumbState();
    return helper->currentState();
}

TEST(BreadCrumbHelper, TheStoreMarksTheDailyGiftFromTheFirstMomentOfANewLocalDay) {
    // The calendar day counts, not the hours passed. From 23:59 to 00:01 only two minutes go by,
    // yet a new day has begun and the gift is due; from 00:01 to 23:59 nearly a whole day goes by
    // and it is not.
    const struct {
        DateTime given, now;
        State state;
    } cases[] = {
        {DateTime(2026, 6, 14, 23, 59, 0, DateKind::Local), DateTime(2026, 6, 15, 0, 1, 0, DateKind::Local),
         State::dailyGift},
        {DateTime(2026, 6, 15, 0, 1, 0, DateKind::Local), DateTime(2026, 6, 15, 23, 59, 0, DateKind::Local),
         State::inactive},
    };
    for (const auto& [given, now, state] : cases) {
        InFreshProcess([&] {
            StartSave(now);
            TestScene scene;
            UserSave::SetDailyGiftLastGiven(given);
            EXPECT_EQ(Evaluate(Location::shopButton), state);
            const bool scrolls = state == State::dailyGift;
            // Evaluating the shop button has a second effect: when the gift is due, the store is
            // told to open at the mystery box. Both sides are compared as truth values, so without
            // a gift any other point will do.
            EXPECT_EQ(StoreScreen::interestPointOnNextShow() == StoreScreen::StoreInterestPoint::MysteryBox, scrolls);
        });
    }
}

TEST(BreadCrumbHelper, ACollectibleAwardMarksTheMeAndAwardsButtonsOnly) {
    InFreshProcess([] {
        StartSave(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        // Today's gift is taken, or the shop button below would mark it instead of staying
        // inactive.
        UserSave::SetDailyGiftLastGiven(CDateTime::Now());
        TestScene scene;
        // The state before the change, which shows that the award alone lights the button up
        // later.
        EXPECT_EQ(Evaluate(Location::meButton), State::inactive);
        const std::vector<Shared<Award>> awards = AwardsManager::instance().GetAwardsForState(AwardState::InProgress);
        ASSERT_FALSE(awards.empty());
        // The list holds shared awards, so the change reaches the manager's own award and the
        // evaluations below see it.
        awards.front()->SetAwardState(AwardState::Collectible);

        const struct {
            Location location;
            State state;
        } cases[] = {{Location::meButton, State::collectAward},
                     {Location::awardsButton, State::collectAward},
                     {Location::shopButton, State::inactive},
                     {Location::upgradesFooter, State::inactive},
                     {Location::earnCoinsVideoButton, State::inactive}};
        for (const auto& [location, state] : cases) {
            EXPECT_EQ(Evaluate(location), state) << EnumName(location);
        }
    });
}

TEST(BreadCrumbHelper, TheMeButtonCountsEveryShowingAndSwapsWithTheButtonsBadge) {
    InFreshProcess([] {
        StartSave(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        TestScene scene;
        AwardsManager::instance()
            .GetAwardsForState(AwardState::InProgress)
            .front()
            ->SetAwardState(AwardState::Collectible);
        const Ref<SceneObject> footer = scene.Spawn("Prefabs/Menu/Footers/MeFooter");
        const Ref<Transform> sticker = footer->Node().Find("Buttons/Awards/Breadcrumb");
        const Ref<BreadCrumbHelper> helper = sticker->Owner().Get<BreadCrumbHelper>();
        // The sticker belongs to the awards button; giving it the me button's location makes its
        // showings count for the front page.
        helper->SetCurrentLocation(Location::meButton);
        // Taken after the footer is spawned, so that only the two calls below make the difference.
        const int before = UserSave::numberOfBreadCrumbsShownOnFrontPage();
        helper->SetupBreadCrumbState();
        helper->SetupBreadCrumbState();
        // The second call changes nothing on the screen but is counted all the same.
        EXPECT_EQ(UserSave::numberOfBreadCrumbsShownOnFrontPage(), before + 2);
        EXPECT_TRUE(sticker->Find("Sticker")->Owner().Get<Sprite>()->Enabled());

        // The characters button's badge shows only while its sticker does not.
        const Ref<Transform> characters = footer->Node().Find("Buttons/Characters/Breadcrumb");
        EXPECT_FALSE(characters->Find("Sticker")->Owner().Get<Sprite>()->Enabled());
        EXPECT_TRUE(characters->Find("Badge")->Owner().IsActive());
    });
}

/// A badge as the footer template lays it out, with the count that the test gives it.
struct Badge {
    Ref<FixedCountBadge> badge;
    Ref<Sprite> disc, mark;
    Ref<Label> number;

    explicit Badge(int count) {
        SceneObject& root = Scene::Create("Badge");
        // Enabling the badge makes it count and write into its parts, so it stays inactive until
        // the count and all three parts are set.
        root.SetActive(false);
        badge = root.Add<FixedCountBadge>();
        badge->count = count;
        SceneObject& disc_ = root.AddChild("Disc");
        disc = disc_.Add<Sprite>();
        // The mark and the number stand below the disc but have switches of their own, so each of
        // the three is checked by itself.
        mark = disc_.AddChild("Mark").Add<Sprite>();
        number = disc_.AddChild("Count").Add<Label>();
        badge->notificationIcon = disc;
        badge->exclamationMark = mark;
        badge->notificationLabel = number;
        root.SetActive(true);  // Counts when enabled.
    }
};

TEST(NotificationBadge, ShowsTheMarkForOneTheNumberForMoreAndNothingForNone) {
    InFreshProcess([] {
        StartSave(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        TestScene scene;
        // None hides everything, one shows the disc with the mark, and from two on the number
        // takes the mark's place.
        const struct {
            int count;
            bool disc, mark, number;
        } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, false, true}};
        for (const auto& [count, disc, mark, number] : cases) {
            const Badge badge(count);
            EXPECT_EQ(badge.disc->Enabled(), disc) << count;
            EXPECT_EQ(badge.mark->Enabled(), mark) << count;
            EXPECT_EQ(badge.number->Enabled(), number) << count;
            if (number) {
                EXPECT_EQ(badge.number->Text(), "2");
            }
            EXPECT_EQ(badge.badge->hasGoneToZero(), count == 0) << "a badge that found nothing stops counting";
        }
    });
}

TEST(NotificationBadge, CountsAgainOnItsOwnScreenOnlyUntilTheCountWasZero) {
    InFreshProcess([] {
        StartSave(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        TestScene scene;
        Badge badge(2);
        // Changed only after the badge was enabled with 2, so the disc would go out if any of the
        // next three frames counted again.
        badge.badge->count = 0;
        scene.Step(3);
        EXPECT_TRUE(badge.disc->Enabled()) << "no screen is on top, so it does not count again";
        // The zero was never read, so the badge has not stopped counting for good.
        EXPECT_FALSE(badge.badge->hasGoneToZero());
    });
}

TEST(MeButtonNotificationHelper, GivesWayToItsBreadcrumbAndWaitsForBothStickerFlows) {
    InFreshProcess([] {
        StartSave(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        UserSave::SetDailyGiftLastGiven(CDateTime::Now());
        TestScene scene;
        SceneObject& button = Scene::Create("MeButton");
        const Ref<MeButtonNotificationHelper> badge = button.Add<MeButtonNotificationHelper>();
        EXPECT_FALSE(badge->ShouldShow(2)) << "without a breadcrumb helper";

        const Ref<BreadCrumbHelper> helper = button.Add<BreadCrumbHelper>();
        // The shop button's breadcrumb follows the daily gift, so the test can switch it on and
        // off through the gift's date alone.
        helper->SetCurrentLocation(Location::shopButton);
        badge->breadCrumbHelper = helper;
        helper->SetupBreadCrumbState();
        // The gift was taken today, so no breadcrumb is in the way; what holds the badge back is
        // the missing introduction.
        EXPECT_FALSE(badge->ShouldShow(2)) << "before any introduction was shown";

        OnboardingSave::SetHasShownHoverboardPopup(true);
        // Now all conditions hold: a helper without an active breadcrumb, an introduction shown,
        // and a count above zero. The next line takes away only the count.
        EXPECT_TRUE(badge->ShouldShow(2));
        EXPECT_FALSE(badge->ShouldShow(0));

        // Two weeks before the test's today, so the gift is due again. The helper has to be set up
        // once more to take up the new date.
        UserSave::SetDailyGiftLastGiven(DateTime(2026, 6, 1, 12, 0, 0, DateKind::Local));
        helper->SetupBreadCrumbState();
        ASSERT_TRUE(helper->IsAnyBreadCrumbActive());
        // The same count that showed the badge above is now refused, because the breadcrumb goes
        // first.
        EXPECT_FALSE(badge->ShouldShow(2));
    });
}

TEST(SaleNotificationHelper, SetsTheOfferInItsColourInsideTheSubHeader) {
    TestScene scene;
    SceneObject& banner = Scene::Create("Sale");
    const Ref<SaleNotificationHelper> sale = banner.Add<SaleNotificationHelper>();
    // The last template is filled with the opening colour tag, the colour, and the two closing
    // tags, in that order. The offer text is this part alone, without the "Today: {0}!" around it.
    sale->Init("BIG SALE", "Today: {0}!", "{0}[{1}]50% off{2}{3}", "FF9A1A");
    EXPECT_EQ(sale->offerText(), "[c][FF9A1A]50% off[-][/c]");
}

TEST(BoardRenderTextureSetup, AStoreCellsBoardStandsAtThePromotionPlaceUnlessAWideCellHasItsOwn) {
    BoardRenderTextureSetup::EventModelBoard board;
    board.boardID = Boards::boardOrder().front();
    board.secondaryPosition = {5, 6, 7};
    // True asks for a wide cell, but the board has not switched its own settings on, so the usual
    // place is used.
    const RenderTextureObject normal = board.GetRenderTextureObject(true);
    EXPECT_EQ(normal.position, Vec3(0, 0, 0));
    EXPECT_EQ(normal.rotation, Vec3(0, 180, 0));
    EXPECT_EQ(normal.scale, Vec3(15)) << "the store's promotion row";
    EXPECT_TRUE(normal.prefab) << "the board's own template";

    board.useWideCellSettings = true;
    // The board's own place needs both the switch and a wide cell: with the switch on, a normal
    // cell still gets the usual place and only a wide one gets (5, 6, 7).
    EXPECT_EQ(board.GetRenderTextureObject(false).position, Vec3(0, 0, 0));
    EXPECT_EQ(board.GetRenderTextureObject(true).position, Vec3(5, 6, 7));

    // The store's event cells hold their entries as entries of any kind; a board's keeps its clip.
    board.animationClip = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
    const BoardRenderTextureSetup::EventModelInfo& entry = board;
    // Called through the base type, so the clip arrives only if the board's own version of the
    // method is the one that runs.
    EXPECT_EQ(entry.GetRenderTextureObject(false).animationClip, board.animationClip);
}

}  // namespace
}  // namespace zemlin
