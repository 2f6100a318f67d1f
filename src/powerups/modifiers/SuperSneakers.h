#pragma once

#include "engine/runtime/Event.h"
#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

class Character;
class CharacterRendering;
class LongMagnet;

/// The power-up that makes every jump a high one and pulls coins and pickups in with the long magnet. Unlike the
/// others it takes its timer inside `Add`. Pausing switches only the high jumps off: the shoes stay on.
class SuperSneakers : public CharacterModifier {
public:
    static void Describe(TypeBuilder<SuperSneakers>& type);

    /// The scene's; none before it is loaded.
    static Ref<SuperSneakers> Instance();

    bool ShouldPauseInJetpack() const override { return true; }
    bool ShouldPauseInAlternateRoutes() const override { return true; }
    void Prepare() override;
    Routine Begin() override;
    void Pause() override;
    void Resume() override;
    void ExpireSoon() override { ShortenTimer(); }

    /// Takes the shoes off at once, without events or sound, for a run that is being closed.
    void StopHack();

    bool IsActive() const { return isActive; }

    /// Seconds that the current activation has run without a pause.
    float timeActiveInARow = 0;

    /// Each frame in which `timeActiveInARow` grows.
    static inline constinit Event<> OnSupersneakersTimeActiveChange;
    Event<> OnSwitchToSuperSneakers;
    Event<> SuperSneakerOnStop;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void ShowSneakers(bool shown);
    void SetRunnerJumpsHigher(bool higher);

    bool isActive = false;
    Ref<zemlin::Character> character;
    Ref<CharacterRendering> characterRendering;
    Ref<LongMagnet> longMagnet;
};

}  // namespace zemlin
