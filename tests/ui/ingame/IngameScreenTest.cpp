#include <string>

#include <gtest/gtest.h>

#include "run/stats/GameStats.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {
namespace {

/// The shipped in-run screen over a fresh player's run: multiplier 1 from the first mission set.
struct RunScreen {
    RunScreen() {
        DeviceStandIn::Install();
        SaveManager::Init();
        GameStats::Instance().ResetGame();
        screen = scene.Spawn<IngameScreen>("Prefabs/Screens/IngameUI");
        screen->Init();
    }

    /// The runner reaches `meters`, and one frame of the screen passes.
    void RunTo(float meters) {
        // The metres go in before the step because the frame is what turns them into score.
        // Calling again with the same value therefore gives a frame without progress.
        GameStats::Instance().SetMetersInCurrentGame(meters);
        scene.Step();
    }

    template <class T>
    Ref<T> Part(const char* path) const {
        return screen->Node().Find(path)->Owner().Get<T>();
    }
    std::string Text(const char* path) const { return Part<Label>(path)->Text(); }

    // Declared before the screen handle, so it is constructed first and destroyed last.
    TestScene scene;
    Ref<IngameScreen> screen;
};

TEST(IngameScreen, TurnsTheMetresOfEachFrameIntoScore) {
    InFreshProcess([] {
        RunScreen run;
        run.RunTo(0);
        EXPECT_EQ(run.Text("Frame/ScoreGroup/Score"), "000000");
        run.RunTo(3);
        EXPECT_EQ(GameStats::Instance().Score(), 3);
        run.RunTo(3);  // Standing still scores nothing.
        EXPECT_EQ(GameStats::Instance().Score(), 3);
        // Only the advance since the previous frame counts: 117 points on top of the 3.
        run.RunTo(120);
        EXPECT_EQ(GameStats::Instance().Score(), 120);
        EXPECT_EQ(run.Text("Frame/ScoreGroup/Score"), "000120");
    });
}

TEST(IngameScreen, PaysAHeadStartsGearsFourUnitsAFrameWhileTheRunnerAdvances) {
    InFreshProcess([] {
        RunScreen run;
        // Each activation adds to what is still owed instead of replacing it.
        for (const int gear : {1, 2, 3}) {
            run.screen->OnHeadstartActivated(gear);
        }
        run.RunTo(1);
        EXPECT_EQ(GameStats::Instance().Score(), 1 + 4);
        run.RunTo(1);  // Nothing is paid while the runner stands.
        EXPECT_EQ(GameStats::Instance().Score(), 5);
        // 1000 + 400 + 250 owed in all, 4 a frame: 412 more advancing frames pay the rest, and then no more.
        float meters = 1;
        // Four points are already paid, so 1646 remain: 411 frames pay 1644 and the 412th pays
        // just the last 2. The 8 frames after that add their metre alone, which gives 421 + 1650 =
        // 2071.
        for (int frame = 0; frame < 420; ++frame) {
            run.RunTo(++meters);
        }
        EXPECT_EQ(GameStats::Instance().Score(), 421 + 1650);
    });
}

TEST(IngameScreen, ShowsTheDialsForAScoreBoosterThreeSecondsAndThroughAHeadStartsFlight) {
    using State = IngameScreen::SpeedometerState;
    InFreshProcess([] {
        RunScreen run;
        run.scene.Step();  // The boost buttons put themselves out of view.
        IngameScreen& screen = *run.screen;
        EXPECT_EQ(screen.HeadstartDialState(), State::hidden);
        EXPECT_FALSE(run.screen->Node().Find("Frame/ScoreBoosterDial")->Owner().ActiveSelf());

        screen.OnScoreboosterActivated(1);
        EXPECT_EQ(screen.ScoreboosterDialState(), State::active);
        EXPECT_EQ(screen.HeadstartDialState(), State::inactive);
        run.scene.Run(2.5s);
        EXPECT_EQ(screen.ScoreboosterDialState(), State::active);
        run.scene.Run(1s);  // The timer and the third of a second's fade.
        EXPECT_EQ(screen.ScoreboosterDialState(), State::hidden);
        EXPECT_EQ(screen.HeadstartDialState(), State::hidden);

        // During a head start's flight the booster's timer leaves both up; the flight's end takes them down.
        screen.OnHeadstartActivated(1);
        screen.OnScoreboosterActivated(2);
        // Four seconds would cover the booster's timer and the fade, so dials still active here
        // are held up by the flight.
        run.scene.Run(4s);
        EXPECT_EQ(screen.HeadstartDialState(), State::active);
        EXPECT_EQ(screen.ScoreboosterDialState(), State::active);
        screen.OnHeadstartDeactivated();
        // Long enough for the fade alone, so no further three-second timer may start when the
        // flight ends.
        run.scene.Run(0.5s);
        EXPECT_EQ(screen.HeadstartDialState(), State::hidden);
        EXPECT_EQ(screen.ScoreboosterDialState(), State::hidden);
    });
}

TEST(IngameScreen, PadsTheScoreToSixDigitsAndWidensTheBoxBeyond) {
    const struct {
        int score;
        const char* text;
    } cases[] = {{0, "000000"}, {7, "000007"}, {99999, "099999"}, {123456, "123456"}, {1234567, "1234567"}};
    for (const auto& [score, text] : cases) {
        EXPECT_EQ(IngameScreen::PaddedScore(score), text) << score;
    }
    InFreshProcess([] {
        RunScreen run;
        const Ref<Sprite> box = run.Part<Sprite>("Frame/ScoreGroup/ScoreBox");
        const int sixDigits = box->Width();
        // At multiplier 1 a metre is a point, and 1234567 lies below 2^24, so the float carries it
        // exactly.
        run.RunTo(1234567);
        EXPECT_EQ(run.Text("Frame/ScoreGroup/Score"), "1234567");
        EXPECT_EQ(box->Width(), sixDigits + 11);
    });
}

TEST(IngameScreen, CountsTheRunsCoinsAndSizesTheirBox) {
    const struct {
        const char* text;
        // Each character after the first adds 12: 64 for one, 76 for two, 64 + 3 * 12 = 100 for
        // four.
        int width;
    } cases[] = {{"0", 64}, {"9", 64}, {"10", 76}, {"1234", 100}};
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(IngameScreen::CoinBoxWidth(text), width) << text;
    }
    InFreshProcess([] {
        RunScreen run;
        EXPECT_EQ(run.Text("Frame/CoinGroup/Coins"), "0");
        // No frame passes after this call, so the label and its box must follow the count as it is
        // set.
        GameStats::Instance().SetCoinsCollected(12);
        EXPECT_EQ(run.Text("Frame/CoinGroup/Coins"), "12");
        EXPECT_EQ(run.Part<Sprite>("Frame/CoinGroup/CoinBox")->Width(), 76);
    });
}

TEST(IngameScreen, SizesTheMultiplierBoxByItsText) {
    const struct {
        const char* text;
        // The steps are uneven, 10 from two characters to three and 6 from three to four, so no
        // single width per character fits.
        int width;
    } cases[] = {{"x1", 34}, {"x9", 34}, {"x10", 44}, {"x104", 50}};
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(IngameScreen::MultiplierBoxWidth(text), width) << text;
    }
}

}  // namespace
}  // namespace zemlin
