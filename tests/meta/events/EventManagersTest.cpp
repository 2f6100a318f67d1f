/*
 * Checks the rules that decide whether a scheduled event is active and which texts and prizes it
 * brings. Each test publishes settings through EventGame and then asks the controller for the
 * running event, or creates a manager directly where an inactive one must be questioned. Captured
 * console errors tell a rejected value from an event that is merely absent. Cases whose saved or
 * loaded state could affect the next one run in processes of their own.
 */
#include <string>

#include <gtest/gtest.h>

#include "EventGame.h"
#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "data/texts/StringID.h"
#include "engine/runtime/Random.h"
#include "meta/events/CharacterDayEventManager.h"
#include "meta/events/SpecialPowerBoardEventManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

struct Lines {
    std::string first, second, third;
};

// Gathers the three output strings so that a test can compare single lines.
Lines Ribbon(const IEventManager& manager) {
    Lines lines;
    manager.GetRibbonDescription(lines.first, lines.second, lines.third);
    return lines;
}

Shared<IEventManager> Current() {
    // None stands for no particular type here, so whichever event is running is returned.
    return EventGame::Controller().GetActiveEventManager(ZTEventType::None);
}

TEST(EventManagers, ABoardEventEndsForAPlayerWhoOwnsTheBoard) {
    EventGame game;
    game.Schedule("SpecialPowerBoard", "[event_value] hongKongBoard01");
    const Shared<IEventManager> manager = Current();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetEventValue<BoardId>(), BoardId::hongKongBoard01);

    // The manager was fetched beforehand and turns inactive by itself, so ownership is looked up
    // at each question and not fixed at creation. Its popup and ribbon texts stay available after
    // that.
    BoardManager::UnlockBoard(BoardId::hongKongBoard01);
    EXPECT_FALSE(manager->IsEventActive());
    EXPECT_FALSE(Current());
    std::string first, second;
    manager->GetPopupDescription(first, second);
    EXPECT_NE(first.find(EventManagerBase::BoardName(BoardId::hongKongBoard01)), std::string::npos) << first;
    EXPECT_EQ(Ribbon(*manager).first, Strings::Get(StringID::EVENT_RIBBON_TEXT_WILD));
}

// The value must match an enumerator's name exactly: a capital H or the number 84 is refused with
// an error, and so is a board's name in a character event. An empty value also leaves the event
// inactive, but without an error.
TEST(EventManagers, ReadTheirValueOnlyByTheEnumerationsOwnSpelling) {
    const struct {
        const char* type;
        const char* value;
        bool active;
        bool logged;
    } cases[] = {
        {"SpecialPowerBoard", "hongKongBoard01", true, false},
        {"SpecialPowerBoard", "HongKongBoard01", false, true},
        {"SpecialPowerBoard", "84", false, true},
        {"ExpiredLimitedBoard", "", false, false},
        {"ExpiredLimitedCharacter", "londonCharacter02", true, false},
        {"CharacterDay", "tricky", true, false},
        {"CharacterDay", "hongKongBoard01", false, true},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(std::string(row.type) + " " + row.value);
            EventGame game;
            game.Schedule(row.type, std::string("[event_value] ") + row.value);
            // Capturing starts before the first access to the controller, since that is when the
            // value is read and an error can be logged.
            const CapturedConsole console;
            EXPECT_EQ(static_cast<bool>(Current()), row.active);
            const auto errors = console.Texts(ConsoleKind::Error);
            EXPECT_EQ(!errors.empty(), row.logged);
            if (!errors.empty()) {
                EXPECT_TRUE(errors[0].starts_with(std::string("The current event does not contain a value '") +
                                                  row.value + "' of the specified type: "))
                    << errors[0];
            }
        });
    }
}

// With the clock at June 2026, a player born in June 1990 is 36 and one born in June 2020 is 6.
// The younger one gets the event only when the character is already owned.
TEST(EventManagers, OfferTheSocialCharacterOnlyToPlayersWhoMayHaveIt) {
    const struct {
        int birthYear;
        bool owned;
        bool active;
    } cases[] = {{1990, false, true}, {2020, false, false}, {2020, true, true}};
    for (const auto& [birthYear, owned, active] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << birthYear << (owned ? " owned" : ""));
            // The constructor's own age answer is switched off so that the row's birth year is the
            // only one registered.
            EventGame game(false);
            EventGame::AnswerAgeGate(birthYear);
            if (owned) {
                CharacterManager::UnlockCharacter(CharacterId::facebookRewardCharacter01, false);
            }
            game.Schedule("CharacterDay", "[event_value] facebookRewardCharacter01");
            EXPECT_EQ(static_cast<bool>(Current()), active);
        });
    }
}

