#pragma once

// The power-ups running in the current run, in the order they were first added. The run controller owns one and
// steps it once a frame while a run is on; the run's states pause, resume, stop and reset it. Every change is told
// through `OnChanged`, which the run controller passes on as `Game::OnCharacterModifierCollectionChanged`.
//
// To end the power-ups from outside, set their stop signal (`Stop`, `StopWithNoEnding`) and then `Update`: each
// routine that is not paused sees the signal, ends and is removed in that same step. Main thread only.

#include <optional>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "powerups/modifiers/CharacterModifierCollectionChangedEventArgs.h"

namespace zemlin {

class CharacterModifier;
class CoinMagnet;
class DoubleCoins;
class DoubleJump;
class DoubleScoreMultiplier;
class Hoverboard;
class PlusMultiplier;
class SuperSneakers;

class CharacterModifierCollection : public Object {
public:
    /// Seconds that `ExpireSoon` leaves on a timer.
    static constexpr float TIME_LEFT_FOR_EXPIRE_SOON = 1.0f;

    /// Finds the one power-up of each kind in the scene.
    CharacterModifierCollection();

    /// Starts it, or restarts one that runs already with a full timer. Its routine takes its first step in the next
    /// `Update`. None is ignored.
    void Add(Ref<CharacterModifier> modifier);
    /// Steps every routine that is not paused, then removes those that ended.
    void Update();
    bool IsActive(const CharacterModifier& modifier) const;

    void Stop();
    void StopWithNoEnding();
    void Pause();
    void PauseInJetpackMode();
    void PauseInAlternateRoutes();
    /// Whatever paused them.
    void Resume();
    /// Resets each and forgets them all, without telling of any removal.
    void Reset();
    void ExpireSoon();

    Ref<zemlin::CoinMagnet> CoinMagnet() const { return coinMagnet; }
    Ref<SuperSneakers> SuperSneakes() const { return superSneakers; }
    Ref<zemlin::Hoverboard> Hoverboard() const { return hoverboard; }
    Ref<zemlin::DoubleScoreMultiplier> DoubleScoreMultiplier() const { return doubleScoreMultiplier; }
    Ref<zemlin::DoubleCoins> DoubleCoins() const { return doubleCoins; }
    Ref<zemlin::DoubleJump> DoubleJump() const { return doubleJump; }
    Ref<zemlin::PlusMultiplier> PlusMultiplier() const { return plusMultiplier; }

    Event<CharacterModifierCollection&, const CharacterModifierCollectionChangedEventArgs&> OnChanged;

private:
    void Raise(CharacterModifierCollectionChangeType change, const Ref<CharacterModifier>& modifier);
    /// Does `act` to each live power-up for which `applies` holds, and then announces `change` for it, if given.
    void ForEachModifier(std::optional<CharacterModifierCollectionChangeType> change,
                         bool (*applies)(const CharacterModifier&), void (*act)(CharacterModifier&));

    std::vector<Ref<CharacterModifier>> modifiers;
    std::vector<Ref<CharacterModifier>> deadModifiers;
    /// The copy of `modifiers` that a frame steps through, kept so that its room is not asked for again each frame.
    std::vector<Ref<CharacterModifier>> _stepping;

    Ref<zemlin::CoinMagnet> coinMagnet;
    Ref<SuperSneakers> superSneakers;
    Ref<zemlin::Hoverboard> hoverboard;
    Ref<zemlin::DoubleScoreMultiplier> doubleScoreMultiplier;
    Ref<zemlin::DoubleCoins> doubleCoins;
    Ref<zemlin::DoubleJump> doubleJump;
    Ref<zemlin::PlusMultiplier> plusMultiplier;
};

}  // namespace zemlin
