/*
 * Covers what a paused player sees: the countdown back into the run, the mission cells with their
 * skips for coins or a video, the set's dots, the resume button and the tournament card. Cell,
 * CellsWithAds and SkipWhilePaused build the three usual situations, and each brings up the save
 * and the texts before it spawns a cell. From there a test clicks a cell or raises an event of the
 * missions or the ads, steps the scene until the animation is over, and compares the widgets with
 * the mission and save state. Tests that change shared state run through InFreshProcess.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../analytics/FlurryCalls.h"
#include "GameInterface.h"
#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdsWorld.h"
#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/CountdownPopupManager.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/menus/challenges/MissionCell.h"
#include "ui/menus/challenges/MissionSetProgress.h"
#include "ui/models/UIModelController.h"
#include "ui/screens/pause/PauseScreen.h"
#include "ui/screens/pause/ResumeButtonHelper.h"
#include "ui/tournaments/FakeTournamentManager.h"

namespace zemlin {
namespace {

// The resume countdown.

TEST(ResumeCountdown, ShowsTheFullCountFirstAndEndsOnceAfterAboutOnePointSevenSeconds) {
    TestScene scene;
    CountdownPopupManager& countdown = CountdownPopupManager::instance();
    int ends = 0;
    // The event and the end action are two ways to hear of the end. Both are checked, since each
    // must come once.
    const auto ended = scene.Record(countdown.onCountdownEnded);
    countdown.StartCountdown(3, Unowned([&ends] { ++ends; }));
    EXPECT_TRUE(countdown.isCountdownActive());
    EXPECT_EQ(countdown.countdownInSeconds(), 3) << "the first step subtracts nothing";

    // 3 / 1.75 s is 102.9 frames at 60 a second: the count is still on after 102 and over after 103.
    scene.Step(102);
    EXPECT_TRUE(countdown.isCountdownActive());
    EXPECT_GT(countdown.countdownInSeconds(), 0);
    scene.Step(1);
    EXPECT_FALSE(countdown.isCountdownActive());
    EXPECT_EQ(countdown.countdownInSeconds(), 0);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_EQ(ends, 1);
    scene.Step(10);
    EXPECT_EQ(ends, 1) << "the end action is forgotten once it has run";
}

TEST(ResumeCountdown, IgnoresAStartWhileItRunsAndRunsNoEndWhenStopped) {
    TestScene scene;
    CountdownPopupManager& countdown = CountdownPopupManager::instance();
    int first = 0;
    int second = 0;
    countdown.StartCountdown(3, Unowned([&first] { ++first; }));
    scene.Step(20);
    // After 20 frames about 2.42 is left. The second start must leave that value untouched, which
    // is why the comparison is exact and has no tolerance.
    const float left = countdown.countdownInSeconds();
    countdown.StartCountdown(5, Unowned([&second] { ++second; }));
    EXPECT_EQ(countdown.countdownInSeconds(), left);

    const auto ended = scene.Record(countdown.onCountdownEnded);
    countdown.StopCountdown();
    EXPECT_FALSE(countdown.isCountdownActive());
    // 200 frames are more than either count would have needed, 103 for the 3 and 172 for the 5, so
    // an end that was merely late would show up here.
    scene.Step(200);
    EXPECT_EQ(ended.Count(), 0);
    EXPECT_EQ(first + second, 0);

    countdown.StartCountdown(0.5f, Unowned([&second] { ++second; }));
    scene.Step(60);
    EXPECT_EQ(first, 0);
    // The count of 0.5 is over after 18 frames, well within the 60. One call proves that neither
    // the action of the stopped count nor the one refused while it ran was kept: the refused one
    // raises the same counter and would make it 2.
    EXPECT_EQ(second, 1) << "a fresh start brings its own end";
}

TEST(ResumeCountdown, StepsAtMostEveryOtherFrameWithoutFocus) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<UIScreenController> screens = scene.Spawn<UIScreenController>("Interface");
        scene.Step();
        // The focus is taken away through the screen controller, so this test needs the interface
        // although it looks at the count alone.
        screens->DebugSetApplicationFocus(false);
        CountdownPopupManager& countdown = CountdownPopupManager::instance();
        countdown.StartCountdown(3);
        scene.Step(40);
        const float stepped = 3 - countdown.countdownInSeconds();
        const float frame = 1.75f / 60;
        // In 40 frames at most 20 may step, which takes off 0.583. One step fewer, 0.554, is
        // accepted too, since the first of the alternating frames may be a skipped one. The small
        // extra allows for float rounding.
        EXPECT_LE(stepped, 20 * frame + 1e-4f);
        EXPECT_GE(stepped, 19 * frame - 1e-4f);
    });
}

TEST(CountdownPopup, CountsThreeTwoOneSwellingEachNumberAndClosesAtZero) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<UIScreenController> screens = scene.Spawn<UIScreenController>("Interface");
        scene.Step();
        CountdownPopupManager& countdown = CountdownPopupManager::instance();
        countdown.StartCountdown(CountdownPopupManager::DEFAULT_COUNTDOWN);
        ASSERT_EQ(screens->GetCurrentPopupName(), UIScreens::COUNTDOWN_POPUP);
        const Ref<SceneObject> popup = screens->GetScreenFromCache(UIScreens::COUNTDOWN_POPUP);
        const Ref<Label> seconds = popup->Node().Find("Seconds")->Owner().Get<Label>();
        const Ref<Label> starting = popup->Node().Find("Starting")->Owner().Get<Label>();

        std::string shown;
        float scaleAtStartOfTwo = 0;
        float scaleAtEndOfTwo = 0;
        // The loop reads the label after each frame and collects a digit whenever it changes, so a
        // number that was skipped, repeated or out of order would spoil the "321" expected below.
        while (countdown.isCountdownActive()) {
            scene.Step();
            // The frame that ends the count is left out. The label may be empty by then, and
            // back() on an empty text is undefined.
            if (!countdown.isCountdownActive()) {
                break;
            }
            const std::string& text = seconds->Text();
            if (shown.empty() || shown.back() != text.back()) {
                shown += text;
                if (text == "2") {
                    scaleAtStartOfTwo = seconds->Node().LocalScale().x;
                }
            }
            // This is overwritten in each frame that shows 2, so the last value left is the scale
            // just before the 1 appears.
            if (text == "2") {
                scaleAtEndOfTwo = seconds->Node().LocalScale().x;
            }
            EXPECT_EQ(starting->Text(), Strings::Get("INGAME_UI_COUNTDOWN_STARTING"));
        }
        EXPECT_EQ(shown, "321");
        // A number lasts 60 / 1.75, or about 34 frames, and grows by half in that time, on average
        // 0.015 a frame. The tolerance of 0.05 therefore covers a reading taken a frame or so from
        // either end.
        EXPECT_NEAR(scaleAtStartOfTwo, 1, 0.05f);
        EXPECT_NEAR(scaleAtEndOfTwo, 1.5f, 0.05f);
        // The popup notices the end of the count a frame later, so one more step is needed before
        // its name and its text are gone.
        scene.Step();
        EXPECT_EQ(screens->GetCurrentPopupName(), "") << "the popup closes when the count ends";
        EXPECT_EQ(seconds->Text(), "");
    });
}

// The link works in both directions: the end of the count closes the popup, and closing the popup
// stops the count. In the second case the end action must not run, or the run would resume behind
// a popup that was dismissed.
TEST(CountdownPopup, ClosingItEarlyStopsTheCount) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<UIScreenController> screens = scene.Spawn<UIScreenController>("Interface");
        scene.Step();
        CountdownPopupManager& countdown = CountdownPopupManager::instance();
        int ends = 0;
        countdown.StartCountdown(3, Unowned([&ends] { ++ends; }));
        scene.Step(10);
        // Recording begins once the popup is up, so the single closing counted is the one made by
        // the next line.
        const auto closed = scene.Record(UIScreenEvents::OnPopupClosed);
        screens->ClosePopup(UIScreens::COUNTDOWN_POPUP);
        EXPECT_FALSE(countdown.isCountdownActive());
        EXPECT_EQ(closed.Count(), 1);
        scene.Step(200);
        EXPECT_EQ(ends, 0);
    });
}

// The mission cell.

/// A cell of the pause screen for the mission, whose owner hears of its completions.
Ref<MissionCell> SpawnCell(TestScene& scene, int height, int headerHeight, int index, Callback<int> onComplete = {}) {
    const Ref<MissionCell> made = scene.Spawn<MissionCell>("Prefabs/Challenges/MissionCell");
    // The mission's info is read here, when the cell is made. The current set and its progress
    // must be in place before this call; a change made later reaches the cell through the
    // missions' events or its own skip.
    made->Init({.cellHeight = height,
                .missionIndex = index,
                .headerHeight = headerHeight,
                .missionInfo = MissionsManager::Instance().GetMissionInfo(index),
                .onMissionCellAnimationComplete = std::move(onComplete),
                .source = MissionCell::PayloadSource::PauseMenu});
    // One frame lets the new cell settle before a test reads its labels or clicks it.
    scene.Step();
    return made;
}

// A single cell in a scene of its own, with a list of what it reports to its owner. The callback
// keeps this object's address, so a Cell has to stay where it was built and must not be copied or
// moved while its cell lives.
struct Cell {
    explicit Cell(int height = 100, int headerHeight = 0, int index = 0) {
        StartSaveWithTexts();
        cell = Spawn(height, headerHeight, index);
    }

    Ref<MissionCell> Spawn(int height, int headerHeight, int index) {
        return SpawnCell(scene, height, headerHeight, index, Unowned([this](int count) { reports.push_back(count); }));
    }

    // Paths are relative to the cell. Shows and Height use the result at once, so a path that does
    // not exist in the prefab is an error in the test and not a "no".
    Ref<Transform> Part(std::string_view path) const { return cell->Node().Find(path); }
    bool Shows(std::string_view path) const { return Part(path)->Owner().IsActive(); }
    int Height(std::string_view path) const { return Part(path)->Owner().Get<Widget>()->Height(); }

    TestScene scene;
    Ref<MissionCell> cell;
    std::vector<int> reports;
};

TEST(MissionCell, ChoosesItsHeaderAndBackgroundByItsHeight) {
    // A header height of 0 leaves the choice to the cell: 45 up to a cell of 88 and 50 from 89 on.
    // A height that is given wins, as 50 does in a cell of 70. The background appears above 80, so
    // 80 is without it and 81 has it.
    const struct {
        int height, header, headerShown;
        bool background;
    } cases[] = {{88, 0, 45, true}, {89, 0, 50, true}, {80, 0, 45, false}, {81, 0, 45, true}, {70, 50, 50, false}};
    for (const auto& [height, header, headerShown, background] : cases) {
        InFreshProcess([&] {
            Cell cell(height, header);
            EXPECT_EQ(cell.Height("Header"), headerShown) << height;
            EXPECT_EQ(cell.Shows("Background"), background) << height;
            if (background) {
                // The background fills the whole cell, so its height must equal the cell's and not
                // what the header leaves.
                EXPECT_EQ(cell.Height("Background"), height);
            }
        });
    }
}

TEST(MissionCell, PricesTheCoinSkipBySetWithinTheStoryline) {
    // The price starts at 1500 and rises by 100 a set: set 3 costs 1500 + 300 = 1800 and set 29
    // costs 1500 + 2900 = 4400. Set 40 costs the same 4400, so the rise has stopped by then.
    const struct {
        int set, price;
    } cases[] = {{0, 1500}, {3, 1800}, {29, 4400}, {40, 4400}};
    for (const auto& [set, price] : cases) {
        InFreshProcess([&] {
            StartSaveWithTexts();
            PlayerSave::SetCurrentMissionSet(set);
            EXPECT_EQ(MissionCell::GetSkipCost(0), price) << set;
        });
    }
}

// The two halves differ only in the purse. With 100 coins the click must change nothing at all: no
// mission done, no coin taken. With 2000 the first set's price of 1500 leaves 500.
TEST(MissionCell, ASkipForCoinsCompletesTheMissionOrPutsTheOfferBack) {
    InFreshProcess([] {
        Cell cell;
        InventorySave::SetCoins(100);
        cell.cell->OnBuyClicked();
        EXPECT_FALSE(cell.cell->hasSkippedMission()) << "too few coins";
        EXPECT_FALSE(MissionsManager::Instance().GetMissionInfo(0).complete);
        EXPECT_EQ(InventorySave::coins(), 100);
    });
    InFreshProcess([] {
        Cell cell;
        InventorySave::SetCoins(2000);
        cell.cell->OnBuyClicked();
        // The skip, the mission and the coins are settled by the click itself, before any frame.
        // Only the report to the owner waits for the animation.
        EXPECT_TRUE(cell.cell->hasSkippedMission());
        EXPECT_TRUE(MissionsManager::Instance().GetMissionInfo(0).complete);
        EXPECT_EQ(InventorySave::coins(), 500);
        // Two seconds at 60 frames each.
        cell.scene.Step(2 * 60);
        ASSERT_EQ(cell.reports.size(), 1u) << "the owner hears of the completion once its animation is over";
        // The number reported is how many missions are newly complete, here the one that was
        // bought.
        EXPECT_EQ(cell.reports[0], 1);
        EXPECT_TRUE(cell.Shows("Lower/Completed/Row/CompletedLabel"));
        EXPECT_FALSE(cell.Shows("Lower/InProgress"));
    });
}

TEST(MissionCell, TheRemainingAmountCountsDownWithTheProgressShown) {
    // Collect 500 coins, skipped, which then reads as its task alone; pick up 2 power-ups, one picked up.
    const struct {
        int index;
        float factor;
        const char* before;
        const char* after;
    } cases[] = {{0, 1.0f, "Collect 500 coins. 500\u00a0to\u00a0go.", "Collect 500 coins."},
                 {2, 0.5f, "Pick up 2 power-ups. 2\u00a0to\u00a0go.", "Pick up 2 power-ups. 1\u00a0to\u00a0go."}};
    for (const auto& [index, factor, before, after] : cases) {
        InFreshProcess([&] {
            Cell cell(100, 0, index);
            const Ref<Label> description = cell.Part("Header/Description")->Owner().Get<Label>();
            const auto reads = [&] {
                std::string text = description->ReadableText();
                // The label breaks its lines to fit, and a break replaces a space. Turning breaks
                // back into spaces makes the comparison independent of the wrapping, while the
                // joined spaces before "to go" stay as they are.
                std::ranges::replace(text, '\n', ' ');
                return text;
            };
            EXPECT_EQ(reads(), before);
            if (factor == 1.0f) {
                InventorySave::SetCoins(2000);
                cell.cell->OnBuyClicked();
            } else {
                MissionsManager::Instance().onMissionProgressed.Raise(index, factor);
            }
            // The amount runs along with the bar, so the text is read after two seconds, when the
            // counting is over.
            cell.scene.Step(2 * 60);
            EXPECT_EQ(reads(), after);
        });
    }
}

// A mission done before the pause screen comes up reads as its task beside its completed look, not "0 to go".
TEST(MissionCell, AFinishedMissionReadsAsItsTaskAlone) {
    InFreshProcess([] {
        StartSaveWithTexts();
        PlayerSave::SetCurrentMissionSet(1);
        // The progress belongs to the current set, so the set is chosen first. 200 of 200 coins
        // finishes mission 0, while 18 of 20 jumps leaves mission 1 with 2 to go; both must be
        // loaded before a cell is spawned.
        PlayerSave::LoadCurrentMissionProgress({200, 18, 1});
        TestScene scene;
        const auto reads = [&](int index) {
            const Ref<MissionCell> cell = SpawnCell(scene, 100, 50, index);
            std::string text = cell->Node().Find("Header/Description")->Owner().Get<Label>()->ReadableText();
            std::ranges::replace(text, '\n', ' ');
            return text;
        };
        EXPECT_EQ(reads(0), "Collect 200 coins in one run.");
        EXPECT_EQ(reads(1), "Jump 20 times. 2\u00a0to\u00a0go.");
    });
}

// Every description that counts down, in every language, ends with the sentence on what remains, and only that goes.
TEST(MissionCell, EveryDescriptionLosesOnlyItsClosingSentenceOnWhatRemains) {
    StartSaveWithTexts();
    for (const Strings::StringsLanguage& language : Strings::languages()) {
        Strings::SetLanguage(&language);
        for (const auto& [type, mission] : MissionsData::missionTemplates()) {
            // A mission may have a second wording for a single item. The key is empty where it has
            // none, and such keys are passed over below, as are texts that never mention a
            // remainder.
            for (const std::string& key : {mission.description, mission.descriptionSingle}) {
                const std::string text = Strings::Get(key);
                const auto holds = [](const std::string& within, std::string_view part) {
                    return within.find(part) != std::string::npos;
                };
                if (key.empty() || !holds(text, MissionCell::REMAINING_PLACEHOLDER)) {
                    continue;
                }
                // From "Collect 500 coins. 500 to go." the task "Collect 500 coins." remains. The
                // result must be an unchanged beginning of the text and end with a full stop, so a
                // translation that closes its task with another mark, or puts the remainder first,
                // fails here.
                const std::string task = MissionCell::WithoutWhatRemains(text);
                EXPECT_FALSE(holds(task, MissionCell::REMAINING_PLACEHOLDER)) << key << ": " << text;
                EXPECT_TRUE(text.starts_with(task) && task.ends_with('.')) << key << ": " << task;
                // The goal's own placeholder must survive the cut where the text has one. If it
                // stood in the closing sentence alone, the task would lose its number.
                EXPECT_EQ(holds(task, "{0}"), holds(text, "{0}")) << key << ": " << task;
            }
        }
    }
}

TEST(MissionCell, AVideoRequestThatIsDroppedWithoutAWordLeavesTheOfferOpen) {
    InFreshProcess([] {
        Cell cell;
        // The test depends on there being no ad system at all, so it makes sure that nothing
        // before it has created one.
        ASSERT_FALSE(AdSystemManager::IsCreated());
        cell.cell->OnSkipWithVideoClicked();
        EXPECT_FALSE(cell.cell->isVideoPlaying());
        EXPECT_FALSE(cell.cell->hasSkippedMission());
        // A failure that belongs to another request must not skip this mission.
        AdSystemManager::onFailedToShowVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT,
                                                   AdLocations::SKIP_MISSION_PAUSE_VIDEOS);
        EXPECT_FALSE(MissionsManager::Instance().GetMissionInfo(0).complete);
    });
}

/// The ad system running with its videos loaded, and the texts; the mission skips' videos switched on if asked.
struct CellsWithAds {
    // The settings go to the world as text while it is being constructed, so the videos' switches
    // are part of its start. The texts follow in the body, before any cell is made. A failed load
    // is reported as an expectation and does not stop the constructor.
    explicit CellsWithAds(bool skipVideos)
        : world(std::string(AD_SETTINGS) + (skipVideos ? "[ad_location_skip_mission_pause_videos_enabled] true\n"
                                                         "[ad_location_skip_mission_tour_videos_enabled] true\n"
                                                       : "")) {
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        EXPECT_TRUE(world.RunUntilLoaded());
    }

    AdsWorld world;
};

// The player asked for a video and is not punished when it fails or is closed: both ways out grant
// the skip. The second cell sits in the same scene and hears the same event, but has no request
// running.
TEST(MissionCell, AVideoThatFailsOrIsClosedStillGrantsTheSkipToTheCellThatAskedOnly) {
    for (const bool closedByHand : {false, true}) {
        InFreshProcess([&] {
            CellsWithAds ads(true);
            const Ref<MissionCell> cell = SpawnCell(ads.world.scene(), 100, 0, 0);
            const Ref<MissionCell> other = SpawnCell(ads.world.scene(), 100, 0, 1);
            cell->OnSkipWithVideoClicked();
            EXPECT_TRUE(cell->isVideoPlaying());
            // Closing by hand is told to the asking cell directly. The failure is raised for all
            // listeners, so that branch is the one that proves the other cell stays out of it.
            if (closedByHand) {
                cell->OnVideoOverlayClosed();
            } else {
                AdSystemManager::onFailedToShowVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT,
                                                           AdLocations::SKIP_MISSION_PAUSE_VIDEOS);
            }
            EXPECT_FALSE(cell->isVideoPlaying());
            EXPECT_TRUE(cell->hasSkippedMission());
            EXPECT_TRUE(MissionsManager::Instance().GetMissionInfo(0).complete);
            EXPECT_FALSE(MissionsManager::Instance().GetMissionInfo(1).complete) << "only the cell that asked acts";
            EXPECT_FALSE(other->hasSkippedMission());
        });
    }
}

// The ad system runs but has no video for the skip: nothing is shown, the offer stays, and a later failure of another
// video does not skip the mission for free.
TEST(MissionCell, AVideoSkipThatShowsNothingLeavesTheOfferOpen) {
    InFreshProcess([] {
        // The skip's two video places stay switched off here, while the rest of the ad system runs
        // as usual.
        CellsWithAds ads(false);
        const Ref<MissionCell> cell = SpawnCell(ads.world.scene(), 100, 0, 0);
        cell->OnSkipWithVideoClicked();
        EXPECT_FALSE(cell->isVideoPlaying());
        EXPECT_FALSE(cell->hasSkippedMission());
        ads.world.scene().Step(2);
        // The later request comes from another part of the game, and its failure is raised through
        // the same event. A cell that still believed itself to be waiting would take it for its
        // own and give the mission away.
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        AdSystemManager::onFailedToShowVideo.Raise(AdCacheSlots::UNDETERMINED_SLOT, AdLocations::REVIVAL_VIDEOS);
        EXPECT_FALSE(MissionsManager::Instance().GetMissionInfo(0).complete);
    });
}

TEST(MissionCell, TellsOfACoinSkipAndOfTheVideoSkipThatItPassedOver) {
    InFreshProcess([] {
        Cell cell;
        // The set changes after the cell was made. The reports must name set 12, so the set is
        // looked up when the skip happens and is not remembered from the start.
        MissionsManager::Instance().InitCurrentMissionSet(12, MissionsData::MISSION_COUNT_IN_SET, true);
        MissionsManager::Instance().videoButtonState = MissionsManager::VideoButtonTrackingState::Fill;
        // The video was on offer for mission 2 while the player buys mission 0. That is why the
        // reports carry "12-0" for what was skipped and "12-2" for the offer left unused.
        PlayerSave::SetCurrentSkipForVideoMissionIndex(2);
        InventorySave::SetCoins(10000);
        Flurry::StartSession("KEY");
        // The session is started first and the recording after it, so the calls collected are
        // those from here on. The name filter below then drops those that have nothing to do with
        // a skip.
        FlurryCalls calls;
        cell.cell->OnBuyClicked();
        std::vector<std::string> skips;
        for (const Sent& sent : calls.Take()) {
            if (sent.name.starts_with("Boost Mission Skip")) {
                skips.push_back(sent.name + " " + sent.parameters);
            }
        }
        // The order counts as well as the wording: the purchase is reported before the details,
        // and the parameters are compared as one text, so a new or moved key changes the result.
        EXPECT_THAT(
            skips,
            testing::ElementsAre(
                R"(Boost Mission Skip purchased {"Mission Set and Index":"12-0","Video":"AvailableFor_12-2_NotUsed"})",
                R"(Boost Mission Skip info {"Mission Set and Index":"12-0","Mission Skipped From":"PauseMenu","Can skip from pause":"True","Video":"AvailableFor_12-2_NotUsed"})"));
    });
}

// The same height of 100 is refused on the challenges screen and allowed in the pause menu. The
// limit lies between 100 and 110 for the first and between 80 and 100 for the second; the answer
// needs no cell, just the payload's height and source.
TEST(MissionCell, MaySkipFromThePauseOnlyAboveItsOwnersLeastHeight) {
    using Source = MissionCell::PayloadSource;
    const struct {
        Source source;
        int height;
        bool may;
    } cases[] = {{Source::ChallengesScreen, 100, false},
                 {Source::ChallengesScreen, 110, true},
                 {Source::PauseMenu, 80, false},
                 {Source::PauseMenu, 100, true}};
    for (const auto& [source, height, may] : cases) {
        EXPECT_EQ(MissionCell::CanSkipFromPause({.cellHeight = height, .source = source}), may) << height;
    }
}

TEST(MissionCell, CountsProgressUpThenFlashesAndFreesTheSkipButtonsAfterASecond) {
    InFreshProcess([] {
        Cell cell(100, 0, 2);  // Two power-ups.
        ASSERT_EQ(MissionsManager::Instance().GetMissionInfo(2).mission.goal, 2);
        // Half of the goal of 2 is one power-up, so the number has to arrive at 1. The skip
        // buttons are locked as soon as the event is raised, before a frame has passed.
        MissionsManager::Instance().onMissionProgressed.Raise(2, 0.5f);
        const Ref<Label> number = cell.Part("Lower/InProgress/ProgressBar/Label")->Owner().Get<Label>();
        const Ref<Collider> skip = cell.Part("Lower/InProgress/SkipForCoins")->Owner().Get<Collider>();
        EXPECT_FALSE(skip->Enabled());
        // 31 frames are just over half a second: the number has arrived and the flash is on, but
        // the buttons are still locked. 30 more make 61, just over the second after which they are
        // free again.
        cell.scene.Step(31);
        EXPECT_EQ(number->Text(), "1");
        EXPECT_TRUE(cell.Shows("Lower/InProgress/ProgressBar/Flash"));
        EXPECT_FALSE(skip->Enabled());
        cell.scene.Step(30);
        EXPECT_TRUE(skip->Enabled());
        // The mission has moved but is not complete, so its owner must hear nothing.
        EXPECT_TRUE(cell.reports.empty());

        // The event goes to every cell with the index of its mission; this one shows mission 2 and
        // has to ignore index 1.
        MissionsManager::Instance().onMissionProgressed.Raise(1, 0.5f);
        cell.scene.Step(31);
        EXPECT_EQ(number->Text(), "1") << "another mission's progress leaves the cell alone";
    });
}

// The set's progress.

TEST(MissionCell, SlidesInWithItsReboundsDampedAndLandsExactly) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Widget> cell = scene.Add<Widget>();
        scene.Step();
        // The cell slides from -350 to 0 in one second. The routine runs on a plain widget, so the
        // movement is tested without a mission cell or a save.
        cell->StartRoutine(MissionCell::Slide(Ref<Transform>(&cell->Node()), -350, 0, 1));
        // Worked from the bounce curve: a quarter through it is 121 / 256 of the way; half way it is on its first
        // rebound at 0.71875, damped to 1 - 0.28125 / 8. The frame that passes the end still follows the curve, and
        // the next one lands.
        const struct {
            int frames;
            float x;
        } cases[] = {{14, -350 + 350 * 0.47265625f}, {15, -350 + 350 * 0.96484375f}, {32, 0}};
        // The steps add up, so the positions are read after 14, 29 and 61 frames. The first two
        // match 15 / 60 and 30 / 60 of the way through time. They give x = -184.6 and x = -12.3;
        // without the damping the second would be -98.4, far off the end.
        for (const auto& [frames, x] : cases) {
            scene.Step(frames);
            EXPECT_NEAR(cell->Node().LocalPosition().x, x, 0.5f) << frames;
        }
    });
}

TEST(MissionSetProgress, FillsDotsInOrderAndClearsRunningBlinks) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<MissionSetProgress> progress =
            scene.Spawn<MissionSetProgress>("Prefabs/Challenges/MissionSetProgress");
        scene.Step();
        progress->SetMissionSetProgress(1);
        EXPECT_EQ(progress->CompletedDots(), 1);
        // The dot counts as filled from the moment its bounce starts, not when it ends.
        progress->BounceNextProgressDot();
        EXPECT_EQ(progress->CompletedDots(), 2);
        EXPECT_EQ(progress->cachedBlinkCount(), 1);
        // Setting the progress must also take away a blink that is still running, or it would go
        // on over a dot that is empty again.
        progress->SetMissionSetProgress(0);
        EXPECT_EQ(progress->cachedBlinkCount(), 0) << "a bounce's blink goes at once";
        EXPECT_EQ(progress->CompletedDots(), 0);

        progress->SetMissionSetProgress(3);
        bool called = false;
        progress->BounceNextProgressDot(Unowned([&called] { called = true; }));
        scene.Step(60);
        EXPECT_EQ(progress->CompletedDots(), 3);
        EXPECT_EQ(progress->cachedBlinkCount(), 0);
        // The callback is dropped and not called at once. A caller that waits for it with a full
        // row would wait for ever, so it has to make sure that a dot is free first.
        EXPECT_FALSE(called) << "with every dot filled nothing bounces";
    });
}

// The resume button.

TEST(ResumeButton, WaitsGreyForASecondBeforeItMayBePressedAgain) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<PauseScreen> pause = scene.Spawn<PauseScreen>("Prefabs/Screens/PauseUI");
        scene.Step();
        const Ref<ResumeButtonHelper> resume = pause->Owner().GetInChildren<ResumeButtonHelper>();
        ASSERT_TRUE(resume);
        const Ref<Label> label = resume->label;
        // Disabling changes the button's text and makes the pause screen count as waiting. The
        // routine started below is what ends that state, so the order is disable first, then wait.
        resume->DisableButton();
        EXPECT_TRUE(pause->IsWaiting());
        EXPECT_EQ(label->Text(), Strings::Get("RESUME_BUTTON_HELPER_WAIT"));
        resume->StartRoutine(resume->EnableButtonWhenReady());
        // The two looks are at 0.9 and 1.1 seconds, on either side of the one second that the
        // button waits.
        scene.Run(std::chrono::milliseconds(900));
        EXPECT_TRUE(pause->IsWaiting());
        scene.Run(std::chrono::milliseconds(200));
        EXPECT_FALSE(pause->IsWaiting());
        EXPECT_EQ(label->Text(), Strings::Get("PAUSE_UI_RESUME"));
    });
}

// The pause screen's missions.

/// A pause screen over storyline set 1 with its first mission, or its first two, skipped already; then the player
/// skips the last one for coins on the screen and waits out the animations.
struct SkipWhilePaused {
    explicit SkipWhilePaused(bool lastOfSet) {
        // The missions are set up before the screen exists, so its cells and dots start from the
        // skipped ones. With the first mission done, buying the third still leaves the second
        // open; with both done it finishes the set.
        missions.InitCurrentMissionSet(1, MissionsData::MISSION_COUNT_IN_SET, true);
        missions.SkipMission(0, false);
        if (lastOfSet) {
            missions.SkipMission(1, false);
        }
        pause = scene.Spawn<PauseScreen>("Prefabs/Screens/PauseUI");
        pause->Init();
        pause->Show();
        scene.Step();
        progress = pause->Owner().GetInChildren<MissionSetProgress>();
        // The number is copied before the purchase because the same row of dots shows the outcome
        // later.
        dotsBefore = progress->CompletedDots();
        InventorySave::SetCoins(100000);
        // The cell is remembered before the click. Afterwards the test can tell whether it is
        // still in its place or was destroyed together with its set.
        skipped = pause->currentCells()[2];
        skipped->OnBuyClicked();
        scene.Run(std::chrono::seconds(6));
    }

    // Members are set up in the order of their declaration, so this one has to stay above the
    // scene. The comma runs the start for its effect and then gives the value true.
    bool started = (StartSaveWithTexts(), true);  // The device and the save come before the scene.
    TestScene scene;
    MissionsManager& missions = MissionsManager::Instance();
    Ref<PauseScreen> pause;
    Ref<MissionSetProgress> progress;
    Ref<MissionCell> skipped;
    int dotsBefore = 0;
};

// The dots go from 1 to 2 and the third place keeps the very same cell, so no set change has been
// started.
TEST(PauseScreen, CompletingAMissionThatLeavesTheSetOpenOnlyFillsADot) {
    InFreshProcess([] {
        const SkipWhilePaused paused(false);
        EXPECT_EQ(paused.dotsBefore, 1);
        EXPECT_EQ(paused.progress->CompletedDots(), 2);
        EXPECT_EQ(paused.pause->currentCells()[2], paused.skipped);
    });
}

TEST(PauseScreen, FinishingASetWhilePausedSlidesTheNextSetIn) {
    InFreshProcess([] {
        const SkipWhilePaused paused(true);
        EXPECT_EQ(paused.dotsBefore, 2);
        EXPECT_EQ(paused.missions.currentMissionSet(), 2);
        EXPECT_EQ(paused.progress->CompletedDots(), 0);
        EXPECT_FALSE(paused.skipped) << "the old set's cells go once they have slid out";
        ASSERT_EQ(paused.pause->currentCells().size(), 3u);
        for (const Ref<MissionCell>& cell : paused.pause->currentCells()) {
            // The comparison is exact because the slide ends by setting the final position and not
            // at whatever the curve gives in the last frame.
            EXPECT_EQ(cell->Node().LocalPosition().x, 0);
            EXPECT_FALSE(cell->hasSkippedMission());
        }
    });
}

// The screen's height on each phone: a long one spreads its spare paper over the gaps instead of stretching the cells.

TEST(PauseScreen, KeepsTheMissionCellsSnugAndSpreadsTheSparePaperOverTheGaps) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            // The size is set before the interface is built, so that cameras and anchors start
            // from this phone's screen.
            Display::SetSize(width, height);
            GameInterface ui;
            const Ref<PauseScreen> pause = Instantiate(Resources::Load<SceneObject>("Prefabs/Screens/PauseUI"),
                                                       Ref<Transform>(&ui.controller->Node()))
                                               ->Get<PauseScreen>();
            ASSERT_TRUE(pause);
            pause->Init();
            pause->Show();
            ui.scene.Step(2);
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            const Ref<Transform> guide = pause->Node().Find("Guide");
            ASSERT_TRUE(guide);
            // Returns the box of a part in world lengths. A path that is not found is reported and
            // the guide's own box used in its place, so the test fails with the path's name and
            // goes on instead of following an empty reference.
            const auto edges = [&](std::string_view path) {
                const Ref<Transform> found = path.empty() ? guide : guide->Find(path);
                EXPECT_TRUE(found) << path;
                const auto corners = AnchoredRect::On(found ? *found : *guide)->WorldCorners();
                return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
            };
            // World lengths in interface units.
            const float unit = edges("").height / guide->Owner().Get<Widget>()->LocalRect().height;
            for (const Ref<MissionCell>& cell : pause->currentCells()) {
                // The background is as tall as its cell, so its height stands for the cell's. It
                // has to be above the limit at which backgrounds appear and may not pass 125,
                // where spare height would have gone into the cells.
                const int tall = cell->Node().Find("Background")->Owner().Get<Widget>()->Height();
                EXPECT_GT(tall, MissionCell::MIN_BG_HEIGHT) << where << ": the cell shows its background";
                EXPECT_LE(tall, 125) << where << ": the row stands close under the description";
            }
            const Rect daily = edges("DailyChallenge");
            const Rect missions = edges("Missions");
            const float buttons = edges("Resume").Max().y;
            // World heights grow upwards: the lower edge of the daily challenge less the upper
            // edge of the missions is the gap between them, and the lower edge of the missions
            // less the top of the resume button is the gap below.
            const float between = (daily.y - missions.Max().y) / unit;
            const float under = (missions.y - buttons) / unit;
            EXPECT_NEAR(between, under, 10) << where << ": the paper goes to both gaps alike";
        });
    }
}

// The tournament's medals.

TEST(PauseScreen, StandsTheFourTournamentMedalsOverItsTournamentCardOnceTodaysWordIsFound) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<UIModelController> models = StandMenuModelsIn(*ui.controller);
        ASSERT_TRUE(models && models->PauseScreenAnchor);
        TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(std::vector<int>{10000, 5000, 2000, 1000, 500},
                                                                 std::vector<int>{}, 1200));
        // The word has four letters and the mask four set bits, so the whole word is found. This
        // and the tournament must be in place before the screen is initialised, or the card would
        // not take the word's place.
        EventsSave::SetWordHuntDailyWord("ROOF");
        EventsSave::SetWordHuntUnlockedMask(IntMask(0b1111));
        // Over a run, with the interface's cameras, as the pause button brings it in.
        const Ref<PauseScreen> pause =
            Instantiate(Resources::Load<SceneObject>("Prefabs/Screens/PauseUI"), Ref<Transform>(&ui.controller->Node()))
                ->Get<PauseScreen>();
        ASSERT_TRUE(pause);
        pause->Init();
        pause->Show();
        ui.scene.Step(2);
        const Ref<Transform> card = pause->Node().Find("Guide/TopRun");
        ASSERT_TRUE(card && card->Owner().IsActive()) << "the tournament takes the found word's place";
        // On the screen, in pixels: a widget through the interface's camera, a model through the menus' camera.
        const Camera& interface = *ui.controller->Camera2DNormal;
        const Camera& stage = *ui.controller->Camera3D;
        // Turns two opposite corners into a box in pixels. The projected corners may come out in
        // either order, so the smaller coordinates and the absolute differences are used.
        const auto onScreen = [](const Camera& camera, Vec3 low, Vec3 high) {
            const Vec3 a = camera.WorldToScreen(low);
            const Vec3 b = camera.WorldToScreen(high);
            return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
        };
        // Gives the box of a part of the card through the interface's camera; an empty path stands
        // for the card itself. Medals and texts are drawn by different cameras, so they can be
        // compared only once both are in pixels.
        const auto widget = [&](std::string_view path) {
            const Ref<Transform> found = path.empty() ? card : card->Find(path);
            EXPECT_TRUE(found) << path;
            const auto corners = AnchoredRect::On(found ? *found : *card)->WorldCorners();
            return onScreen(interface, corners[0], corners[2]);
        };
        const Rect whole = widget("");
        const Rect texts[] = {widget("Title"), widget("Subtitle"), widget("Flag"), widget("Info")};
        EXPECT_FALSE(texts[1].Overlaps(texts[3])) << "the country's name and the week's line";

        // The medals hang under the menu models' anchor and not under the pause screen. Hiding the
        // screen does not take them along by itself, which is why the end of the test looks at
        // this anchor again.
        const std::vector<Transform*> medals = models->PauseScreenAnchor->Node().Children();
        ASSERT_EQ(medals.size(), 4u);
        const char* names[] = {"TopRunMedal1", "TopRunMedal2", "TopRunMedal3", "TopRunMedal4"};
        for (int medal = 0; medal < 4; ++medal) {
            // The order of the children is the order of the screen's medal table, so one index
            // picks the node, its name and its scale.
            const Transform& node = *medals[medal];
            // Part of the name is enough, so anything added to it when the medal is made does not
            // matter.
            EXPECT_THAT(node.Owner().Name(), testing::HasSubstr(names[medal])) << "diamond, gold, silver, bronze";
            EXPECT_FLOAT_EQ(node.LocalScale().x, PauseScreen::MEDALS[medal].scale) << names[medal];
            const Ref<Renderer> drawn = node.Owner().Get<Renderer>();
            ASSERT_TRUE(drawn) << names[medal];
            // A medal on a layer that this camera leaves out would have the right place and size
            // and still not be seen.
            EXPECT_TRUE(stage.Sees(node.Owner().Layer())) << names[medal] << ": drawn by the menus' camera";
            const Rect looks = onScreen(stage, drawn->WorldBounds().Min(), drawn->WorldBounds().Max());
            EXPECT_GT(looks.width, 8) << names[medal] << ": big enough to tell apart";
            EXPECT_GE(looks.x, whole.x) << names[medal];
            EXPECT_GE(looks.y, whole.y) << names[medal];
            EXPECT_LE(looks.Max().x, whole.Max().x) << names[medal];
            EXPECT_LE(looks.Max().y, whole.Max().y) << names[medal];
            for (const Rect& text : texts) {
                EXPECT_FALSE(looks.Overlaps(text)) << names[medal] << " covers a text";
            }
        }

        pause->Hide();
        // The medals are looked for a frame after the screen is hidden, not in the same one.
        ui.scene.Step();
        EXPECT_TRUE(models->PauseScreenAnchor->Node().Children().empty()) << "the medals leave with the screen";
    });
}

// The tournament's time left.

TEST(PauseScreen, TellsTheTournamentsTimeLeftInDaysOnceItIsADayOrMore) {
    InFreshProcess([] {
        StartSaveWithTexts();
        const struct {
            // Whole days are counted and the rest is dropped: 30 hours are 1 day and take the
            // singular text, 50 hours are 2 days and not 2.08. Once the time is up, with -5
            // seconds left, the text says that the next one comes soon.
            Duration left;
            std::string text;
        } cases[] = {
            {Duration::Hours(30), "1 " + Strings::Get("TOPRUN_STATE_DAYS_LEFT_SINGLE")},
            {Duration::Hours(50), "2 " + Strings::Get("TOPRUN_STATE_DAYS_LEFT")},
            {Duration::Seconds(-5), Strings::Get("TOPRUN_STATE_NEXT_SOON")},
        };
        for (const auto& [left, text] : cases) {
            EXPECT_EQ(PauseScreen::FormatTopRunTimeLeft(left), text);
        }
        // Five hours are less than a day but still time left, so they must not fall into the case
        // for a tournament that is over.
        EXPECT_NE(PauseScreen::FormatTopRunTimeLeft(Duration::Hours(5)), Strings::Get("TOPRUN_STATE_NEXT_SOON"));
    });
}

}  // namespace
}  // namespace zemlin
