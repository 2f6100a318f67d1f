/*
 * Counts the frames of a run while it is neither paused nor in the background and divides them by
 * its unpaused seconds. The start event resets the state and notes the time, and two pause
 * handlers add up the time in which no frames are counted. The menu's appearance closes the run,
 * computes the average and logs it. The game's pause and the app's leaving share one total, so
 * their two flags are never set together.
 */
#include "analytics/health/InRunAverageFPSCounter.h"

#include <cmath>

#include "analytics/Flurry.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(InRunAverageFPSCounter);

void InRunAverageFPSCounter::Describe(TypeBuilder<InRunAverageFPSCounter>& type) {
    type.Base<Component>();
}

std::string InRunAverageFPSCounter::RoundUpToTargetValue(int total) {
    // An upper bound belongs to its own range: 30 gives "24 - 30" and 31 gives "30 - 36". The loop
    // stops short of the last range, which takes all the rest, so 75 gives "54 - 60".
    for (int range = 0; range < MAX_NUMBER_OF_INTERVALS - 1; ++range) {
        if (total <= (range + 1) * INTERVAL_SIZE) {
            return Format("{0} - {1}", range * INTERVAL_SIZE, (range + 1) * INTERVAL_SIZE);
        }
    }
    return Format("{0} - {1}", (MAX_NUMBER_OF_INTERVALS - 1) * INTERVAL_SIZE, MAX_NUMBER_OF_INTERVALS * INTERVAL_SIZE);
}

void InRunAverageFPSCounter::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    Game::OnGameStarted.Add(this, &InRunAverageFPSCounter::RunStarted);
    Game::OnMenuScreenShown.Add(this, &InRunAverageFPSCounter::RunEnded);
    Game::OnGameAwake.Add(this, &InRunAverageFPSCounter::SubscribeToGameInstanceEvents);
    _gpuName = SystemFacts::Current().gpuName;
}

void InRunAverageFPSCounter::WhenDestroyed() {
    Game::OnGameStarted.Remove(this, &InRunAverageFPSCounter::RunStarted);
    Game::OnMenuScreenShown.Remove(this, &InRunAverageFPSCounter::RunEnded);
    Game::OnGameAwake.Remove(this, &InRunAverageFPSCounter::SubscribeToGameInstanceEvents);
    // The pause event belongs to the game instance, unlike the three above, so it is reached only
    // while an instance exists.
    if (_isSubscribedToOnPause && Game::IsInstantiated()) {
        Game::Instance()->OnPauseChange.Remove(this, &InRunAverageFPSCounter::PauseChange);
    }
}

void InRunAverageFPSCounter::SubscribeToGameInstanceEvents() {
    SubscribeToPause();
}

void InRunAverageFPSCounter::SubscribeToPause() {
    // A game's awakening and a run's start both lead here. The first call that finds an instance
    // subscribes, and the flag makes later calls do nothing.
    if (_isSubscribedToOnPause || !Game::IsInstantiated()) {
        return;
    }
    Game::Instance()->OnPauseChange.Add(this, &InRunAverageFPSCounter::PauseChange);
    _isSubscribedToOnPause = true;
}

void InRunAverageFPSCounter::RunStarted() {
    _amountOfTimePaused = 0;
    _frameCount = 0;
    _isInRun = true;
    _isPaused = false;
    _isAway = false;
    _runAverageFPS = 0;
    _runLength = 0;
    SubscribeToPause();
    _runStartedTime = Time::Real();
}

void InRunAverageFPSCounter::EachFrame() {
    if (_isInRun && !_isPaused && !_isAway) {
        ++_frameCount;
    }
}

void InRunAverageFPSCounter::PauseChange(bool isPaused) {
    if (!_isInRun || isPaused == _isPaused) {
        return;
    }
    if (isPaused) {
        _runPausedTime = Time::Real();
        _isPaused = true;
        // A pause that begins while the game is away closes the away time first. Away at 100,
        // paused at 103 and resumed at 110 adds 3 here and 7 below, 10 in all, with no second
        // counted twice.
        if (std::exchange(_isAway, false)) {
            _amountOfTimePaused += _runPausedTime - _appMinimizedTime;
        }
        return;
    }
    _runResumedTime = Time::Real();
    _amountOfTimePaused += _runResumedTime - _runPausedTime;
    _isPaused = false;
}

void InRunAverageFPSCounter::WhenPaused(bool paused) {
    // Time away while the run stands paused is already counted by the run's own pause.
    if (!_isInRun || _isPaused || paused == _isAway) {
        return;
    }
    if (paused) {
        _appMinimizedTime = Time::Real();
        _isAway = true;
        return;
    }
    _appResumedTime = Time::Real();
    _amountOfTimePaused += _appResumedTime - _appMinimizedTime;
    _isAway = false;
}

void InRunAverageFPSCounter::RunEnded() {
    _isInRun = false;
    _runEndedTime = Time::Real();
    // A run from 100 to 160.4 with 10 seconds paused leaves 50.4, rounded up to 51; 2550 frames
    // then average 50. The division below is between whole numbers and drops the fraction.
    _runLength = static_cast<int>(std::ceil(_runEndedTime - _runStartedTime - _amountOfTimePaused));
    _runAverageFPS = _runLength > 0 ? _frameCount / _runLength : 0;
    if (_runAverageFPS > 0) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_END_OF_RUN_AVG_FPS,
                                       Format(Flurry::EVENT_ARGKEY_FPS_RANGE, RoundUpToTargetValue(_runAverageFPS)),
                                       Format(Flurry::EVENT_ARGKEY_GPU_NAME_WITH_VALUE, _gpuName));
    }
}

}  // namespace zemlin
