#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class MotionClip;
class ParticleEmitter;
}  // namespace engine

namespace zemlin {

class Character;
class Game;
class ReviveFX;

/// Brings a crashed runner back once the player has paid for it or watched a video: a burst of light, then the
/// obstacles just ahead cleared, the run restarted and the revive effect shown on the runner. Or, turned down, ends
/// the run. The offer itself decides which; this plays it out.
class Revive : public Component {
public:
    static void Describe(TypeBuilder<Revive>& type);

    /// The one in the scene, found on first use.
    static Ref<Revive> Instance();

    void SendRevive(bool revivedWithAds, bool adsWasAvailable, bool adsFailed);
    /// Game over a moment later.
    void SendSkipRevive();

    /// Just before the run restarts.
    Event<> OnRevive;
    /// Just after.
    Event<> OnSwitchToRunning;

    /// Seconds from the burst of light to the restart.
    float WaitForParticlesDelay = 0.144f;
    /// Units ahead of the runner, at the slowest run speed, whose obstacles go. Scaled by the speed.
    float RemoveObstaclesDistance = 250;
    /// Its length is how long the effect stays on the runner.
    Ref<engine::MotionClip> ReviveAnimationClip;

private:
    void WhenStarted() override;

    Routine ReviveNow(bool revivedWithAds, bool adsWasAvailable, bool adsFailed);
    void HideObstaclesAhead();
    void ShowEffects(bool visible);

    Ref<zemlin::Game> game;
    Ref<zemlin::Character> character;
    Ref<engine::ParticleEmitter> _reviveParticles;
    Ref<zemlin::ReviveFX> _reviveFX;
};

}  // namespace zemlin
