#include "presentation/character/CharacterRendering.h"

#include <cmath>

#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/PogostickState.h"
#include "track/route/AlternateRoute.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRendering);

namespace {

constinit Ref<CharacterRendering> instance;

/// These stumbles play on the upper body, over the running legs.
constexpr std::string_view UPPER_BODY_STUMBLES[] = {"stumble", "stumbleCornerLeft", "stumbleCornerRight"};
constexpr int UPPER_BODY_LAYER = 2;

/// The run clips that tell the sound player how fast the runner runs.
constexpr std::string_view SPEED_EVENT_CLIPS[] = {"run", "run2", "run3", "run4_long"};
constexpr std::string_view SPEED_EVENT = "SetAnimationSpeedEvent";
constexpr float SPEED_EVENT_TIME = 0.1f;  ///< Seconds into the clip.

constexpr std::string_view TELEBOARD_WARP = "teleboardWarp";
constexpr std::string_view GRIND_LANDING_SUFFIX = "_land";

// Touch-down speeds, units a second downwards, above which each landing plays.
constexpr float LAND_SMALL_BELOW = -20;
constexpr float LAND_BELOW = -40;
constexpr float LAND_BIG_BELOW = -150;

/// A train hit carries the runner to the camera's x, this far below the camera.
constexpr float TRAIN_HIT_DROP = 33;
constexpr float TRAIN_HIT_SECONDS = 0.5f;
constexpr float CATCH_WEIGHT_SECONDS = 0.2f;

// Cross-fades, in seconds.
constexpr float FADE_RUN = 0.3f;
constexpr float FADE_DODGE = 0.2f;
constexpr float FADE_RUN_AFTER_DODGE = 0.02f;
constexpr float FADE_RUN_AFTER_DODGE_ON_BOARD = 0.4f;
constexpr float FADE_HANGTIME = 0.3f;
constexpr float FADE_LAND = 0.05f;
constexpr float FADE_RUN_AFTER_LAND = 0.1f;
constexpr float FADE_BOARD_LAND = 0.1f;
constexpr float FADE_BOARD_FOLLOW = 0.2f;
constexpr float FADE_ROLL = 0.1f;
constexpr float FADE_RUN_AFTER_ROLL = 0.1f;
constexpr float FADE_RUN_AFTER_ROLL_ON_BOARD = 0.2f;
constexpr float FADE_SIDE_STUMBLE = 0.2f;
constexpr float FADE_STUMBLE = 0.05f;
constexpr float FADE_RUN_AFTER_STUMBLE = 0.5f;
constexpr float FADE_HIT = 0.07f;
constexpr float FADE_RUN_AFTER_SAFE_HIT = 0.3f;
constexpr float FADE_DEATH = 0.2f;
constexpr float FADE_INTRO_TO_RUN = 0.2f;
constexpr float FADE_MODE_RUN = 0.3f;
constexpr float FADE_POGOSTICK_HANGTIME = 0.2f;
constexpr float FADE_ROUTE_ENTER = 0.1f;
constexpr float FADE_BIG_AIR_TRICK = 0.3f;
constexpr float FADE_TURBO = 0.1f;
constexpr float FADE_RUN_AFTER_TURBO = 0.2f;

/// How far the jetpack's exhaust tilts back, in degrees, and stretches, in its own lengths, at the fly-ahead's end.
constexpr float EXHAUST_STRETCH = 2;
/// Thrusters of the second turbo level are this much longer.
constexpr float TURBO_TWO_THRUSTER_LENGTH = 2.5f;
// The thrusters grow over the first fifth of a turbo and shrink over the last, with a flicker on top.
constexpr float THRUSTER_RAMP = 0.2f;
constexpr float THRUSTER_FLICKER = 0.2f;

}  // namespace

void CharacterRendering::Describe(TypeBuilder<CharacterRendering>& type) {
    type.Base<Component>()
        .Field("defaultAnimations", &CharacterRendering::defaultAnimations)
        .Field("jetpackAnimations", &CharacterRendering::jetpackAnimations)
        .Field("SuperSneaksAnimations", &CharacterRendering::SuperSneaksAnimations)
        .Field("pogostickClips", &CharacterRendering::pogostickClips)
        .Field("teleboardWarpTemplate", &CharacterRendering::teleboardWarpTemplate)
        .Field("teleboardFXMaterial", &CharacterRendering::teleboardFXMaterial)
        .Field("jetpackParticleOffsetCurve", &CharacterRendering::jetpackParticleOffsetCurve)
        .Field("characterModelTemplate", &CharacterRendering::characterModelTemplate)
        .Field("characterRenderingEffectsTemplate", &CharacterRendering::characterRenderingEffectsTemplate);
}

CharacterRendering::CharacterRendering() : _animations(std::make_unique<Animations>()) {}

CharacterRendering::~CharacterRendering() = default;

Ref<CharacterRendering> CharacterRendering::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<CharacterRendering>();
    }
    return instance;
}

void CharacterRendering::WhenCreated() {
    instance = this;
}

void CharacterRendering::WhenDestroyed() {
    if (RouteManager::IsInstantiated()) {
        if (const Ref<RouteManager> routes = RouteManager::Instance()) {
            routes->OnRouteCreated.Remove(this, &CharacterRendering::RouteManager_OnRouteCreated);
        }
    }
    if (instance == this) {
        instance = nullptr;
    }
}

