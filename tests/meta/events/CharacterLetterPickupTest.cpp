/*
 * Places letter pickups on a track and follows them through collection, using the static
 * OnLetterCollected event as the measure of which pickups are still live. A pickup takes its
 * letter when it is activated, so the current character and the saved event must be set before
 * PlaceLetter. Reported letters go to the event's manager, which advances the saved index and
 * decides when the word is complete.
 */
#include <gtest/gtest.h>

#include "EventGame.h"
#include "data/catalogues/CharacterId.h"
#include "engine/scene/Scene.h"
#include "meta/events/names/CharacterLetterPickup.h"
#include "run/stats/GameStats.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "track/objects/TrackObject.h"

namespace zemlin {
namespace {

using enum CharacterId;

/// A word-event letter as a chunk places it, brought into play.
Ref<CharacterLetterPickup> PlaceLetter() {
    SceneObject& object = Scene::Create("Letter");
    const Ref<CharacterLetterPickup> pickup = object.Add<CharacterLetterPickup>();
    object.Get<TrackObject>()->Activate();
    return pickup;
}

class CharacterLetters : public testing::Test {
protected:
    // The member game is constructed before this body runs, so the save is already initialised
    // here. The event is scheduled without a value, so its characters come from this saved data,
    // whose eventID has to match the scheduled one.
    CharacterLetters() {
        auto data = MakeShared<CharacterNameEventData>();
        data->charactersList = {slick, tricky};
        data->eventID = EventGame::EVENT_ID;
        EventsSave::SetCharacterNameEventData(data);
        game.Schedule("CharacterName");
    }

    static int Listeners() { return CharacterNameEventManager::OnLetterCollected.Count(); }

    EventGame game;
};

// A pickup placed during a run with tricky gets no letter and no listener, since slick is the
// event's character. The two placed for slick both carry D: the first moves the index from -1 to
// 0, the second no longer matches the expected A. Both still count as pickups collected.
TEST_F(CharacterLetters, CarryTheNextLetterOnlyWhileThePlayerRunsWithTheEventsCharacter) {
    PlayerSave::SetCurrentCharacterId(tricky);
    const Ref<CharacterLetterPickup> other = PlaceLetter();
    EXPECT_FALSE(CharacterLetterPickup::IsCharacterLetterPickupSpawnable());
    EXPECT_FALSE(other->HasDailyLetter());
    EXPECT_EQ(Listeners(), 0);

    PlayerSave::SetCurrentCharacterId(slick);
    EXPECT_TRUE(CharacterLetterPickup::IsCharacterLetterPickupSpawnable());
    const Ref<CharacterLetterPickup> first = PlaceLetter();
    const Ref<CharacterLetterPickup> second = PlaceLetter();
    EXPECT_TRUE(first->HasDailyLetter());
    EXPECT_EQ(Listeners(), 2);

    // Both took the first letter; the second one reported counts for nothing.
    first->Reward();
    second->Reward();
    EXPECT_EQ(GameStats::Instance().CharacterLetterPickupsCollected(), 2);
    EXPECT_EQ(EventsSave::characterNameEventData()->collectedLetterIndex, 0);
    EXPECT_EQ(PlaceLetter()->GetNextCharacterLetterToSpawn(), u'A');
}

TEST_F(CharacterLetters, StopListeningOnceTheWordIsComplete) {
    PlayerSave::SetCurrentCharacterId(slick);
    const Ref<CharacterLetterPickup> pickup = PlaceLetter();
    // Setting the letter by hand lets one pickup report D, A and S in turn, leaving only H of DASH
    // open.
    for (const char16_t letter : std::u16string_view(u"DAS")) {
        pickup->SetLetter(letter);
        pickup->ReportLetterWasPickedup();
    }
    PlaceLetter();
    EXPECT_EQ(Listeners(), 2);
    pickup->SetLetter(u'H');
    // Completing the word also drops the listener of the other pickup, which was never collected.
    pickup->ReportLetterWasPickedup();
    EXPECT_EQ(Listeners(), 0);
}

TEST_F(CharacterLetters, CarryAndReportALetterThatHasNoMesh) {
    PlayerSave::SetCurrentCharacterId(slick);
    const Ref<CharacterLetterPickup> pickup = PlaceLetter();
    char16_t reported = 0;
    CharacterNameEventManager::OnLetterCollected.Add(Unowned(
        [&reported](CharacterNameEventManager&, const CharacterNameEventManager::LetterCollectedEventArgs& args) {
            reported = args.CharacterCollected;
        }));
    // The letter is set directly because DASH does not contain it. The listener above sees it
    // although the word does not advance.
    pickup->SetLetter(u'\u00DC');
    EXPECT_TRUE(pickup->HasDailyLetter());
    pickup->ReportLetterWasPickedup();
    EXPECT_EQ(reported, u'\u00DC');
}

TEST_F(CharacterLetters, StopListeningWhenTheEventEnds) {
    PlayerSave::SetCurrentCharacterId(slick);
    PlaceLetter();
    EXPECT_EQ(Listeners(), 1);
    // Settings with event ID 0 replace the running event, and the pickup on the track lets go of
    // its listener at once.
    game.server.Publish("[event_id] 0");
    EXPECT_EQ(Listeners(), 0);
}

}  // namespace
}  // namespace zemlin
