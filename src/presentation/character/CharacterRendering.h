#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/HermiteCurve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "foundation/playback/SafeAnimation.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/character/AnimationClipLists.h"
#include "run/character/Character.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace engine {
class CapsuleController;
class ParticleEmitter;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace zemlin {

class AlternateRoute;
class CharacterCamera;
class CharacterModel;
class CharacterRenderingEffects;
class FollowingGuard;
class Game;
class Hoverboard;
class HoverboardBundle;
class HoverboardRendering;
class Revive;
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

    // Boards.
    /// Mounts the board's presentation and its clips, and gets on. Also when a flight or the pogo stick ends on a
    /// board.
    void OnSwitchToHoverboard(HoverboardBundle& bundle, const std::vector<BoardAbility>& abilities);
    /// Swaps the board's presentation for another's; with none, takes it off.
    void ToggleCustomHoverboard(Ref<HoverboardBundle> bundle, const std::vector<BoardAbility>& abilities);
    /// The score booster's tier, 1 to 3, as the run chose it.
    void HandleOnScorebooster(int tier);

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
    void SetPieceTransitionTriggerState_OnHangtime();
    void SetPieceTransitionTriggerState_OnEnd();
    /// A celebration clip for a route well ridden; one frame long.
    Routine RouteCelebration();

    // Grinds and wall rides. A grind's side is one of the `GrindIndex` codes; a wall ride's 0 for left, 1 for right.
    void StartGrind(int side);
    void EndGrind();
    void OnGrindExit(int side);
    void StartWallRide(int side);
    void StopWallRide(int side);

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

    // The teleport board's warp: the runner turns into a glowing copy that stretches up and thins out where it was,
    // and a warp plays backwards where it is now, until the runner's look comes back.
    void HandleOnTeleboardStart(float duration, Vec3 offset, float gameSpeed);
    Routine TeleboardStartScale(float duration, float gameSpeed);
    void HandleOnTeleboardEnd(float duration, float gameSpeed);
    Routine TeleboardEndScale(float duration);
    /// Gives the runner back its look and its materials.
    void ResetCharacterTeleportFX();
    /// Cuts a running warp short. Whoever stops this component's routines during one calls it.
    void ResetTeleportFx();
    void HandleOnExtraTeleboardEffectEnd();
    bool IsTeleportFxActive() const { return _isTeleportFxActive; }
    bool IsRolling() const { return _isRolling; }

    void ToggleDust(bool active);
    Ref<CharacterRenderingEffects> RenderingEffects() const { return _characterRenderingEffects; }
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
    /// The default board's clip pairs, and the stored board's, out of sight.
    struct Boards;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;

    void IsInGame_OnChange(bool isInGame);
    void RouteManager_OnRouteCreated(RouteManager& sender, const RouteManager::RouteCreatedEventArgs& args);
    void AlternateRoute_OnCharacterEntryStarted(Route& sender, const Route::CharacterEntryStartedEventArgs& args);
    void AlternateRoute_OnCharacterEntrySkipped(Route& sender, const Route::CharacterEntrySkippedEventArgs& args);
    void AlternateRoute_OnCharacterExited(Route& sender, const Route::CharacterExitedEventArgs& args);
    void AlternateRoute_OnDestructing(Route& sender);
    void Character_OnHangtime_AfterAlternateRoute();

    void BuildModel();
    void BuildEffects();
    void TakeDefaultHoverboardLists();
    /// Stops every routine here, and ends a roll that one of them was timing, so that the runner never stays low.
    void StopRoutinesAndEndRoll();
    /// Every runner renderer wears the warp's material; the first time, its own are kept.
    void SwapInTeleportMaterials();
    void RestoreTeleportMaterials();
    /// After a flight or the pogo stick, back onto the board that they interrupted.
    void SwitchBackToStoredBoard();
    /// The extra teleport effect of the first equipped teleport set, when that set brings one.
    void AttachExtraTeleportEffect(HoverboardBundle& bundle);
    void SetPogostickParticlesActive(bool active);
    /// Clip names that the worn outfit has no use for; none where it excludes nothing.
    const std::vector<std::string>* OutfitExcludedAnimationNames() const;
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
    Ref<Revive> _revive;
    Ref<MeshRenderer> _shadowMeshRenderer;
    Ref<CharacterRenderingEffects> _characterRenderingEffects;
    std::unique_ptr<Boards> _boards;
    Ref<HoverboardRendering> _hoverboardRendering;
    Ref<HoverboardBundle> _cachedHoverboardBundle;
    std::vector<BoardAbility> _currentBoardAbilities;
    Ref<Transform> _extraTeleportFX;
    SafeAnimation _characterSafeAnimation;
    SafeAnimation _hoverboardSafeAnimation;
    std::vector<Ref<MotionClip>> _addedAnimClipsNames;
    Ref<SceneObject> _teleboardWarpSceneObject;
    Ref<Renderer> _telewarpRenderer;
    Ref<ClipState> _teleboardAnimation;
    // The runner's own materials while the warp's are on, each empty while nothing is kept.
    Ref<Material> _cachedModelMaterial;
    std::vector<Ref<Material>> _cachedHeadMaterials;
    Ref<Material> _cachedCustomizationMaterial;
    Ref<Material> _cachedSupersneakersMaterial;
    Ref<Material> _cachedDoubleJumperMaterial;
    Ref<Material> _cachedHoverboardMaterial;
    std::vector<Ref<Material>> _cachedCustomHoverboardModelMaterials;  ///< One slot a custom board renderer.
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
