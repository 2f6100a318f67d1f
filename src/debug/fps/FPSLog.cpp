/*
 * Counts frames in a coroutine, turns them into an entry per second in two semicolon-separated
 * series, and sends these as rows to a web script. SetFPSLogging starts the counting coroutine,
 * RunStarted clears the counters and opens the log, and RunEnded closes it, sends the series if
 * upload is on and stops the coroutine, so the next run needs SetFPSLogging again. AutoFPSTest
 * puts these calls around a run of the game, and TestRoutine plays it for the wanted rates and
 * then resets the settings. Sending waits for the reply in place, so the game stands still
 * meanwhile.
 */
#include "debug/fps/FPSLog.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "debug/benchmark/processors/ReportContext.h"
#include "engine/app/MainLoop.h"
#include "engine/app/ScreenSleep.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/Stopwatch.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Time.h"
#include "foundation/application/Layers.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/states/StateMachine.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "net/http/WebClient.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

namespace {

constexpr double SECOND = 1.0;
constexpr float SECONDS_AFTER_RUN = 10;         ///< Of game time, for the game-over screen to settle.
constexpr float SECONDS_BEFORE_CLOSING = 0.2f;  ///< Of game time, for the front screen to come in.

struct Holder {
    Shared<FPSLog> log = MakeShared<FPSLog>();
};

constinit FirstUse<Holder> holder;

// Switches contact between two whole layers, so it covers everything on them and lasts until
// switched back; ResetAutoFPS does that after a test.
void SetRunnerHitsObstacles(bool hits) {
    Physics::SetLayersCollide(Layers::Instance().Character, Layers::Instance().Hit, hits);
}

// Drops the separator that CloseSecond leaves at the end: "58;60;" becomes "58;60". An empty
// series passes through unchanged.
std::string WithoutTrailingSemicolon(std::string series) {
    if (series.ends_with(';')) {
        series.pop_back();
    }
    return series;
}

}  // namespace

FPSLog& FPSLog::instance() {
    return *holder->log;
}

void FPSLog::SetFPSLogging(bool shouldEnable, int frequency) {
    if (shouldEnable) {
        // The second run of the automatic test finds logging on from the first, and the screen kept awake by it.
        if (!_isLoggingFPS) {
            originalScreenTimeout = ScreenSleep::Timeout();
        }
        ScreenSleep::SetTimeout(ScreenSleep::NeverSleep);
        _isLoggingFPS = true;
        _timeToLog = frequency;
        // The old loop has to stop before a new one starts, or two loops would count each frame
        // twice.
        _updateCoroutine.Stop();
        _updateCoroutine = CoroutineUtil::StartCoroutine(UpdateRoutine());
        // A chosen rate survives here; without one, -1 picks the device's. TestRoutine relies on
        // this for its run at 60, which it chooses beforehand.
        if (!_useCustomFramerate) {
            SetFPSFramerate(-1);
        }
        return;
    }
    ScreenSleep::SetTimeout(originalScreenTimeout);
    _isLoggingFPS = false;
    _updateCoroutine.Stop();
    MainLoop::SetTargetRate(DEFAULT_PERFORMANCE_DEVICE_FRAMERATE);
}

// The value decides both the rate and whether it counts as chosen. On a high-level device -1 gives
// 30 on iOS and 40 elsewhere, on a low one 20, otherwise 60. Both 0 and 60 give 60, but only the
// latter is kept by a later SetFPSLogging.
void FPSLog::SetFPSFramerate(int value) {
    if (value == -1) {
        _useCustomFramerate = false;
        switch (DeviceInfo::Instance().performanceLevel()) {
            case DeviceInfo::PerformanceLevel::High:
                value = PlatformManager::Get() == PlatformKind::iOS ? HIGH_PERFORMANCE_IOS_DEVICE_FRAMERATE
                                                                    : HIGH_PERFORMANCE_DEVICE_FRAMERATE;
                break;
            case DeviceInfo::PerformanceLevel::Low:
                value = LOW_PERFORMANCE_DEVICE_FRAMERATE;
                break;
            default:
                value = DEFAULT_PERFORMANCE_DEVICE_FRAMERATE;
                break;
        }
    } else if (value == 0) {
        _useCustomFramerate = false;
        value = DEFAULT_PERFORMANCE_DEVICE_FRAMERATE;
    } else {
        _useCustomFramerate = true;
    }
    _targetFramerate = value;
    MainLoop::SetTargetRate(value);
}

