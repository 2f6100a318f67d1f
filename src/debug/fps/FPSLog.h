#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Logs the frame rate of a run second by second and posts the series to the frame-rate spreadsheet. It can also play
/// the whole test by itself: a run capped at the device's rate and one at 60, ten minutes each, with the results in a
/// message box. The debug menu drives it; the game never does.
class FPSLog : public Object {
public:
    static constexpr char GROUPING_DEFAULT_NAME[] = "FPS_Data";
    static constexpr char GROUPING_UNCAPPED_NAME[] = "FPS_Data_Uncapped";
    static constexpr char GROUPING_FRAMETIME_DEFAULT_NAME[] = "FrameTime_Data";
    static constexpr char GROUPING_FRAMETIME_UNCAPPED_NAME[] = "FrameTime_Data_Uncapped";
    static constexpr char UPLOAD_SUCCESS_RESPONSE[] = "Upload Successful";
    static constexpr char CONNECTION_TEST_SUCCESS_RESPONSE[] = "Connection Established";
    static constexpr char SPREADSHEET_ID_PARAMETER_KEY[] = "ssid";
    static constexpr char WORKSHEET_NAME_PARAMETER_KEY[] = "sheet";
    static constexpr char ACTION_PARAMETER_KEY[] = "action";
    static constexpr char GROUPBY_PARAMETER_KEY[] = "groupby";
    static constexpr char ACTION_CONNECT_TEST_PARAMETER_VALUE[] = "ConnectionTest";
    static constexpr char ACTION_UPLOAD_PARAMETER_VALUE[] = "POST";
    static constexpr char DATA_DEFAULT_PARAMETER_KEY[] = "val";
    static constexpr char DATA_TARGETFRAMERATE_PARAMETER_KEY[] = "targetframerate";
    /// The frame-rate spreadsheet's web app and the sheet's id, both settings.
    static constexpr const ConfigValue& GOOGLE_SCRIPT_URL = SpreadsheetSettings::FRAMERATE_SCRIPT_URL;
    static constexpr const ConfigValue& GOOGLE_SHEET_ID = SpreadsheetSettings::FRAMERATE_SPREADSHEET_ID;
    static constexpr int DEFAULT_AUTORUN_LENGTH = 600;  ///< Seconds of one automatic run.
    static constexpr int DEFAULT_PERFORMANCE_DEVICE_FRAMERATE = 60;
    static constexpr int LOW_PERFORMANCE_DEVICE_FRAMERATE = 20;
    static constexpr int HIGH_PERFORMANCE_DEVICE_FRAMERATE = 40;
    static constexpr int HIGH_PERFORMANCE_IOS_DEVICE_FRAMERATE = 30;
    static constexpr int DEFAULT_LOGGING_FREQUENCY = 60;     ///< Seconds between log calls.
    static constexpr double UPLOAD_TIMEOUT_MS = 5000;        ///< The frame that sends waits this long at most.
    static constexpr std::size_t SHORTEST_SENT_SERIES = 61;  ///< Characters; a shorter series is not worth a row.

    static FPSLog& instance();

    bool IsLoggingFPS() const { return _isLoggingFPS; }
    bool IsUploadingFPS() const { return _isUploadingFPS; }
    int autoRunLength() const { return _autoRunLength; }
    int targetFramerate() const { return _targetFramerate; }
    bool useCustomFramerate() const { return _useCustomFramerate; }
    const std::string& lastCappedRunResult() const { return _lastCappedRunResult; }
    const std::string& lastUncappedRunResult() const { return _lastUncappedRunResult; }
    /// Each whole second's frame rate, each followed by a semicolon.
    const std::string& fpsLog() const { return _fpsLog; }
    /// Each whole second's longest frame, in seconds, each followed by a semicolon.
    const std::string& frameTimeLog() const { return _frameTimeLog; }

    /// Frequency in seconds between log calls. On, the screen stays lit and the frame rate is capped for the device
    /// unless one was chosen.
    void SetFPSLogging(bool shouldEnable, int frequency);
    /// Whether the end of the next run posts its series.
    void SetFPSUpload(bool upload) { _isUploadingFPS = upload; }
    /// -1 picks the device's rate, 0 means no choice (60), anything else is chosen.
    void SetFPSFramerate(int value);
    /// Seconds; 0 restores the default.
    void SetFPSAutoLength(int seconds) { _autoRunLength = seconds == 0 ? DEFAULT_AUTORUN_LENGTH : seconds; }
    /// Kept as the uncapped result when the rate is 60, else as the capped one.
    void SetLastRunResult(const std::string& result);

    void StartAutoFPSTest(bool runPreset, bool runFrameTimes);
    void RunStarted();
    void RunEnded();
    void PauseChanged(bool isPaused) { _logging = !isPaused; }
    void ResetAutoFPS();
    /// Blocks the frame for up to five seconds.
    bool TestGoogleConnection();

    bool RunProbatixCappedTest = true;
    bool RunProbatixUnCappedTest = true;

private:
    Routine UpdateRoutine();
    Routine UploadRoutine(std::string fps, std::string frametimes);
    Routine AutoFPSTest();
    Routine TestRoutine(bool runPreset, bool runFrameTimes);

    void CountFrame(float unscaledDeltaTime);
    void CloseSecond();
    void LogCall() { _timeSinceLog = 0; }
    /// Posts one series, and once more after a failure if a retry is allowed.
    void SendDataPoints(const std::string& dataPoints);
    /// Waits for the reply, at most five seconds, and answers it if one came.
    static std::optional<std::string> GetSynchronously(const std::string& url);
    static void CloseAllPopups();

    bool _logging = false;
    int _frameCount = 0;
    int _fps = 0;
    double _timeElapsed = 0;       ///< Seconds in the current second.
    double _totalTimeElapsed = 0;  ///< Seconds since the run started.
    double _timeSinceLog = 0;
    double _timeToLog = DEFAULT_LOGGING_FREQUENCY;
    std::string _fpsLog;
    bool _loggingFrameTimes = false;
    std::vector<float> _frameTimes;  ///< Of the current second.
    std::string _frameTimeLog;
    bool previousColliderState = false;
    int originalScreenTimeout = 0;
    RoutineHandle _updateCoroutine;
    std::string _groupingUsed = GROUPING_DEFAULT_NAME;
    bool _skipEntry = false;
    bool _retryUploadIfFailed = false;
    int _autoRunLength = DEFAULT_AUTORUN_LENGTH;
    bool _useCustomFramerate = false;
    int _targetFramerate = DEFAULT_PERFORMANCE_DEVICE_FRAMERATE;
    std::string _lastCappedRunResult = "Not Run";
    std::string _lastUncappedRunResult = "Not Run";
    bool _isLoggingFPS = false;
    bool _isUploadingFPS = false;
};

}  // namespace zemlin
