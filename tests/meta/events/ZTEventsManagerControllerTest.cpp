/*
 * Publishes event settings as bracketed text and checks what the events controller makes of them.
 * A published window, id and type decide whether an event is enabled, and from that the controller
 * builds, keeps or drops one manager and raises its started and changed handlers. The clock, the
 * age gate and the save all take part, so the tests move time, answer the gate or raise a refresh
 * and then ask the controller again. Where a row must not see what an earlier one saved or
 * announced, it runs in a fresh process. The last test follows the same settings through to a
 * label that counts down.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "EventGame.h"
#include "data/catalogues/BoardId.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/BiggerJackpotEventManager.h"
#include "meta/events/ZTEventsLabelTimer.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

// A missing start counts as one long past, just like a start of 0, but a missing or unreadable end
// leaves the event off. Inside the window the end is excluded: at 1999.99 the event is on, at 2000
// it is off.
TEST(ZTEventsManagerController, EnablesAnEventOnlyStrictlyInsideItsWindow) {
    const struct {
        const char* settings;
        double now;
        bool enabled;
    } cases[] = {
        {"[event_start] 1000 [event_end] 2000", 1500.5, true},
        // The clock moves on a little with every reading, so the bounds are tried from just before them.
        {"[event_start] 1000 [event_end] 2000", 999.99, false},
        {"[event_start] 1000 [event_end] 2000", 1999.99, true},
        {"[event_start] 1000 [event_end] 2000", 2000, false},
        {"[event_start] 0 [event_end] 2000", 10, true},
        {"[event_end] 2000", 10, true},
        {"[event_start] 1000", 1500, false},
        {"[event_start] 1000 [event_end] soon", 1500, false},
    };
    // One game serves all the rows, as each Publish replaces the settings of the row before.
    EventGame game;
    for (const auto& [settings, now, enabled] : cases) {
        SCOPED_TRACE(testing::Message() << settings << " at " << now);
        game.server.Publish(settings);
        // The settings give their times as seconds since the epoch, so the clock is placed the
        // same way.
        WallClock::Set(TimeUtility::epoch + Duration::Seconds(now));
        EXPECT_EQ(EventGame::Controller().IsAnyEventEnabled(), enabled);
    }
}

// A number is taken as it stands even when no manager exists for it: 12 becomes the enabled type
// but yields a null manager. An unknown name such as Party falls back to None, so the two rows
// without a manager differ in the type they report.
TEST(ZTEventsManagerController, ReadsTheTypeByNameInAnyLetterCaseOrByNumber) {
    const struct {
        const char* type;
        ZTEventType enabled;
        bool hasManager;
    } cases[] = {
        {"bIgGeRjAcKpOt", ZTEventType::BiggerJackpot, true},
        {"4", ZTEventType::BiggerJackpot, true},
        {"12", static_cast<ZTEventType>(12), false},
        {"Party", ZTEventType::None, false},
    };
    for (const auto& [type, enabled, hasManager] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(type);
            EventGame game;
            // Recording has to begin before Schedule, or changes raised while the settings arrive
            // could be missed and the count of 2 would not hold.
            const auto changes = game.server.scene.Record(ZTEventsManagerController::OnZTEventChangedHandler);
            game.Schedule(type);
            EventGame::Controller();
            EXPECT_EQ(EventGame::Controller().GetEnabledEventType(), enabled);
            // Asking with None means whichever manager is active, while a specific type gets a
            // manager only if it matches the active one.
            const Shared<IEventManager> manager = EventGame::Controller().GetActiveEventManager(ZTEventType::None);
            ASSERT_EQ(static_cast<bool>(manager), hasManager);
            if (manager) {
                EXPECT_TRUE(manager.As<BiggerJackpotEventManager>());
            }
            // Once as the start that has passed is announced, and once for the decision after it.
            EXPECT_EQ(changes.Count(), 2);
        });
    }
}

TEST(ZTEventsManagerController, KeepsItsManagerWhileTheIdAndTypeStay) {
    EventGame game;
    game.Schedule("BiggerJackpot");
    const Shared<IEventManager> first = EventGame::Controller().GetActiveEventManager(ZTEventType::BiggerJackpot);
    ASSERT_TRUE(first);

    // Publishing the same id and type again must not replace the manager, since other code may
    // hold on to it and its progress.
    game.Schedule("BiggerJackpot");
    EXPECT_EQ(EventGame::Controller().GetActiveEventManager(ZTEventType::BiggerJackpot), first);
    EXPECT_FALSE(EventGame::Controller().GetActiveEventManager(ZTEventType::SuperMysteryBox));

    game.Schedule("BiggerJackpot", "", EventGame::EVENT_ID + 1);
    const Shared<IEventManager> second = EventGame::Controller().GetActiveEventManager(ZTEventType::BiggerJackpot);
    ASSERT_TRUE(second);
    // A new id is a new event even when the type is the same. The variable first still holds the
    // old manager, so the new one cannot be given its address and look equal by chance.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetEventID(), EventGame::EVENT_ID + 1);
}

// The value expected also tells the two processes apart: the one expecting 1 schedules the event,
// and the one expecting 0 finds it already there from the first and must stay silent about it.
TEST(ZTEventsManagerController, AnnouncesAStartThatHasPassedOnlyOnceAcrossStarts) {
    for (const int expected : {1, 0}) {
        InFreshProcess([&] {
            EventGame game;
            if (expected == 1) {
                game.Schedule("MysteryPowerup");
            }
            const auto starts = game.server.scene.Record(ZTEventsManagerController::OnZTEventStartedHandler);
            // Called for its effect: recording began after Schedule, so the start counted below is
            // announced while the controller is being fetched.
            EventGame::Controller();
            EXPECT_EQ(starts.Count(), expected);
            EXPECT_TRUE(EventGame::Controller().GetActiveEventManager(ZTEventType::MysteryPowerup));
            // Carries the first process's state over to the second; without it the second would
            // have no record that the start was announced.
            SaveManager::Save();
        });
    }
}

TEST(ZTEventsManagerController, StartsAnEventWhenItsTimeComes) {
    EventGame game;
    game.server.Publish(Format("[event_id] 7 [event_start] {0} [event_end] {1} [event_type] MysteryPowerup",
                               EventGame::Now() + 90, EventGame::Now() + 3600));
    const auto starts = game.server.scene.Record(ZTEventsManagerController::OnZTEventStartedHandler);
    // Fetching the controller before the start lets it see the coming event, which has no manager
    // until then.
    EXPECT_FALSE(EventGame::Controller().GetActiveEventManager(ZTEventType::None));

    // The start is 90 s away. After 89 s nothing may have been raised, and 2 s more bring the time
    // to 91 s, just past it. The second of slack on either side keeps the small steps of the clock
    // from deciding the outcome.
    game.server.scene.Run(89s);
    EXPECT_EQ(starts.Count(), 0);
    game.server.scene.Run(2s);
    EXPECT_EQ(starts.Count(), 1);
    EXPECT_TRUE(EventGame::Controller().GetActiveEventManager(ZTEventType::MysteryPowerup));
}

TEST(ZTEventsManagerController, MakesNoManagerForANewEventUntilTheAgeGateIsAnswered) {
    // Passing false leaves the age gate unanswered, which the next line confirms before anything
    // rests on it.
    EventGame game(false);
    ASSERT_TRUE(AgeRestriction::waitForAgeRestriction());
    const auto changes = game.server.scene.Record(ZTEventsManagerController::OnZTEventChangedHandler);
    game.Schedule("SuperMysteryBox");
    EventGame::Controller();
    EXPECT_FALSE(EventGame::Controller().GetActiveEventManager(ZTEventType::None));
    EXPECT_EQ(changes.Count(), 0);

    // The answer alone has to bring the manager and the change: nothing is scheduled again after
    // it.
    EventGame::AnswerAgeGate(1990);
    EXPECT_TRUE(EventGame::Controller().GetActiveEventManager(ZTEventType::SuperMysteryBox));
    EXPECT_EQ(changes.Count(), 1);
}

TEST(ZTEventsManagerController, GivesALentBoardBackOnceItsEventIsOver) {
    constexpr BoardId LENT = BoardId::hongKongBoard01;
    // While the event runs nothing is touched and the restore stays pending. Once it is over the
    // flag is cleared in all three rows, but the ridden board changes only if it is still the lent
    // one and was not bought.
    const struct {
        const char* what;
        bool eventStillRuns;
        bool stillRiding;
        bool bought;
        BoardId ridden;
        bool restorePending;
    } cases[] = {
        {"while the event runs", true, true, false, LENT, true},
        {"after it", false, true, false, BoardId::normal, false},
        {"after it, on another board", false, false, false, BoardId::normal, false},
        // Buying the board during the trial makes it the player's to keep.
        {"after buying it", false, true, true, LENT, false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            EventGame game;
            game.Schedule("SpecialPowerBoard", "[event_value] hongKongBoard01");
            EventGame::Controller();
            // The save is put by hand into the state a loan leaves behind: the board to go back
            // to, the board now ridden, the pending restore, and the id and item of the event that
            // lent it.
            PlayerSave::SetPreviousBoardId(BoardId::normal);
            PlayerSave::SetCurrentBoardId(row.stillRiding ? LENT : BoardId::normal);
            EventsSave::SetShouldRestoreItemAfterEvent(true);
            EventsSave::SetLastEventID(EventGame::EVENT_ID);
            EventsSave::SetLastEventItemID("hongKongBoard01");
            if (row.bought) {
                BoardManager::UnlockBoard(LENT);
            }
            if (!row.eventStillRuns) {
                // An id of 0 stands for no event, so the loan recorded under EVENT_ID no longer
                // belongs to a running one.
                game.server.Publish("[event_id] 0");
            }
            EventGame::Controller().RestoreBoardAfterEventIfNeeded();
            EXPECT_EQ(PlayerSave::currentBoardId(), row.ridden);
            EXPECT_EQ(EventsSave::shouldRestoreItemAfterEvent(), row.restorePending);
            // Riding a lent board never makes it owned; only the row that unlocked it ends up
            // owning it.
            EXPECT_EQ(BoardManager::IsBoardOwned(LENT), row.bought);
        });
    }
}

TEST(ZTEventsManagerController, RebuildsTheManagerFromARefreshedSaveWithoutWritingTheOldOne) {
    EventGame game;
    game.Schedule("CharacterName", "[event_value] 0;0");
    const Shared<CharacterNameEventManager> before =
        EventGame::Controller().GetTypeOfActiveEventManager<CharacterNameEventManager>();
    ASSERT_TRUE(before);
    // Gives the old manager progress that the replacement save lacks, so a stray write from it
    // could be noticed below.
    before->NotifyLetterCollected(u'D');
    ASSERT_EQ(before->GetAmountOfCollectedLetters(), 1);

    // Another device's copy of the same event, with no letters yet, replaces the save.
    auto replacement = MakeShared<CharacterNameEventData>(*EventsSave::characterNameEventData());
    replacement->collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
    replacement->skippedCharacters = 4;
    EventsSave::SetCharacterNameEventData(replacement);
    // The refresh is raised only after the new data is in the save, because the rebuilt manager
    // reads its progress from there.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);

    const Shared<CharacterNameEventManager> after =
        EventGame::Controller().GetTypeOfActiveEventManager<CharacterNameEventManager>();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetAmountOfCollectedLetters(), 0);
    EXPECT_EQ(after->GetNumberOfKeysToSkip(), 7);
    // An index of -1 means no letter collected. Had the old manager written its state on being
    // replaced, its one letter would show here as a different index.
    EXPECT_EQ(EventsSave::characterNameEventData()->collectedLetterIndex, -1);
}

TEST(ZTEventsManagerController, LogsAQuestionForTheWrongClassOfManager) {
    EventGame game;
    game.Schedule("BiggerJackpot");
    // Capturing starts after the event is scheduled, so the single error counted below belongs to
    // the question for the wrong class.
    const CapturedConsole console;
    EXPECT_FALSE(EventGame::Controller().GetTypeOfActiveEventManager<CharacterNameEventManager>());
    ASSERT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
    // Only the beginning is compared, since the stack trace that follows depends on where the call
    // was made.
    EXPECT_TRUE(console.Texts(ConsoleKind::Error)[0].starts_with(
        "The type of specified manager could not be found: CharacterNameEventManager, stack trace: "));
}

TEST(ZTEventsLabelTimer, ShowsTheTimeLeftOnceASecond) {
    EventGame game;
    SceneObject& object = Scene::Create("Timer");
    const Ref<Label> label = object.Add<Label>();
    object.Add<ZTEventsLabelTimer>();
    // With no event published the label shows a zero duration rather than staying empty.
    EXPECT_EQ(label->Text(), NicifyTimeString(Duration()));

    game.server.Publish(Format("[event_id] 7 [event_end] {0} [event_type] BiggerJackpot", EventGame::Now() + 3725));
    game.server.scene.Run(1s);
    EXPECT_EQ(label->Text(), NicifyTimeString(Duration::Seconds(3725)));
    // By now 62 s have passed and about 3663 s are left. That lies in the same minute, 1 h 1 min,
    // as the 3660 s compared with below, so the match does not hang on single seconds.
    game.server.scene.Run(61s);
    EXPECT_EQ(label->Text(), NicifyTimeString(Duration::Seconds(3660)));
    // Makes sure the two times give different texts, as otherwise both earlier checks could pass
    // with a label that never moved.
    EXPECT_NE(label->Text(), NicifyTimeString(Duration::Seconds(3725)));
}

}  // namespace
}  // namespace zemlin
