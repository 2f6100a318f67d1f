#include "presentation/character/CharacterRendering.h"

#include <cmath>

#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/hoverboard/HoverboardRendering.h"
#include "powerups/hoverboard/effects/ATeleboardEffect.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/revive/Revive.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRenderingEffects.h"
#include "presentation/previews/HoverboardBundle.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/PogostickState.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/route/AlternateRoute.h"
#include "track/route/GamePositionRoot.h"
#include "ui/buttons/SlideinPowerupHelper.h"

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
/// The board whose clip pairs serve every board that has none of its own.
constexpr std::string_view DEFAULT_BOARD = "normal";
/// The warp material's glow, which runs from 0 to this over each half of a teleport.
constexpr std::string_view TELEBOARD_OFFSET = "Offset";
constexpr float TELEBOARD_OFFSET_END = 0.2f;
/// The warp plays backwards, at this times the game's speed.
constexpr float TELEBOARD_WARP_SPEED = -0.01f;
/// A grind that starts faster downwards than this, in units a second, skips the clip of getting onto the rail.
constexpr float GRIND_START_FALL = -10;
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
constexpr float FADE_GET_ON_BOARD = 0.1f;
constexpr float FADE_BOARD_HANGTIME = 0.2f;
constexpr float FADE_SET_PIECE_HANGTIME = 0.2f;
constexpr float FADE_ROUTE_CELEBRATE = 0.1f;
constexpr float FADE_GRIND = 0.1f;
constexpr float FADE_WALL_RIDE = 0.2f;
constexpr float FADE_WALL_RIDE_EXIT = 0.1f;
constexpr float FADE_RUN_AFTER_TURBO = 0.2f;

/// How far the jetpack's exhaust stretches, in its own lengths, where the fly-ahead curve reaches 1.
constexpr float EXHAUST_STRETCH = 2;
/// Thrusters of the second turbo level are this much longer.
constexpr float TURBO_TWO_THRUSTER_LENGTH = 2.5f;
// The thrusters grow over the first fifth of a turbo and shrink over the last, with a flicker on top.
constexpr float THRUSTER_RAMP = 0.2f;
constexpr float THRUSTER_FLICKER = 0.2f;

}  // namespace

struct CharacterRendering::Boards {
    /// The default board's copy, kept out of sight for its pairs.
    Ref<HoverboardRendering> defaultRendering;
    HoverboardRendering::AbilityAnimationList defaultLists;
};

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

CharacterRendering::CharacterRendering()
    : _animations(std::make_unique<Animations>()), _boards(std::make_unique<Boards>()) {}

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
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(this, &CharacterRendering::HandleOnScorebooster);
    if (instance == this) {
        instance = nullptr;
    }
}

