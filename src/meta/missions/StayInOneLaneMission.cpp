/*
 * Counts the seconds of a lane mission in a coroutine and reports them to `MissionsManager`, while
 * event handlers start, reset and stop it. `_coroutineIsRunning` tells the handlers whether there
 * is a count to touch, so code that stops the coroutine for good has to clear it as well.
 * `_currentProgress` is the local count; where a lane change or the end of a run zeroes it, the
 * manager's progress for an open mission is dropped too.
 */
#include "meta/missions/StayInOneLaneMission.h"

#include "engine/runtime/FirstUse.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/missions/MissionsManager.h"
#include "run/game/Game.h"

namespace zemlin {

namespace {

struct State {
    Shared<StayInOneLaneMission> tracker = MakeShared<StayInOneLaneMission>();
};

constinit FirstUse<State> state;

// Belongs with `PROGRESS_INCREMENTS`: one second waited, 1 reported. Changing one alone would make
// the progress differ from seconds.
constexpr float SECONDS_PER_STEP = 1;

}  // namespace

StayInOneLaneMission& StayInOneLaneMission::instance() {
    return *state->tracker;
}

void StayInOneLaneMission::Init() {
    if (_hasInited) {
        return;
    }
    _character = Character::Instance();
    if (_character) {
        _character->OnChangeTrack.Add(this, &StayInOneLaneMission::OnTrackChanged);
    }
    Game::OnRunEnded.Add(this, &StayInOneLaneMission::OnRunEnded);
    Game::OnMenuScreenShown.Add(this, &StayInOneLaneMission::OnMenuScreenShown);
    Game::OnGameStarted.Add(this, &StayInOneLaneMission::OnRunStarted);
    Game::OnGameRevived.Add(this, &StayInOneLaneMission::OnRevived);
    MissionsManager::onMissionSetComplete.Add(this, &StayInOneLaneMission::OnMissionSetCompleted);
    StartCountingProgressIfNeeded();
    _hasInited = true;
}

// Completed missions are passed over, and `goal` stays 0 when none is open. Of several open ones
// the last sets the goal.
bool StayInOneLaneMission::IsMissionActive(MissionType missionType, int& goal) {
    goal = 0;
    bool active = false;
    for (const MissionInfo& info : MissionsManager::Instance().GetMissionInfo()) {
        if (info.mission.type == missionType && !info.complete) {
            goal = info.mission.goal;
            active = true;
        }
    }
    return active;
}

void StayInOneLaneMission::StartCountingProgressIfNeeded() {
    int goal = 0;
    if (!IsMissionActive(MissionType::StayInOneLane, goal)) {
        return;
    }
    CoroutineUtil::StopCoroutine(_countProgressCoroutine);
    // Every count starts afresh: one left at an earlier mission's goal would complete a shorter one at once.
    _currentProgress = 0;
    _countProgressCoroutine = CoroutineUtil::StartCoroutine(CountProgress(goal));
}

// For a goal of 3 it waits three times, reporting 1 after each second; the check at the top then
// finds 3 >= 3, reports the whole goal once and ends.
Routine StayInOneLaneMission::CountProgress(int goal) {
    _coroutineIsRunning = true;
    while (true) {
        if (_currentProgress >= goal) {
            // Cleared first: the report may complete the set and start the next set's count from inside.
            _coroutineIsRunning = false;
            MissionsManager::Instance().PlayerDidThis(MissionTarget::StayInOneLane, goal, -1);
            co_return;
        }
        co_await Seconds(SECONDS_PER_STEP);
        _currentProgress += PROGRESS_INCREMENTS;
        MissionsManager::Instance().PlayerDidThis(MissionTarget::StayInOneLane, PROGRESS_INCREMENTS, -1);
    }
}

void StayInOneLaneMission::OnRunStarted() {
    StartCountingProgressIfNeeded();
}

void StayInOneLaneMission::OnRevived() {
    StartCountingProgressIfNeeded();
}

void StayInOneLaneMission::OnTrackChanged(Character::OnChangeTrackDirection /*direction*/) {
    if (!_coroutineIsRunning) {
        return;
    }
    // The coroutine goes on and its current wait is not restarted: after a change 0.6 seconds into
    // a step, the next second is counted 0.4 seconds later.
    _currentProgress = 0;
    MissionsManager::Instance().RemoveProgressForThis(MissionTarget::StayInOneLane);
}

void StayInOneLaneMission::OnRunEnded(bool playerWasAutoRevived) {
    if (!_coroutineIsRunning || playerWasAutoRevived) {
        return;
    }
    CoroutineUtil::StopCoroutine(_countProgressCoroutine);
    _coroutineIsRunning = false;
    _currentProgress = 0;
    int goal = 0;
    if (IsMissionActive(MissionType::StayInOneLane, goal)) {
        MissionsManager::Instance().RemoveProgressForThis(MissionTarget::StayInOneLane);
    }
}

void StayInOneLaneMission::OnMenuScreenShown() {
    if (_coroutineIsRunning) {
        OnRunEnded(false);
    }
}

void StayInOneLaneMission::OnMissionSetCompleted() {
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    // Outside a run no count is started here; `OnRunStarted` does it for the new set.
    if (game && game->IsInGame.Value()) {
        StartCountingProgressIfNeeded();
    }
}

}  // namespace zemlin
