/*
 * Sets up the runner's presentation and holds the helpers that the event handlers share.
 * Initialize looks up the run's objects, instantiates the model, turns the clip arrays into lists
 * of clip names, builds the effects, subscribes to events and finally takes the default board's
 * clip lists. The name lists in _animations and the two SafeAnimation wrappers, one for the runner
 * and one for the board, are the state that ties this together: handlers choose a name from a
 * list, play it on the runner and mirror it on the board. The order inside Initialize matters,
 * because later steps use what earlier ones leave in the members.
 */
#include "presentation/character/CharacterRendering.h"

#include <algorithm>

#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/hoverboard/HoverboardRendering.h"
#include "powerups/hoverboard/effects/ATeleboardEffect.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/revive/Revive.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRenderingBoards.h"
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
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRendering);

namespace {

// Set by WhenCreated and again by Initialize, or found by a scene search in Instance.
// WhenDestroyed empties it only if it still points at the component being destroyed.
constinit Ref<CharacterRendering> instance;

/// These stumbles play on the upper body, over the running legs.
constexpr std::string_view UPPER_BODY_STUMBLES[] = {"stumble", "stumbleCornerLeft", "stumbleCornerRight"};
constexpr int UPPER_BODY_LAYER = 2;

constexpr std::string_view TELEBOARD_WARP = "teleboardWarp";
/// The board whose clip pairs serve every board that has none of its own.
constexpr std::string_view DEFAULT_BOARD = "normal";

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

CharacterRendering::CharacterRendering()
    : _animations(std::make_unique<Animations>()), _boards(std::make_unique<Boards>()) {}

// Defined here rather than in the header, where Animations and Boards are only declared:
// unique_ptr needs the complete types to delete them.
CharacterRendering::~CharacterRendering() = default;

Ref<CharacterRendering> CharacterRendering::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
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
    // This event belongs to the class and not to an object, so it outlives the component. Its
    // handler therefore has to be removed explicitly.
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(this, &CharacterRendering::HandleOnScorebooster);
    // If another component has taken the slot in the meantime, its registration is left alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void CharacterRendering::WhenPaused(bool paused) {
    // Only the start of a pause matters: a warp in progress is cut short, and nothing restarts it
    // on resuming.
    if (paused) {
        ResetTeleportFx();
    }
}

void CharacterRendering::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Raised before any work is done, so a call that comes back here during the set-up returns at
    // once, and no handler is subscribed twice.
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
    // The route manager is optional. This subscription is made here, apart from those in
    // Subscribe, and WhenDestroyed removes it.
    if (_routeManager) {
        _routeManager->OnRouteCreated.Add(this, &CharacterRendering::RouteManager_OnRouteCreated);
    }
    // The model comes first because InitializeAnimations adds clips to its player and BuildEffects
    // hands it to the rendering effects. With no player present the name lists would still be
    // filled, but no clip would be added to anything.
    BuildModel();
    InitializeAnimations();
    BuildEffects();
    Subscribe();
    TakeDefaultHoverboardLists();
}

void CharacterRendering::TakeDefaultHoverboardLists() {
    // Borrows one copy of the default board to read its clip lists, which later stand in for
    // boards that have none of their own.
    const Ref<HoverboardBundle> board =
        HoverboardModelFactory::Instance()->RequestHoverboardInstance(std::string(DEFAULT_BOARD));
    if (!board) {
        return;
    }
    // The model is added before the search below, which looks through the board's children,
    // inactive ones included.
    board->AddModel(false);
    const Ref<HoverboardRendering> rendering = board->Owner().GetInChildren<HoverboardRendering>(Inactive::Include);
    if (!rendering) {
        // A copy without a rendering component has no lists to give, so it is discarded. The
        // default lists and defaultRendering then stay as they were.
        Destroy(Ref<Object>(&board->Owner()));
        return;
    }
    // The lists are copied into _boards field by field, so a new list on HoverboardRendering that
    // boards should fall back on needs a line here too.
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
    // Without a template _characterModel stays empty and _characterSafeAnimation wraps nothing.
    // The code that follows checks for this before it touches a clip.
    if (!characterModelTemplate) {
        return;
    }
    const Ref<SceneObject> model = Instantiate(characterModelTemplate, Ref<Transform>(&Node()));
    model->Node().SetLocalPosition(Vec3(0));
    // Collected from the whole subtree, inactive objects included, so that StopParticles can go
    // through a flat list without searching again.
    _killParticleSystem = model->GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include);
    _characterModel = model->Get<zemlin::CharacterModel>();
    _shadowMeshRenderer = _characterModel ? _characterModel->MeshBlobShadow() : nullptr;
    _characterSafeAnimation = SafeAnimation(_characterModel ? _characterModel->CharacterAnimation() : nullptr, false);
    // An empty wrapper means that no board is shown, which makes the mirroring helpers do nothing
    // until a board model supplies a player.
    _hoverboardSafeAnimation = SafeAnimation();
}

// The two templates are independent: either may be unset without affecting the other.
void CharacterRendering::BuildEffects() {
    if (characterRenderingEffectsTemplate) {
        const Ref<SceneObject> effects = Instantiate(characterRenderingEffectsTemplate);
        // The effects object is placed under the Dynamic part of the hierarchy and not under the
        // runner, unlike the warp object below, which is a child of this node.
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
        // The clip is enabled at full weight but with speed 0, so it holds its first frame. Its
        // time does not advance by itself: whoever plays the warp has to move the time or set a
        // speed.
        if (_teleboardAnimation) {
            _teleboardAnimation->SetNormalizedTime(0);
            _teleboardAnimation->SetWeight(1);
            _teleboardAnimation->SetEnabled(true);
            _teleboardAnimation->SetSpeed(0);
        }
        _teleboardWarpSceneObject->SetActive(false);
    }
}