void CharacterRendering::WhenPaused(bool paused) {
    if (paused) {
        ResetTeleportFx();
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
    _revive = Revive::Instance();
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
    TakeDefaultHoverboardLists();
}

void CharacterRendering::TakeDefaultHoverboardLists() {
    const Ref<HoverboardBundle> board =
        HoverboardModelFactory::Instance()->RequestHoverboardInstance(std::string(DEFAULT_BOARD));
    if (!board) {
        return;
    }
    board->AddModel(false);
    const Ref<HoverboardRendering> rendering = board->Owner().GetInChildren<HoverboardRendering>(Inactive::Include);
    if (!rendering) {
        Destroy(Ref<Object>(&board->Owner()));
        return;
    }
    HoverboardRendering::AbilityAnimationList& lists = _boards->defaultLists;
    lists.defaultHoverboardAnimation = rendering->defaultHoverboardAnimation;
    lists.runAnimations = rendering->runAnimations;
    lists.landAnimations = rendering->landAnimations;
    lists.jumpAnimations = rendering->jumpAnimations;
    lists.hangtimeAnimations = rendering->hangtimeAnimations;
    lists.rollAnimations = rendering->rollAnimations;
    lists.dodgeLeftAnimations = rendering->dodgeLeftAnimations;
    lists.dodgeRightAnimations = rendering->dodgeRightAnimations;
    lists.grindAnimations = rendering->grindAnimations;
    lists.grindLandAnimations = rendering->grindLandAnimations;
    lists.getOnBoardAnimations = rendering->getOnBoardAnimations;
    // The copy is kept, hidden, rather than destroyed: a board without pairs of its own is presented by this one.
    board->Owner().Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
    board->Owner().SetActive(false);
    _boards->defaultRendering = rendering;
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
        _characterRenderingEffects = effects->Get<CharacterRenderingEffects>();
        if (_characterRenderingEffects) {
            _characterRenderingEffects->Initialize(_characterModel);
        }
    }
    if (teleboardWarpTemplate) {
        _teleboardWarpSceneObject = Instantiate(teleboardWarpTemplate, Ref<Transform>(&Node()));
        _teleboardWarpSceneObject->Node().SetLocalPosition(Vec3(0));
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
        _character->OnResetTeleportFX.Add(this, &CharacterRendering::ResetCharacterTeleportFX);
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
        _character->OnTeleboardStart.Add(this, &CharacterRendering::HandleOnTeleboardStart);
        _character->OnRouteDone.Add(this, &CharacterRendering::OnRouteDone);
        _character->OnEnterRoute.Add(this, &CharacterRendering::Character_OnEnterRoute);
        _character->OnEnterRouteEnd.Add(this, &CharacterRendering::Character_OnEnterRouteEnd);
        _character->OnExitRoute.Add(this, &CharacterRendering::Character_OnExitRoute);
        _character->OnToggleDust.Add(this, &CharacterRendering::ToggleDust);
    }
    if (_followingGuard) {
        _followingGuard->OnCatchPlayer.Add(this, &CharacterRendering::OnCatchPlayer);
    }
    if (_superSneakers) {
        _superSneakers->OnSwitchToSuperSneakers.Add(this, &CharacterRendering::OnSwitchToSuperSneakers);
        _superSneakers->SuperSneakerOnStop.Add(this, &CharacterRendering::SuperSneakersOnStop);
    }
    if (_hoverboard) {
        _hoverboard->OnSwitchToHoverboard.Add(this, &CharacterRendering::OnSwitchToHoverboard);
        _hoverboard->OnEndHoverboard.Add(this, &CharacterRendering::OnSwitchToRunning);
        _hoverboard->OnJump.Add(this, static_cast<void (CharacterRendering::*)()>(&CharacterRendering::OnJump));
        _hoverboard->OnRun.Add(this, &CharacterRendering::OnRun);
    }
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &CharacterRendering::HandleOnScorebooster);
    if (_revive) {
        _revive->OnRevive.Add(this, &CharacterRendering::OnRevive);
        _revive->OnSwitchToRunning.Add(this, &CharacterRendering::OnSwitchToRunning);
    }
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
    return _game && _hoverboard && _game->Modifiers().IsActive(*_hoverboard);
}

bool CharacterRendering::AreSuperSneakersActive() const {
    return _superSneakers && _superSneakers->IsActive();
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
    if (_characterRenderingEffects) {
        _characterRenderingEffects->RecreateModel(_characterModel);
    }
    OnStageMenuSequence();
    return _characterModel;
}

void CharacterRendering::OnStageMenuSequence() {
    StopRoutinesAndEndRoll();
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
        _characterModel->StartEyeAnimations(UIModelController::ModelScreen::Character);
    }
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
        _characterModel->StopEyeAnimations();
    }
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
    if (_cachedHoverboardBundle) {
        ToggleCustomHoverboard(nullptr, {});
    }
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
    if (_characterRenderingEffects) {
        _characterRenderingEffects->SetRightAndLeftParticlesActive(true);
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(names.Run(), FADE_MODE_RUN);
    }
}