void FPSLog::SetLastRunResult(const std::string& result) {
    (_targetFramerate == DEFAULT_PERFORMANCE_DEVICE_FRAMERATE ? _lastUncappedRunResult : _lastCappedRunResult) = result;
}

Routine FPSLog::UpdateRoutine() {
    for (;;) {
        // While paused the loop keeps running but counts nothing, so a half-finished second
        // resumes where it stopped and the pause does not lower its rate.
        if (_logging) {
            CountFrame(Time::UnscaledDelta());
        }
        if (_timeElapsed > SECOND) {
            CloseSecond();
        }
        co_await NextFrame();
    }
}

void FPSLog::CountFrame(float unscaledDeltaTime) {
    ++_frameCount;
    _timeElapsed += unscaledDeltaTime;
    _totalTimeElapsed += unscaledDeltaTime;
    _timeSinceLog += unscaledDeltaTime;
    _frameTimes.push_back(unscaledDeltaTime);
}

// Runs on the frame that takes the count past one second and divides by the time really elapsed.
// With frames of 17 ms the 59th brings 1.003 s; 59 / 1.003 is 58.8, and the cast cuts it to 58.
void FPSLog::CloseSecond() {
    _fps = static_cast<int>(_frameCount / _timeElapsed);
    _frameCount = 0;
    _timeElapsed = 0;
    if (_skipEntry) {
        _skipEntry = false;
    } else {
        _fpsLog += std::to_string(_fps) + ";";
        const float longest = _frameTimes.empty() ? 0 : *std::ranges::max_element(_frameTimes);
        // Two decimals make steps of 10 ms: a longest frame of 0.017 s is logged as 0.02.
        _frameTimeLog += FormatNumber(longest, "0.00") + ";";
    }
    // Cleared for a skipped second too, so a long loading frame cannot turn up as the longest
    // frame of the next entry.
    _frameTimes.clear();
    if (_timeSinceLog > _timeToLog) {
        LogCall();
    }
}

// Opens the log but does not start the coroutine: unless SetFPSLogging has started it, nothing is
// counted.
void FPSLog::RunStarted() {
    _fpsLog.clear();
    _frameTimeLog.clear();
    _frameTimes.clear();
    _frameCount = 0;
    _fps = 0;
    _timeElapsed = 0;
    _totalTimeElapsed = 0;
    _timeSinceLog = 0;
    _logging = true;
    // The first second of a run holds the loading of its start.
    _skipEntry = true;
}

// The second still in progress is dropped, as CloseSecond alone writes entries. Upload is a
// one-time request, cleared here, so the next run to be sent must ask again. _isLoggingFPS stays
// set, which keeps the stored screen timeout intact for a following run.
void FPSLog::RunEnded() {
    _logging = false;
    LogCall();
    if (_isUploadingFPS) {
        CoroutineUtil::StartCoroutine(
            UploadRoutine(WithoutTrailingSemicolon(_fpsLog), WithoutTrailingSemicolon(_frameTimeLog)));
    }
    _isUploadingFPS = false;
    _updateCoroutine.Stop();
}

// Takes its strings by value so that the coroutine owns them: the caller passes temporaries, and
// the next RunStarted clears the logs they came from.
Routine FPSLog::UploadRoutine(std::string fps, std::string frametimes) {
    _retryUploadIfFailed = true;
    SendDataPoints(fps);
    if (_loggingFrameTimes) {
        // FPS_Data becomes FrameTime_Data, and any other grouping FrameTime_Data_Uncapped. The
        // change stays in the member, so TestRoutine sets the grouping afresh before each run.
        _groupingUsed =
            _groupingUsed == GROUPING_DEFAULT_NAME ? GROUPING_FRAMETIME_DEFAULT_NAME : GROUPING_FRAMETIME_UNCAPPED_NAME;
        // A failed first series uses up the retry, so the second is given its own.
        _retryUploadIfFailed = true;
        SendDataPoints(frametimes);
    }
    co_return;
}

