/*
 * Restarts the score count whenever the runner changes track, on top of the run handling of
 * RunScoreAward.
 */
#include "meta/awards/kinds/ScorePointsSingleLane.h"

#include "run/character/Character.h"

namespace zemlin {

void ScorePointsSingleLane::DeactivateCurrentAwardTier() {
    StopListeningToTheRunner();
    RunScoreAward::DeactivateCurrentAwardTier();
}

void ScorePointsSingleLane::WhenRunStarted() {
    _offset = 0;
    // The listener must leave the old runner before the reference is replaced, or it could no
    // longer be found and removed.
    StopListeningToTheRunner();
    _character = Character::Instance();
    if (_character) {
        _character->OnChangeTrack.Add(this, [this](Character::OnChangeTrackDirection) { StartCountingHere(); });
    }
}

void ScorePointsSingleLane::WhenRunEnded() {
    StopListeningToTheRunner();
    StartCountingHere();
}

void ScorePointsSingleLane::StopListeningToTheRunner() {
    if (_character) {
        _character->OnChangeTrack.RemoveAll(this);
    }
    _character = nullptr;
}

}  // namespace zemlin