Ref<Transform> CharacterRendering::JetpackParticles() const {
    if (!_characterRenderingEffects || !_characterRenderingEffects->JetpackParticles()) {
        return nullptr;
    }
    return Ref<Transform>(&_characterRenderingEffects->JetpackParticles()->Node());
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
    if (_characterRenderingEffects) {
        _characterRenderingEffects->SetRightAndLeftParticlesActive(false);
    }
    if (const Ref<Transform> exhaust = JetpackParticles()) {
        exhaust->SetLocalScale(_initScale);
    }
    if (_characterModel) {
        if (const Ref<MeshRenderer> jetpack = _characterModel->MeshJetpack()) {
            jetpack->SetEnabled(false);
        }
    }
    if (IsBoardActive()) {
        SwitchBackToStoredBoard();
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
    names.HANGTIME = InitializeClips(pogostickClips.hangtime, OutfitExcludedAnimationNames());
    if (_characterModel) {
        if (const Ref<MeshRenderer> pogostick = _characterModel->MeshPogostick()) {
            pogostick->SetEnabled(true);
        }
        if (const Ref<MeshRenderer> shadow = _characterModel->MeshBlobShadow()) {
            shadow->SetEnabled(false);
        }
    }
    SetPogostickParticlesActive(true);
    ResetTeleportFx();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(names.Run(), FADE_MODE_RUN);
    }
}

void CharacterRendering::PogostickOnHangtime() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Hangtime(), FADE_POGOSTICK_HANGTIME);
    }
    SetPogostickParticlesActive(false);
}