void CharacterRendering::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    instance = this;
    _game = Game::Instance();
    _character = Character::Instance();
    _characterController = Game::Charactercontroller();
    _hoverboard = Hoverboard::Instance();
    _superSneakers = Scene::FindFirst<SuperSneakers>();
    _followingGuard = FollowingGuard::Instance();
    _characterCamera = CharacterCamera::Instance();
    _routeManager = RouteManager::Instance();
    if (_routeManager) {
        _routeManager->OnRouteCreated.Add(this, &CharacterRendering::RouteManager_OnRouteCreated);
    }
    BuildModel();
    InitializeAnimations();
    BuildEffects();
    Subscribe();
    // TODO(presentation): copy the default board's clip lists out of a "normal" board from the board model factory
}

void CharacterRendering::BuildModel() {
    if (!characterModelTemplate) {
        return;
    }
    const Ref<SceneObject> model = Instantiate(characterModelTemplate, Ref<Transform>(&Node()));
    model->Node().SetLocalPosition(Vec3(0));
    _killParticleSystem = model->GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include);
    _characterModel = model->Get<zemlin::CharacterModel>();
    _shadowMeshRenderer = _characterModel ? _characterModel->MeshBlobShadow() : nullptr;
    _characterSafeAnimation = SafeAnimation(_characterModel ? _characterModel->CharacterAnimation() : nullptr, false);
    _hoverboardSafeAnimation = SafeAnimation();
}

void CharacterRendering::BuildEffects() {
    if (characterRenderingEffectsTemplate) {
        const Ref<SceneObject> effects = Instantiate(characterRenderingEffectsTemplate);
        HierarchyUtility::ReparentByHierarchyPathType(effects->Node(), HierarchyPathType::Dynamic,
                                                      Keep::LocalPlacement);
        _characterRenderingEffects = effects;
        // TODO(presentation): initialise the runner's rendering effects with the model
    }
    if (teleboardWarpTemplate) {
        _teleboardWarpSceneObject = Instantiate(teleboardWarpTemplate, Ref<Transform>(&Node()));
        if (const Ref<ClipPlayer> warp = _teleboardWarpSceneObject->GetInChildren<ClipPlayer>(Inactive::Include)) {
            _teleboardAnimation = warp->FindState(TELEBOARD_WARP);
        }
        if (_teleboardAnimation) {
            _teleboardAnimation->SetNormalizedTime(0);
            _teleboardAnimation->SetWeight(1);
            _teleboardAnimation->SetEnabled(true);
            _teleboardAnimation->SetSpeed(0);
        }
        _teleboardWarpSceneObject->SetActive(false);
    }
}

void CharacterRendering::Subscribe() {
    if (_game) {
        _game->IsInGame.OnChange.Add(this, &CharacterRendering::IsInGame_OnChange);
        _game->OnStageMenuSequence.Add(this, &CharacterRendering::OnStageMenuSequence);
        _game->OnIntroRun.Add(this, &CharacterRendering::OnIntroRun);
        _game->OnTurboHeadstartInput.Add(this, &CharacterRendering::HandleOnTurboHeadstart);
        _game->OnEndStumbleDeathSequence.Add(this, &CharacterRendering::Game_OnEndStumbleDeathSequence);
    }
    if (_character) {
        _character->OnChangeTrack.Add(this, &CharacterRendering::OnChangeTrack);
        _character->OnStumble.Add(this, &CharacterRendering::OnStumble);
        _character->OnRevive.Add(this, &CharacterRendering::OnRevive);
        _character->OnTutorialMoveBackToCheckPoint.Add(this, &CharacterRendering::OnTutorialMoveBackToCheckPoint);
        _character->OnTutorialStartFromCheckPoint.Add(this, &CharacterRendering::OnTutorialStartFromCheckPoint);
        _character->OnHitByTrain.Add(this, &CharacterRendering::OnHitByTrain);
        _character->OnJump.Add(this, [this](float height, bool sound) { OnJump(height, sound); });
        _character->OnDoubleJump.Add(this, &CharacterRendering::OnDoubleJump);
        _character->OnJumpIfHitByTrain.Add(this, [this] { OnJump(); });
        _character->OnRoll.Add(this, &CharacterRendering::OnRoll);
        _character->OnLanding.Add(this, &CharacterRendering::OnLanding);
        _character->OnHangtime.Add(this, &CharacterRendering::Character_OnHangtime);
        _character->IsGrounded.OnChange.Add(this, &CharacterRendering::OnChangeIsGrounded);
        // TODO(presentation): the teleport board's warp
        _character->OnRouteDone.Add(this, &CharacterRendering::OnRouteDone);
        _character->OnEnterRoute.Add(this, &CharacterRendering::Character_OnEnterRoute);
        _character->OnEnterRouteEnd.Add(this, &CharacterRendering::Character_OnEnterRouteEnd);
        _character->OnExitRoute.Add(this, &CharacterRendering::Character_OnExitRoute);
        // TODO(presentation): the dust
    }
    if (_followingGuard) {
        _followingGuard->OnCatchPlayer.Add(this, &CharacterRendering::OnCatchPlayer);
    }
    // TODO(powerups): the board's switches, jumps and runs, the super sneakers, the score booster and the revive
    SubscribeFlight(GameStateMachine::JetpackStateId);
    SubscribeFlight(GameStateMachine::HeadstartStateId);
    if (const Shared<PogostickState> pogostick =
            GameStateMachine::Instance().GetState<PogostickState>(GameStateMachine::PogostickStateId)) {
        pogostick->OnStart.Add(this, &CharacterRendering::PogostickOnStart);
        pogostick->OnHangtime.Add(this, &CharacterRendering::PogostickOnHangtime);
        pogostick->OnStop.Add(this, &CharacterRendering::PogostickOnStop);
    }
}

