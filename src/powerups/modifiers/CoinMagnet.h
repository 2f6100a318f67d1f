#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace engine {
class Collider;
}  // namespace engine

namespace zemlin {

class Character;
class CharacterRendering;
class CollisionNotifier;
class Game;

/// The power-up that switches on a volume around the runner: each coin that enters it on the runner's level flies
/// to the magnet in the runner's hand. It runs on through flights.
class CoinMagnet : public CharacterModifier {
public:
    static void Describe(TypeBuilder<CoinMagnet>& type);

    static constexpr const char* AnimationNameHoldMagnet = "hold_magnet";
    static constexpr int CoinMagnetAnimationLayer = 4;
    static constexpr float CoinMagnetAnimationWeight = 0.9f;

    /// The scene's; none before it is loaded.
    static Ref<CoinMagnet> Instance();

    /// Hooks the magnet to the runner, its volume and its clips. Again after the model has been rebuilt.
    void Initialize();
    void SetUpHoldAnimation();
    void PlayCoinMagnetAnimation();

    Routine Begin() override;
    void Reset() override;

    bool IsActive() const { return _isActive; }

    float pullSpeed = 150;  ///< Scales the pull: a flight takes its distance over this times the normalised speed.

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void EndCoinMagnetLogic();
    void CoinHit(engine::Collider& collider);
    void OnResetTeleportFX();
    void SetCoinEffectPosition(Vec3 worldPosition);
    void ResetCoinEffectPosition();

    bool _isActive = false;
    Ref<zemlin::Character> character;
    Ref<CharacterRendering> characterRendering;
    Ref<CollisionNotifier> coinMagnetCollisionNotifier;
    Ref<engine::Collider> coinMagnetCollider;
    Ref<Transform> coinEFX;
    Ref<Game> _game;
};

}  // namespace zemlin