void CharacterRendering::PogostickOnStop() {
    if (_characterModel) {
        if (const Ref<MeshRenderer> pogostick = _characterModel->MeshPogostick()) {
            pogostick->SetEnabled(false);
        }
    }
    SetPogostickParticlesActive(false);
    if (IsBoardActive()) {
        SwitchBackToStoredBoard();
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
    SetPogostickParticlesActive(true);
    _queuedHangtime = true;
    ResetTeleportFx();
}

void CharacterRendering::Character_OnEnterRouteEnd() {
    SetPogostickParticlesActive(false);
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

// Boards.

void CharacterRendering::OnSwitchToHoverboard(HoverboardBundle& bundle, const std::vector<BoardAbility>& abilities) {
    ToggleCustomHoverboard(Ref<HoverboardBundle>(&bundle), abilities);
    const std::string getOn = _animations->GetOnBoard();
    hangtimeAnimation = _animations->Hangtime();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.CrossFade(getOn, FADE_GET_ON_BOARD);
    MirrorCrossFade(getOn, FADE_GET_ON_BOARD);
    if (_character && (_character->IsFalling() || _character->IsJumping())) {
        _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_BOARD_HANGTIME);
        MirrorCrossFadeQueued(hangtimeAnimation, FADE_BOARD_HANGTIME);
        return;
    }
    const std::string run = _animations->Run();
    _characterSafeAnimation.CrossFadeQueued(run, FADE_BOARD_FOLLOW);
    MirrorCrossFadeQueued(run, FADE_BOARD_FOLLOW);
}

void CharacterRendering::SwitchBackToStoredBoard() {
    if (_cachedHoverboardBundle) {
        const std::vector<BoardAbility> abilities = _currentBoardAbilities;
        OnSwitchToHoverboard(*_cachedHoverboardBundle, abilities);
    }
}

void CharacterRendering::ToggleCustomHoverboard(Ref<HoverboardBundle> bundle,
                                                const std::vector<BoardAbility>& abilities) {
    if (_cachedHoverboardBundle && _cachedHoverboardBundle != bundle) {
        Destroy(Ref<Object>(_cachedHoverboardBundle.Get()));
        // The base model that this material came from is gone with its board.
        _cachedHoverboardMaterial = nullptr;
    }
    if (_extraTeleportFX) {
        if (const Ref<ATeleboardEffect> effect = _extraTeleportFX->Owner().Get<ATeleboardEffect>()) {
            effect->SetOnTeleboardEffectEnd({});
        }
        Destroy(Ref<Object>(&_extraTeleportFX->Owner()));
        _extraTeleportFX = nullptr;
    }
    _cachedHoverboardBundle = bundle;
    _currentBoardAbilities = abilities;
    const std::size_t customRenderers =
        _characterModel ? _characterModel->CurrentCustomBoardModelsRenderes().size() : 0;
    _cachedCustomHoverboardModelMaterials.assign(customRenderers, nullptr);

    if (!bundle) {
        _hoverboardSafeAnimation.SetAnimation(nullptr);
        _hoverboardRendering = nullptr;
        if (_teleboardWarpSceneObject) {
            _teleboardWarpSceneObject->SetActive(false);
        }
        return;
    }
    if (_teleboardWarpSceneObject) {
        _teleboardWarpSceneObject->SetActive(true);
        if (!_telewarpRenderer) {
            _telewarpRenderer = _teleboardWarpSceneObject->GetInChildren<Renderer>(Inactive::Include);
        }
        if (_telewarpRenderer) {
            _telewarpRenderer->SetEnabled(false);
        }
        if (_teleboardAnimation) {
            _teleboardAnimation->SetNormalizedTime(0);
            _teleboardAnimation->SetWeight(0);
            _teleboardAnimation->SetEnabled(false);
        }
    }
    AttachExtraTeleportEffect(*bundle);
    _hoverboardSafeAnimation.SetAnimation(bundle->Owner().Get<ClipPlayer>());
    _hoverboardRendering = bundle->Owner().GetInChildren<HoverboardRendering>(Inactive::Include);
    if (!_hoverboardRendering) {
        _hoverboardRendering = _boards->defaultRendering;
    }
    if (_hoverboardRendering) {
        _hoverboardRendering->Initialize(*_animations, CharacterAnimation(), _hoverboardSafeAnimation.Animation(),
                                         _boards->defaultLists, _addedAnimClipsNames, abilities);
    }
}

void CharacterRendering::AttachExtraTeleportEffect(HoverboardBundle& bundle) {
    const std::vector<HoverboardBundle::CustomSet>& sets = bundle.CustomSets();
    // Set 0 is the board's own look, which no theme equips.
    for (std::size_t index = 1; index < sets.size(); ++index) {
        const HoverboardBundle::CustomSet& set = sets[index];
        if (set.ability != BoardAbility::Teleport) {
            continue;
        }
        BoardId board = BoardId::normal;
        try {
            board = bundle.boardId();
        } catch (const ArgumentError& error) {
            // A board that names no board has no themes to equip; it still rides, with the built-in warp.
            QuexDebug::LogError(std::string("[CharacterRendering] ") + error.what(), this);
            return;
        }
        if (!BoardManager::IsCustomSetEquippedForBoard(board, static_cast<int>(index) - 1)) {
            continue;
        }
        if (set.ExtraFXTemplate) {
            const Ref<SceneObject> effect = Instantiate(set.ExtraFXTemplate, Ref<Transform>(&Node()));
            effect->Node().SetLocalPosition(Vec3(0));
            effect->Node().SetLocalRotation(Quat());
            effect->SetActive(false);
            if (const Ref<ATeleboardEffect> teleboard = effect->Get<ATeleboardEffect>()) {
                teleboard->SetOnTeleboardEffectEnd({this, &CharacterRendering::HandleOnExtraTeleboardEffectEnd});
            }
            _extraTeleportFX = Ref<Transform>(&effect->Node());
        }
        return;
    }
}

void CharacterRendering::HandleOnScorebooster(int tier) {
    if (_characterRenderingEffects) {
        _characterRenderingEffects->PlayScoreboostFX(tier);
    }
}

// The rendering effects.

void CharacterRendering::ToggleDust(bool active) {
    if (_characterRenderingEffects) {
        _characterRenderingEffects->ToggleDust(active);
    }
}

void CharacterRendering::SetPogostickParticlesActive(bool active) {
    if (_characterRenderingEffects) {
        _characterRenderingEffects->SetPogostickParticlesActive(active);
    }
}

const std::vector<std::string>* CharacterRendering::OutfitExcludedAnimationNames() const {
    const Ref<CharacterRig> rig = _characterModel ? _characterModel->CharacterRig() : nullptr;
    const Ref<CharacterCustomization> customization = rig ? rig->CharacterCustomization() : nullptr;
    const CharacterCustomizationBundle::OutfitInfo* outfit = customization ? customization->OutfitInfo() : nullptr;
    return outfit ? &outfit->ExcludedAnimationsNames : nullptr;
}

// The teleport board's warp.

void CharacterRendering::StopRoutinesAndEndRoll() {
    StopAllRoutines();
    // The roll's own routine was one of them, and it alone gives the runner back its height.
    if (_isRolling) {
        EndRollAnimation();
    }
}

void CharacterRendering::HandleOnTeleboardStart(float duration, Vec3 /*offset*/, float gameSpeed) {
    if (_isTeleportFxActive) {
        StopRoutinesAndEndRoll();
        ResetCharacterTeleportFX();
    }
    if (_extraTeleportFX) {
        if (const Ref<ATeleboardEffect> effect = _extraTeleportFX->Owner().Get<ATeleboardEffect>()) {
            effect->StartTeleBoardEffect();
        }
        return;
    }
    if (_telewarpRenderer) {
        _telewarpRenderer->SetEnabled(true);
    }
    if (_teleboardAnimation) {
        _teleboardAnimation->SetNormalizedTime(0);
        _teleboardAnimation->SetWeight(0);
        _teleboardAnimation->SetEnabled(false);
    }
    _isTeleportFxActive = true;
    SwapInTeleportMaterials();
    if (_characterModel && _characterModel->OutfitModel()) {
        _isCachedCustomizationState = _characterModel->OutfitModel()->Enabled();
    }
    StartRoutine(TeleboardStartScale(duration, gameSpeed));
}

void CharacterRendering::SwapInTeleportMaterials() {
    if (!_characterModel || !teleboardFXMaterial) {
        return;
    }
    const Ref<Material> glow = teleboardFXMaterial;
    const auto swap = [&glow](const Ref<Renderer>& renderer, Ref<Material>& cache) {
        if (!renderer) {
            return;
        }
        if (renderer->SharedMaterial() != glow) {
            cache = renderer->SharedMaterial();
        }
        renderer->SetSharedMaterial(glow);
    };
    swap(_characterModel->Model(), _cachedModelMaterial);
    swap(_characterModel->OutfitModel(), _cachedCustomizationMaterial);
    swap(_characterModel->MeshSuperSneaker(), _cachedSupersneakersMaterial);
    swap(_characterModel->DoubleJumpers(), _cachedDoubleJumperMaterial);
    swap(_characterModel->CurrentHoverboadBasemodel(), _cachedHoverboardMaterial);
    if (const Ref<SkinRenderer> head = _characterModel->HeadModel()) {
        _cachedHeadMaterials = head->SharedMaterials();
        head->SetSharedMaterials(std::vector<Ref<Material>>(_cachedHeadMaterials.size(), glow));
    }
    const std::vector<Ref<Renderer>>& custom = _characterModel->CurrentCustomBoardModelsRenderes();
    _cachedCustomHoverboardModelMaterials.resize(std::max(_cachedCustomHoverboardModelMaterials.size(), custom.size()));
    for (std::size_t i = 0; i < custom.size(); ++i) {
        if (custom[i] && custom[i]->SharedMaterial() && custom[i]->SharedMaterial() != glow) {
            _cachedCustomHoverboardModelMaterials[i] = custom[i]->SharedMaterial();
        }
    }
    for (const Ref<Renderer>& renderer : custom) {
        if (renderer) {
            renderer->SetSharedMaterial(glow);
        }
    }
}

Routine CharacterRendering::TeleboardStartScale(float duration, float gameSpeed) {
    float elapsed = 0;
    const Vec3 from = Node().Position();
    const Ref<zemlin::CharacterModel> model = _characterModel;
    if (model) {
        HierarchyUtility::ReparentByHierarchyPathType(model->Node(), HierarchyPathType::Null, Keep::LocalPlacement);
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Stop();
    }
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        if (!_isTeleportFxActive) {
            ResetTeleportFx();
            co_return;
        }
        if (model) {
            // The glowing copy stays where the runner was, and keeps up with it along the track.
            model->Node().SetPosition({from.x, from.y, Node().Position().z});
            model->Node().SetLocalScale({1 - 0.5f * t, 1 + 0.5f * t, 1 - t});
        }
        if (teleboardFXMaterial) {
            teleboardFXMaterial->SetNumber(TELEBOARD_OFFSET, TELEBOARD_OFFSET_END * t);
        }
        if (t == 1) {
            if (model) {
                model->Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
                model->Node().SetLocalPosition(Vec3(0));
                model->Node().SetLocalScale(Vec3(0));  // Hidden until the runner's look comes back.
            }
            if (_character && _character->IsGrounded.Value()) {
                OnRun();
            }
            HandleOnTeleboardEnd(duration, gameSpeed);
        }
        co_await NextFrame();
    }
}