void CharacterRendering::SubscribeFlight(int stateId) {
    const Shared<FlyingState> flight = GameStateMachine::Instance().GetState<FlyingState>(stateId);
    if (!flight) {
        return;
    }
    flight->OnStart.Add(this, &CharacterRendering::OnSwitchToJetpack);
    flight->OnStop.Add(this, &CharacterRendering::JetpackOnStop);
    flight->OnFlyAheadStart.Add(this, &CharacterRendering::JetpackOnFlyAheadStart);
    flight->OnFlyAheadUpdate.Add(this, &CharacterRendering::JetpackOnFlyAheadUpdate);
}

// Name sets.

std::vector<std::string> CharacterRendering::InitializeClips(const ClipArray& clips,
                                                             const std::vector<std::string>* excludedNames) {
    std::vector<std::string> names;
    for (const Ref<MotionClip>& clip : clips) {
        if (!clip) {
            continue;
        }
        const std::string& name = clip->Name();
        if (excludedNames && std::find(excludedNames->begin(), excludedNames->end(), name) != excludedNames->end()) {
            continue;
        }
        if (std::find(_addedAnimClipsNames.begin(), _addedAnimClipsNames.end(), clip) == _addedAnimClipsNames.end()) {
            _addedAnimClipsNames.push_back(clip);
            if (_characterSafeAnimation.HasAnimation()) {
                _characterSafeAnimation.AddClip(clip, name);
            }
        }
        names.push_back(name);
    }
    return names;
}

void CharacterRendering::InitializeAnimations() {
    _addedAnimClipsNames.clear();
    Animations& names = *_animations;
    const AnimationClipLists& clips = defaultAnimations;
    // The sneakers' run clips only need adding here; the run list itself starts on foot.
    names.RUN = InitializeClips(SuperSneaksAnimations.run);
    names.RUN = InitializeClips(clips.run);
    const struct {
        Animations::Names* list;
        const ClipArray* clips;
    } fills[] = {
        {&names.TOP_MENU, &clips.topMenu},
        {&names.INTRO_RUN, &clips.introRun},
        {&names.LAND, &clips.landing},
        {&names.BIG_LAND, &clips.landing},
        {&names.SMALL_LAND, &clips.landing},
        {&names.JUMP, &clips.jump},
        {&names.SMALL_JUMP, &clips.jump},
        {&names.HANGTIME, &clips.hangtime},
        {&names.DOUBLEJUMP, &clips.doubleJump},
        {&names.DOUBLEHANGTIME, &clips.doubleHangtime},
        {&names.ROLL, &clips.roll},
        {&names.DODGE_LEFT, &clips.dodgeLeft},
        {&names.DODGE_RIGHT, &clips.dodgeRight},
        {&names.HIT_MID, &clips.hitMid},
        {&names.HIT_UPPER, &clips.hitUpper},
        {&names.HIT_LOWER, &clips.hitLower},
        {&names.HIT_MOVING, &clips.hitMoving},
        {&names.STUMBLE, &clips.stumble},
        {&names.STUMBLEDEATH, &clips.stumbleDeath},
        {&names.STUMBLE_MIX, &clips.stumbleMix},
        {&names.STUMBLE_LEFT_SIDE, &clips.stumbleLeftSide},
        {&names.STUMBLE_RIGHT_SIDE, &clips.stumbleRightSide},
        {&names.STUMBLE_LEFT_CORNER, &clips.stumbleLeftCorner},
        {&names.STUMBLE_RIGHT_CORNER, &clips.stumbleRightCorner},
        {&names.HOLDMAGNET, &clips.holdMagnet},
    };
    for (const auto& fill : fills) {
        *fill.list = InitializeClips(*fill.clips);
    }
    LayerUpperBodyStumbles();
}

void CharacterRendering::LayerUpperBodyStumbles() {
    if (!_characterSafeAnimation.HasAnimation() || !_characterModel) {
        return;
    }
    const Ref<Transform> spine = _characterModel->SpineTransform();
    for (const std::string_view name : UPPER_BODY_STUMBLES) {
        const Ref<ClipState> state = _characterSafeAnimation.GetAnimationState(name);
        if (!state) {
            continue;
        }
        if (spine) {
            state->AddMask(spine);
        }
        state->SetLayer(UPPER_BODY_LAYER);
        state->SetWeight(1);
    }
}

std::string CharacterRendering::GetHoverboardAnimationName(const std::string& animationName) const {
    return HasHoverboardAnimation(animationName) ? animationName : _animations->DEFAULT_HOVERBOARD_ANIMATION;
}

bool CharacterRendering::HasHoverboardAnimation(const std::string& animationName) const {
    return _hoverboardSafeAnimation.HasAnimation() && _hoverboardSafeAnimation.HasAnimationClip(animationName);
}

// Shared tests and commands.

bool CharacterRendering::IsBoardActive() const {
    return _hoverboard && _hoverboard->isActive;
}

bool CharacterRendering::IsBoardPowerupActive() const {
    // TODO(powerups): ask the run's power-ups whether the hoverboard is among them
    return false;
}

bool CharacterRendering::AreSuperSneakersActive() const {
    // TODO(powerups): whether the super sneakers run
    return false;
}

float CharacterRendering::RunSpeed(bool unscaled) const {
    if (unscaled || !_game) {
        return _DEFAULT_SPEED_RUN_ANIMATION;
    }
    return _game->CurrentSpeedNormalized();
}

void CharacterRendering::SetSpeed(const std::string& name, float speed) {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.SetSpeed(name, speed);
    }
}

void CharacterRendering::MirrorCrossFade(const std::string& runnerClip, float fade) {
    if (_hoverboardSafeAnimation.HasAnimation()) {
        _hoverboardSafeAnimation.CrossFade(GetHoverboardAnimationName(runnerClip), fade);
    }
}

void CharacterRendering::MirrorCrossFadeQueued(const std::string& runnerClip, float fade) {
    if (_hoverboardSafeAnimation.HasAnimation()) {
        _hoverboardSafeAnimation.CrossFadeQueued(GetHoverboardAnimationName(runnerClip), fade);
    }
}

