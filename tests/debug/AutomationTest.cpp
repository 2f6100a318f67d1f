/*
 * Drives automations frame by frame and checks when their steps and samplers act. The diary step
 * and diary executor write into one shared vector, so the order of calls across objects can be
 * compared as a single list. The controller tests advance a scene, because the controller works
 * from the frame loop, whereas the steps and interval samplers are mostly updated by hand with
 * chosen frame times. Those times are sums of powers of two, so the totals are exact and a limit
 * can be met precisely.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/automation/AutomationController.h"
#include "debug/automation/AutomationStepExecutor.h"
#include "debug/automation/CompoundAutomationStep.h"
#include "debug/automation/samplers/IntervalSampler.h"
#include "debug/automation/samplers/ScreenOpenedSampler.h"
#include "debug/automation/steps/WaitForSecondsStep.h"
#include "debug/automation/steps/WaitUntilDoneStep.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

/// Writes what it is told into a shared diary, and is done after a given number of updates.
class DiaryStep : public AutomationStep {
public:
    DiaryStep(std::string name, int updates, Shared<std::vector<std::string>> diary)
        : _name(std::move(name)), _updates(updates), _diary(std::move(diary)) {}

    void Initialize() override { _diary->push_back(_name + " initialize"); }
    void Cleanup() override {
        AutomationStep::Cleanup();
        // Without this a second run would count on from the first and be done too early.
        _seen = 0;
        _diary->push_back(_name + " cleanup");
    }
    void Update(float) override {
        _diary->push_back(_name + " update at frame " + std::to_string(Time::Frame()));
        // Counts this update before comparing: with _updates at 2, the first gives 1 >= 2, not
        // done, and the second 2 >= 2, done.
        SetIsDone(++_seen >= _updates);
    }

private:
    std::string _name;
    int _updates;
    int _seen = 0;
    Shared<std::vector<std::string>> _diary;
};

/// Notes the frames in which it was started and terminated.
class DiaryExecutor : public AutomationStepExecutor {
public:
    DiaryExecutor(std::vector<Shared<IAutomationStep>> steps, Shared<std::vector<std::string>> diary)
        : AutomationStepExecutor(std::move(steps)), _diary(std::move(diary)) {}

    void StartExecution() override {
        // The base runs first here and in Terminate, so the diary notes the start or end after the
        // entries that the base call itself causes.
        AutomationStepExecutor::StartExecution();
        _diary->push_back("start at frame " + std::to_string(Time::Frame()));
    }
    void Terminate() override {
        AutomationStepExecutor::Terminate();
        _diary->push_back("terminate at frame " + std::to_string(Time::Frame()));
    }

private:
    Shared<std::vector<std::string>> _diary;
};

TEST(AutomationController, RunsStepsOneAfterAnotherAndEndsInTheFrameOfTheLast) {
    InFreshProcess([] {
        TestScene scene;
        const auto diary = MakeShared<std::vector<std::string>>();
        const std::vector<Shared<IAutomationStep>> inner = {MakeShared<DiaryStep>("b", 1, diary),
                                                            MakeShared<DiaryStep>("c", 1, diary)};
        const auto executor =
            MakeShared<DiaryExecutor>(std::vector<Shared<IAutomationStep>>{MakeShared<DiaryStep>("a", 2, diary),
                                                                           MakeShared<CompoundAutomationStep>(inner)},
                                      diary);
        scene.Step();
        // Expected frames are given relative to this one, so the test does not depend on how many
        // frames the scene has already run.
        const std::int64_t f = Time::Frame();
        AutomationController::Instance()->StartAutomation(executor);
        EXPECT_TRUE(AutomationController::IsRunning());
        // One frame more than the five that the run needs, so an extra update or a second
        // termination would show up in the diary.
        scene.Step(6);
        const auto at = [f](std::int64_t frame) { return std::to_string(f + frame); };
        // StartAutomation is called in frame f, but the executor starts in f + 1 and the first
        // update comes in f + 2. Step a needs two updates, f + 2 and f + 3, which leaves f + 4 to
        // b and f + 5 to c. All steps are initialized before the start and cleaned up only at the
        // end, not as each one finishes.
        const std::vector<std::string> expected = {
            "a initialize", "b initialize", "c initialize", "start at frame " + at(1), "a update at frame " + at(2),
            "a update at frame " + at(3),
            // A finished step hands over in the next frame, and a compound step hands over inside.
            "b update at frame " + at(4), "c update at frame " + at(5),
            // The last step is done in its update, so the executor ends in that frame.
            "a cleanup", "b cleanup", "c cleanup", "terminate at frame " + at(5)};
        EXPECT_EQ(*diary, expected);
        EXPECT_FALSE(AutomationController::IsRunning());
    });
}

TEST(AutomationController, RefusesASecondAutomationWhileOneRuns) {
    InFreshProcess([] {
        TestScene scene;
        CapturedConsole console;
        // Kept in a variable because the test itself must end this step; it does not finish with
        // time.
        const auto waiting = MakeShared<WaitUntilDoneStep>();
        const auto first = MakeShared<AutomationStepExecutor>(std::vector<Shared<IAutomationStep>>{waiting});
        const auto second =
            MakeShared<AutomationStepExecutor>(std::vector<Shared<IAutomationStep>>{MakeShared<WaitUntilDoneStep>()});
        AutomationController::Instance()->StartAutomation(first);
        AutomationController::Instance()->StartAutomation(second);
        EXPECT_EQ(console.CountOf("Can only run one automation at a time. Cancelling new automation."), 1);
        // Several frames pass to show that the refused automation has not disturbed the first one.
        scene.Step(3);
        EXPECT_TRUE(AutomationController::IsRunning());
        waiting->MarkAsDone();
        scene.Step();
        EXPECT_FALSE(AutomationController::IsRunning());
        EXPECT_FALSE(waiting->IsDone()) << "cleaned up for another run";
    });
}

TEST(AutomationSteps, WaitForSecondsCountsEveryFrameAndStartsOverAfterCleanup) {
    WaitForSecondsStep wait(1.0f);
    // The loop checks before it adds, at 0, 0.375 and 0.75 s; the third update brings the total to
    // 1.125 s, past the one second.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(wait.IsDone());
        wait.Update(0.375f);
    }
    EXPECT_TRUE(wait.IsDone());
    wait.Cleanup();
    // A total kept through Cleanup would now be 1.625 s and the step would be done.
    wait.Update(0.5f);
    EXPECT_FALSE(wait.IsDone());
}

TEST(MetricSamplers, AnIntervalCarriesItsRemainderOver) {
    // Traced: 0.375 is too little, 0.75 fires and leaves 0.25, 0.625 fires and leaves 0.125, 0.5
    // fires and leaves 0. Frame 5 therefore starts over, and the pattern repeats. Dropping the
    // remainder would fire in every second frame only.
    IntervalSampler sampler(0.5f);
    std::vector<int> fired;
    for (int frame = 1; frame <= 8; ++frame) {
        if (sampler.Update(0.375f)) {
            fired.push_back(frame);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{2, 3, 4, 6, 7, 8}));
}

TEST(MetricSamplers, TheInGameIntervalIgnoresTimeOutsideRuns) {
    InFreshProcess([] {
        TestScene scene;
        InGameIntervalSampler sampler(0.5f);
        // Ten frames make 3.75 s, far more than the interval, but no run is going on in this
        // scene.
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_FALSE(sampler.Update(0.375f));
        }
    });
}

TEST(MetricSamplers, ScreensAndPopupsShownInAFrameGiveOneSample) {
    InFreshProcess([] {
        const auto sampler = MakeShared<ScreenOpenedSampler>();
        sampler->Initialize();
        // The in-game screen and a popup without a name do not count as something opened.
        UIScreenEvents::OnNavigatedToScreen.Raise("IngameUI");
        UIScreenEvents::OnPopupShown.Raise("");
        EXPECT_FALSE(sampler->Update(0.016f));
        UIScreenEvents::OnNavigatedToScreen.Raise("FrontScreen");
        UIScreenEvents::OnPopupShown.Raise("SettingsPopup");
        // Two events since the last update yield one sample, and this update uses it up, so the
        // next returns false.
        EXPECT_TRUE(sampler->Update(0.016f));
        EXPECT_FALSE(sampler->Update(0.016f));
        sampler->Cleanup();
        // Raised after Cleanup, so a sampler that was still listening would fire in the update
        // below.
        UIScreenEvents::OnPopupShown.Raise("SettingsPopup");
        EXPECT_FALSE(sampler->Update(0.016f));
    });
}

}  // namespace
}  // namespace zemlin