void CharacterRendering::HandleOnTeleboardEnd(float duration, float gameSpeed) {
    if (_character && _character->IsGrounded.Value()) {
        OnRun();
    } else {
        Character_OnHangtime();
    }
    if (_teleboardWarpSceneObject) {
        _teleboardWarpSceneObject->Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
        _teleboardWarpSceneObject->Node().SetLocalPosition(Vec3(0));
    }
    if (_teleboardAnimation) {
        _teleboardAnimation->SetNormalizedTime(1);
        _teleboardAnimation->SetWeight(1);
        _teleboardAnimation->SetSpeed(TELEBOARD_WARP_SPEED * gameSpeed);
        _teleboardAnimation->SetEnabled(true);
    }
    StartRoutine(TeleboardEndScale(duration));
}

Routine CharacterRendering::TeleboardEndScale(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        if (teleboardFXMaterial) {
            teleboardFXMaterial->SetNumber(TELEBOARD_OFFSET, TELEBOARD_OFFSET_END * t);
        }
        if (t == 1) {
            ResetCharacterTeleportFX();
        }
        co_await NextFrame();
    }
}

void CharacterRendering::ResetCharacterTeleportFX() {
    if (_characterModel) {
        Transform& model = _characterModel->Node();
        model.SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
        model.SetLocalPosition(Vec3(0));
        model.SetLocalScale(Vec3(1));
        if (const Ref<SkinRenderer> body = _characterModel->Model()) {
            body->SetEnabled(true);
        }
        if (const Ref<SkinRenderer> head = _characterModel->HeadModel()) {
            head->SetEnabled(true);
        }
        if (const Ref<SkinRenderer> outfit = _characterModel->OutfitModel()) {
            outfit->SetEnabled(_isCachedCustomizationState);
        }
    }
    RestoreTeleportMaterials();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play();
    }
    if (_character && _character->IsGrounded.Value()) {
        OnRun();
    }
    _isTeleportFxActive = false;
    OnResetCharacterTeleportFX.Raise();
}

