/*
 * Exercises the manager that holds the details of a test event and the popup that drives it. The
 * manager turns a type, a character, a board, a category and a number of hours into an event value
 * and a start and end in Unix seconds; the popup hands over what its pickers show when the event
 * is enabled or updated. Both work on the single manager instance, and the popup also sets
 * Globals::DEBUG_USE_EVENT_TESTER, so the tests that touch this state run in a fresh process.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "debug/testers/EventTesterPopup.h"
#include "debug/tools/EventTesterManager.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {
namespace {

std::int64_t NowInUnixSeconds() {
    return TimeUtility::ToUnixTime(CDateTime::UtcNow());
}

TEST(EventTesterManager, AFreshTesterRunsNoEventForADay) {
    InFreshProcess([] {
        EXPECT_FALSE(EventTesterManager::isInitialized());
        // Taken before the first call of Instance, which creates the tester, so the start time can
        // lie only at or just after it; the tolerance is two seconds.
        const std::int64_t before = NowInUnixSeconds();
        const EventTesterManager& tester = EventTesterManager::Instance();
        EXPECT_TRUE(EventTesterManager::isInitialized());
        EXPECT_EQ(tester.GetEventType(), ZTEventType::None);
        EXPECT_EQ(tester.GetEventValue(), "Slick");
        EXPECT_EQ(tester.GetEventCategory(), ZTEventCategory::None);
        EXPECT_NEAR(static_cast<double>(tester.GetEventStartTime()), static_cast<double>(before), 2);
        EXPECT_EQ(tester.GetEventEndTime() - tester.GetEventStartTime(), 24 * 3600);
        EXPECT_EQ(tester.GetEventID(), tester.GetEventEndTime());
    });
}

TEST(EventTesterManager, TheValueFollowsTheEventType) {
    const struct {
        const char* type;
        const char* value;
    } cases[] = {
        {"SpecialPowerBoard", "cherry"},
        {"expiredlimitedboard", "cherry"},
        {"ExpiredLimitedCharacter", "tricky"},
        {"CharacterDay", "tricky"},
        {"CharacterName", "11;20"},
        {"SuperMysteryBox", ""},
        {"BiggerJackpot", ""},
        {"None", ""},
    };
    for (const auto& [type, value] : cases) {
        InFreshProcess([&] {
            EventTesterManager& tester = EventTesterManager::Instance();
            int changes = 0;
            // The handler stays on a static event, so each case needs its own process to count
            // just its own change.
            EventTesterManager::OnEventTesterInfoChanged.Add(Unowned([&changes] { ++changes; }));
            // The same character, board and hours go in for every type, and the type decides which
            // value is kept. The board types take "cherry", two character types take "tricky", and
            // CharacterName takes neither. Six hours become 21600 seconds.
            tester.UpdateInfo(type, "tricky", "cherry", "Cat2", "6");
            EXPECT_EQ(tester.GetEventValue(), value) << type;
            EXPECT_EQ(tester.GetEventCategory(), ZTEventCategory::Cat2) << type;
            EXPECT_EQ(tester.GetEventEndTime() - tester.GetEventStartTime(), 6 * 3600) << type;
            EXPECT_EQ(changes, 1) << type;
        });
    }
}

TEST(EventTesterManager, ReadsTypesInAnyCaseAndCategoriesOnlyInTheirOwn) {
    InFreshProcess([] {
        EventTesterManager& tester = EventTesterManager::Instance();
        tester.UpdateSettingValue("event_type", "characterday");
        tester.UpdateSettingValue("event_category", "cat1");
        EXPECT_EQ(tester.GetEventType(), ZTEventType::CharacterDay);
        // The lower-case "cat1" matches no category, so the result is None.
        EXPECT_EQ(tester.GetEventCategory(), ZTEventCategory::None);
        // An end that is not a number reads back as 0, and the ID follows the end time.
        tester.UpdateSettingValue("event_end", "junk");
        EXPECT_EQ(tester.GetEventEndTime(), 0);
        EXPECT_EQ(tester.GetEventID(), 0);
    });
}

TEST(EventTesterPopup, OffersEachTypeWithItsWeekday) {
    const auto types = EventTesterPopup::GetEventTypes();
    ASSERT_EQ(types.size(), 9u);
    EXPECT_EQ(types[0], "None");
    EXPECT_EQ(types[1], "SpecialPowerBoard(Wed)");
    EXPECT_EQ(types[4], "BiggerJackpot(Tue)");
    EXPECT_EQ(types[8], "CharacterName(Sat/Sun)");
}

TEST(EventTesterPopup, EnablingRunsTheChosenEventAndAChangeWhileItRunsAsksForAnUpdate) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<EventTesterPopup> popup = ui.Open<EventTesterPopup>("EventTesterPopup");
        ASSERT_TRUE(popup);
        ui.scene.Step();
        const auto part = [&popup](const std::string& path) -> SceneObject& {
            return popup->Owner().Node().Find("BGFill/" + path)->Owner();
        };
        const auto picker = [&part](const std::string& row) { return part(row + "/Choice").Get<SelectPopupButton>(); };
        const auto shown = [&part](const char* path) { return part(path).ActiveSelf(); };
        // Entry 7 is the CharacterDay one, as the type read back below shows, so the character row
        // appears and the board row stays hidden.
        picker("Type")->SetItems(EventTesterPopup::GetEventTypes(), 7);
        EXPECT_TRUE(shown("Character"));
        EXPECT_FALSE(shown("Board"));
        picker("Character")->SetItems({"tricky"}, 0);

        popup->EnableEvent();
        EXPECT_TRUE(Globals::DEBUG_USE_EVENT_TESTER);
        const EventTesterManager& tester = EventTesterManager::Instance();
        EXPECT_EQ(tester.GetEventType(), ZTEventType::CharacterDay);
        EXPECT_EQ(tester.GetEventValue(), "tricky");
        EXPECT_EQ(tester.GetEventEndTime() - tester.GetEventStartTime(), 24 * 3600);
        EXPECT_FALSE(shown("Enable"));
        EXPECT_TRUE(shown("Disable"));

        // Index 1 picks "2" hours. Changing a choice during a running event swaps Disable for
        // Update, and UpdateEvent then applies the 7200 seconds.
        picker("Hours")->SetItems({"24", "2"}, 1);
        EXPECT_TRUE(shown("Update"));
        EXPECT_FALSE(shown("Disable"));
        popup->UpdateEvent();
        EXPECT_TRUE(Globals::DEBUG_USE_EVENT_TESTER);
        EXPECT_EQ(tester.GetEventEndTime() - tester.GetEventStartTime(), 2 * 3600);

        // Disabling clears the flag, but the tester keeps the event type it was given.
        popup->DisableEvent();
        EXPECT_FALSE(Globals::DEBUG_USE_EVENT_TESTER);
        EXPECT_EQ(tester.GetEventType(), ZTEventType::CharacterDay);
    });
}

}  // namespace
}  // namespace zemlin
