#pragma once

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Character;
class Game;

/// One coin's flight to a magnet: to the coin magnet in the runner's hand, or to the runner's shoes. The target is read
/// anew each frame, so the coin follows the moving runner and speeds up as it closes in. Each coin owns two for life,
/// so a flight allocates nothing.
class CoinMagnetMovement {
public:
    CoinMagnetMovement(Ref<Transform> coinTransform, Vec3 endPositionOffset, bool usedForSuperSneakers);

    /// Starts from where the coin is now. The flight takes the distance to the runner over the pull speed times the
    /// run's normalised speed, so it shortens as the run speeds up.
    void Activate(float pullSpeed);
    /// The coin's step for this frame; nothing while inactive.
    void Update();
    void Reset() { _active = false; }
    bool IsActive() const { return _active; }

    /// The coin has arrived.
    Event<> OnComplete;

private:
    Vec3 TargetPosition(Vec3 start) const;
    /// Where the flight began, in this frame's world.
    Vec3 StartPosition() const;

    Ref<Transform> _coinTransform;
    Vec3 _endPositionOffset;
    bool _usedForSuperSneakers = false;
    bool _active = false;
    Vec3 _startPosition;   ///< A game position, which a shift of the floating origin leaves where it is.
    float _startTime = 0;  ///< Scaled seconds.
    float _duration = 0;   ///< Seconds.
    Ref<zemlin::Game> _game;
    Ref<zemlin::Character> _character;
};

}  // namespace zemlin