void CharacterRendering::RestoreTeleportMaterials() {
    if (!_characterModel) {
        return;
    }
    if (const Ref<Hoverboard> board = Hoverboard::Instance(); board && board->isActive) {
        const bool pogostick = _game && _game->IsInPogostickMode();
        if (const Ref<SceneObject> shown = _characterModel->CurrentHoverboard(); shown && !pogostick) {
            shown->SetActive(true);
        }
        if (const Ref<Renderer> base = _characterModel->CurrentHoverboadBasemodel();
            base && _cachedHoverboardMaterial) {
            base->SetSharedMaterial(_cachedHoverboardMaterial);
        }
        // The board's caches stay: the next teleport on this board finds its materials there.
        const std::vector<Ref<Renderer>>& custom = _characterModel->CurrentCustomBoardModelsRenderes();
        for (std::size_t i = 0; i < custom.size() && i < _cachedCustomHoverboardModelMaterials.size(); ++i) {
            if (custom[i] && _cachedCustomHoverboardModelMaterials[i]) {
                custom[i]->SetSharedMaterial(_cachedCustomHoverboardModelMaterials[i]);
            }
        }
    }
    const auto restore = [](const Ref<Renderer>& renderer, Ref<Material>& cache) {
        if (renderer && cache) {
            renderer->SetSharedMaterial(cache);
        }
        cache = nullptr;
    };
    restore(_characterModel->Model(), _cachedModelMaterial);
    if (const Ref<SkinRenderer> head = _characterModel->HeadModel(); head && !_cachedHeadMaterials.empty()) {
        head->SetSharedMaterials(_cachedHeadMaterials);
    }
    _cachedHeadMaterials.clear();
    restore(_characterModel->OutfitModel(), _cachedCustomizationMaterial);
    restore(_characterModel->MeshSuperSneaker(), _cachedSupersneakersMaterial);
    restore(_characterModel->DoubleJumpers(), _cachedDoubleJumperMaterial);
}

