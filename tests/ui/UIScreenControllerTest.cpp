/*
 * Checks how screens, popups, run messages and button looks behave when driven through the
 * interface's controller. Each test builds its own scene or GameInterface inside InFreshProcess,
 * because much of what is read lives in static or single-instance state, such as the coins, the
 * last screens and the missions, and would otherwise carry over. A test calls the controller or
 * feeds touches and keys, steps the scene where the effect needs a frame, and then reads the
 * queue, the screen stack or what is visible. Events are checked through recorders, which count
 * from the moment they are made, so where a recorder is created decides which raises it sees.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/MissionTarget.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/input/WidgetInput.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/GameInterface.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

constexpr int REACH_MISSION_SET_ACHIEVEMENT = 16;  ///< "AllMissionsCompleted", in the achievements' order.

/// The lowest depth of the panels in an object and below it.
int LowestPanelDepth(const SceneObject& object) {
    // A start value of 1,073,741,824 gives way to the first real panel's depth. An object without
    // panels returns it unchanged, so a caller that needs a real depth must pass an object that
    // holds a panel.
    int lowest = 1 << 30;
    // Hidden panels count too, so a panel that is switched on later has already been compared.
    for (const Ref<Panel>& panel : object.GetAll<Panel>(Reach::Subtree, Inactive::Include)) {
        lowest = std::min(lowest, panel->Depth());
    }
    return lowest;
}

TEST(PopupQueue, ShowsOnePopupAtATimeInTheOrderQueued) {
    InFreshProcess([] {
        GameInterface ui;
        // The recorders come before the first popup, since the counts below include the raises for
        // SettingsPopup as well as those for RatingPopup.
        const auto closed = ui.scene.Record(UIScreenEvents::OnPopupClosed);
        const auto changed = ui.scene.Record(UIScreenEvents::OnChangedScreen);
        const auto shown = ui.scene.Record(UIScreenEvents::OnPopupShown);

        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->QueuePopup("RatingPopup");
        EXPECT_TRUE(ui.Shows("SettingsPopup"));
        EXPECT_FALSE(ui.Shows("RatingPopup"));
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "SettingsPopup");

        ui.controller->ClosePopup();
        EXPECT_FALSE(ui.Shows("SettingsPopup"));
        EXPECT_TRUE(ui.Shows("RatingPopup"));
        // The counts are asserted rather than expected: a failed ASSERT leaves the lambda before
        // the list of raises is indexed past its end.
        ASSERT_EQ(closed.Count(), 1);
        EXPECT_EQ(std::get<0>(closed.Raises()[0]), "SettingsPopup");
        // One raise came as SettingsPopup showed and one as RatingPopup took its place. Queueing
        // RatingPopup behind the shown popup raised nothing, or the count would be three.
        ASSERT_EQ(changed.Count(), 2);
        EXPECT_EQ(std::get<0>(changed.Raises()[1]), "RatingPopup");
        ASSERT_EQ(shown.Count(), 2);
        EXPECT_EQ(std::get<0>(shown.Raises()[1]), "RatingPopup");
    });
}

TEST(PopupQueue, PushedPopupCoversTheCurrentOneWhichStaysVisible) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->PushPopup("ConfirmationPopup");

        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "ConfirmationPopup");
        EXPECT_TRUE(ui.Shows("SettingsPopup"));
        EXPECT_TRUE(ui.Shows("ConfirmationPopup"));
        EXPECT_EQ(ui.Cached("ConfirmationPopup")->parentScreen, "SettingsPopup");
        const Ref<SceneObject> settings = ui.controller->GetScreenFromCache("SettingsPopup");
        const Ref<SceneObject> confirmation = ui.controller->GetScreenFromCache("ConfirmationPopup");
        // The highest depth of the covered popup is set against the lowest of the covering one.
        // Comparing just the two root panels would miss a deep child panel of SettingsPopup that
        // shows through ConfirmationPopup.
        int highestUnder = 0;
        for (const Ref<Panel>& panel : settings->GetAll<Panel>(Reach::Subtree, Inactive::Include)) {
            highestUnder = std::max(highestUnder, panel->Depth());
        }
        EXPECT_GT(LowestPanelDepth(*confirmation), highestUnder);

        ui.controller->ClosePopup();
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "SettingsPopup");
        EXPECT_TRUE(ui.Shows("SettingsPopup"));
        // The closed popup stays in the cache, so its link to the popup beneath has to be cleared;
        // a stale parent would still be there the next time it is shown.
        EXPECT_TRUE(ui.Cached("ConfirmationPopup")->parentScreen.empty());
    });
}

// A popup without a template used to stay at the head of the queue, unshown, and every popup queued behind it
// waited for good.
TEST(PopupQueue, DropsAPopupWithoutATemplateSoThatThoseBehindItShow) {
    // In the last row SettingsPopup is expected twice: once when it is queued, and again when the
    // push of StorePopup over it comes to nothing and it is announced as current once more. The
    // first row expects an empty list, as its one popup is dropped.
    const struct {
        const char* what;
        std::vector<std::string> queued;
        bool pushed;                     ///< The last is pushed in front of the others.
        std::vector<std::string> shown;  ///< In order, as each became current.
    } cases[] = {
        {"alone", {"StorePopup"}, false, {}},
        {"before another", {"StorePopup", "SettingsPopup"}, false, {"SettingsPopup"}},
        {"queued behind another",
         {"SettingsPopup", "StorePopup", "RatingPopup"},
         false,
         {"SettingsPopup", "RatingPopup"}},
        {"pushed over another", {"SettingsPopup", "StorePopup"}, true, {"SettingsPopup", "SettingsPopup"}},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            GameInterface ui;
            const CapturedConsole console;
            const auto shown = ui.scene.Record(UIScreenEvents::OnPopupShown);
            for (std::size_t index = 0; index < row.queued.size(); ++index) {
                // Only the last name of a pushed row goes through PushPopup. With two names, index
                // 0 is queued and index 1, where 1 + 1 equals the size, is pushed.
                if (row.pushed && index + 1 == row.queued.size()) {
                    ui.controller->PushPopup(row.queued[index]);
                } else {
                    ui.controller->QueuePopup(row.queued[index]);
                }
            }
            // No row queues more than three popups, so a queue that still holds something after
            // five closes is stuck. The assertion then ends the lambda instead of letting the loop
            // run for good.
            for (int closes = 0; !ui.controller->IsPopupQueueEmpty(); ++closes) {
                ASSERT_LT(closes, 5) << "The queue never empties.";
                EXPECT_TRUE(ui.Shows(ui.controller->GetCurrentPopupName()));
                ui.controller->ClosePopup();
            }
            std::vector<std::string> current;
            for (const auto& [name] : shown.Raises()) {
                // A raise with an empty name stands for no popup and is left out, so the list
                // compares just the popups that became current.
                if (!name.empty()) {
                    current.push_back(name);
                }
            }
            EXPECT_EQ(current, row.shown);
            // Dropping a popup must leave a trace: some console entry has to name it. The wording
            // and the kind of entry are left free.
            const auto& entries = console.Entries();
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const ConsoleEntry& entry) {
                return entry.text.find("StorePopup") != std::string::npos;
            }));
        });
    }
}

TEST(PopupQueue, LastPopupClosedCanBeSkippedOnce) {
    InFreshProcess([] {
        GameInterface ui;
        const auto lastClosed = ui.scene.Record(UIScreenEvents::OnLastPopupClosed);
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->ignoreLastPopupClosed = true;
        ui.controller->ClosePopup();
        EXPECT_EQ(lastClosed.Count(), 0);
        // The close that honours the flag also clears it, so the caller sets it anew for each
        // close that should stay quiet. The second round proves it: the same steps without the
        // flag raise the event once.
        EXPECT_FALSE(ui.controller->ignoreLastPopupClosed);
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->ClosePopup();
        EXPECT_EQ(lastClosed.Count(), 1);
    });
}

TEST(PopupQueue, ParkedPopupsComeBackInTheirOrder) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->QueuePopup("RatingPopup");
        ui.controller->QueuePopup("ConfirmationPopup");
        // The flag has to be set before the close, which is what acts on it. Closing SettingsPopup
        // then empties the queue instead of bringing up RatingPopup, and the two waiting popups
        // are kept aside until they are asked for.
        ui.controller->doSaveAndDelayRemainingPopups = true;
        ui.controller->ClosePopup();
        EXPECT_TRUE(ui.controller->IsPopupQueueEmpty());
        EXPECT_FALSE(ui.Shows("RatingPopup"));

        ui.controller->RequeueDelayedPopups();
        // Just the two parked popups return. SettingsPopup was closed in the ordinary way and is
        // not among them.
        EXPECT_EQ(ui.controller->popupQueue(), (std::vector<std::string>{"RatingPopup", "ConfirmationPopup"}));
        EXPECT_TRUE(ui.Shows("RatingPopup"));
    });
}

// Closing the shown popups up to one that waits unshown closes every shown one, and leaves the waiting ones queued.
TEST(PopupQueue, ClosesTheShownPopupsUpToANameOnlyWhenItIsQueued) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->QueuePopup("RatingPopup");
        ui.controller->PushPopup("ConfirmationPopup");
        const std::vector<std::string> queued{"ConfirmationPopup", "SettingsPopup", "RatingPopup"};

        // NotebookScreen is not in the queue, so nothing closes, not even the popups on show. A
        // mistyped name must not clear the screen.
        ui.controller->CloseActivePopups("NotebookScreen");
        EXPECT_EQ(ui.controller->popupQueue(), queued);
        // A named popup that is itself on show closes too: with ConfirmationPopup in front, it
        // alone goes and the two behind it remain.
        ui.controller->CloseActivePopups("ConfirmationPopup");
        EXPECT_EQ(ui.controller->popupQueue(), (std::vector<std::string>{"SettingsPopup", "RatingPopup"}));
        ui.controller->PushPopup("ConfirmationPopup");
        // This time the name belongs to a waiting popup. ConfirmationPopup and SettingsPopup, both
        // visible, close, while RatingPopup stays queued and, now at the head, comes on show.
        ui.controller->CloseActivePopups("RatingPopup");
        EXPECT_EQ(ui.controller->popupQueue(), (std::vector<std::string>{"RatingPopup"}));
        EXPECT_TRUE(ui.Shows("RatingPopup"));
        EXPECT_FALSE(ui.Shows("SettingsPopup"));
    });
}

TEST(PopupQueue, PaysARevealedRewardOnceAndOffersNoCelebrationWithoutOne) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->QueuePopup("SettingsPopup");
        // With no reward waiting there is nothing to celebrate, so the push must leave the queue
        // as it was rather than open an empty celebration.
        ui.controller->PushCelebrationPopup();
        EXPECT_EQ(ui.controller->popupQueue(), (std::vector<std::string>{"SettingsPopup"}));

        auto reward = MakeShared<CelebrationReward>();
        reward->rewardType = CelebrationRewardType::coins;
        reward->CelebrationRewardOrigin = CelebrationRewardOrigin::Award;
        reward->amount = 500;
        RewardManager::AddRewardToUnlock(reward);
        // The balance is read first and the payout checked as a difference, so the test does not
        // depend on how many coins a new save starts with.
        const int before = InventorySave::coins();
        ui.controller->PayoutCelebrationReward(reward);
        EXPECT_EQ(InventorySave::coins(), before + 500);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
    });
}

TEST(PopupQueue, PaysATournamentRewardByTellingTheScreensOnly) {
    InFreshProcess([] {
        GameInterface ui;
        // The handler holds its own share of the list, so the list lives as long as the handler
        // does, even after this lambda's variable is gone.
        auto told = MakeShared<std::vector<TournamentChangedEventArgs>>();
        TopRunEventsHandler::instance().OnTopRunChangedEvent.Add(Unowned(
            [told](const TopRunEventsHandler&, const TournamentChangedEventArgs& args) { told->push_back(args); }));
        auto reward = MakeShared<CelebrationReward>();
        reward->rewardType = CelebrationRewardType::topRun;
        reward->amount = 500;
        RewardManager::AddRewardToUnlock(reward);
        const int coins = InventorySave::coins();
        ui.controller->PayoutCelebrationReward(reward);
        // The amount of 500 must not reach the coins: for a topRun reward the payout removes it
        // from the waiting rewards and raises the event, with both flags false.
        EXPECT_EQ(InventorySave::coins(), coins);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
        ASSERT_EQ(told->size(), 1u);
        EXPECT_FALSE(told->front().tournamentDidChange);
        EXPECT_FALSE(told->front().tournamentWasUpdated);

        // Without arguments, as when the client reports, the tournament counts as updated.
        TopRunEventsHandler::instance().TriggerOnTopRunChanged(nullptr, std::nullopt);
        ASSERT_EQ(told->size(), 2u);
        EXPECT_TRUE(told->back().tournamentWasUpdated);
        EXPECT_FALSE(told->back().tournamentDidChange);
    });
}

TEST(ScreenNavigation, PushingAStackedScreenUnwindsToIt) {
    InFreshProcess([] {
        GameInterface ui;
        const auto navigated = ui.scene.Record(UIScreenEvents::OnNavigatedToScreen);
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        ui.controller->PushScreen(UIScreens::CHARACTER_SCREEN);
        EXPECT_FALSE(ui.Shows(UIScreens::FRONT_SCREEN));
        EXPECT_TRUE(ui.Shows(UIScreens::CHARACTER_SCREEN));
        EXPECT_TRUE(ui.Shows(UIScreens::NOTEBOOK_BACKGROUND)) << "The character screen stands on the notebook.";

        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        // Pushing a screen that is already in the stack removes what lies above it instead of
        // adding a second entry: FrontScreen, CharacterScreen becomes FrontScreen alone.
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"FrontScreen"});
        EXPECT_TRUE(ui.Shows(UIScreens::FRONT_SCREEN));
        EXPECT_FALSE(ui.Shows(UIScreens::CHARACTER_SCREEN));
        EXPECT_FALSE(ui.Shows(UIScreens::NOTEBOOK_BACKGROUND));
        // Unwinding past a screen records it as the last one of its menu: CharacterScreen here,
        // and UpgradeScreen in a separate variable further down.
        EXPECT_EQ(UIScreens::meMenu_lastScreen, "CharacterScreen");
        // The return to FrontScreen counts as a navigation like the two pushes before it, which
        // makes three.
        EXPECT_EQ(navigated.Count(), 3);

        ui.controller->PushScreen(UIScreens::UPGRADE_SCREEN);
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        EXPECT_EQ(UIScreens::shopMenu_lastScreen, "UpgradeScreen");
        EXPECT_EQ(ui.controller->GetTopScreenName(), "FrontScreen");
    });
}

TEST(ScreenNavigation, GoesBackAndSwitchesWithinTheStack) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        ui.controller->BackToPreviousScreen();  // The only screen stays.
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"FrontScreen"});

        ui.controller->PushScreen(UIScreens::CHARACTER_SCREEN);
        ui.controller->BackToPreviousScreen();
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"FrontScreen"});
        EXPECT_TRUE(ui.Shows(UIScreens::FRONT_SCREEN));

        // A switch replaces the top of the stack and does not add to it, so the depth stays at one
        // and there is no FrontScreen to go back to.
        ui.controller->SwitchScreen(UIScreens::UPGRADE_SCREEN);
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"UpgradeScreen"});
        EXPECT_FALSE(ui.Shows(UIScreens::FRONT_SCREEN));
    });
}

TEST(ScreenNavigation, AnUnknownScreenChangesNothing) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        // Recording starts after the successful push, so a count of zero speaks for the unknown
        // screen alone.
        const auto changed = ui.scene.Record(UIScreenEvents::OnChangedScreen);
        ui.controller->PushScreen("NoSuchScreen");
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"FrontScreen"});
        EXPECT_TRUE(ui.Shows(UIScreens::FRONT_SCREEN));
        EXPECT_EQ(changed.Count(), 0);
    });
}

TEST(ScreenNavigation, PopupsStayOverAChangeOfScreen) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->PushScreen(UIScreens::CHARACTER_SCREEN);
        EXPECT_TRUE(ui.Shows("SettingsPopup"));
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "SettingsPopup");
        // Made this late, the recorder sees only the close. With no popup left, the change
        // announced names the screen beneath, and that is CharacterScreen, pushed while the popup
        // was up.
        const auto changed = ui.scene.Record(UIScreenEvents::OnChangedScreen);
        ui.controller->ClosePopup();
        ASSERT_EQ(changed.Count(), 1);
        EXPECT_EQ(std::get<0>(changed.Raises()[0]), "CharacterScreen");
    });
}

TEST(ScreenNavigation, AnInterfaceRefreshDestroysEveryCachedScreenAndPopup) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        ui.controller->PushScreen(UIScreens::CHARACTER_SCREEN);
        ui.controller->QueuePopup("SettingsPopup");
        // This reference is taken while the popup exists and turns false once its object is
        // destroyed. It tells a destroyed popup from one that merely left the cache.
        const Ref<SceneObject> settings = ui.controller->GetScreenFromCache("SettingsPopup");
        AppRefreshHandler::willRefresh.Raise(RefreshType::UI);
        AppRefreshHandler::hasRefreshed.Raise(RefreshType::UI);
        ui.scene.Step();

        EXPECT_EQ(ui.controller->GetAmountOfCachedScreens(), 0);
        EXPECT_TRUE(ui.controller->screenStack().empty());
        EXPECT_TRUE(ui.controller->IsPopupQueueEmpty());
        EXPECT_FALSE(settings);
        // Loaded afresh, as after a change of language.
        ui.controller->QueuePopup("SettingsPopup");
        EXPECT_TRUE(ui.Shows("SettingsPopup"));
    });
}

/// A finger's tap at a place in screen pixels.
void Tap(TestScene& scene, Vec2 at) {
    // Press and lift fall in different frames, so the interface sees the finger down before it
    // goes up. The two frames after the lift leave time for the tap's effect before the caller
    // checks it.
    InputFeed::Press(at);
    scene.Step();
    InputFeed::Lift(at);
    scene.Step(2);
}

TEST(PopupQueue, ATapOnTheDimmedScreenClosesThePopupAndOneOnItsBodyDoesNot) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->QueuePopup("SettingsPopup");
        ui.scene.Step();
        const Vec2 screen = Display::Size();
        // On a screen of 540 by 960 the first tap lands at (270, 480), on the popup's body, and
        // the second at (270, 48), near the screen's edge and off the body. The body tap comes
        // first because the other one closes the popup.
        Tap(ui.scene, screen * 0.5f);
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "SettingsPopup");
        Tap(ui.scene, {screen.x * 0.5f, screen.y * 0.05f});
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "");
        EXPECT_FALSE(ui.Shows("SettingsPopup"));
    });
}

TEST(PopupQueue, TheBackKeyClosesTheCurrentPopupOnly) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
        ui.controller->QueuePopup("SettingsPopup");
        ui.controller->QueuePopup("RatingPopup");
        // One press of the key closes one popup. RatingPopup, next in the queue, must survive it,
        // and so must the screen: a key handled by both popup and screen would change the stack as
        // well.
        InputFeed::PressKey(KeyboardKey::Escape);
        ui.scene.Step();
        InputFeed::LiftKey(KeyboardKey::Escape);
        ui.scene.Step();
        EXPECT_EQ(ui.controller->GetCurrentPopupName(), "RatingPopup");
        EXPECT_EQ(ui.controller->screenStack(), std::vector<std::string>{"FrontScreen"});
    });
}

TEST(ScreenNavigation, RaisesTheResumeLateInTheFrameAfterTheApplicationResumed) {
    InFreshProcess([] {
        GameInterface ui;
        const auto paused = ui.scene.Record(UIScreenEvents::OnApplicationPaused);
        const auto resumed = ui.scene.Record(UIScreenEvents::OnApplicationResumed);
        ui.controller->DebugSetApplicationPause(true);
        EXPECT_TRUE(ui.controller->IsApplicationPaused());
        EXPECT_EQ(paused.Count(), 1);
        ui.controller->DebugSetApplicationPause(false);
        // The pause is announced at once, the resume only during the next step. The second step
        // makes sure that the pending resume is cleared and not raised every frame.
        EXPECT_EQ(resumed.Count(), 0);
        ui.scene.Step();
        EXPECT_EQ(resumed.Count(), 1);
        ui.scene.Step();
        EXPECT_EQ(resumed.Count(), 1);
    });
}

// The manager reports a set reached; the controller only announces it, so the achievement of sets counts one a set.
TEST(ScreenNavigation, ASetFinishedWithTheInterfaceUpIsReachedOnce) {
    InFreshProcess([] {
        GameInterface ui;
        Strings::Init(*LocaleData::instance());
        MissionsManager& missions = MissionsManager::Instance();
        missions.InitCurrentMissionSet(2, MissionsData::MISSION_COUNT_IN_SET, true);  // Tokens, rolls, coins spent.
        // Read after the set has been put in place, so that the difference counts only what
        // finishing the set adds.
        const int before = PlayerSave::GetAchievementProgress(REACH_MISSION_SET_ACHIEVEMENT);

        // These three amounts complete the three missions of set 2, which moves the current set to
        // 3. All three are needed, as the set ends with its last open mission.
        missions.PlayerDidThis(MissionTarget::Tokens, 2);
        missions.PlayerDidThis(MissionTarget::Roll, 30);
        missions.PlayerDidThis(MissionTarget::SpendCoin, 2000);
        // The controller gets a frame to react before the check. Were it to count the finished set
        // as well as the manager, the progress would be two higher, not one.
        ui.scene.Step();

        ASSERT_EQ(missions.currentMissionSet(), 3);
        EXPECT_EQ(PlayerSave::GetAchievementProgress(REACH_MISSION_SET_ACHIEVEMENT), before + 1);
    });
}

TEST(RunMessages, ShowOneAfterAnotherInTheOrderQueued) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<Label> label = ui.controller->messageHelper->Owner().Get<Label>();
        EXPECT_FALSE(label->Owner().IsActive()) << "It waits, hidden, for a message.";
        for (const char* message : {"ONE", "TWO", "THREE"}) {
            ui.controller->QueueMessage(message);
        }
        std::vector<std::string> seen;
        // Ten seconds at 60 frames a second. A message gives way after roughly 2.6 to 2.8 seconds,
        // so three need less than nine, and the label has time to hide again before the last
        // check.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            // The label is looked at once a frame, and a text is noted only when it differs from
            // the last one noted, so a message that stays for many frames counts once. The three
            // messages must therefore differ from their neighbours.
            if (label->Owner().IsActive() && !label->Text().empty() && (seen.empty() || seen.back() != label->Text())) {
                seen.push_back(label->Text());
            }
            ui.scene.Step();
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"ONE", "TWO", "THREE"}));
        EXPECT_FALSE(label->Owner().IsActive());
    });
}

TEST(RunMessages, EachStaysAboutTwoAndAHalfSeconds) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<Label> label = ui.controller->messageHelper->Owner().Get<Label>();
        ui.controller->QueueMessage("ONE");
        ui.controller->QueueMessage("TWO");
        // The two looks, at 2.6 and 2.8 seconds, bracket the change: the first message must last
        // to the one and be gone by the other.
        ui.scene.Run(2.6s);
        EXPECT_EQ(label->Text(), "ONE");
        ui.scene.Run(0.2s);
        EXPECT_EQ(label->Text(), "TWO");
    });
}

TEST(ButtonLooks, APressedButtonDarkensItsFillAndTheReleaseRestoresIt) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& button = Scene::Create("Button");
        const Ref<Widget> fill = button.AddChild("Fill").Add<Widget>();
        fill->SetColor(Color32{200, 100, 20, 128}.ToColor());
        const Ref<UIButtonOverlayOff> looks = button.Add<UIButtonOverlayOff>();
        // The look is given its fill, already in its own colour, before Init runs; the release
        // must bring back exactly that colour.
        looks->fillWithPrimeColor = Ref<SceneObject>(&fill->Owner());
        looks->Init();

        looks->ButtonPressed(true);
        // A press takes 30 off each colour channel and stops at zero: 200 becomes 170, 100 becomes
        // 70, and 20 becomes 0. The alpha of 128 stays.
        EXPECT_EQ(Color32::From(fill->GetColor()), (Color32{170, 70, 0, 128}));
        looks->ButtonPressed(false);
        // Blue comes back as 20. Adding 30 to the darkened value would give 30, so the release has
        // to restore a remembered colour and not undo the subtraction.
        EXPECT_EQ(Color32::From(fill->GetColor()), (Color32{200, 100, 20, 128}));

        looks->LockState(true);
        looks->GoToNotAvailableState();
        EXPECT_EQ(Color32::From(fill->GetColor()), (Color32{200, 100, 20, 128})) << "A locked look stays.";
    });
}

// A finger held on any button of a screen that a touch reaches darkens its fill by the press offset; once the touch
// ends, the fill is back at its own colour, also after a second press.
TEST(ButtonLooks, EveryButtonInReachComesBackToItsOwnColourAfterPresses) {
    const struct {
        const char* screen;
        bool isPopup;
    } places[] = {
        {UIScreens::STORE_SCREEN, false},       {UIScreens::BOARD_SCREEN, false},
        {UIScreens::FREE_STUFF_SCREEN, false},  {"CloudSaveIntroductionPopup", true},
        {"CloudSaveDisabledStatusPopup", true},
    };
    for (const auto& [screen, isPopup] : places) {
        InFreshProcess([screen, isPopup] {
            // The size is set before the interface is built, so that the layout and the touch
            // points below belong to the same screen.
            Display::SetSize(540, 960);
            GameInterface ui;
            ui.controller->PushScreen(UIScreens::FRONT_SCREEN);
            ui.scene.Run(1s);
            // Popups that came up over the front screen would cover the place under test and take
            // its touches, so they are closed first.
            ui.controller->CloseAllPopups();
            if (isPopup) {
                ui.controller->QueuePopup(screen);
            } else {
                ui.controller->PushScreen(screen);
            }
            ui.scene.Run(1s);
            int pressed = 0;
            const Ref<SceneObject> shown = ui.controller->GetScreenFromCache(screen);
            ASSERT_TRUE(shown) << screen;
            for (const Ref<UIButtonOverlayOff>& looks : shown->GetAll<UIButtonOverlayOff>(Reach::Subtree)) {
                const Ref<BoxCollider> collider = looks->Owner().Get<BoxCollider>();
                // A look that is inactive, has no enabled collider or has no fill cannot be
                // pressed or compared, and is passed over.
                if (!looks->Owner().IsActive() || !collider || !collider->Enabled() || !looks->fillWithPrimeColor) {
                    continue;
                }
                const auto corners = AnchoredRect::On(looks->Node())->WorldCorners();
                // Corners 0 and 2 lie opposite each other, so half their sum is the button's
                // middle. It goes through the camera that draws the button's layer, because
                // touches are given in screen pixels.
                const Vec2 point(
                    Camera::ForLayer(looks->Owner().Layer())->WorldToScreen((corners[0] + corners[2]) / 2.0f));
                const auto hit = WidgetInput::HitAt(point);
                // A button that lies off the screen or under something else is not what a finger
                // there would reach, so pressing at its middle would test another object.
                if (!hit || hit->object != &looks->Owner()) {
                    continue;
                }
                const Ref<Widget> fill = looks->fillWithPrimeColor->Get<Widget>();
                const Color32 own = Color32::From(fill->GetColor());
                const auto darker = [](std::uint8_t channel) {
                    // The subtraction runs in int, so 20 - 30 is -10 and is raised to 0 before the
                    // cast. Done in eight bits it would wrap round to 246.
                    return static_cast<std::uint8_t>(std::max(channel - 30, 0));
                };
                const Color32 held{darker(own.r), darker(own.g), darker(own.b), own.a};
                // The second press catches a look that takes the darkened fill for its own colour:
                // it would darken further, or come back too dark, only from then on.
                for (int press = 1; press <= 2; ++press) {
                    InputFeed::Press(point);
                    ui.scene.Run(0.3s);
                    EXPECT_EQ(Color32::From(fill->GetColor()), held)
                        << screen << " " << looks->Owner().Name() << " held";
                    InputFeed::CancelAll();  // Ends the touch without a click, so that the screen stays.
                    ui.scene.Run(0.5s);
                    EXPECT_EQ(Color32::From(fill->GetColor()), own)
                        << screen << " " << looks->Owner().Name() << " " << press;
                }
                ++pressed;
            }
            // Buttons out of reach are skipped without a word, so a place where all of them were
            // skipped would otherwise pass untested.
            EXPECT_GT(pressed, 0) << screen << ": a button to press";
        });
    }
}

}  // namespace
}  // namespace zemlin
