#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/HermiteCurve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "foundation/playback/SafeAnimation.h"
#include "presentation/character/AnimationClipLists.h"
#include "run/character/Character.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace engine {
class CapsuleController;
class ParticleEmitter;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

class AlternateRoute;
class CharacterCamera;
class CharacterModel;
class FollowingGuard;
class Game;
class Hoverboard;
class SuperSneakers;

/// Presents the runner: it builds the runner's model under itself and turns what the runner, the run, the guard, the
/// board and the power-ups do into cross-fades between named clips.
///
/// It sits beside `Character`, which initialises it once. Every handler picks its clip from the current name sets
/// (`Animations`), so one handler serves running, flying, bouncing and riding. While a board model is shown, each
/// runner clip is mirrored on the board. The clips run on scaled time whether or not anything is drawn, since the
/// run waits on some of them (the intro, the roll). Main thread only.
class CharacterRendering : public Component {
public:
    class Animations;

    /// How an alternate route rewrites the name sets while the runner is in it.
    class ICustomAnimationClipList {
    public:
        virtual ~ICustomAnimationClipList() = default;
        virtual void Initialize(Animations& animations, CharacterRendering& rendering) = 0;
    };

    static void Describe(TypeBuilder<CharacterRendering>& type);

    CharacterRendering();
    ~CharacterRendering() override;

    /// The scene's; none before it is loaded. Also found before `Initialize`.
    static Ref<CharacterRendering> Instance();

    /// Builds the model, the name sets and the effects, and listens to the run. Once.
    void Initialize();
    /// After the caller destroyed the old model; the board state and the effects stay as they were.
    Ref<zemlin::CharacterModel> RecreateCharacterModel();

    Ref<zemlin::CharacterModel> CharacterModel() const { return _characterModel; }
    /// The runner's model's clip player; none until a model is built.
    Ref<ClipPlayer> CharacterAnimation() const { return _characterSafeAnimation.Animation(); }
    SafeAnimation& CharacterSafeAnimation() { return _characterSafeAnimation; }
    /// Wraps nothing while no board model is shown.
    SafeAnimation& HoverboardSafeAnimation() { return _hoverboardSafeAnimation; }
    Animations& animations() { return *_animations; }

    // Name sets.
    std::vector<std::string> InitializeClips(const ClipArray& clips,
                                             const std::vector<std::string>* excludedNames = nullptr);
    void InitializeAnimations();
    /// The board's clip for a runner clip: the same name where the board has it, else its default clip.
    std::string GetHoverboardAnimationName(const std::string& animationName) const;
    bool HasHoverboardAnimation(const std::string& animationName) const;

    // The menu and the start of a run.
    void OnStageMenuSequence();
    void OnIntroRun();
    /// Back to the on-foot lists, after a board or a power-up mode.
    void OnSwitchToRunning();
    void OnSwitchToSuperSneakers();
    void SuperSneakersOnStop();

    // Flights: the jetpack and the head start raise the same events.
    void OnSwitchToJetpack();
    void JetpackOnStop();
    void JetpackOnFlyAheadStart();
    /// The exhaust tilts and stretches as the fly-ahead goes on.
    void JetpackOnFlyAheadUpdate(float flyAheadRatio);
    void ResetJetpackTrusters();
    void HandleOnTurboHeadstart(int turboLevel);

    void PogostickOnStart();
    void PogostickOnHangtime();
    void PogostickOnStop();

    // Alternate routes.
    void SwitchToAlternateRoute(AlternateRoute& route);
    /// `inAir`: the runner leaves the route in a jump, with a trick.
    void SwitchFromAlternateRoute(bool inAir);
    void OnSwitchToRunningAfterAlternateRoute();
    void OnRouteDone(bool isRouteDestructing);
    void Character_OnEnterRoute() {}
    void Character_OnEnterRouteEnd();
    void Character_OnExitRoute() {}

