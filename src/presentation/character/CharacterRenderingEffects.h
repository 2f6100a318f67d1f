#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
class ClipState;
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

class Character;
class CharacterCamera;
class CharacterModel;
class Hoverboard;
class ParticleFollow;
class RoofedCulling;

/// The effects that follow the runner through a run: the dust at its feet, the boots' thrusters on a double jump,
/// the jetpack's and the pogo stick's exhaust, the score booster's burst. It also steps the theme's roofed culling and
/// the theme's own effects every frame.
///
/// The runner's rendering makes one copy, keeps it under the dynamic root for the whole application and calls it; it
/// calls nothing back. The thrusters move to each new model's feet. Main thread only.
class CharacterRenderingEffects : public Component {
public:
    /// Where a coin is still hers to take, by touch or as a magnet brings it to her, for the shader of what she picks
    /// up: the bottom and height of that space, its back and her x; all zero while nothing is taken by touch.
    static Vec4 WhereTheRunnerTakesCoins(const zemlin::Character& runner);

    static void Describe(TypeBuilder<CharacterRenderingEffects>& type);

    CharacterRenderingEffects();
    ~CharacterRenderingEffects() override;

    void Initialize(Ref<zemlin::CharacterModel> model);
    /// After a model rebuild: the thrusters move to the new feet, and the dust is made again when next asked for.
    void RecreateModel(Ref<zemlin::CharacterModel> model);
    void InitializeModel(Ref<zemlin::CharacterModel> model);
    void SetupDoubleJumpThrusters(Ref<Transform> leftFoot, Ref<Transform> rightFoot);
    void SetupScoorboosterFX();

    /// On every double jump. On a board the board shows its own thrusters, and `OnDoubleJump` goes out instead.
    void PlayDoubleJumpThruster();
    void ToggleDust(bool active);
    /// The jetpack's exhaust; switched off, it drifts down and forward as it fades.
    void SetRightAndLeftParticlesActive(bool active);
    void SetPogostickParticlesActive(bool active);
    /// The score booster's tier, 1 to 3; any other plays nothing.
    void PlayScoreboostFX(int tier);

    Ref<SceneObject> JetpackParticles() const { return jetpackParticles; }
    Ref<SceneObject> PogostickParticles() const { return pogostickParticles; }

    Event<> OnDoubleJump;

    // Set on the template.
    Ref<Renderer> leftJumpThruster;  ///< Each thruster has a clip player with "POOF".
    Ref<Renderer> rightJumpThruster;
    float thrusterPlayTime = 0.2f;  ///< Seconds of one burst. Under about 0.1 the flame is never seen.
    Ref<Transform> _scoreBoosterRoot;
    Ref<ClipPlayer> _scoreBoostAnimation;  ///< Holds "ScoreBoosterFirst" and "ScoreBooster".
    Ref<ParticleEmitter> _scoreBoostParticle;
    Ref<SceneObject> jetpackParticles;
    Ref<SceneObject> pogostickParticles;
    // Clouds that trail the nozzles while their exhaust is on.
    Ref<ParticleFollow> jetpackParticleCloudL;
    Ref<ParticleFollow> jetpackParticleCloudR;
    Ref<ParticleFollow> pogostickParticleCloud;
    Ref<SceneObject> dustTemplate;  ///< A particle emitter among its children.

private:
    void WhenCreated() override;
    void EachFrame() override;
    /// For the shaders of what the runner passes under.
    static void PublishWhereTheRunnerIs();

    Routine ThrusterBurst();
    /// The exhaust drifts by `drift` times the camera's speed as it fades, then goes out with its clouds.
    Routine FadeExhaust(Ref<SceneObject> exhaust, Vec3 drift, bool jetpack);

    Ref<ParticleEmitter> dustParticles;
    Ref<ClipState> leftJumpThrusterState;
    Ref<ClipState> rightJumpThrusterState;
    Ref<zemlin::Character> _character;
    Ref<zemlin::CharacterModel> _characterModel;
    Ref<CharacterCamera> characterCamera;
    Ref<zemlin::Hoverboard> _hoverboard;
    Shared<RoofedCulling> _environmentCulling;
};

}  // namespace zemlin
