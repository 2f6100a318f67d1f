#pragma once

#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/MissionType.h"
#include "run/character/Character.h"

namespace zemlin {

/// Turns the seconds that the runner spends in one lane into progress for `StayInOneLane` missions, which nothing else
/// reports. A lane change starts the count again; a crash or the menu stops it. Only scaled time counts, so nothing
/// counts while the run is paused. Main thread only.
class StayInOneLaneMission : public Object {
public:
    static constexpr int PROGRESS_INCREMENTS = 1;  ///< Seconds reported at each step.

    static StayInOneLaneMission& instance();

    /// The first call subscribes to the run's events for good; each call starts counting if a lane mission is open.
    void Init();

private:
    bool IsMissionActive(MissionType missionType, int& goal);
    void StartCountingProgressIfNeeded();
    Routine CountProgress(int goal);

    void OnRunStarted();
    void OnRevived();
    void OnTrackChanged(Character::OnChangeTrackDirection direction);
    void OnRunEnded(bool playerWasAutoRevived);
    void OnMenuScreenShown();
    void OnMissionSetCompleted();

    bool _hasInited = false;
    Ref<Character> _character;
    RoutineHandle _countProgressCoroutine;
    bool _coroutineIsRunning = false;
    int _currentProgress = 0;  ///< Whole seconds since the last lane change or the start of the count.
};

}  // namespace zemlin
