#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The mystery power-up that adds ten to the score multiplier for a while. It runs on through flights.
class PlusMultiplier : public CharacterModifier {
public:
    static void Describe(TypeBuilder<PlusMultiplier>& type);

    /// The scene's; none before it is loaded.
    static Ref<PlusMultiplier> Instance();

    static bool plusMultiplierEnabled() { return _plusMultiplierEnabled; }
    /// Announces the change of the multiplier.
    static void SetPlusMultiplierEnabled(bool enabled);
    /// Recolours the in-run multiplier label, when the in-run screen is on top.
    static void ResetLabelColour();
    static void ChangeTheMultiplier();

    Routine Begin() override;
    void Reset() override;
    void ExpireSoon() override { ShortenTimer(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void StartPlusMultiplier();
    void StopPlusMultiplier();

    static inline constinit bool _plusMultiplierEnabled = false;
};

}  // namespace zemlin
