/*
 * Drives the frame-rate tools, mostly with a scene stepped at 50 frames a second, so that the
 * expected texts can be worked out from the number of frames. FPSLog collects a rate for each
 * second of a run, keeps the screen awake, caps the frame rate and posts the finished series to a
 * spreadsheet; FPSCounter and HUDFPS produce texts for display. A logged run goes through
 * SetFPSLogging, SetFPSUpload if it is to be posted, RunStarted, the frames and RunEnded.
 */
#include <string>

#include <gtest/gtest.h>

#include "debug/fps/FPSCounter.h"
#include "debug/fps/FPSLog.h"
#include "debug/fps/HUDFPS.h"
#include "engine/app/MainLoop.h"
#include "engine/app/ScreenSleep.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "net/device/DeviceInfo.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/SpreadsheetService.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

TEST(FPSLog, LogsEachWholeSecondButTheFirstOfARun) {
    InFreshProcess([] {
        TestScene scene(50);
        DeviceStandIn::Install();
        FPSLog& log = FPSLog::instance();
        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        EXPECT_EQ(ScreenSleep::Timeout(), ScreenSleep::NeverSleep);
        log.RunStarted();
        // 160 frames close three seconds, at frames 51, 102 and 153; the first is dropped, which
        // leaves two entries. Each is 51 frames over 1.02 s, so 50.
        scene.Step(160);
        // A second closes once more than 1.0 s has passed, so after 51 frames of 20 ms.
        EXPECT_EQ(log.fpsLog(), "50;50;");
        EXPECT_EQ(log.frameTimeLog(), "0.02;0.02;");
        log.PauseChanged(true);
        // Sixty frames would be enough to close another second if they were counted.
        scene.Step(60);
        EXPECT_EQ(log.fpsLog(), "50;50;") << "nothing counts while paused";
        log.SetFPSLogging(false, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        EXPECT_EQ(ScreenSleep::Timeout(), ScreenSleep::SystemSetting);
        EXPECT_EQ(MainLoop::TargetRate(), 60);
    });
}

TEST(FPSLog, LetsTheScreenSleepAgainAfterLoggingWasSwitchedOnTwice) {
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        FPSLog& log = FPSLog::instance();
        // 30 differs from the system setting, so getting it back shows that the first call saved
        // it. If the second call saved again, it would store NeverSleep, and the screen would stay
        // awake after logging.
        ScreenSleep::SetTimeout(30);
        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);  // As the automatic test's second run does.
        EXPECT_EQ(ScreenSleep::Timeout(), ScreenSleep::NeverSleep);
        log.SetFPSLogging(false, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        EXPECT_EQ(ScreenSleep::Timeout(), 30);
    });
}

TEST(FPSLog, CapsTheFrameRateForTheDeviceUnlessOneIsChosen) {
    const struct {
        bool slowDevice;
        int asked;
        int target;
        bool custom;
    } cases[] = {{false, -1, 40, false}, {true, -1, 20, false}, {false, 0, 60, false}, {true, 45, 45, true}};
    // A request of -1 leaves the choice to the device, giving 40, or 20 on the slow one. 0 gives
    // 60. 45 is taken as it is, even on the slow device, and is the one case that counts as
    // custom.
    for (const auto& [slowDevice, asked, target, custom] : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();
            if (slowDevice) {
                Display::SetSize(768, 1024);
                DeviceInfo::Instance().SetDeviceInfoForUnknownIpad();
            }
            FPSLog& log = FPSLog::instance();
            log.SetFPSFramerate(asked);
            EXPECT_EQ(log.targetFramerate(), target) << asked;
            EXPECT_EQ(MainLoop::TargetRate(), target) << asked;
            EXPECT_EQ(log.useCustomFramerate(), custom) << asked;
            // Only a rate of 60 counts as the uncapped run.
            log.SetLastRunResult("Success");
            EXPECT_EQ(log.lastUncappedRunResult(), target == 60 ? "Success" : "Not Run") << asked;
        });
    }
    FPSLog& log = FPSLog::instance();
    log.SetFPSAutoLength(0);
    EXPECT_EQ(log.autoRunLength(), 600);
}

