#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Measures the frame rate of each run, leaving out the time that the run stood paused or the game was away, and
/// reports its range with the graphics chip's name when the menu is back.
///
/// The first menu after start-up also ends a "run", which then has no frames and reports nothing.
class InRunAverageFPSCounter : public Component {
public:
    static void Describe(TypeBuilder<InRunAverageFPSCounter>& type);

    /// The number of ranges, 0 - 6 up to 54 - 60.
    static constexpr int MAX_NUMBER_OF_INTERVALS = 10;
    /// Frames per second that one range spans.
    static constexpr int INTERVAL_SIZE = 6;

    /// The average frames per second of the last run; 0 during a run.
    static int runAverageFPS() { return _runAverageFPS; }
    /// Whole seconds of the last run, rounded up, without its pauses.
    static int runLength() { return _runLength; }

    /// "0 - 6" for 1 to 6, "48 - 54" for 49 to 54, "54 - 60" for anything above.
    static std::string RoundUpToTargetValue(int total);

    /// Once, at start-up.
    void Initialize();

private:
    void EachFrame() override;
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

    void RunStarted();
    void RunEnded();
    void SubscribeToGameInstanceEvents();
    void PauseChange(bool isPaused);
    void SubscribeToPause();

    static inline int _runAverageFPS = 0;
    static inline int _runLength = 0;

    bool _isInitialized = false;
    bool _isSubscribedToOnPause = false;
    bool _isInRun = false;
    bool _isPaused = false;
    bool _isAway = false;  ///< Left for the background while the run went on.
    int _frameCount = 0;
    float _runStartedTime = 0;  ///< Seconds of real time since start-up, as the other times here.
    float _runEndedTime = 0;
    float _runPausedTime = 0;
    float _runResumedTime = 0;
    float _appMinimizedTime = 0;
    float _appResumedTime = 0;
    float _amountOfTimePaused = 0;
    std::string _gpuName;
};

}  // namespace zemlin
