#pragma once

// A timed power-up of the run. One instance of each kind lives on the runner; the run's `CharacterModifierCollection`
// switches it on with `Prepare` and `Begin`, then steps the routine that `Begin` returned once a frame until it ends.
// The routine switches the effect on in its first step, waits for its timer in `GameStats` to run out or for a stop
// signal, and switches the effect off in its last step. Pausing stops the stepping and the timer; the effect itself is
// each kind's business. Main thread only.

#include "data/catalogues/ActivePowerup.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

class CharacterModifier : public Component {
public:
    static void Describe(TypeBuilder<CharacterModifier>& type);

    /// How the routine is asked to end.
    ENGINE_NESTED_ENUM(StopSignal, DONT_STOP = 0, STOP = 1, STOP_NO_ENDING = 2);

    virtual bool ShouldPauseInJetpack() const { return false; }
    /// True also keeps it out of an alternate route.
    virtual bool ShouldPauseInAlternateRoutes() const { return false; }
    /// Called inside `CharacterModifierCollection::Add`, before `Begin`.
    virtual void Prepare() {}
    /// The routine that the collection steps; this one ends at its first step.
    virtual Routine Begin();
    virtual void Pause();
    virtual void Resume();
    /// Before a restart and when the run's power-ups are cleared: forgets the mystery flag and resumes. A kind
    /// overrides it to undo its effect as well.
    virtual void Reset();
    /// Leaves about a second on the timer, for kinds that allow it.
    virtual void ExpireSoon() {}

    bool IsAllowedInAlternateRoutes() const { return !ShouldPauseInAlternateRoutes(); }

    bool Paused() const { return _paused; }
    /// The timer that `GameStats` counts down for this activation; empty before the first.
    const Shared<ActivePowerup>& Powerup() const { return _powerup; }
    Routine& Current() { return current; }
    void SetCurrent(Routine routine) { current = std::move(routine); }

    StopSignal stop = StopSignal::DONT_STOP;
    /// Set by whoever adds it for the mystery power-up; cleared by `Reset`.
    bool TriggeredByMysteryPowerup = false;
    /// Played when the time ran out, not when it was stopped.
    AudioClipInfo powerDownSound;

protected:
    void WhenDestroyed() override;

    /// What one of the simpler power-ups does, told once: its first step counts a power-up pickup, clears the pause
    /// and the stop signal, runs `beforeTimer`, takes a timer of that type and switches the effect on; each step
    /// then waits while time is left (`endsAtZero`: more than 0, otherwise 0 or more) and no stop signal came; the
    /// last switches the effect off and, when the time ran out, asks for the power-down sound.
    struct TimedEffect {
        UpgradeType type = UpgradeType::_notset;
        bool mysteryTriggered = false;
        bool endsAtZero = true;
        Callback<> beforeTimer;
        Callback<> switchOn;
        Callback<> switchOff;
    };
    Routine RunTimedEffect(TimedEffect effect);
    /// Whether the timer is there and has time left, by the rule that `endsAtZero` names.
    bool HasTimeLeft(bool endsAtZero) const;
    /// The in-run message that names what a mystery power-up gave: the catalogue name of that type.
    static void ShowPowerupMessage(UpgradeType type);
    /// When there is a timer and its time ran out.
    void PlayPowerDownSoundIfTimeRanOut() const;
    /// Where a kind allows it: leaves `CharacterModifierCollection::TIME_LEFT_FOR_EXPIRE_SOON` on the timer.
    void ShortenTimer();

    bool _paused = false;
    Shared<ActivePowerup> _powerup;
    Routine current;
};

}  // namespace zemlin
