/*
 * Drives the revive offer, its video step, the missing-currency notice and the consumables popup
 * through their click handlers and ad events, then reads back the popup queue, node states and
 * saved amounts. Apart from the coin roll, the tests run their bodies inside InFreshProcess,
 * because keys, coins, cooldown charges, revive counts and the active consumable are reached
 * through static calls that would carry over from one case to the next. The usual order is to
 * build the interface, set the save, open the popup, act, step the scene's clock and then check.
 * Popups are looked up by their UIScreens name and their parts by node path, so both are part of
 * what is fixed here.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "../../ads/AdsWorld.h"
#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/CoinsForVideoManager.h"
#include "data/consumables/SellConsumable.h"
#include "data/cooldowns/CooldownManager.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "meta/events/SaveMeManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "support/FreshProcess.h"
#include "support/Sanitized.h"
#include "support/ScratchFolder.h"
#include "ui/CountdownPopupManager.h"
#include "ui/GameInterface.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/popups/NotEnoughCurrencyPopup.h"
#include "ui/popups/RewardForVideoButton.h"
#include "ui/popups/RewardForVideoButtonHelper.h"
#include "ui/popups/consumables/ConsumablesPopup.h"
#include "ui/popups/consumables/SellConsumablesHelper.h"
#include "ui/popups/revive/SaveMeCancelButton.h"
#include "ui/popups/revive/SaveMePopup.h"
#include "ui/popups/revive/SaveMeVideoPopup.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

/// The interface of the game scene over a fresh save, one frame on, with the shipped popups.

TEST(SaveMePopup, SizesItsBackgroundToTheAnswersItOffers) {
    // The default settings offer the video before one has loaded; a run allows three video revives.
    const struct {
        // Decides whether keys are offered: with 2 runs completed the key button is off, with 6 it
        // is on.
        int completedRuns;
        int videoRevivesSoFar;
        bool video;
        bool keys;
        // Each button adds its own share to the height: the keys 62 (233 - 171) and the video 76
        // (233 - 157), which leaves 95 for the rest in all three rows.
        int height;
    } cases[] = {
        {6, 0, true, true, 233},
        {2, 0, true, false, 171},
        {6, 3, false, true, 157},
    };
    for (const auto& row : cases) {
        // The lambda may capture by reference because it uses the row before the loop moves on. A
        // failed ASSERT inside it leaves the lambda, not the test's loop.
        InFreshProcess([&] {
            GameInterface ui;
            PlayerSave::SetCompletedRunCount(row.completedRuns);
            // Uses up the video revives through the callback that a watched video ends in, so the
            // popup meets the same count as in a run. This has to come before Open, as the buttons
            // and the height are read straight after it.
            for (int revive = 0; revive < row.videoRevivesSoFar; ++revive) {
                SaveMeManager::OnFinishedWatchingVideo(UIScreens::SAVE_ME_POPUP);
                CountdownPopupManager::instance().StopCountdown();  // The run would go on after its count.
            }
            const Ref<SaveMePopup> popup = ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
            ASSERT_TRUE(popup);
            const Ref<SceneObject> root = ui.controller->GetScreenFromCache(UIScreens::SAVE_ME_POPUP);
            // The row's run count is printed on failure, but it is 6 in two rows; the expected
            // height (233 or 157) tells those apart.
            EXPECT_EQ(root->Node().Find("BGFill")->Owner().Get<Widget>()->Height(), row.height) << row.completedRuns;
            EXPECT_EQ(root->Node().Find("BGFill/Buttons/WatchAdButton")->Owner().IsActive(), row.video);
            EXPECT_EQ(root->Node().Find("BGFill/Buttons/KeyButton")->Owner().IsActive(), row.keys);
        });
    }
}

// The offer takes the cross only after its first second, which keeps a stray tap from ending it,
// and otherwise closes itself when its clock has run out.
TEST(SaveMePopup, CancelIsIgnoredInTheOffersFirstSecondAndTheClockEndsIt) {
    InFreshProcess([] {
        GameInterface ui;
        PlayerSave::SetCompletedRunCount(6);
        ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
        const Ref<SceneObject> root = ui.controller->GetScreenFromCache(UIScreens::SAVE_ME_POPUP);
        const Ref<SaveMeCancelButton> cancel =
            root->Node().Find("BGFill/CancelButton")->Owner().Get<SaveMeCancelButton>();

        // Half a second in, the click must leave the popup queued.
        ui.scene.Run(0.5s);
        cancel->OnClick();
        EXPECT_TRUE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP));
        // 0.5 s + 0.6 s puts the second click 1.1 s after opening, just past the limit. The same
        // button object is used, so only the elapsed time differs between the two clicks.
        ui.scene.Run(0.6s);
        cancel->OnClick();
        EXPECT_FALSE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP));

        // A fresh offer runs its clock out: the face is empty after 4 s and the offer goes 0.2 s later.
        ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
        // 4.1 s falls between the empty face at 4 s and the close at 4.2 s, so the offer must
        // still be there; the next 0.2 s brings it to 4.3 s and past the close. Changing either
        // duration means moving both steps.
        ui.scene.Run(4.1s);
        EXPECT_TRUE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP));
        ui.scene.Run(0.2s);
        EXPECT_FALSE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP));
    });
}

// The back key does not share the cross's waiting time, but a video overlay on top holds it off,
// so the offer stays queued behind the video.
TEST(SaveMePopup, TheBackKeyEndsTheOfferAtOnceUnlessAVideoIsOnScreen) {
    for (const bool videoOnScreen : {false, true}) {
        InFreshProcess([&] {
            GameInterface ui;
            PlayerSave::SetCompletedRunCount(6);
            const Ref<SaveMePopup> popup = ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
            if (videoOnScreen) {
                ui.controller->ShowVideoAdsOverlay({"revival"});
            }
            ui.scene.Run(0.2s);  // Inside the second in which the cross is not taken.
            popup->BackButtonPressed();
            // The flag is also the expected result: queued when the video is on screen, gone when
            // it is not.
            EXPECT_EQ(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP), videoOnScreen) << videoOnScreen;
        });
    }
}

// The first revive costs one key. With it in hand the key is taken and the revive counted; without
// it nothing is taken and the missing-currency popup replaces the offer.
TEST(SaveMePopup, PaysTheKeyPriceOrAsksForTheKeysThatAreMissing) {
    const struct {
        int keys;
        int keysAfter;
        const char* popupAfter;
        // True when the revive is put off until keys are bought: the in-game purchase flag is
        // raised and the revive count stays at 0.
        bool waitsForKeys;
    } cases[] = {
        {1, 0, "", false},
        {0, 0, NotEnoughCurrencyPopup::POPUP_NAME, true},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            GameInterface ui;
            PlayerSave::SetCompletedRunCount(6);
            InventorySave::SetKeys(row.keys);
            const Ref<SaveMePopup> popup = ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
            popup->OnSpendKeysClicked();
            EXPECT_EQ(InventorySave::keys(), row.keysAfter) << row.keys;
            EXPECT_EQ(ui.controller->GetCurrentPopupName(), row.popupAfter) << row.keys;
            // The offer leaves the queue in both rows, so its clock cannot run out behind the
            // notice or the revive.
            EXPECT_FALSE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP)) << row.keys;
            EXPECT_EQ(SaveMeManager::isPurchaseMadeFromIngame, row.waitsForKeys) << row.keys;
            EXPECT_EQ(SaveMeManager::reviveCountInCurrentRun(), row.waitsForKeys ? 0 : 1) << row.keys;
        });
    }
}

// Covers the round trip from the offer to the video popup and back without a video being shown.
TEST(SaveMeVideoPopup, GoingBackReopensTheOfferWithAFullClockAsAFurtherShowing) {
    InFreshProcess([] {
        GameInterface ui;
        PlayerSave::SetCompletedRunCount(6);
        const Ref<SaveMePopup> offer = ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP);
        // Uses up 1.5 s of the clock, so that a clock which merely resumed would miss the 0.05
        // tolerance below by a wide margin.
        ui.scene.Run(1.5s);
        offer->OnWatchAdClicked();  // No video has loaded, and the button is on all the same.
        ASSERT_EQ(ui.controller->GetCurrentPopupName(), UIScreens::SAVE_ME_VIDEO_POPUP);
        EXPECT_FALSE(ui.controller->IsPopupInQueue(UIScreens::SAVE_ME_POPUP));

        ui.controller->GetScreenFromCache(UIScreens::SAVE_ME_VIDEO_POPUP)->Get<SaveMeVideoPopup>()->OnCloseClicked();
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), UIScreens::SAVE_ME_POPUP);
        // One showing for the first Open and one for the return; going back counts like a new
        // offer.
        EXPECT_EQ(SaveMeManager::saveMePopupCountInCurrentRun(), 2);
        // The handle from the first opening is read after the reopening, so this also relies on
        // the controller bringing back the same popup object.
        EXPECT_NEAR(offer->animTimeLeft(), SaveMeManager::GetTimeOutAnimationDuration(), 0.05);  // Within a frame.
    });
}

// A dismissed video returns the player to the offer, while a video that fails to show grants the
// revive anyway, so an ad fault does not cost the player the run.
TEST(SaveMeVideoPopup, GoesBackWhenTheRevivalVideoIsDismissedAndRevivesWhenAVideoFails) {
    const struct {
        bool fails;
        const char* popupAfter;
    } cases[] = {{false, UIScreens::SAVE_ME_POPUP},
                 {true, UIScreens::COUNTDOWN_POPUP}};  // The count before the revive.
    for (const auto& row : cases) {
        InFreshProcess([&] {
            GameInterface ui;
            PlayerSave::SetCompletedRunCount(6);
            ui.Open<SaveMePopup>(UIScreens::SAVE_ME_POPUP)->OnWatchAdClicked();
            ASSERT_EQ(ui.controller->GetCurrentPopupName(), UIScreens::SAVE_ME_VIDEO_POPUP);

            // A dismissal for another ad location comes first: the popup must compare the location
            // in the event and stay open. The event is static and reaches every listener,
            // whichever video it was about.
            AdSystemManager::onDismissedVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT,
                                                    AdLocations::HOVERBOARD_POPUP_VIDEOS);
            EXPECT_EQ(ui.controller->GetCurrentPopupName(), UIScreens::SAVE_ME_VIDEO_POPUP) << "another video's";

            if (row.fails) {
                AdSystemManager::onFailedToShowVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT,
                                                           AdLocations::REVIVAL_VIDEOS);
            } else {
                AdSystemManager::onDismissedVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT, AdLocations::REVIVAL_VIDEOS);
            }
            EXPECT_EQ(ui.controller->GetCurrentPopupName(), row.popupAfter) << row.fails;
            // The failure is remembered in SaveMeManager, and only on the failing path; a
            // dismissal must leave it unset.
            EXPECT_EQ(SaveMeManager::adsFailed(), row.fails);
        });
    }
}

// A video closed by hand pays nothing, so it neither uses a charge of the cooldown nor announces a payout.
TEST(ConsumablesPopup, AVideoClosedByHandUsesNoChargeAndAnnouncesNothing) {
    InFreshProcess([] {
        GameInterface ui;
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 5, 1));  // Otherwise banners wait for the answers.
        AgeRestriction::RegisterConsent(true);
        const Ref<ConsumablesPopup> popup = ui.Open<ConsumablesPopup>(UIScreens::CONSUMABLES_POPUP);
        ASSERT_TRUE(popup);
        // The amounts are taken before the close and compared afterwards, so the test does not
        // depend on what a new save starts with.
        const int chargesBefore = CooldownManager::GetChargesUsed("hoverboard");
        const int boardsBefore = InventorySave::GetAmount(UpgradeType::hoverboard);

        // Puts the popup into its playing state directly, without an ad, so the overlay event
        // below has something to end.
        popup->SetIsVideoPlaying(true);
        // Raised twice on purpose: the first close ends the playing state, the second arrives when
        // nothing is playing. Neither may use a charge, add boards or announce a payout.
        ui.controller->OnOverlayManuallyClosed.Raise();
        ui.controller->OnOverlayManuallyClosed.Raise();

        EXPECT_EQ(CooldownManager::GetChargesUsed("hoverboard"), chargesBefore);
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), boardsBefore);
        EXPECT_FALSE(popup->isVideoPlaying());
        // Used as a probe: a slide-in with nothing ahead of it is shown at once and leaves 0
        // waiting, whereas a payout banner on screen would keep this one waiting.
        ui.controller->QueueErrorMessageSlidein("Alone");
        EXPECT_EQ(ui.controller->waitingSlideIns(), 0);  // No payout banner stands in front of it.
    });
}

// Follows the button through NoFill, Ready, Loading and back to NoFill, with no video loaded at
// any point.
TEST(RewardForVideoButton, AnAlwaysOnOfferIsReadyUntilTappedThenLooksForItsVideo) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<RewardForVideoButton> button =
            ui.scene.Spawn<RewardForVideoButton>("Prefabs/Popups/Parts/RewardForVideoButton");
        EXPECT_EQ(button->state(), RewardForVideoButton::VideoState::NoFill);  // Switched on before it is bound.

        VideoButtonPayload payload;
        // Makes the button Ready without a loaded video, so the search for one starts at the tap
        // and not at Init.
        payload.alwaysOn = true;
        button->Init(payload);
        EXPECT_EQ(button->state(), RewardForVideoButton::VideoState::Ready);
        button->OnClick();
        EXPECT_EQ(button->state(), RewardForVideoButton::VideoState::Loading);
        // No video comes: after three looks, 10 s in all, it gives up.
        ui.scene.Run(9.9s);
        EXPECT_EQ(button->state(), RewardForVideoButton::VideoState::Loading);
        // 9.9 s + 0.2 s passes the 10 s limit by 0.1 s; the check before it shows that the button
        // does not give up early.
        ui.scene.Run(0.2s);
        EXPECT_EQ(button->state(), RewardForVideoButton::VideoState::NoFill);
    });
}

TEST(NotEnoughCurrencyPopup, SaysWhatIsMissingAndForgetsTheRequestWhenItCloses) {
    const struct {
        // The request below asks for 1000 against 300 coins and 3 keys, so the descriptions must
        // read 1000 - 300 = 700 and 1000 - 3 = 997.
        ItemType currency;
        const char* title;
        const char* description;
        const char* artShown;
        const char* artHidden;
    } cases[] = {
        {ItemType::Coins, "Not enough coins", "Coins still needed: 700", "CoinsArt", "KeysArt"},
        {ItemType::Keys, "Not enough keys", "Keys still needed: 997", "KeysArt", "CoinsArt"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            GameInterface ui;
            // The texts have to be loaded and a language chosen before the request, because the
            // labels are compared with the finished English sentences.
            Strings::Init(*LocaleData::instance());
            Strings::SetLanguage(Strings::DetermineBestLanguage());
            InventorySave::SetCoins(300);
            InventorySave::SetKeys(3);
            // Takes the full price, not the shortfall; the popup subtracts what the save holds, so
            // the balances must be set first.
            NotEnoughCurrencyPopup::RequestPopup(1000, row.currency);
            ASSERT_EQ(ui.controller->GetCurrentPopupName(), NotEnoughCurrencyPopup::POPUP_NAME);
            const Ref<SceneObject> root = ui.controller->GetScreenFromCache(NotEnoughCurrencyPopup::POPUP_NAME);
            const auto text = [&](const char* path) { return root->Node().Find(path)->Owner().Get<Label>()->Text(); };
            EXPECT_EQ(text("BGFill/Title"), row.title);
            EXPECT_EQ(text("BGFill/Content/Description"), row.description);
            // One of the two pictures must be on and the other off; checking just the shown one
            // would miss both being visible.
            EXPECT_TRUE(root->Node().Find(std::string("BGFill/Content/Art/") + row.artShown)->Owner().IsActive());
            EXPECT_FALSE(root->Node().Find(std::string("BGFill/Content/Art/") + row.artHidden)->Owner().IsActive());
            // No video is offered outside the notice's OK and note.
            EXPECT_TRUE(root->Node().Find("BGFill/Content/DynamicContent/OkButton"));

            // The request is held in a static, so closing must clear it or it would outlive the
            // popup it was made for.
            ui.controller->ClosePopup();
            EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);
        });
    }
}

TEST(NotEnoughCurrencyPopup, OffersCoinsForAVideoInsideItsBodyWhileOneIsLoaded) {
    // Coins missing with a video loaded: the one coins cell, in the middle of a body that holds it. Keys missing, or
    // no coins video left to watch: the notice's OK in a body of the notice's own height.
    const struct {
        ItemType currency;
        // The row with 0 in the middle is the one with no coins video left; the other two keep the
        // same setting, so the keys row differs from the first by its currency alone.
        const char* cooldowns;
        bool offered;
    } cases[] = {
        {ItemType::Coins, "coins:3:3600", true},
        {ItemType::Keys, "coins:3:3600", false},
        {ItemType::Coins, "coins:0:3600", false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Display::SetSize(540, 960);
            // Declared before the ad world and so destroyed after it: the data folder still exists
            // while the world shuts down.
            const ScratchFolder data;
            Folders::SetData(data.Path());
            // The row's cooldown line is appended to the shared settings before the world is
            // built, as the world takes its settings in the constructor.
            AdsWorld world(std::string(AD_SETTINGS) + "[ad_location_free_coins_free_videos_enabled] true\n" +
                           "[video_reward_cooldowns] " + row.cooldowns + "\n");
            // A video is loaded in all three rows, so when none is offered the cause is the
            // currency or the used-up cooldown, not an empty ad cache.
            ASSERT_TRUE(world.RunUntilLoaded());
            const auto controller = world.scene().Spawn<UIScreenController>("Interface");
            // The controller gets a frame before the request, and the popup gets two before its
            // parts are looked up and measured.
            world.scene().Step();
            NotEnoughCurrencyPopup::RequestPopup(300, row.currency);
            world.scene().Step(2);
            ASSERT_EQ(controller->GetCurrentPopupName(), NotEnoughCurrencyPopup::POPUP_NAME);
            const Transform& body =
                *controller->GetScreenFromCache(NotEnoughCurrencyPopup::POPUP_NAME)->Node().Find("BGFill");
            // The body's own space is the common frame: the cell and the description are measured
            // relative to it below, so the numbers can be compared directly.
            const Rect bodyRect = body.Owner().Get<Widget>()->LocalRect();
            const Ref<Transform> cell = body.Find("Content/DynamicContent/SmallContainerGrid/StoreCellSmall");
            EXPECT_EQ(static_cast<bool>(cell), row.offered) << row.cooldowns;
            // The cell and the OK button exclude each other, hence the negated flag.
            EXPECT_EQ(static_cast<bool>(body.Find("Content/DynamicContent/OkButton")), !row.offered) << row.cooldowns;
            // Leaves the lambda for this row; the measurements below dereference the cell, which
            // is empty when no video is offered.
            if (!row.offered) {
                EXPECT_EQ(bodyRect.height, 250) << "the notice's height";
                return;
            }
            const Bounds box = Widgets::Measure(*cell, body);
            EXPECT_NEAR(box.centre.x, bodyRect.Centre().x, 1);
            EXPECT_GE(box.Min().x, bodyRect.Min().x);
            EXPECT_LE(box.Max().x, bodyRect.Max().x);
            // The vertical axis points up, so Min is the bottom edge. The cell must end at least 6
            // units above the body's.
            EXPECT_GE(box.Min().y, bodyRect.Min().y + 6) << "clear of the body's bottom edge";
            const Bounds description = Widgets::Measure(*body.Find("Content/Description"), body);
            // The top of the cell may touch the lower edge of the description but not cross it.
            EXPECT_LE(box.Max().y, description.Min().y) << "below the missing amount";
        });
    }
}

// The flag passed to the helper selects the source: false gives the fixed hoverboard offer, true
// follows the consumable that is active in the run.
TEST(SellConsumablesHelper, SellsBoardsInTheMenusAndTheRunsOfferInARun) {
    InFreshProcess([] {
        const GameInterface ui;
        const Shared<SellConsumablesHelper> helper = MakeShared<SellConsumablesHelper>();
        EXPECT_EQ(helper->GetConsumableUpgradeType(false), UpgradeType::hoverboard);
        // Locations are compared by address, so the helper must hand out the AdLocations object
        // itself; an equal copy would fail.
        EXPECT_EQ(helper->GetAdLocationInfo(false), &AdLocations::HOVERBOARD_POPUP_VIDEOS);
        EXPECT_EQ(helper->GetConsumableRewardForVideo(false), 3);

        // These checks must stay ahead of the loop, since SetActiveConsumable ends the state in
        // which there is no offer. Callers have to expect a null location and an amount of 0 here.
        EXPECT_EQ(helper->GetConsumableUpgradeType(true), UpgradeType::_notset);  // Nothing offered yet.
        EXPECT_EQ(helper->GetAdLocationInfo(true), nullptr);
        EXPECT_EQ(helper->GetConsumableRewardForVideo(true), 0);

        const struct {
            const SellableConsumable& consumable;
            const AdLocationInfo* location;
            int videoAmount;
        } offers[] = {
            {SellableConsumable::hoverboard(), &AdLocations::HOVERBOARD_RUN_VIDEOS, 3},
            {SellableConsumable::headstart(), &AdLocations::HEADSTART_RUN_VIDEOS, 1},
            {SellableConsumable::scorebooster(), &AdLocations::SCOREBOOSTER_RUN_VIDEOS, 1},
        };
        for (const auto& [consumable, location, videoAmount] : offers) {
            // The same helper is kept for all three offers, so it must look up the active
            // consumable at each call rather than remember the first.
            SellConsumable::SetActiveConsumable(consumable);
            EXPECT_EQ(helper->GetAdLocationInfo(true), location) << location->id;
            EXPECT_EQ(helper->GetConsumableRewardForVideo(true), videoAmount) << location->id;
        }
    });
}

TEST(RewardForVideoButtonHelper, EachOfferPaysItsAmountWhileItsCooldownHasACharge) {
    InFreshProcess([] {
        const GameInterface ui;
        const struct {
            const VideoButtonPayload& payload;
            const char* cooldown;
            int amount;  ///< 0 for the coins, whose amount is rolled.
        } offers[] = {
            {RewardForVideoButtonHelper::coinsForVideo(), "coins", 0},
            {RewardForVideoButtonHelper::scoreBoosterForVideo(), "score_booster", 1},
            {RewardForVideoButtonHelper::hoverboardForVideo(), "hoverboard", 3},
            {RewardForVideoButtonHelper::headstartForVideo(), "headstart", 1},
        };
        for (const auto& [payload, cooldown, amount] : offers) {
            const int paid = payload.getRewardAmount();
            if (amount == 0) {
                // The bounds are the smallest and largest prizes in the roll test below; a random
                // result cannot be fixed more closely here.
                EXPECT_GE(paid, 500);
                EXPECT_LE(paid, 10000);
            } else {
                EXPECT_EQ(paid, amount) << cooldown;
            }
            // Read again for each offer and compared as a difference, so a charge already used
            // would not upset the check.
            const int usedBefore = CooldownManager::GetChargesUsed(cooldown);
            // Compared with the cooldown rather than with true, so the rule is tested whatever the
            // charge state is. It must come before onVideoWatched, which uses a charge.
            EXPECT_EQ(payload.isAvailable(), CooldownManager::HasCharge(cooldown)) << cooldown;
            payload.onVideoWatched();
            EXPECT_EQ(CooldownManager::GetChargesUsed(cooldown), usedBefore + 1) << cooldown;
        }
    });
}

TEST(CoinsForVideoManager, RollsByTheRunningSumOfTheWeights) {
    // Running sums: 35, 63, 84, 92, 95, 97, 98, 98.6, 99.1, 99.5, 99.8, 100.
    const struct {
        // A number from 0 to 1, both ends included, that is held against the sums as a percentage.
        // 0.35 meets the first sum, 35, and still pays 500; 0.36 passes it and pays 600. 0.9 lies
        // between 84 and 92, the fourth entry, 1000; 0.996 lies between 99.5 and 99.8, the
        // eleventh, 7000.
        float unit;
        int coins;
    } cases[] = {{0, 500}, {0.35f, 500}, {0.36f, 600}, {0.9f, 1000}, {0.996f, 7000}, {0.999f, 10000}, {1, 10000}};
    // MakeRoll takes the number as an argument, so the table is tested without randomness and
    // needs no interface or save.
    for (const auto& [unit, coins] : cases) {
        EXPECT_EQ(CoinsForVideoManager::MakeRoll(unit).amount, coins) << unit;
    }
}

TEST(RevivePopups, EachOpensInUnderFiftyMilliseconds) {
    for (const char* name : {UIScreens::SAVE_ME_POPUP, UIScreens::SAVE_ME_VIDEO_POPUP,
                             UIScreens::NOT_ENOUGH_CURRENCY_POPUP, UIScreens::CONSUMABLES_POPUP}) {
        // A new process for each name makes this the first opening, before the controller has the
        // screen in its cache.
        InFreshProcess([&] {
            GameInterface ui;
            // The clock starts after the interface is built, so the time covers QueuePopup alone.
            // A steady clock is used because it cannot jump when the system time is set.
            const auto start = std::chrono::steady_clock::now();
            ui.controller->QueuePopup(name);
            const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            std::printf("%s opened in %.1f ms\n", name, took.count());
            EXPECT_TRUE(ui.controller->IsPopupInQueue(name));
            // Sanitizers slow the code down, so such builds drop the time limit but still check
            // that the popup was queued.
            if (!SANITIZED) {
                EXPECT_LT(took.count(), 50.0) << name;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
