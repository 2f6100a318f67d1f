/*
 * Checks when the event button's marker and the breadcrumbs of the menu buttons light up for a
 * running event. A test body, or one row of a case table, runs through InFreshProcess, so the
 * save, clock and event it sets stay apart from the next. The event and the save values are put in
 * place first and the button is created after them; then the marker's flag or the helper's state
 * is read.
 */
#include <gtest/gtest.h>

#include "../meta/events/EventGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"
#include "ui/menus/breadcrumbs/EventButtonBreadcrumb.h"

namespace zemlin {
namespace {

using State = BreadCrumbHelper::BreadCrumbStates;
using Location = BreadCrumbHelper::BreadCrumbLocations;

bool MarkerShows(const Ref<SceneObject>& button) {
    return button->Node().Find("Marker")->Owner().ActiveSelf();
}

TEST(EventButtonBreadcrumb, MarksAnEventUntilItsPopupIsSeenThenWaitsFiveDaysForTheSameKind) {
    InFreshProcess([] {
        EventGame game;
        // For a month, so that it still runs when the reminder is due again.
        game.server.Publish(Format("[event_id] 7\n[event_start] 0\n[event_end] {0}\n[event_type] BiggerJackpot",
                                   EventGame::Now() + 30 * 86400));
        const Ref<SceneObject> button = game.server.scene.Spawn("EventButton");
        const Ref<EventButtonBreadcrumb> marker = button->Get<EventButtonBreadcrumb>();
        EXPECT_TRUE(MarkerShows(button));

        // The name of the popup decides: only the events popup counts as seen and takes the marker
        // away.
        marker->PopupWasShown("SettingsPopup");
        EXPECT_TRUE(MarkerShows(button)) << "another popup";
        marker->PopupWasShown("EventsPopup");
        EXPECT_FALSE(MarkerShows(button));
        // The kind is kept in the save beside the time, and the reminder needs both: the same kind
        // waits, another kind does not.
        EXPECT_EQ(UserSave::lastEventTypeShown(), ZTEventType::BiggerJackpot);

        const struct {
            double days;
            bool shows;
        } cases[] = {{4.9, false}, {5.0, true}};
        // Measured from the stored time, not from the start of the test, so the cases meet the
        // limit exactly: 4.9 days on the marker is still hidden, and at 5.0 it is back, so the
        // fifth day itself counts.
        const DateTime seen = UserSave::lastEventShownTimestamp();
        for (const auto& [days, shows] : cases) {
            WallClock::Set(seen + Duration::Days(days));
            marker->CheckForUnseenEventPopup();
            EXPECT_EQ(MarkerShows(button), shows) << days << " days on";
        }
    });
}

TEST(EventButtonBreadcrumb, AnotherKindOfEventIsMarkedAtOnce) {
    InFreshProcess([] {
        EventGame game;
        // Another kind was seen this very moment, so the five-day wait has only begun. The marker
        // can show only because the kinds differ.
        UserSave::SetLastEventTypeShown(ZTEventType::SuperMysteryBox);
        UserSave::SetLastEventShownTimestamp(CDateTime::UtcNow());
        game.Schedule("BiggerJackpot");
        const Ref<SceneObject> button = game.server.scene.Spawn("EventButton");
        EXPECT_TRUE(MarkerShows(button));
    });
}

TEST(BreadCrumbHelper, EachButtonMarksTheEventsThatLeadThroughIt) {
    const struct {
        const char* event;
        const char* value;
        Location location;
        State state;
    } cases[] = {
        {"CharacterDay", "tricky", Location::charactersButton, State::characterDay},
        {"CharacterDay", "tricky", Location::meButton, State::characterDay},
        {"CharacterDay", "tricky", Location::hoverboardsButton, State::inactive},
        {"BiggerJackpot", "", Location::shopButton, State::biggerJackpot},
        {"BiggerJackpot", "", Location::meButton, State::inactive},
    };
    for (const auto& [event, value, location, state] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << event << " on " << EnumName(location));
            EventGame game;
            // With today's gift taken, the shop button has no daily gift to mark and is free to
            // report the jackpot.
            UserSave::SetDailyGiftLastGiven(CDateTime::Now());
            game.Schedule(event, std::string(*value ? "[event_value] " : "") + value);
            // Without this check the rows that expect inactive would pass even if no event had
            // started.
            ASSERT_TRUE(EventGame::Controller().GetActiveEventManager(ZTEventType::None));
            SceneObject& button = Scene::Create("Button");
            const Ref<BreadCrumbHelper> helper = button.Add<BreadCrumbHelper>();
            helper->SetCurrentLocation(location);
            helper->SetupBreadCrumbState();
            EXPECT_EQ(helper->currentState(), state);
        });
    }
}

}  // namespace
}  // namespace zemlin
