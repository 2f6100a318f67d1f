/*
 * Drives the word-collecting event through its manager, from the list of characters that the
 * settings choose to skipping, completion and restart. Most tests first save progress under the ID
 * that the game then schedules, so the manager resumes that progress and does not build a list.
 * Letters are handed straight to the manager, without pickups. The save is shared state: the
 * manager advances its index and current character, and the tests read and sometimes write it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EventGame.h"
#include "data/catalogues/CharacterId.h"
#include "data/texts/StringID.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/stats/StatTools.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using enum CharacterId;

Shared<CharacterNameEventManager> Event() {
    // The manager is looked up anew on each call, so the result can be null once the event is no
    // longer active.
    return EventGame::Controller().GetTypeOfActiveEventManager<CharacterNameEventManager>();
}

/// Saves progress of the scheduled event over these characters, as an earlier start would have left it.
void SaveProgress(std::vector<CharacterId> characters, int collected = -1) {
    // The index is that of the last letter collected, counted from zero: -1 means none, and 0
    // means one letter. The list must not be empty, because its first entry becomes the current
    // character.
    auto data = MakeShared<CharacterNameEventData>();
    data->charactersList = std::move(characters);
    data->currentCharacter = data->charactersList.front();
    data->collectedLetterIndex = collected;
    data->eventID = EventGame::EVENT_ID;
    data->eventCategory = ZTEventCategory::None;
    EventsSave::SetCharacterNameEventData(data);
}

void Collect(std::u16string_view letters) {
    for (const char16_t letter : letters) {
        Event()->NotifyLetterCollected(letter);
    }
}

// The value holds a row and a start within it. A row or start out of range still yields a list but
// logs an error, as with 12 and 2;45, whereas a start that is not a number yields none. Without a
// value or a known category the list stays empty and nothing is logged. Category names are
// case-sensitive: cat1 matches nothing.
TEST(CharacterNameEventLists, FollowTheRowAndStartThatTheSettingsChoose) {
    const struct {
        const char* settings;
        int birthYear;
        std::size_t count;
        std::vector<CharacterId> start;
        const char* firstWord;
        bool logged;
    } cases[] = {
        {"[event_value] 0;0",
         1990,
         36,
         {slick, arabiaCharacter01, facebookRewardCharacter01, tasha, losangelesCharacter01, carmen, fresh},
         "",
         false},
        {"[event_value] 3;40",
         1990,
         36,
         {tag, buenosAiresCharacter01, veniceBeachCharacter01, tricky, facebookRewardCharacter01, berlinCharacter01,
          hongKongCharacter01, lucy, spike, atlantaCharacter01, princek, tasha, arabiaCharacter01},
         "",
         false},
        {"[event_value] 12", 1990, 36, {slick, arabiaCharacter01}, "", true},
        {"[event_value] 2;45", 1990, 36, {ninja, arabiaCharacter01}, "", true},
        {"", 1990, 0, {}, "", false},
        {"[event_value] 1;x", 1990, 0, {}, "", true},
        {"[event_category] Cat2", 1990, 19, {ninja, zoe}, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION, false},
        {"[event_category] Cat2 [event_value] 4", 1990, 19, {ninja}, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION, true},
        {"[event_category] cat1", 1990, 0, {}, "", false},
        // A child who does not have the social network's character is not offered it.
        {"[event_value] 0;0", 2020, 35, {slick, arabiaCharacter01, tasha}, "", false},
        {"[event_category] Cat2", 2020, 18, {ninja, zoe}, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION, false},
    };
    for (const auto& row : cases) {
        // All rows use the same event ID, and progress saved for that ID is kept, so a process of
        // its own stops one row's list from serving the next.
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << row.settings << " born " << row.birthYear);
            EventGame game(false);
            EventGame::AnswerAgeGate(row.birthYear);
            const CapturedConsole console;
            game.Schedule("CharacterName", row.settings);
            // Reaching the controller is enough to have the event's list written into the save,
            // which is read next.
            EventGame::Controller();
            const CharacterNameEventData& data = *EventsSave::characterNameEventData();
            EXPECT_EQ(data.eventID, EventGame::EVENT_ID);
            // This has to stop the row on a wrong size, because the comparison below walks the
            // expected start and would read past the end of a shorter list.
            ASSERT_EQ(data.charactersList.size(), row.count);
            EXPECT_TRUE(std::equal(row.start.begin(), row.start.end(), data.charactersList.begin()));
            // An empty word in the table means that the words are not checked for that row.
            if (*row.firstWord) {
                ASSERT_TRUE(data.categoryWordsList);
                EXPECT_EQ(data.categoryWordsList->front(), row.firstWord);
            }
            EXPECT_EQ(console.Texts(ConsoleKind::Error).empty(), !row.logged);
        });
    }
}

TEST(CharacterNameEvent, SpellsTheWordWithoutItsSpacesAndOnlyInOrder) {
    EventGame game;
    SaveProgress({frank, slick});
    PlayerSave::SetCurrentCharacterId(frank);
    game.Schedule("CharacterName", "[event_value] 0;0");
    ASSERT_TRUE(Event());
    EXPECT_EQ(Event()->GetCharacterDisplayName(frank), "DAPPER DOV");
    EXPECT_EQ(Event()->GetCharacterNameArray(frank), u"DAPPERDOV");
    EXPECT_TRUE(Event()->ShouldSpawnLetters());

    // A letter out of turn, and an early copy of a later letter, count for nothing.
    Collect(u"PDA");
    EXPECT_EQ(Event()->GetAmountOfCollectedLetters(), 2);
    // The first P counts as the third letter, E is ignored because the second P is due, and the
    // last P makes four. The E that came early has to be collected again.
    Collect(u"PEP");
    EXPECT_EQ(Event()->GetAmountOfCollectedLetters(), 4);
    EXPECT_EQ(Event()->NextLetterToSpawn(), u'E');
}

TEST(CharacterNameEvent, CompletingAWordQueuesOneSuperMysteryBoxAndCountsIt) {
    EventGame game;
    SaveProgress({slick, tricky});
    game.Schedule("CharacterName");
    int reported = 0;
    CharacterNameEventManager::OnLetterCollected.Add(
        Unowned([&reported](CharacterNameEventManager&, const CharacterNameEventManager::LetterCollectedEventArgs&) {
            ++reported;
        }));
    // The second H arrives after the word is complete. Listeners still hear of it, hence five
    // reports, but it must not queue a second reward or count a second completion.
    Collect(u"DASHH");
    EXPECT_EQ(reported, 5);
    EXPECT_TRUE(Event()->HasCompletedCollectionForSelectedCharacter());
    EXPECT_FALSE(Event()->ShouldSpawnLetters());
    EXPECT_EQ(Event()->NextLetterToSpawn(), std::nullopt);

    const auto& rewards = InventorySave::pendingRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->CelebrationRewardOrigin, CelebrationRewardOrigin::CharacterEventSuperMysteryBox);
    EXPECT_EQ(rewards[0]->characterEventCompleted, 1);
    EXPECT_EQ(rewards[0]->description, "DASH");
    EXPECT_EQ(rewards[0]->quexAnalyticsSource, ObtainableItemSource::CharacterLetters);
    EXPECT_EQ(StatTools::GetValue(Stat::VizudOvuvivoChallengesCompleted), 1);
    EXPECT_EQ(StatTools::GetValue(Stat::VizudOvuvivoChallengesCompletedOneWeekend), 1);

    // Completion alone leaves slick as the current character; this call moves on to tricky.
    Event()->SkipCurrentCharacter();
    EXPECT_EQ(EventsSave::characterNameEventData()->currentCharacter, tricky);
    EXPECT_TRUE(Event()->ShouldShowTheCompletedSign());
}

TEST(CharacterNameEvent, SkipsCostAKeyMoreEachTime) {
    EventGame game;
    SaveProgress({frank, tricky, fresh, spike, slick});
    // Asked before any event is scheduled, a manager quotes 2 keys. The scheduled event starts at
    // 3.
    EXPECT_EQ(CharacterNameEventManager::Create(ZTEventType::CharacterName, 0)->GetNumberOfKeysToSkip(), 2);
    game.Schedule("CharacterName");
    // The pointer is held so that the manager can still be questioned after the controller has
    // stopped returning it.
    const Shared<CharacterNameEventManager> event = Event();
    ASSERT_TRUE(event);
    InventorySave::IncreaseKeys(10, "Test");
    // Read after the grant, so the check below does not depend on how many keys a new save holds.
    const int keys = InventorySave::keys();
    EXPECT_EQ(event->GetNumberOfKeysToSkip(), 3);
    ASSERT_TRUE(event->IsAbleToSkip());
    // Paying and moving on are separate calls: this one takes the 3 keys, the next one changes the
    // character, and after both the price is 4.
    event->UseKeysToSkip();
    event->SkipCurrentCharacter();
    EXPECT_EQ(InventorySave::keys(), keys - 3);
    EXPECT_EQ(event->GetNumberOfKeysToSkip(), 4);

    // A video skip raises the price like a paid one.
    event->LogWatchedAdToSkip();
    event->SkipCurrentCharacter();
    EXPECT_EQ(event->GetNumberOfKeysToSkip(), 5);

    // A completed character does not.
    EventsSave::characterNameEventData()->currentCharacter = slick;
    Collect(u"DASH");
    EXPECT_FALSE(event->IsAbleToSkip()) << "the last character";
    EXPECT_EQ(event->GetNumberOfKeysToSkip(), 5);
    EXPECT_FALSE(event->IsEventActive());
    EXPECT_FALSE(EventGame::Controller().GetActiveEventManager(ZTEventType::CharacterName));
}

TEST(CharacterNameEvent, RefusesToSkipACharacterThatThePlayerCanRunWith) {
    EventGame game;
    // The first entry becomes the current character, so the question is about slick, who needs no
    // unlocking.
    SaveProgress({slick, tricky});
    game.Schedule("CharacterName");
    EXPECT_FALSE(Event()->IsAbleToSkip());
}

TEST(CharacterNameEvent, KeepsItsProgressAcrossARestartAndStartsOverForANewEvent) {
    // The three processes share what is saved on disk. Step 0 collects two letters under ID 7.
    // Step 1 schedules 7 + 1 - 1 = 7 again and finds them, along with the saved list of two,
    // although the settings would give 36 characters. Step 2 schedules ID 8 and starts with the
    // full list and no letters.
    for (const int step : {0, 1, 2}) {
        InFreshProcess([&] {
            EventGame game;
            if (step == 0) {
                SaveProgress({slick, tricky});
                game.Schedule("CharacterName");
                Collect(u"DA");
                SaveManager::Save();
                return;
            }
            game.Schedule("CharacterName", "[event_value] 0;0", EventGame::EVENT_ID + step - 1);
            ASSERT_TRUE(Event());
            EXPECT_EQ(Event()->GetAmountOfCollectedLetters(), step == 1 ? 2 : 0);
            EXPECT_EQ(Event()->GetCharacterList()->size(), step == 1 ? 2u : 36u);
            SaveManager::Save();
        });
    }
}

TEST(CharacterNameEvent, WithoutCharactersIsNotActive) {
    EventGame game;
    game.Schedule("CharacterName");
    EventGame::Controller();
    EXPECT_TRUE(EventsSave::characterNameEventData()->charactersList.empty());
    EXPECT_FALSE(EventGame::Controller().GetActiveEventManager(ZTEventType::CharacterName));

    // Once the settings name a list, the next manager for the event makes it.
    game.Schedule("CharacterName", "[event_value] 0;0");
    // The refresh makes the controller build its managers again. The ID is unchanged, so this also
    // shows that an empty saved list is filled later and not kept as progress.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(EventsSave::characterNameEventData()->charactersList.size(), 36u);
    EXPECT_TRUE(Event());
}

TEST(CharacterNameEvent, StartsAWordOverThatBecameShorterThanItsProgress) {
    EventGame game;
    // Index 7 lies beyond DASH, whose last index is 3. The word restarts at D and does not count
    // as complete.
    SaveProgress({slick, tricky}, 7);
    game.Schedule("CharacterName");
    ASSERT_TRUE(Event());
    EXPECT_EQ(Event()->GetAmountOfCollectedLetters(), 0);
    EXPECT_EQ(Event()->NextLetterToSpawn(), u'D');
    Collect(u"D");
    EXPECT_EQ(Event()->GetAmountOfCollectedLetters(), 1);
}

// The display is a window of the previous, current and next character, cut off at the ends of the
// list: two entries at slick, three at tricky, and two again at spike, who has no successor.
TEST(CharacterNameEvent, ShowsTheCurrentCharacterWithItsNeighbours) {
    EventGame game;
    SaveProgress({slick, tricky, fresh, spike});
    game.Schedule("CharacterName");
    EXPECT_EQ(Event()->GetCharactersToDisplay(), (std::vector{slick, tricky}));
    Event()->SkipCurrentCharacter();
    EXPECT_EQ(Event()->GetCharactersToDisplay(), (std::vector{slick, tricky, fresh}));
    Event()->SkipCurrentCharacter();
    Event()->SkipCurrentCharacter();
    EXPECT_EQ(Event()->GetCharactersToDisplay(), (std::vector{fresh, spike}));
    EXPECT_TRUE(Event()->IsLastCharacterSelected());
    EXPECT_EQ(Event()->GetNextCharacterToDisplay(), std::nullopt);
}

}  // namespace
}  // namespace zemlin
