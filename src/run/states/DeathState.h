#pragma once

#include "engine/scene/Routine.h"
#include "foundation/states/StateMachine.h"

namespace zemlin {

/// After the fall: the revive offer, then game over after a wait or a touch.
class DeathState : public State {
public:
    /// Seconds in which touches are ignored, so that the swipe that failed does not skip the offer.
    static constexpr float WaitTimeBeforeSkip = 0.5f;
    /// Seconds until game over when no offer was queued.
    static constexpr float WaitTimeBeforeScreen = 3.0f;

    using State::State;

    void Enter(State& from) override;
    void OnUpdate() override;
    void ReturnToTopMenu();

private:
    static Routine GameOverNextFrame();

    float _currentWaitTime = 0;
    bool _hasShownSaveMePopup = false;
    bool _saveMePopupWasDropped = false;
};

}  // namespace zemlin