TEST(FPSLog, PostsTheSeriesOfARunToTheFrameRateSheet) {
    InFreshProcess([] {
        TestScene scene(50);
        DeviceStandIn::Install();
        BackendStandIn::Install();
        const ScratchFolder data;
        // The data folder is set before SaveManager starts, so that the save system meets the
        // scratch folder and not the usual one.
        Folders::SetData(data.Path());
        SaveManager::Init();
        scene.Add<ThemeManager>()->SetTheme(Resources::Load<Theme>("Themes/Zemlin"));
        FPSLog& log = FPSLog::instance();
        EXPECT_TRUE(log.TestGoogleConnection());
        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        log.SetFPSUpload(true);
        log.RunStarted();
        // 1530 frames of 20 ms close 30 seconds, and the first is dropped, so 29 entries remain.
        // Each is "50;", three characters, which makes 87, or 86 without the last semicolon. The
        // run lasts 30.6 s, hence the time beginning 00:00:30.
        scene.Step(51 * 30);
        log.RunEnded();
        // No frame is stepped between the end of the run and this check, so the upload has to
        // finish inside RunEnded.
        EXPECT_FALSE(log.IsUploadingFPS());
        const std::vector<SpreadsheetRow> rows = SpreadsheetRows(FPSLog::GOOGLE_SHEET_ID.Get());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].groupBy, "FPS_Data");
        EXPECT_EQ(rows[0].sheet, "Zemlin") << "the theme names the sheet";
        ASSERT_EQ(rows[0].values.size(), 12u);
        EXPECT_EQ(rows[0].values[8].size(), 29u * 3 - 1) << "the series, without its last semicolon";
        EXPECT_EQ(rows[0].values[9], "50");
        EXPECT_EQ(rows[0].values[10], "50.00");
        EXPECT_EQ(rows[0].values[6].substr(0, 8), "00:00:30");
        // No rate of 60 was asked for, so the result goes to the capped run and the uncapped one
        // stays as it was.
        EXPECT_EQ(log.lastUncappedRunResult(), "Not Run");
        EXPECT_EQ(log.lastCappedRunResult(), "Success");
    });
}

TEST(FPSLog, SendsNoShortSeriesAndRetriesAFailedPostOnce) {
    InFreshProcess([] {
        TestScene scene(50);
        DeviceStandIn::Install();
        BackendStandIn::Install();
        FPSLog& log = FPSLog::instance();
        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        log.SetFPSUpload(true);
        log.RunStarted();
        // Ten seconds close here and nine are logged, too few for a post; the 29 entries of the
        // run below are enough to try.
        scene.Step(51 * 10);
        log.RunEnded();
        EXPECT_TRUE(SpreadsheetRows(FPSLog::GOOGLE_SHEET_ID.Get()).empty());

        log.SetFPSLogging(true, FPSLog::DEFAULT_LOGGING_FREQUENCY);
        log.SetFPSUpload(true);
        log.RunStarted();
        scene.Step(51 * 30);
        // Without a theme the sheet has no name, which the web app refuses, and then again on the retry.
        log.RunEnded();
        EXPECT_EQ(log.lastCappedRunResult(), "Failed");
        EXPECT_TRUE(SpreadsheetRows(FPSLog::GOOGLE_SHEET_ID.Get()).empty());
    });
}

TEST(FPSCounter, ShowsTheRateOfTheFramesAndOfTheSlowest) {
    InFreshProcess([] {
        TestScene scene(50);
        SceneObject& object = Scene::Create("FpsCounter");
        object.Add<Label>();
        SceneObject& slowest = object.AddChild("Slowest");
        const Ref<Label> slowestLabel = slowest.Add<Label>();
        const Ref<FPSCounter> counter = object.Add<FPSCounter>();
        counter->OptionalMinFPSLabel = slowestLabel;
        EXPECT_EQ(FPSCounter::Instance(), counter);
        scene.Step(30);
        EXPECT_EQ(object.Get<Label>()->Text(), "") << "hidden, it counts nothing";
        counter->ToggleVisible(true);
        // 26 frames are fewer than the 30 that showed nothing while hidden, so it is being visible
        // that makes the text appear.
        scene.Step(26);
        EXPECT_EQ(object.Get<Label>()->Text(), "50.0 FPS");
        EXPECT_EQ(slowestLabel->Text(), "50.0 MIN");
        EXPECT_EQ(object.Get<Label>()->GetColor(), Color(0, 1, 0, 1));
    });
}

TEST(HUDFPS, ReadsTheRateEveryHalfSecondOfGameTime) {
    InFreshProcess([] {
        TestScene scene(50);
        const Ref<HUDFPS> hud = scene.Add<HUDFPS>();
        scene.Step(27);
        EXPECT_EQ(hud->CurrentText(), "50.0 FPS (50.0 - 50.0)");
        EXPECT_EQ(hud->MinimumText(), "50.0 MIN (50.0 - 50.0)");
        EXPECT_EQ(hud->AverageText(), "50.0 AVG");
        // At scale 0 the frames go on but game time stands still, so 50 more of them must leave
        // the average alone.
        Time::SetScale(0);
        scene.Step(50);
        EXPECT_EQ(hud->AverageText(), "50.0 AVG") << "a paused game counts no frames";
    });
}

}  // namespace
}  // namespace zemlin