void CharacterRendering::StopParticles() {
    for (const Ref<ParticleEmitter>& emitter : _killParticleSystem) {
        if (emitter) {
            emitter->Stop(Reach::Self);
        }
    }
}

// The menu and the start of a run.

Ref<CharacterModel> CharacterRendering::RecreateCharacterModel() {
    BuildModel();
    InitializeAnimations();
    if (_characterModel) {
        _characterModel->RecreateCharacter();
    }
    // TODO(presentation): hand the new model to the runner's rendering effects
    OnStageMenuSequence();
    return _characterModel;
}

void CharacterRendering::OnStageMenuSequence() {
    StopAllRoutines();
    ResetTeleportFx();
    if (_characterModel) {
        const Ref<SkinRenderer> outfit = _characterModel->OutfitModel();
        _isCachedCustomizationState = outfit && outfit->Enabled();
        _characterModel->Node().SetLocalRotation(Quat());
    }
    if (_characterSafeAnimation.HasAnimation()) {
        if (_caughtAnimationState) {
            _caughtAnimationState->SetEnabled(false);
        }
        _characterSafeAnimation.SetLocalRotation(Quat());
        _characterSafeAnimation.Play(_animations->TopMenu());
    }
    if (_characterModel) {
        if (const Ref<SceneObject> sprayCan = _characterModel->SprayCanModel()) {
            sprayCan->SetActive(true);
        }
    }
    // TODO(presentation): start the eyes for the character screen
    ResetJetpackTrusters();
}

void CharacterRendering::OnIntroRun() {
    StopParticles();
    if (const Ref<ClipPlayer> player = CharacterAnimation()) {
        ClipEvent speedEvent;
        speedEvent.time = SPEED_EVENT_TIME;
        speedEvent.handler = SPEED_EVENT;
        for (const std::string_view clip : SPEED_EVENT_CLIPS) {
            SafeAnimation::TryAddAnimationEvent(player, clip, speedEvent);
        }
    }
    OnSwitchToRunning();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFadeQueued(_animations->Run(), FADE_INTRO_TO_RUN);
    }
    if (_characterModel) {
        if (const Ref<SceneObject> sprayCan = _characterModel->SprayCanModel()) {
            sprayCan->SetActive(false);
        }
    }
    // TODO(presentation): stop the eyes
    _isDeath = false;
}

void CharacterRendering::OnSwitchToRunning() {
    Animations& names = *_animations;
    const AnimationClipLists& clips = defaultAnimations;
    const bool sneakers = AreSuperSneakersActive() || (_game && _game->HasSuperSneakers());
    names.RUN = InitializeClips(sneakers ? SuperSneaksAnimations.run : clips.run);
    names.LAND = InitializeClips(clips.landing);
    names.BIG_LAND = InitializeClips(clips.landing);
    names.SMALL_LAND = InitializeClips(clips.landing);
    names.SMALL_JUMP = InitializeClips(clips.jump);
    names.JUMP = InitializeClips(clips.jump);
    names.HIT_MID = InitializeClips(clips.hitMid);
    names.HANGTIME = InitializeClips(clips.hangtime);
    names.DOUBLEJUMP = InitializeClips(clips.doubleJump);
    names.DOUBLEHANGTIME = InitializeClips(clips.doubleHangtime);
    names.ROLL = InitializeClips(clips.roll);
    names.DODGE_LEFT = InitializeClips(clips.dodgeLeft);
    names.DODGE_RIGHT = InitializeClips(clips.dodgeRight);
    // TODO(presentation): take the board off and end the power-up looks
}

void CharacterRendering::OnSwitchToSuperSneakers() {
    if (IsBoardActive()) {
        return;
    }
    OnSwitchToRunning();
    if (_isRolling) {
        OverrideRollTransition();
    } else {
        OnRun();
    }
}

void CharacterRendering::SuperSneakersOnStop() {
    if (IsBoardActive()) {
        return;
    }
    OnSwitchToRunning();
    OnRun();
}

// Flights.

void CharacterRendering::OnSwitchToJetpack() {
    Animations& names = *_animations;
    names.RUN = InitializeClips(jetpackAnimations.run);
    names.DODGE_LEFT = InitializeClips(jetpackAnimations.dodgeLeft);
    names.DODGE_RIGHT = InitializeClips(jetpackAnimations.dodgeRight);
    names.TURBO_HEADSTART1 = InitializeClips(jetpackAnimations.turboHeadstart1);
    names.TURBO_HEADSTART2 = InitializeClips(jetpackAnimations.turboHeadstart2);
    if (_characterModel) {
        if (const Ref<MeshRenderer> jetpack = _characterModel->MeshJetpack()) {
            jetpack->SetEnabled(true);
        }
    }
    // TODO(presentation): switch the jetpack's exhaust particles on
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(names.Run(), FADE_MODE_RUN);
    }
}

Ref<Transform> CharacterRendering::JetpackParticles() const {
    // TODO(presentation): the jetpack's exhaust from the runner's rendering effects
    return nullptr;
}

void CharacterRendering::JetpackOnFlyAheadStart() {
    if (const Ref<Transform> exhaust = JetpackParticles()) {
        _initRot = ToEuler(exhaust->Rotation());
        _initScale = exhaust->LocalScale();
    }
}

void CharacterRendering::JetpackOnFlyAheadUpdate(float flyAheadRatio) {
    const Ref<Transform> exhaust = JetpackParticles();
    if (!exhaust) {
        return;
    }
    const float tilt = Clamp01(jetpackParticleOffsetCurve.Evaluate(flyAheadRatio));
    exhaust->SetRotation(FromEuler({_initRot.x - tilt, _initRot.y, _initRot.z}));
    exhaust->SetLocalScale({_initScale.x, _initScale.y, _initScale.z + EXHAUST_STRETCH * tilt});
}