// Each title line is settled separately. The first exists only with a German suffix and falls back
// to the game's text; the second has no suffix and is used as it stands.
TEST(EventManagers, TakeTheirPopupTextsFromTheSettingsInThePlayersLanguage) {
    EventGame game;
    game.Schedule("BiggerJackpot", "[event_popup_title_first_de] Nur deutsch [event_popup_title_second] Ours");
    std::string first, second;
    Current()->GetPopupTitle(first, second);
    EXPECT_EQ(first, Strings::Get(StringID::EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_1));
    EXPECT_EQ(second, "Ours");
}

TEST(EventManagers, ReplaceAllThreeRibbonLinesOrNone) {
    EventGame game;
    const std::string wild = Strings::Get(StringID::EVENT_RIBBON_TEXT_WILD);
    // If the game's line were empty, the fallback rows could pass on blank ribbons.
    ASSERT_FALSE(wild.empty());
    const struct {
        const char* settings;
        const char* first;
        const char* third;
    } cases[] = {
        {"[event_value] hongKongBoard01 [event_ribbon_text] a;b;c", "a", "c"},
        {"[event_ribbon_text] a;b;c", "a", "c"},
        {"[event_value] hongKongBoard01 [event_ribbon_text] a;b;c;d", "a", "c"},
        // Fewer than three parts would leave lines blank: the game's own lines stay.
        {"[event_value] hongKongBoard01 [event_ribbon_text] a;b", nullptr, nullptr},
        {"[event_value] hongKongBoard01 [event_ribbon_text] ", nullptr, nullptr},
    };
    for (const auto& [settings, first, third] : cases) {
        // A null in the table stands for the game's own line. A fourth part is dropped, so a;b;c;d
        // still ends in c.
        SCOPED_TRACE(settings);
        game.Schedule("SpecialPowerBoard", settings);
        // Created directly because the row without a value has no active event, yet its ribbon
        // must still be replaced.
        const Lines lines = Ribbon(*SpecialPowerBoardEventManager::Create(ZTEventType::SpecialPowerBoard, 1));
        EXPECT_EQ(lines.first, first ? first : wild);
        EXPECT_EQ(lines.third, third ? third
                                     : Format(Strings::Get(StringID::EVENT_RIBBON_TEXT_TIME),
                                              EventManagerBase::BoardName(BoardId::hongKongBoard01)));
    }
}

TEST(EventManagers, OfEventsWithoutAValueLogTheQuestion) {
    EventGame game;
    game.Schedule("BiggerJackpot", "[event_value] tricky");
    const CapturedConsole console;
    // Even though tricky is a valid character name, this type of event carries no value, so the
    // question is logged and answered with nothing.
    EXPECT_FALSE(Current()->GetEventValue<CharacterId>());
    ASSERT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
    EXPECT_EQ(console.Texts(ConsoleKind::Error)[0],
              "The BiggerJackpot Event does not contain a value of the specified type: CharacterId");
    Ribbon(*Current());
    EXPECT_EQ(console.Texts(ConsoleKind::Error).back(),
              "The Bigger Jackpot Event does not contain information for a ribbon description");
}

TEST(EventManagers, ABiggerJackpotRaisesOnlyTheJackpotOfABox) {
    // With the event, the jackpot row pays the settings' default mega jackpot; every other coin prize stays below the
    // plain jackpot either way.
    const struct {
        MysteryBox::Type box;
        int jackpot;
        int megaJackpot;
    } cases[] = {{MysteryBox::Type::Normal, 100'000, 900'000}, {MysteryBox::Type::Super, 300'000, 1'500'000}};
    // The downloaded settings outlive a process, so every box is drawn without the event before any with it.
    for (const bool running : {false, true}) {
        for (const auto& [box, jackpot, megaJackpot] : cases) {
            InFreshProcess([&] {
                EventGame game;
                if (running) {
                    game.Schedule("BiggerJackpot");
                }
                // The fixed seed makes the 20,000 draws repeatable, so the demand for at least one
                // jackpot cannot fail by chance.
                Entropy::Fix(3);
                int jackpots = 0;
                for (int draw = 0; draw < 20'000; ++draw) {
                    const Shared<CelebrationReward> reward = MysteryBox::Roll(box);
                    if (reward->rewardType != CelebrationRewardType::coins) {
                        continue;
                    }
                    if (reward->amount == (running ? megaJackpot : jackpot)) {
                        ++jackpots;
                    } else {
                        // The bound is strict, which also catches the wrong jackpot: with the
                        // event running, a normal box that paid 100,000 would land here and fail.
                        EXPECT_LT(reward->amount, jackpot) << EnumName(box) << (running ? " with" : " without");
                    }
                }
                EXPECT_GT(jackpots, 0) << EnumName(box) << (running ? " with" : " without") << " the event";
            });
        }
    }
}

}  // namespace
}  // namespace zemlin