void CharacterRendering::ResetTeleportFx() {
    if (!_isTeleportFxActive) {
        return;
    }
    StopRoutinesAndEndRoll();
    ResetCharacterTeleportFX();
}

void CharacterRendering::HandleOnExtraTeleboardEffectEnd() {
    ResetTeleportFx();
    OnExtraTeleboardEffectEnd.Raise();
}

// Set pieces, grinds and wall rides.

void CharacterRendering::SetPieceTransitionTriggerState_OnHangtime() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Hangtime(), FADE_SET_PIECE_HANGTIME);
    }
    SetPieceTransitionTriggerState_OnEnd();
}

void CharacterRendering::SetPieceTransitionTriggerState_OnEnd() {
    SetPogostickParticlesActive(false);
}

Routine CharacterRendering::RouteCelebration() {
    const std::string celebrate = _animations->RouteCelebrate();
    if (_characterSafeAnimation.HasAnimation() && _characterSafeAnimation.HasAnimationClip(celebrate)) {
        _characterSafeAnimation.CrossFade(celebrate, FADE_ROUTE_CELEBRATE);
    }
    co_await NextFrame();
}

void CharacterRendering::StartGrind(int side) {
    std::string grind;
    switch (side) {
        case GrindIndexCornerGrindRight:
            grind = _animations->WallGrindRight();
            break;
        case GrindIndexOnRail:
            grind = _animations->Grind(_lastGrindAnimation);
            break;
        case GrindIndexCornerGrindLeft:
            grind = _animations->WallGrindLeft();
            break;
        default:
            break;
    }
    if (!_characterSafeAnimation.HasAnimation() || !_characterSafeAnimation.HasAnimationClip(grind)) {
        return;
    }
    if (_character && _character->verticalSpeed > GRIND_START_FALL) {
        _characterSafeAnimation.CrossFade(_animations->StartGrind(), FADE_GRIND);
        _characterSafeAnimation.CrossFadeQueued(grind, FADE_GRIND);
    } else {
        _characterSafeAnimation.CrossFade(grind, FADE_GRIND);
    }
    _lastGrindAnimation = grind;
}

void CharacterRendering::EndGrind() {
    _lastGrindAnimation.clear();
}

void CharacterRendering::OnGrindExit(int side) {
    std::string exit;
    if (side == GrindIndexCornerGrindRight) {
        exit = _animations->WallGrindRightExit();
    } else if (side == GrindIndexCornerGrindLeft) {
        exit = _animations->WallGrindLeftExit();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(exit, FADE_GRIND);
    }
}

void CharacterRendering::StartWallRide(int side) {
    std::string ride;
    if (side == 1) {
        ride = _animations->WallRideRight();
    } else if (side == 0) {
        ride = _animations->WallRideLeft();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(ride, FADE_WALL_RIDE);
    }
}

void CharacterRendering::StopWallRide(int side) {
    std::string exit;
    if (side == 1) {
        exit = _animations->WallRideRightExit();
    } else if (side == 0) {
        exit = _animations->WallRideLeftExit();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(exit, FADE_WALL_RIDE_EXIT);
    }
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
    if (_characterRenderingEffects) {
        _characterRenderingEffects->PlayDoubleJumpThruster();
    }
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
    StopRoutinesAndEndRoll();
    _isDeath = false;
    jumpAnimation = _animations->Jump();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.Stop();
    _characterSafeAnimation.Play(jumpAnimation);
    if (const Ref<CoinMagnet> magnet = CoinMagnet::Instance(); magnet && magnet->IsActive()) {
        magnet->PlayCoinMagnetAnimation();
    }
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