void CharacterRendering::JetpackOnStop() {
    // TODO(presentation): let the jetpack's exhaust particles fade out
    if (const Ref<Transform> exhaust = JetpackParticles()) {
        exhaust->SetLocalScale(_initScale);
    }
    if (_characterModel) {
        if (const Ref<MeshRenderer> jetpack = _characterModel->MeshJetpack()) {
            jetpack->SetEnabled(false);
        }
    }
    if (IsBoardActive()) {
        // TODO(presentation): back onto the stored board, through the board model factory's presentation
        return;
    }
    if (AreSuperSneakersActive()) {
        OnSwitchToSuperSneakers();
    } else {
        OnSwitchToRunning();
    }
    // The flight ends in the air.
    Character_OnHangtime();
}

void CharacterRendering::SetJetpackThrustersVisible(bool visible) {
    if (!_characterModel) {
        return;
    }
    for (const Ref<Transform>& thruster : _characterModel->JetpackThrusters()) {
        if (!thruster) {
            continue;
        }
        if (const Ref<Renderer> renderer = thruster->Owner().Get<Renderer>()) {
            renderer->SetEnabled(visible);
        }
    }
}

void CharacterRendering::ResetJetpackTrusters() {
    SetJetpackThrustersVisible(false);
}

void CharacterRendering::HandleOnTurboHeadstart(int turboLevel) {
    if (_isRolling) {
        EndRollAnimation();
    }
    std::string turbo;
    if (turboLevel == 2) {
        if (_character && _character->TurboHeadstartParticleSystem) {
            for (const Ref<ParticleEmitter>& emitter :
                 _character->TurboHeadstartParticleSystem->GetAll<ParticleEmitter>(Reach::Self)) {
                emitter->Play(Reach::Subtree);
            }
        }
        turbo = _animations->TurboHeadstart2();
    } else if (turboLevel == 1) {
        turbo = _animations->TurboHeadstart1();
    } else {
        return;
    }
    float seconds = 0;
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(turbo, FADE_TURBO);
        _characterSafeAnimation.CrossFadeQueued(_animations->Run(), FADE_RUN_AFTER_TURBO);
        if (const Ref<ClipState> state = _characterSafeAnimation.GetAnimationState(turbo)) {
            seconds = state->Length();
        }
    }
    SetJetpackThrustersVisible(true);
    StopAllRoutines();
    StartRoutine(TurboHeadstart(seconds));
}

Routine CharacterRendering::TurboHeadstart(float seconds) {
    co_await pTween::To(
        seconds, {this, [this](float t) {
                      JetpackOnFlyAheadUpdate(t);
                      if (_characterCamera) {
                          _characterCamera->Shake(CameraShakeAmountForTurboHeadstart);
                      }
                      const float ramp = t < THRUSTER_RAMP       ? t / THRUSTER_RAMP
                                         : t > 1 - THRUSTER_RAMP ? (1 - t) / THRUSTER_RAMP
                                                                 : 1;
                      const float size = std::abs(ramp + THRUSTER_FLICKER * std::sin(2 * t));
                      const Shared<HeadstartState> headstart =
                          GameStateMachine::Instance().GetState<HeadstartState>(GameStateMachine::HeadstartStateId);
                      const bool second = headstart && headstart->TurboHeadstart() > 1;
                      const Vec3 scale{second ? TURBO_TWO_THRUSTER_LENGTH * size : size, size, size};
                      if (_characterModel) {
                          for (const Ref<Transform>& thruster : _characterModel->JetpackThrusters()) {
                              if (thruster) {
                                  thruster->SetLocalScale(scale);
                              }
                          }
                      }
                      if (t == 1) {
                          SetJetpackThrustersVisible(false);
                      }
                  }});
}

// The pogo stick.

void CharacterRendering::PogostickOnStart() {
    Animations& names = *_animations;
    names.RUN = InitializeClips(pogostickClips.run);
    names.DODGE_LEFT = InitializeClips(pogostickClips.dodgeLeft);
    names.DODGE_RIGHT = InitializeClips(pogostickClips.dodgeRight);
    // TODO(presentation): leave out the hang-time clips that the worn outfit excludes
    names.HANGTIME = InitializeClips(pogostickClips.hangtime);
    if (_characterModel) {
        if (const Ref<MeshRenderer> pogostick = _characterModel->MeshPogostick()) {
            pogostick->SetEnabled(true);
        }
        if (const Ref<MeshRenderer> shadow = _characterModel->MeshBlobShadow()) {
            shadow->SetEnabled(false);
        }
    }
    // TODO(presentation): switch the pogo stick's particles on
    ResetTeleportFx();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(names.Run(), FADE_MODE_RUN);
    }
}

void CharacterRendering::PogostickOnHangtime() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Hangtime(), FADE_POGOSTICK_HANGTIME);
    }
    // TODO(presentation): switch the pogo stick's particles off
}

void CharacterRendering::PogostickOnStop() {
    if (_characterModel) {
        if (const Ref<MeshRenderer> pogostick = _characterModel->MeshPogostick()) {
            pogostick->SetEnabled(false);
        }
    }
    // TODO(presentation): switch the pogo stick's particles off
    if (IsBoardActive()) {
        // TODO(presentation): back onto the stored board, through the board model factory's presentation
        return;
    }
    if (AreSuperSneakersActive()) {
        OnSwitchToSuperSneakers();
        Character_OnHangtime();
        return;
    }
    if (_game && _game->IsInJetpackMode()) {
        return;  // The flight has the runner now.
    }
    OnSwitchToRunning();
    Character_OnHangtime();
}

