/*
 * Drives a notification marker that counts new events and shows the result as a number, a "!" or
 * nothing. What counts as new comes from comparing the game's save with what the player last
 * consumed, so the tests change the save or call Consume and then step a frame for the marker to
 * catch up. Listeners are chosen per marker, after it has been spawned and stepped once.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"

namespace zemlin {
namespace {

using Event = Breadcrumb::BreadcrumbEvent;

/// A counter as the footer template lays it out: the bubble, the "!" and the number below the marker's object.
struct Counter {
    Ref<Breadcrumb> breadcrumb;
    Ref<Sprite> bubble;
    Ref<Sprite> exclamation;
    Ref<Label> number;
};

// Steps once before returning, so the marker has started by the time a test enables its listeners.
// The child names must match those in the template.
Counter MakeCounter(TestScene& scene) {
    const Ref<SceneObject> marker = scene.Spawn("Counter");
    Counter counter;
    counter.breadcrumb = marker->Get<Breadcrumb>();
    counter.bubble = marker->Node().Find("Bubble")->Owner().Get<Sprite>();
    counter.exclamation = marker->Node().Find("Mark")->Owner().Get<Sprite>();
    counter.number = marker->Node().Find("Number")->Owner().Get<Label>();
    scene.Step();
    return counter;
}

// A new fixture is built for each test, which starts the save again each time. The scene is a
// member, so it is constructed before the constructor body sets the clock, the device and the
// save. The fixed noon keeps date-dependent results the same on every run.
class BreadcrumbTest : public testing::Test {
protected:
    BreadcrumbTest() {
        WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    TestScene scene;
};

// Two new events show the number 2, a single one shows the "!" in its place, and none hides the
// bubble. Consuming stores the current value as seen, here the completed set count and "TRAIN", so
// raising the count by one makes the mission set differ from the stored value and count again.
TEST_F(BreadcrumbTest, AFreshSaveCountsTheMissionSetAndTheDailyWord) {
    EventsSave::SetWordHuntDailyWord("TRAIN");
    Counter counter = MakeCounter(scene);
    const Event events[] = {Event::MissionSet, Event::WordHunt};
    counter.breadcrumb->EnableListeners(events);
    scene.Step();

    EXPECT_TRUE(counter.bubble->Owner().IsActive());
    EXPECT_EQ(counter.bubble->SpriteName(), "notification_counter_sticker");
    EXPECT_FALSE(counter.exclamation->Owner().IsActive());
    EXPECT_TRUE(counter.number->Owner().IsActive());
    EXPECT_EQ(counter.number->Text(), "2");

    Breadcrumb::Consume(Event::WordHunt);
    scene.Step();
    EXPECT_TRUE(counter.exclamation->Owner().IsActive());
    EXPECT_FALSE(counter.number->Owner().IsActive());

    Breadcrumb::Consume(Event::MissionSet);
    scene.Step();
    EXPECT_FALSE(counter.bubble->Owner().IsActive());
    EXPECT_EQ(UserSave::breadcrumbs().lastMissionSet, PlayerSave::missionSetCompletedCount());
    EXPECT_EQ(UserSave::breadcrumbs().lastDailyWord, "TRAIN");

    PlayerSave::SetMissionSetCompletedCount(PlayerSave::missionSetCompletedCount() + 1);
    scene.Step();
    EXPECT_TRUE(counter.exclamation->Owner().IsActive()) << "a newly completed set is new again";
}

TEST_F(BreadcrumbTest, AnEmptyDailyWordIsNotNewAndOnlyListenedEventsCount) {
    Counter counter = MakeCounter(scene);
    const Event words[] = {Event::WordHunt};
    counter.breadcrumb->EnableListeners(words);
    scene.Step();
    // With nothing new only the bubble goes; the marker's own object stays on, so it can still
    // react later.
    EXPECT_TRUE(counter.breadcrumb->Owner().IsActive());
    EXPECT_FALSE(counter.bubble->Owner().IsActive()) << "the fresh save's mission set is not listened to";
}

TEST_F(BreadcrumbTest, ListeningToNothingSwitchesTheMarkerOff) {
    Counter counter = MakeCounter(scene);
    // An empty list switches off the marker's whole object rather than just its bubble, and does
    // so within the call, with no step needed.
    counter.breadcrumb->EnableListeners({});
    EXPECT_FALSE(counter.breadcrumb->Owner().IsActive());
}

TEST_F(BreadcrumbTest, TheFakedConflictStaysWhateverTheGameSays) {
    Counter counter = MakeCounter(scene);
    const Event missions[] = {Event::MissionSet};
    counter.breadcrumb->EnableListeners(missions);
    // The fake is set while a real event is new, so an ordinary refresh would have something else
    // to draw. Three steps give it the chance to overwrite the conflict sprite, and it must not.
    counter.breadcrumb->FakeSetupConflictBreadcrumb();
    scene.Step(3);
    EXPECT_EQ(counter.bubble->SpriteName(), "ic_brdrcmb_conflict");
    EXPECT_TRUE(counter.bubble->Owner().IsActive());
    EXPECT_FALSE(counter.number->Owner().IsActive());
}

}  // namespace
}  // namespace zemlin