// Each source is tested separately, so a missing one costs only its own events. Nothing here
// guards against a second call; that is left to the flag in Initialize.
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
        // OnJump has three overloads, so its bare name would be ambiguous here. This lambda
        // selects the one taking height and sound, and the one for OnJumpIfHitByTrain selects the
        // version without arguments.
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
        // The cast picks the overload without arguments, as the lambdas above do for the runner's
        // own events.
        _hoverboard->OnJump.Add(this, static_cast<void (CharacterRendering::*)()>(&CharacterRendering::OnJump));
        _hoverboard->OnRun.Add(this, &CharacterRendering::OnRun);
    }
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &CharacterRendering::HandleOnScorebooster);
    if (_revive) {
        // The same OnRevive handler also listens to the runner's event above, so it can be reached
        // from two sources.
        _revive->OnRevive.Add(this, &CharacterRendering::OnRevive);
        _revive->OnSwitchToRunning.Add(this, &CharacterRendering::OnSwitchToRunning);
    }
    // The jetpack and the head start are both FlyingState objects, so one helper connects both to
    // the same handlers. The pogo stick has its own state type and its own events.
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
    // A state that is not registered under this id is skipped without an error.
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
    // Returns the names in the order of the clips and, as a side effect, adds each clip not seen
    // before to the runner's player. Null entries are dropped. A clip listed twice gives its name
    // twice, although it is added once.
    std::vector<std::string> names;
    for (const Ref<MotionClip>& clip : clips) {
        if (!clip) {
            continue;
        }
        const std::string& name = clip->Name();
        // An excluded clip is left out completely: its name is not returned and the clip is not
        // added to the player.
        if (excludedNames && std::find(excludedNames->begin(), excludedNames->end(), name) != excludedNames->end()) {
            continue;
        }
        // Compares the clip references, not their names. The landing clips, for example, fill
        // three lists: the first use adds them to the player, and the other two only collect their
        // names.
        if (std::find(_addedAnimClipsNames.begin(), _addedAnimClipsNames.end(), clip) == _addedAnimClipsNames.end()) {
            // Recorded even when there is no player to add to. Such a clip would not be added by a
            // later call until InitializeAnimations clears the record.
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
    // Forgetting the earlier clips makes them be added afresh, which a newly built player needs
    // because it starts without them.
    _addedAnimClipsNames.clear();
    Animations& names = *_animations;
    const AnimationClipLists& clips = defaultAnimations;
    // The sneakers' run clips only need adding here; the run list itself starts on foot.
    names.RUN = InitializeClips(SuperSneaksAnimations.run);
    // Replaces the sneakers' names that the line above stored, while their clips remain in the
    // player, ready to be played by name.
    names.RUN = InitializeClips(clips.run);
    // Pairs each name list with the clip array that fills it. One array may serve several lists:
    // landing feeds LAND, BIG_LAND and SMALL_LAND, and jump feeds JUMP and SMALL_JUMP, so each
    // starts with equal contents but can be rewritten separately afterwards.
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
    // Has to follow the loop, because it looks the stumble clips up in the player and skips those
    // that have not been added yet.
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
        // The mask limits the clip to the spine and what hangs from it, so the legs keep running.
        // If the model has no spine transform, the layer and weight are still set but the clip is
        // not restricted.
        if (spine) {
            state->AddMask(spine);
        }
        state->SetLayer(UPPER_BODY_LAYER);
        state->SetWeight(1);
    }
}

std::string CharacterRendering::GetHoverboardAnimationName(const std::string& animationName) const {
    // If the board has a clip called "stumble", that name is returned; if it does not, the default
    // board clip's name is. With no board model at all the result is also the default name, so
    // callers check for a player first.
    return HasHoverboardAnimation(animationName) ? animationName : _animations->DEFAULT_HOVERBOARD_ANIMATION;
}

bool CharacterRendering::HasHoverboardAnimation(const std::string& animationName) const {
    return _hoverboardSafeAnimation.HasAnimation() && _hoverboardSafeAnimation.HasAnimationClip(animationName);
}

// Shared tests and commands.

bool CharacterRendering::IsBoardActive() const {
    // Reads the flag on the board itself, whereas IsBoardPowerupActive asks the game's modifier
    // collection. They are separate sources, so one should not be swapped for the other without
    // checking the caller.
    return _hoverboard && _hoverboard->isActive;
}

bool CharacterRendering::IsBoardPowerupActive() const {
    return _game && _hoverboard && _game->Modifiers().IsActive(*_hoverboard);
}

bool CharacterRendering::AreSuperSneakersActive() const {
    return _superSneakers && _superSneakers->IsActive();
}

float CharacterRendering::RunSpeed(bool unscaled) const {
    // Falls back to the fixed speed of 1 when there is no game to ask, so callers need no check of
    // their own.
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

// The name is translated by GetHoverboardAnimationName, so a board lacking the runner's clip fades
// to its default clip instead of staying on the previous one.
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
    // Stopping each emitter with Reach::Self is enough, because the list already holds those of
    // the whole model subtree. Entries that have become empty are passed over.
    for (const Ref<ParticleEmitter>& emitter : _killParticleSystem) {
        if (emitter) {
            emitter->Stop(Reach::Self);
        }
    }
}

}  // namespace zemlin