void CharacterRendering::IsInGame_OnChange(bool isInGame) {
    if (isInGame) {
        return;
    }
    JetpackOnStop();
    PogostickOnStop();
}

// Alternate routes.

void CharacterRendering::RouteManager_OnRouteCreated(RouteManager& /*sender*/,
                                                     const RouteManager::RouteCreatedEventArgs& args) {
    const Ref<AlternateRoute> route = args.Route.As<AlternateRoute>();
    if (!route) {
        return;
    }
    route->OnCharacterExited.Add(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    route->OnDestructing.Add(this, &CharacterRendering::AlternateRoute_OnDestructing);
    route->OnCharacterEntryStarted.Add(this, &CharacterRendering::AlternateRoute_OnCharacterEntryStarted);
    route->OnCharacterEntrySkipped.Add(this, &CharacterRendering::AlternateRoute_OnCharacterEntrySkipped);
}

void CharacterRendering::AlternateRoute_OnCharacterEntryStarted(Route& /*sender*/,
                                                                const Route::CharacterEntryStartedEventArgs& args) {
    if (const Ref<AlternateRoute> route = args.ToRoute.As<AlternateRoute>()) {
        SwitchToAlternateRoute(*route);
    }
}

void CharacterRendering::AlternateRoute_OnCharacterEntrySkipped(Route& /*sender*/,
                                                                const Route::CharacterEntrySkippedEventArgs& args) {
    if (args.HasCharacterStartedEntryTransition) {
        SwitchFromAlternateRoute(false);
    }
}

void CharacterRendering::OnRouteDone(bool isRouteDestructing) {
    if (!isRouteDestructing) {
        SwitchFromAlternateRoute(false);
    }
}

void CharacterRendering::AlternateRoute_OnCharacterExited(Route& sender,
                                                          const Route::CharacterExitedEventArgs& /*args*/) {
    sender.OnCharacterExited.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    sender.OnCharacterEntrySkipped.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterEntrySkipped);
    SwitchFromAlternateRoute(true);
}

void CharacterRendering::AlternateRoute_OnDestructing(Route& sender) {
    // The entry handler stays until the route is gone.
    sender.OnCharacterExited.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    sender.OnDestructing.Remove(this, &CharacterRendering::AlternateRoute_OnDestructing);
}

void CharacterRendering::SwitchToAlternateRoute(AlternateRoute& route) {
    if (ICustomAnimationClipList* clips = route.AlternateRouteAnimationClipList()) {
        clips->Initialize(*_animations, *this);
    }
    jumpAnimation = _animations->RouteEnter();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(jumpAnimation, FADE_ROUTE_ENTER);
    }
    // TODO(presentation): switch the pogo stick's particles on
    _queuedHangtime = true;
    ResetTeleportFx();
}

void CharacterRendering::Character_OnEnterRouteEnd() {
    // TODO(presentation): switch the pogo stick's particles off
}

void CharacterRendering::SwitchFromAlternateRoute(bool inAir) {
    if (!inAir) {
        OnSwitchToRunningAfterAlternateRoute();
        return;
    }
    if (!_isRolling) {
        jumpAnimation = _animations->BigAirTrick();
        if (_characterSafeAnimation.HasAnimationClip(jumpAnimation)) {
            _characterSafeAnimation.CrossFade(jumpAnimation, FADE_BIG_AIR_TRICK);
        }
    }
    // Subscribed after the regular hang-time handler, so that one queues the hang-time behind the trick first.
    if (_character) {
        _character->OnHangtime.Add(this, &CharacterRendering::Character_OnHangtime_AfterAlternateRoute);
    }
}

void CharacterRendering::Character_OnHangtime_AfterAlternateRoute() {
    _queuedHangtime = false;
    if (_character) {
        _character->OnHangtime.Remove(this, &CharacterRendering::Character_OnHangtime_AfterAlternateRoute);
    }
}

void CharacterRendering::OnSwitchToRunningAfterAlternateRoute() {
    OnSwitchToRunning();
    if (IsBoardActive()) {
        return;
    }
    if (_isRolling) {
        OverrideRollTransition();
    } else {
        OnRun();
    }
}

void CharacterRendering::ResetTeleportFx() {
    // TODO(presentation): stop the teleport board's warp and give the runner back its materials
    _isTeleportFxActive = false;
}

// Running and lane changes.

