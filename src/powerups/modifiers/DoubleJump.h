#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

class Character;

/// The mystery power-up that lets the runner jump once more in the air. It rests during flights and alternate routes.
class DoubleJump : public CharacterModifier {
public:
    static void Describe(TypeBuilder<DoubleJump>& type);

    /// The scene's; none before it is loaded.
    static Ref<DoubleJump> Instance();

    static bool doubleJumpEnabled() { return _doubleJumpEnabled; }

    bool ShouldPauseInJetpack() const override { return true; }
    bool ShouldPauseInAlternateRoutes() const override { return true; }
    Routine Begin() override;
    void Pause() override;
    void Resume() override;
    void Reset() override;
    void ExpireSoon() override { ShortenTimer(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void StartDoubleJump();
    void StopDoubleJump();
    void SetEffect(bool on);

    static inline constinit bool _doubleJumpEnabled = false;
    Ref<zemlin::Character> character;
};

}  // namespace zemlin
