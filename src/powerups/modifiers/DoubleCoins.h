#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The mystery power-up that doubles every coin for a while. It runs on through flights.
class DoubleCoins : public CharacterModifier {
public:
    static void Describe(TypeBuilder<DoubleCoins>& type);

    /// The scene's; none before it is loaded.
    static Ref<DoubleCoins> Instance();

    static bool HasDoubleCoinsModifier() { return _hasDoubleCoinsModifier; }
    static void SetHasDoubleCoinsModifier(bool running) { _hasDoubleCoinsModifier = running; }
    /// How often the in-run coin counter has blinked since this started; the display counts it.
    static int numberOfAnimationBlinks() { return _numberOfAnimationBlinks; }
    static void SetNumberOfAnimationBlinks(int blinks) { _numberOfAnimationBlinks = blinks; }

    Routine Begin() override;
    void Reset() override;
    void ExpireSoon() override { ShortenTimer(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void ResetBlinks() { _numberOfAnimationBlinks = 0; }
    void StartDoubleCoins();
    void StopDoubleCoins();

    static inline constinit bool _hasDoubleCoinsModifier = false;
    static inline constinit int _numberOfAnimationBlinks = 0;
};

}  // namespace zemlin