void FPSLog::SendDataPoints(const std::string& dataPoints) {
    // With two-digit rates, 20 entries make 59 characters and are dropped, while 21 make 62 and
    // are sent. A dropped series leaves the last result as it was.
    if (dataPoints.size() < SHORTEST_SENT_SERIES) {
        return;
    }
    std::vector<float> values;
    for (const std::string& part : Text::Split(dataPoints, ";")) {
        if (const std::optional<float> value = part.empty() ? std::nullopt : TryParseNumber<float>(part)) {
            values.push_back(*value);
        }
    }
    float sum = 0;
    for (const float value : values) {
        sum += value;
    }
    // For "58;60;59" the row gets 58 as the smallest, 59.00 as the average and 60 as the largest.
    // If nothing parsed, all three are zero, since the end iterator of an empty vector must not be
    // dereferenced.
    const auto [smallest, largest] =
        values.empty() ? std::pair(0.0f, 0.0f)
                       : std::pair(*std::ranges::min_element(values), *std::ranges::max_element(values));
    const SystemFacts& device = SystemFacts::Current();
    const std::string target = std::to_string(MainLoop::TargetRate());
    WebClient::QueryParameters parameters = {
        {SPREADSHEET_ID_PARAMETER_KEY, GOOGLE_SHEET_ID.Get()}, {WORKSHEET_NAME_PARAMETER_KEY, CurrentThemeName()},
        {ACTION_PARAMETER_KEY, ACTION_UPLOAD_PARAMETER_VALUE}, {GROUPBY_PARAMETER_KEY, _groupingUsed},
        {DATA_TARGETFRAMERATE_PARAMETER_KEY, target},
    };
    const std::string row[] = {WallClock::Local().ToString(),
                               device.deviceModel,
                               device.deviceName,
                               ToText(DeviceInfo::Instance().performanceLevel()),
                               target,
                               device.operatingSystem,
                               Duration::Seconds(_totalTimeElapsed).ToString(),
                               DeviceUtility::GetBundleVersion(),
                               dataPoints,
                               FormatNumber(smallest),
                               FormatNumber(values.empty() ? 0.0f : sum / static_cast<float>(values.size()), "0.00"),
                               FormatNumber(largest)};
    // The cells share one key, so their order alone tells them apart; a cell added in the middle
    // shifts those after it.
    for (const std::string& cell : row) {
        parameters.emplace_back(DATA_DEFAULT_PARAMETER_KEY, cell);
    }
    const std::string url = WebClient::AddQueryParametersToUri(GOOGLE_SCRIPT_URL.Get(), parameters).ToString();
    // No reply in time is an empty optional, which never equals the text, so a timeout counts as a
    // failure just like a wrong answer.
    if (GetSynchronously(url) == UPLOAD_SUCCESS_RESPONSE) {
        ShowReportSlideIn("UPLOAD_SUCCESS_MESSAGE");
        SetLastRunResult("Success");
        return;
    }
    ShowReportSlideIn("UPLOAD_FAILED_MESSAGE");
    SetLastRunResult("Failed");
    // The flag is lowered before the repeat, so the call nests once at most. At five seconds an
    // attempt, one series can hold the frame for about ten. A repeat that succeeds replaces the
    // "Failed" just stored.
    if (_retryUploadIfFailed) {
        _retryUploadIfFailed = false;
        SendDataPoints(dataPoints);
    }
}

std::optional<std::string> FPSLog::GetSynchronously(const std::string& url) {
    const WebTransfer transfer({.url = url});
    const Stopwatch waited = Stopwatch::Started();
    while (!transfer.IsDone() && static_cast<double>(waited.WholeMilliseconds()) <= UPLOAD_TIMEOUT_MS) {
        WebTransfer::WaitAMoment();
    }
    if (!transfer.IsDone() || !transfer.Reply().Arrived()) {
        return std::nullopt;
    }
    // Copied into a string of its own, as the transfer ends with this function.
    return std::string(transfer.Reply().Text());
}