void CharacterRendering::OnRun() {
    if (!_character || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    if (_character->IsFalling() || _character->IsJumping() || _character->IsRolling() || _isDeath) {
        return;
    }
    const std::string run = _animations->Run();
    SetSpeed(run, _DEFAULT_SPEED_RUN_ANIMATION);
    if (!_characterController || !_characterController->IsGrounded()) {
        return;
    }
    _characterSafeAnimation.CrossFade(run, FADE_RUN);
    MirrorCrossFade(run, FADE_RUN);
}

void CharacterRendering::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    if (!_character || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    const bool jetpack = _game && _game->IsInJetpackMode();
    const bool pogostick = _game && _game->IsInPogostickMode();
    const float speed = RunSpeed(IsBoardActive() || jetpack);
    if ((_character->IsGrounded.Value() || jetpack) && !pogostick && !_isDeath) {
        const std::string dodge = direction == Character::OnChangeTrackDirection::Right ? _animations->DodgeRight()
                                                                                        : _animations->DodgeLeft();
        SetSpeed(dodge, speed);
        if (!_characterSafeAnimation.IsPlaying(jumpAnimation)) {
            _characterSafeAnimation.CrossFade(dodge, FADE_DODGE);
        }
        if (IsBoardActive()) {
            MirrorCrossFade(dodge, FADE_DODGE);
        }
    }
    if (_character->IsJumping()) {
        return;
    }
    const std::string run = _animations->Run();
    SetSpeed(run, speed);
    _characterSafeAnimation.CrossFadeQueued(
        run, IsBoardPowerupActive() ? FADE_RUN_AFTER_DODGE_ON_BOARD : FADE_RUN_AFTER_DODGE);
    if (IsBoardActive()) {
        MirrorCrossFadeQueued(run, FADE_RUN_AFTER_DODGE);
    }
}

// Jumps and hang-time.

void CharacterRendering::OnJump(float jumpHeight, bool /*willPlaySound*/) {
    if (_isRolling) {
        EndRollAnimation();
    }
    if (IsBoardActive()) {
        TakeHoverboardJump();
    } else {
        const bool full = jumpHeight == 0 || !_character || jumpHeight > _character->jumpHeightNormal / 2;
        jumpAnimation = full ? _animations->Jump() : _animations->SmallJump();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    CrossFadeJump();
    if (IsBoardActive()) {
        MirrorCrossFade(jumpAnimation, FaceLengthJumpAnimation);
    }
}

void CharacterRendering::TakeHoverboardJump() {
    const auto [jump, hangtime] = _animations->HoverboardJump();
    jumpAnimation = jump;
    hangtimeAnimation = hangtime;
}

void CharacterRendering::CrossFadeJump() {
    const bool tucked = _character && _character->IsTucked();
    _characterSafeAnimation.CrossFade(jumpAnimation,
                                      tucked ? FadeLengthJumpAnimationAfterTuck : FaceLengthJumpAnimation);
}

void CharacterRendering::OnJump() {
    OnJump(_character ? _character->jumpHeightNormal : 0, false);
}

void CharacterRendering::OnJump(int /*intensity*/) {
    jumpAnimation = _animations->Jump();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    CrossFadeJump();
}

void CharacterRendering::OnDoubleJump() {
    _isDoublejump = true;
    // TODO(presentation): fire the double-jump thrusters of the rendering effects
    if (IsBoardActive()) {
        TakeHoverboardJump();
    } else {
        jumpAnimation = _animations->DoubleJump();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.Play(jumpAnimation);
    if (IsBoardActive()) {
        MirrorCrossFade(jumpAnimation, FaceLengthJumpAnimation);
    }
}

void CharacterRendering::Character_OnHangtime() {
    if (_isRolling) {
        return;
    }
    if (_isDoublejump) {
        OnDoubleHangtime();
        return;
    }
    if (!IsBoardActive() || hangtimeAnimation.empty()) {
        hangtimeAnimation = _animations->Hangtime();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    if (_queuedHangtime && _characterSafeAnimation.IsPlaying(jumpAnimation)) {
        _characterSafeAnimation.CrossFadeQueued(hangtimeAnimation, FADE_HANGTIME);
    } else {
        _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_HANGTIME);
    }
    if (_queuedHangtime) {
        MirrorCrossFadeQueued(hangtimeAnimation, FADE_HANGTIME);
    } else {
        MirrorCrossFade(hangtimeAnimation, FADE_HANGTIME);
    }
}

void CharacterRendering::OnDoubleHangtime() {
    _isDoublejump = false;
    if (!IsBoardActive() || hangtimeAnimation.empty()) {
        hangtimeAnimation = _animations->DoubleHangtime();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_HANGTIME);
    MirrorCrossFade(hangtimeAnimation, FADE_HANGTIME);
}

// Landings.

void CharacterRendering::OnLanding(Character& character) {
    character.UpdateGroundTag(character);
    const std::string run = _animations->Run();
    SetSpeed(run, RunSpeed(AreSuperSneakersActive()));
    if (_isRolling || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    if (!IsBoardActive()) {
        const float speed = character.verticalSpeed;
        if (speed >= LAND_SMALL_BELOW) {
            _characterSafeAnimation.CrossFade(run, FADE_RUN_AFTER_LAND);
            return;
        }
        const std::string landing = speed >= LAND_BELOW       ? _animations->SmallLand()
                                    : speed >= LAND_BIG_BELOW ? _animations->Land()
                                                              : _animations->BigLand();
        _characterSafeAnimation.CrossFade(landing, FADE_LAND);
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_LAND);
        return;
    }
    std::string landing;
    std::string follow;
    const auto onTrain = character.CurrentRunPosition == Character::RunPositions::train ||
                         character.CurrentRunPosition == Character::RunPositions::movingTrain;
    if (onTrain) {
        follow = _animations->Grind("");
        landing = follow + std::string(GRIND_LANDING_SUFFIX);
    } else {
        landing = _animations->Land();
        follow = run;
    }
    if (_characterSafeAnimation.HasAnimationClip(landing)) {
        _characterSafeAnimation.CrossFade(landing, FADE_BOARD_LAND);
    }
    _characterSafeAnimation.CrossFadeQueued(follow, FADE_BOARD_FOLLOW);
    MirrorCrossFade(landing, FADE_BOARD_LAND);
    MirrorCrossFadeQueued(follow, FADE_BOARD_FOLLOW);
}

// Rolls.

void CharacterRendering::OnRoll() {
    StartRoutine(Roll());
}

Routine CharacterRendering::Roll() {
    _isRolling = true;
    const std::string roll = _animations->Roll();
    const std::string run = _animations->Run();
    SetSpeed(run, RunSpeed(AreSuperSneakersActive()));
    if (!_characterSafeAnimation.HasAnimation()) {
        EndRollAnimation();
        co_return;
    }
    _characterSafeAnimation.CrossFade(roll, FADE_ROLL);
    if (IsBoardActive()) {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
        MirrorCrossFade(roll, FADE_ROLL);
        MirrorCrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
    } else {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL);
    }
    const Ref<ClipState> state = _characterSafeAnimation.GetAnimationState(roll);
    const float end = Time::Scaled() + (state ? state->Length() : 0);
    while (true) {
        if (Time::Scaled() >= end || !state || !state->Enabled() || !_isRolling) {
            EndRollAnimation();
            co_return;
        }
        co_await NextFrame();
    }
}

void CharacterRendering::EndRollAnimation() {
    _isRolling = false;
    if (_character) {
        _character->EndRoll();
    }
}

void CharacterRendering::OverrideRollTransition() {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    const std::string run = _animations->Run();
    if (!IsBoardActive()) {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL);
        return;
    }
    _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
    MirrorCrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
}

// Stumbles.

void CharacterRendering::OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                                   Character::StumbleVerticalHit verticalHit, const std::string& /*colliderName*/,
                                   bool safeStumble) {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    using Hit = Character::StumbleHorizontalHit;
    using Height = Character::StumbleVerticalHit;
    SafeAnimation& runner = _characterSafeAnimation;
    Animations& names = *_animations;
    const bool board = IsBoardPowerupActive();

    if (stumbleType == Character::StumbleType::Side) {
        const bool flying = (_game && (_game->IsInJetpackMode() || _game->IsInPogostickMode()));
        if (!board && !flying) {
            if (horizontalHit == Hit::Left || horizontalHit == Hit::LeftCorner) {
                runner.CrossFade(names.StumbleLeftSide(), FADE_SIDE_STUMBLE);
            } else if (horizontalHit == Hit::Right || horizontalHit == Hit::RightCorner) {
                runner.CrossFade(names.StumbleRightSide(), FADE_SIDE_STUMBLE);
            }
        }
        if (!_character || !_character->IsJumping()) {
            runner.CrossFadeQueued(names.Run(), board ? FADE_RUN_AFTER_DODGE_ON_BOARD : FADE_RUN_AFTER_DODGE);
        }
        return;
    }
    if (stumbleType == Character::StumbleType::Bush) {
        runner.CrossFade(names.StumbleMix(), FADE_STUMBLE);
        runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_STUMBLE);
        return;
    }
    switch (horizontalHit) {
        case Hit::Left:
            runner.Play(board ? names.StumbleLeftCorner() : names.StumbleLeftSide());
            runner.PlayQueued(names.Run());
            return;
        case Hit::LeftCorner:
            runner.Play(names.StumbleLeftCorner());
            runner.PlayQueued(names.Run());
            return;
        case Hit::RightCorner:
            runner.Play(names.StumbleRightCorner());
            runner.PlayQueued(names.Run());
            return;
        case Hit::Right:
            runner.Play(board ? names.StumbleRightCorner() : names.StumbleRightSide());
            runner.PlayQueued(names.Run());
            return;
        case Hit::Center:
            break;
    }
    switch (verticalHit) {
        case Height::Upper:
            runner.CrossFade(names.HitUpper(), FADE_HIT);
            return;
        case Height::Middle:
            runner.CrossFade(names.HitMid(), FADE_HIT);
            if (safeStumble) {
                runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_SAFE_HIT);
            }
            return;
        case Height::Lower:
            runner.CrossFade(board ? names.StumbleMix() : names.Stumble(), FADE_STUMBLE);
            runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_STUMBLE);
            return;
    }
}