    // Run events.
    void OnRun();
    void OnChangeTrack(Character::OnChangeTrackDirection direction);
    void OnJump(float jumpHeight, bool willPlaySound);
    void OnJump();
    void OnJump(int intensity);
    void OnDoubleJump();
    void Character_OnHangtime();
    void OnDoubleHangtime();
    void OnLanding(Character& character);
    void OnRoll();
    void EndRollAnimation();
    void OverrideRollTransition();
    void OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                   Character::StumbleVerticalHit verticalHit, const std::string& colliderName, bool safeStumble);
    void Game_OnEndStumbleDeathSequence();
    void OnRevive();
    void OnHitByTrain();
    void OnCatchPlayer(const std::string& caughtAnimationName, float catchUpTime, float waitTimeBeforeScreen);
    void OnTutorialMoveBackToCheckPoint(float duration);
    void OnTutorialStartFromCheckPoint();
    void OnChangeIsGrounded(bool isGrounded);

    /// Stops a teleport effect and gives the runner back its materials.
    void ResetTeleportFx();
    void DebugLog(const std::string& /*message*/) const {}

    Event<> OnExtraTeleboardEffectEnd;
    Event<> OnResetCharacterTeleportFX;

    // Set on the template.
    AnimationClipLists defaultAnimations;
    JetpackClips jetpackAnimations;
    SuperSneaksClips SuperSneaksAnimations;
    PogostickClips pogostickClips;
    Ref<SceneObject> teleboardWarpTemplate;  ///< Holds a clip player with "teleboardWarp", and a renderer.
    Ref<Material> teleboardFXMaterial;       ///< Worn by every runner renderer during a teleport; has "Offset".
    HermiteCurve jetpackParticleOffsetCurve;
    Ref<SceneObject> characterModelTemplate;
    Ref<SceneObject> characterRenderingEffectsTemplate;

    /// The clips that the last jump chose; on a board the next apex keeps the hang-time paired with the jump.
    std::string jumpAnimation;
    std::string hangtimeAnimation;

    static constexpr int GrindIndexCornerGrindLeft = 0;
    static constexpr int GrindIndexOnRail = 1;
    static constexpr int GrindIndexCornerGrindRight = 2;
    static constexpr float FaceLengthJumpAnimation = 0.15f;          ///< Seconds of fade into a jump.
    static constexpr float FadeLengthJumpAnimationAfterTuck = 1.0f;  ///< Seconds; a tucked runner eases out.
    static constexpr float CameraShakeAmountForTurboHeadstart = 20;  ///< The camera's shake strength.

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void IsInGame_OnChange(bool isInGame);
    void RouteManager_OnRouteCreated(RouteManager& sender, const RouteManager::RouteCreatedEventArgs& args);
    void AlternateRoute_OnCharacterEntryStarted(Route& sender, const Route::CharacterEntryStartedEventArgs& args);
    void AlternateRoute_OnCharacterEntrySkipped(Route& sender, const Route::CharacterEntrySkippedEventArgs& args);
    void AlternateRoute_OnCharacterExited(Route& sender, const Route::CharacterExitedEventArgs& args);
    void AlternateRoute_OnDestructing(Route& sender);
    void Character_OnHangtime_AfterAlternateRoute();

    void BuildModel();
    void BuildEffects();
    void Subscribe();
    void LayerUpperBodyStumbles();

    /// A board jump and the hang-time paired with it.
    void TakeHoverboardJump();
    /// Slower out of a tuck.
    void CrossFadeJump();
    Routine Roll();
    Routine CatchUp(float catchUpTime);

    bool IsBoardActive() const;
    bool IsBoardPowerupActive() const;
    bool AreSuperSneakersActive() const;
    /// 1 where speed scaling does not apply, else the run's normalized speed.
    float RunSpeed(bool unscaled) const;
    void SetSpeed(const std::string& name, float speed);
    // The same command on the board, when a board model is shown.
    void MirrorCrossFade(const std::string& runnerClip, float fade);
    void MirrorCrossFadeQueued(const std::string& runnerClip, float fade);
    void StopParticles();
    void SubscribeFlight(int stateId);
    /// The exhaust of the jetpack; none until the rendering effects are built.
    Ref<Transform> JetpackParticles() const;
    void SetJetpackThrustersVisible(bool visible);
    Routine TurboHeadstart(float seconds);

    /// The playback speed of run clips while speed scaling does not apply.
    static constexpr float _DEFAULT_SPEED_RUN_ANIMATION = 1;

    std::unique_ptr<Animations> _animations;
    Ref<zemlin::CharacterModel> _characterModel;
    Ref<Game> _game;
    Ref<Character> _character;
    Ref<CapsuleController> _characterController;
    Ref<Hoverboard> _hoverboard;
    Ref<SuperSneakers> _superSneakers;
    Ref<FollowingGuard> _followingGuard;
    Ref<CharacterCamera> _characterCamera;
    Ref<RouteManager> _routeManager;
    Ref<MeshRenderer> _shadowMeshRenderer;
    Ref<SceneObject> _characterRenderingEffects;
    SafeAnimation _characterSafeAnimation;
    SafeAnimation _hoverboardSafeAnimation;
    std::vector<Ref<MotionClip>> _addedAnimClipsNames;
    Ref<SceneObject> _teleboardWarpSceneObject;
    Ref<ClipState> _teleboardAnimation;
    Vec3 _initRot{0};
    Vec3 _initScale{1};
    std::vector<Ref<ParticleEmitter>> _killParticleSystem;
    Ref<ClipState> _caughtAnimationState;

    bool _isTeleportFxActive = false;
    bool _isCachedCustomizationState = true;
    bool _isDoublejump = false;
    bool _isRolling = false;
    bool _isDeath = false;
    bool _queuedHangtime = false;
    bool _isInitialized = false;
    std::string _lastGrindAnimation;
};

}  // namespace zemlin
