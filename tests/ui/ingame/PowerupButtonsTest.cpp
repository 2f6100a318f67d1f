/*
 * Exercises the slide-in boost buttons and the powerup timers of the in-run screen together with
 * the inventory, the onboarding flag and GameStats they work on. The fixture fills the inventory,
 * builds the screen under its own widget root and hands out the button helper. Tests show the
 * buttons, tap them by number and let scene time pass, then check what was spent, which buttons
 * and dials are still up and where the timer slots stand. Save data and run statistics are shared
 * through static access, so each scenario runs inside InFreshProcess.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/catalogues/UpgradeType.h"
#include "data/consumables/SellConsumable.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/Slider.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Allocations.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/buttons/SlideinPowerupButton.h"
#include "ui/buttons/SlideinPowerupHelper.h"
#include "ui/ingame/IngameScreen.h"
#include "ui/ingame/UIPowerupHandler.h"
#include "ui/ingame/UIPowerupHelper.h"

namespace zemlin {
namespace {

/// The shipped in-run screen on a 320 x 480 interface, over a player who owns `boosters` score boosters and
/// `headstarts` head starts.
struct RunButtons {
    RunButtons(int boosters, int headstarts) {
        Display::SetSize(320, 480);
        DeviceStandIn::Install();
        SaveManager::Init();
        GameStats::Instance().ResetGame();
        InventorySave::IncreaseAmount(UpgradeType::scorebooster, boosters);
        InventorySave::IncreaseAmount(UpgradeType::headstart2000, headstarts);
        SceneObject& root = Scene::Create("UI Root");
        // The root is as high as the display, so the interface is 320 units wide and x runs from
        // -160 to 160 about its middle. The placement checks rely on these bounds.
        root.Add<WidgetRoot>()->SetHeight(480);
        uiRoot = Ref<Transform>(&root.Node());
        screen = Instantiate(Resources::Load<IngameScreen>("Prefabs/Screens/IngameUI"), uiRoot);
        screen->Init();
        // The boost buttons put themselves out of view in this first frame, so a button seen later
        // was brought in by the test.
        scene.Step();
        helper = screen->slideinPowerupHelper();
    }

    bool Showing(int button) const {
        // 1 means the score booster and any other value the head start. Tests pass 1 or 2, the
        // same numbers SlideinPowerupClicked takes.
        return button == 1 ? helper->ScoreboosterButtonIsActive() : helper->HeadstartButtonIsActive();
    }

    TestScene scene;
    Ref<Transform> uiRoot;
    Ref<IngameScreen> screen;
    Ref<SlideinPowerupHelper> helper;
};

TEST(PowerupButtons, EachTapSpendsOneAndRaisesTheGearUntilTheThirdSlidesTheButtonOut) {
    InFreshProcess([] {
        RunButtons run(5, 0);
        // Recording has to begin before the first tap, or the count of raises below would fall
        // short.
        auto gears = run.scene.Record(SlideinPowerupHelper::OnScoreBoostActivated);
        run.helper->ShowPowerups();
        ASSERT_TRUE(run.Showing(1));
        // With five owned there is stock for a fourth tap, so the 2 left over show that the button
        // was gone, not that the boosters had run out.
        for (int tap = 0; tap < 4; ++tap) {
            run.helper->SlideinPowerupClicked(1);
        }
        EXPECT_EQ(gears.Count(), 3);
        EXPECT_EQ(std::get<0>(gears.Raises().back()), 3);
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::scorebooster), 2);  // The fourth tap reached no button.
        EXPECT_EQ(GameStats::Instance().ScoreBoosterTier(), 3);
        EXPECT_TRUE(GameStats::Instance().ScoreBoosterActivated());
        EXPECT_FALSE(run.Showing(1));
    });
}

TEST(PowerupButtons, SlideInUnlitEvenAfterAPressLitThem) {
    InFreshProcess([] {
        RunButtons run(1, 0);
        const Ref<Transform> button = run.helper->Node().Find("ScoreBoosterButton");
        const Ref<Sprite> tile = button->Find("Tile")->Owner().Get<Sprite>();
        const Color unlit = tile->GetColor();
        button->Owner().Get<SlideinPowerupButton>()->OnPressButton();
        // Guards the last check: had the press not lit the tile, finding it unlit afterwards would
        // prove nothing. Colours are compared as Color32 so that tiny float differences do not
        // count.
        ASSERT_NE(Color32::From(tile->GetColor()), Color32::From(unlit));
        run.helper->ShowPowerups();
        run.scene.Step();
        EXPECT_EQ(Color32::From(tile->GetColor()), Color32::From(unlit));
    });
}

TEST(PowerupButtons, WithNoneOwnedABoostIsOfferedOnlyOnceItHasBeenShownBefore) {
    const struct {
        int owned;
        bool shownBefore;
        bool showing;
    } cases[] = {{0, false, false}, {0, true, true}, {1, false, true}};
    for (const auto& [owned, shownBefore, showing] : cases) {
        InFreshProcess([&] {
            RunButtons run(0, owned);
            OnboardingSave::SetAllowSellHeadstartDuringRun(shownBefore);
            run.helper->ShowPowerups();
            EXPECT_EQ(run.Showing(2), showing) << owned << shownBefore;
            // Showing the button also sets the flag. In the third case it goes from false to true
            // because one head start is owned; in the first nothing shows and it stays false.
            EXPECT_EQ(OnboardingSave::allowSellHeadstartDuringRun(), shownBefore || showing);
        });
    }
}

TEST(PowerupButtons, SlideOutFiveSecondsAfterTheirLastTapEachOnItsOwnTimer) {
    InFreshProcess([] {
        RunButtons run(3, 3);
        run.helper->ShowPowerups();
        run.scene.Run(3s);
        run.helper->SlideinPowerupClicked(2);  // Without a run the flight starts nowhere, but the tap still counts.
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::headstart2000), 2);
        // At 5.5 seconds the score booster's five are over, while the head start's were restarted
        // by the tap at 3 and last until 8.
        run.scene.Run(2.5s);
        EXPECT_FALSE(run.Showing(1));
        EXPECT_TRUE(run.Showing(2));
        // This reaches 8.5 seconds, past the restarted timer.
        run.scene.Run(3s);
        EXPECT_FALSE(run.Showing(2));
    });
}

TEST(PowerupButtons, AnOfferClosedWithoutBuyingHidesItsButtonAtOnceAndKeepsTheDialsFiveSeconds) {
    using State = IngameScreen::SpeedometerState;
    InFreshProcess([] {
        RunButtons run(1, 0);
        run.helper->ShowPowerups();
        // Spends the only booster. It is the first tap of three, so the button stays up for the
        // next one.
        run.helper->SlideinPowerupClicked(1);
        run.screen->OnScoreboosterActivated(1);  // As the screen does while it shows.
        run.helper->SlideinPowerupClicked(1);    // None left: the offer opens.
        ASSERT_TRUE(run.Showing(1));
        // An amount of 0 ends the offer with nothing bought.
        SellConsumable::CompleteSelling(UpgradeType::scorebooster, 0);
        EXPECT_FALSE(run.Showing(1));
        // No scene time has passed since the activation, so 4.5 seconds is beyond the usual three
        // but within five. The further second makes 5.5, enough for the five and the fade of a
        // third of a second.
        run.scene.Run(4.5s);
        EXPECT_EQ(run.screen->ScoreboosterDialState(), State::active);
        run.scene.Run(1s);
        EXPECT_EQ(run.screen->ScoreboosterDialState(), State::hidden);
    });
}

TEST(PowerupButtons, AScoreBoosterKeepsTheDialsUpFiveSecondsWhileAButtonShowsAndThreeAfter) {
    using State = IngameScreen::SpeedometerState;
    for (const bool buttonsShow : {true, false}) {
        InFreshProcess([&] {
            // The button shown is the head start's, so the longer time does not depend on the
            // booster's own button being up.
            RunButtons run(0, buttonsShow ? 1 : 0);
            if (buttonsShow) {
                run.helper->ShowPowerups();
            }
            run.screen->OnScoreboosterActivated(1);
            // Four seconds tells the two timers apart: three plus the fade is over by about 3.33,
            // while five is still running.
            run.scene.Run(4s);
            EXPECT_EQ(run.screen->ScoreboosterDialState(), buttonsShow ? State::active : State::hidden);
        });
    }
}

TEST(PowerupTimers, PairUpFromTheBottomCornersAndStackOnTheRightWhileTheButtonsShow) {
    InFreshProcess([] {
        RunButtons run(1, 1);
        const Ref<UIPowerupHandler> handler = run.screen->Owner().GetInChildren<UIPowerupHandler>();
        ASSERT_EQ(handler->Slots().size(), 8u);
        // Slots without a powerup must hide themselves, so the two triggered below start from an
        // empty set.
        run.scene.Step(2);
        for (const Ref<UIPowerupHelper>& slot : handler->Slots()) {
            EXPECT_FALSE(slot->Owner().ActiveSelf());
        }

        GameStats::Instance().TriggerPowerup(UpgradeType::coinmagnet, false);
        GameStats::Instance().TriggerPowerup(UpgradeType::supersneakers, false);
        run.scene.Step();
        // In units from the middle of the screen.
        const auto place = [&](int index) {
            // The position is read anew on each call, so the same lambda gives the places before
            // and after the buttons show.
            return run.uiRoot->PointToLocal(handler->Slots()[index]->container->Position());
        };
        EXPECT_TRUE(handler->Slots()[1]->Owner().ActiveSelf());
        EXPECT_FALSE(handler->Slots()[2]->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(place(0).y, place(1).y);
        // 160 is half the width of the interface, so a gap beyond it cannot fit within one half.
        EXPECT_LT(place(0).x + 160, place(1).x);  // Across the screen from each other.

        // No frame passes after this call, so the slots must already be restacked when it returns.
        run.helper->ShowPowerups();
        EXPECT_FLOAT_EQ(place(0).x, place(1).x);
        EXPECT_GT(place(1).y, place(0).y);
        // Clear of the buttons, whose right edges stand 78 units in from the left, and on the screen. The timer starts
        // 20 units left of its container.
        EXPECT_GT(place(0).x - 20, -160 + 78);
        // Together with the check above this bounds both edges: the left one lies right of -82,
        // and the left one plus the slider's width does not pass 160.
        EXPECT_LE(place(0).x - 20 + handler->Slots()[0]->getSliderWidth(), 160);
    });
}

TEST(PowerupTimers, ABoardCoolingDownBlinksWithoutItsBarAndTheDoubleMultiplierPulsesTheMultiplier) {
    InFreshProcess([] {
        RunButtons run(0, 0);
        const Ref<UIPowerupHandler> handler = run.screen->Owner().GetInChildren<UIPowerupHandler>();
        GameStats& stats = GameStats::Instance();
        const Shared<ActivePowerup> board = stats.TriggerPowerup(UpgradeType::hoverboard, false);
        // A time below zero means cooling down rather than running. The handle is shared, so
        // writing here changes the powerup that the slot shows.
        board->timeLeft = -0.375f;  // Half way between grey and white.
        // Paused so that the coming frame does not move the time away from -0.375, on which the
        // expected colour depends.
        stats.SetIsPausedPowerups(true);
        run.scene.Step();
        const UIPowerupHelper& slot = *handler->Slots()[0];
        EXPECT_TRUE(slot.Owner().ActiveSelf());
        EXPECT_FALSE(slot.slider->Owner().ActiveSelf());
        // Half way from grey at 0.5 to white at 1 is 0.75.
        EXPECT_NEAR(slot.icon->GetColor().r, 0.75f, 0.01f);

        const Ref<Label> multiplier = run.screen->MultiplierLabel();
        const Color32 original = Color32::From(IngameScreen::MULTIPLIER_LABEL_ORIGINAL_COLOR);
        stats.ClearPowerups();
        stats.TriggerPowerup(UpgradeType::doubleMultiplier, false);
        // The pulse needs a few frames to carry the colour visibly away from the original.
        run.scene.Step(4);
        EXPECT_NE(Color32::From(multiplier->GetColor()), original);
        stats.ClearPowerups();
        // A single frame after the powerup is gone must hide the slot and restore the exact
        // colour, wherever the pulse had got to.
        run.scene.Step();
        EXPECT_FALSE(slot.Owner().ActiveSelf());
        EXPECT_EQ(Color32::From(multiplier->GetColor()), original);
    });
}

TEST(PowerupTimers, ShowTheirPowerupEachFrameWithoutAskingForMemory) {
    InFreshProcess([] {
        RunButtons run(0, 0);
        const Ref<UIPowerupHandler> handler = run.screen->Owner().GetInChildren<UIPowerupHandler>();
        GameStats& stats = GameStats::Instance();
        const Shared<ActivePowerup> magnet = stats.TriggerPowerup(UpgradeType::coinmagnet, false);
        stats.SetIsPausedPowerups(true);
        // The slot is filled and shown before measuring, so anything allocated for its first
        // appearance is not counted.
        run.scene.Step(2);
        UIPowerupHelper& slot = *handler->Slots()[0];
        ASSERT_TRUE(slot.Owner().ActiveSelf());
        // Repeats the update for a powerup already on display, which is the case that recurs every
        // frame.
        EXPECT_EQ(AllocationsDuring([&] { slot.SetPowerupSlot(*magnet); }), 0);
    });
}

}  // namespace
}  // namespace zemlin