bool FPSLog::TestGoogleConnection() {
    const WebClient::QueryParameters parameters = {
        {SPREADSHEET_ID_PARAMETER_KEY, GOOGLE_SHEET_ID.Get()},
        {WORKSHEET_NAME_PARAMETER_KEY, _groupingUsed},
        {ACTION_PARAMETER_KEY, ACTION_CONNECT_TEST_PARAMETER_VALUE},
    };
    const std::string url = WebClient::AddQueryParametersToUri(GOOGLE_SCRIPT_URL.Get(), parameters).ToString();
    return GetSynchronously(url) == CONNECTION_TEST_SUCCESS_RESPONSE;
}

// Ends when no popup is showing, so it counts on ClosePopup taking effect at once and not a frame
// later.
void FPSLog::CloseAllPopups() {
    while (Navigation::IsShowingPopup()) {
        Navigation::ClosePopup();
    }
}

Routine FPSLog::AutoFPSTest() {
    // True means the runner already passed through obstacles; ResetAutoFPS negates it to get the
    // collision setting back.
    previousColliderState = Globals::DEBUG_CHARACTER_MOVE_THROUGH_COLLIDERS;
    SetRunnerHitsObstacles(false);
    SetFPSLogging(true, _autoRunLength);
    SetFPSUpload(true);
    RunStarted();
    if (const Ref<Game> game = Game::Instance()) {
        game->StartNewGame();
    }
    Navigation::PushScreen(UIScreens::INGAME_SCREEN);
    CloseAllPopups();
    // Real time, so the run lasts its full length whatever the game's time scale does.
    co_await CoroutineUtil::WaitForRealSeconds(static_cast<float>(_autoRunLength));
    GameStats::Instance().ResetGame();
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::DieWhenGroundedTriggerId);
    // The log closes before the wait below, which keeps the frames of the game-over screen out of
    // the series.
    RunEnded();
    co_await Seconds(SECONDS_AFTER_RUN);
    CloseAllPopups();
    if (Navigation::IsInstanced()) {
        Navigation::PushScreen(UIScreens::FRONT_SCREEN);
        co_await Seconds(SECONDS_BEFORE_CLOSING);
        Navigation::ClosePopup();
    }
}

void FPSLog::StartAutoFPSTest(bool runPreset, bool runFrameTimes) {
    CoroutineUtil::StartCoroutine(TestRoutine(runPreset, runFrameTimes));
}

Routine FPSLog::TestRoutine(bool runPreset, bool runFrameTimes) {
    // A preset run keeps the rate and grouping set beforehand and shows no message box; the other
    // path sets both for each run.
    if (runPreset) {
        _loggingFrameTimes = runFrameTimes;
        co_await AutoFPSTest();
        ResetAutoFPS();
        co_await NextFrame();
        co_return;
    }
    const struct {
        bool wanted;
        int framerate;
        const char* grouping;
    } runs[] = {{RunProbatixCappedTest, -1, GROUPING_DEFAULT_NAME},
                {RunProbatixUnCappedTest, DEFAULT_PERFORMANCE_DEVICE_FRAMERATE, GROUPING_UNCAPPED_NAME}};
    for (const auto& [wanted, framerate, grouping] : runs) {
        if (!wanted) {
            continue;
        }
        _loggingFrameTimes = runFrameTimes;
        SetFPSFramerate(framerate);
        SetFPSUpload(true);
        _groupingUsed = grouping;
        co_await AutoFPSTest();
    }
    // Must come before ResetAutoFPS, which turns both results back to "Not Run".
    DeviceUtility::ShowNativePopup("FPS Results",
                                   "FPS tests have been executed\n\nTest results:\n  Capped Test: " +
                                       _lastCappedRunResult + "\n  UncappedTest: " + _lastUncappedRunResult,
                                   "Ok", nullptr);
    ResetAutoFPS();
    co_await NextFrame();
}

void FPSLog::ResetAutoFPS() {
    SetRunnerHitsObstacles(!previousColliderState);
    _groupingUsed = GROUPING_DEFAULT_NAME;
    _lastCappedRunResult = "Not Run";
    _lastUncappedRunResult = "Not Run";
    SetFPSLogging(false, DEFAULT_PERFORMANCE_DEVICE_FRAMERATE);
    _isUploadingFPS = false;
    // Switching logging off sets the main loop's rate but leaves _targetFramerate and the
    // chosen-rate flag; this resets those as well.
    SetFPSFramerate(0);
    _loggingFrameTimes = false;
}

}  // namespace zemlin