// Death, revive, train hit and catch.

void CharacterRendering::Game_OnEndStumbleDeathSequence() {
    _isDeath = true;
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->StumbleDeath(), FADE_DEATH);
    }
}

void CharacterRendering::OnRevive() {
    StopAllRoutines();
    _isDeath = false;
    jumpAnimation = _animations->Jump();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.Stop();
    _characterSafeAnimation.Play(jumpAnimation);
    // TODO(powerups): while the coin magnet runs, enable and play "hold_magnet" again
}

void CharacterRendering::OnHitByTrain() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play(_animations->HitMoving());
    }
    if (!_character || !_characterCamera || !_characterCamera->Camera()) {
        return;
    }
    const Vec3 from = _character->GamePosition();
    const Transform& cameraNode = _characterCamera->Camera()->Node();
    const Ref<GamePositionRoot> root = GamePositionRoot::Instance();
    const Vec3 camera = root ? root->GetGamePosition(cameraNode) : cameraNode.Position();
    const Vec3 to{camera.x, camera.y - TRAIN_HIT_DROP, from.z};
    StartRoutine(pTween::To(TRAIN_HIT_SECONDS, {this, [this, from, to](float t) {
                                                    if (_character) {
                                                        _character->SetGamePosition(from + (to - from) * t);
                                                    }
                                                }}));
}

void CharacterRendering::OnCatchPlayer(const std::string& caughtAnimationName, float catchUpTime,
                                       float /*waitTimeBeforeScreen*/) {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _caughtAnimationState = _characterSafeAnimation.GetAnimationState(caughtAnimationName);
    if (_caughtAnimationState) {
        StartRoutine(CatchUp(catchUpTime));
    }
}

Routine CharacterRendering::CatchUp(float catchUpTime) {
    const Ref<ClipState> state = _caughtAnimationState;
    state->SetWeight(0);
    state->SetNormalizedTime(0);
    state->SetEnabled(true);
    co_await Seconds(catchUpTime);
    co_await pTween::To(CATCH_WEIGHT_SECONDS, {this, [state](float t) {
                                                   if (state) {
                                                       state->SetWeight(t);
                                                   }
                                               }});
}

// Tutorial and ground contact.

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Run(), duration);
    }
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play(_animations->Run());
    }
}

void CharacterRendering::OnChangeIsGrounded(bool isGrounded) {
    if (_shadowMeshRenderer) {
        _shadowMeshRenderer->SetEnabled(isGrounded);
    }
}

}  // namespace zemlin
