/*
 * Moves the runner's looks and clips between the menu, plain running, super sneakers, the jetpack,
 * the pogo stick and a board. A mode first refills slots of the shared clip-name table, then
 * switches meshes and exhausts, then cross-fades to a name read back from that table, so the
 * refill has to come before the fade. The slots are overwritten and never stacked: a mode ends by
 * filling them again, through `OnSwitchToRunning` or by mounting the stored board once more.
 * `ToggleCustomHoverboard` is where a board's bundle, extra teleport effect and cached materials
 * are replaced or dropped. The turbo runs as a routine that scales the thrusters for as long as
 * its clip lasts.
 */
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "powerups/hoverboard/HoverboardRendering.h"
#include "powerups/hoverboard/effects/ATeleboardEffect.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRenderingBoards.h"
#include "presentation/character/CharacterRenderingEffects.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

/// The run clips that tell the sound player how fast the runner runs.
constexpr std::string_view SPEED_EVENT_CLIPS[] = {"run", "run2", "run3", "run4_long"};
constexpr std::string_view SPEED_EVENT = "SetAnimationSpeedEvent";
constexpr float SPEED_EVENT_TIME = 0.1f;  ///< Seconds into the clip.

// Cross-fades, in seconds.
constexpr float FADE_INTRO_TO_RUN = 0.2f;
constexpr float FADE_MODE_RUN = 0.3f;
constexpr float FADE_POGOSTICK_HANGTIME = 0.2f;
constexpr float FADE_TURBO = 0.1f;
constexpr float FADE_GET_ON_BOARD = 0.1f;
constexpr float FADE_BOARD_HANGTIME = 0.2f;
constexpr float FADE_RUN_AFTER_TURBO = 0.2f;

/// How far the jetpack's exhaust stretches, in its own lengths, where the fly-ahead curve reaches 1.
constexpr float EXHAUST_STRETCH = 2;
/// Thrusters of the second turbo level are this much longer.
constexpr float TURBO_TWO_THRUSTER_LENGTH = 2.5f;
// The thrusters grow over the first fifth of a turbo and shrink over the last, with a flicker on top.
constexpr float THRUSTER_RAMP = 0.2f;
constexpr float THRUSTER_FLICKER = 0.2f;

}  // namespace

// The menu and the start of a run.

Ref<CharacterModel> CharacterRendering::RecreateCharacterModel() {
    // The effects get the model only after it has been recreated, because they hang the thrusters
    // on its feet. The menu sequence comes last, so that it poses the new model and its clips and
    // not the old ones.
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

// Also the way back from a run that broke off. A turbo stopped half-way never reaches its last
// step, the one that hides the thrusters, so the end of this method hides them.
void CharacterRendering::OnStageMenuSequence() {
    StopRoutinesAndEndRoll();
    ResetTeleportFx();
    if (_characterModel) {
        const Ref<SkinRenderer> outfit = _characterModel->OutfitModel();
        // Remembers whether the outfit's renderer was on; without an outfit it is false.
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

// Undoes what the menu set up: the spray can goes away and the eye animations stop. The run clip
// is queued instead of faded to at once, so that it follows the clip already playing, and it is
// read after `OnSwitchToRunning` has filled the run slot.
void CharacterRendering::OnIntroRun() {
    StopParticles();
    if (const Ref<ClipPlayer> player = CharacterAnimation()) {
        // One event serves all four run clips; the handler is given by name, as a string.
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

// Fills the table for running on foot and starts no clip, so the caller must play one. Of these
// slots only the run depends on the sneakers; the three landings share one list and the two jumps
// another. It also drops a cached board, which destroys its bundle. Callers that mean to keep the
// board test `IsBoardActive` first and do not come here.
void CharacterRendering::OnSwitchToRunning() {
    Animations& names = *_animations;
    const AnimationClipLists& clips = defaultAnimations;
    // Either source is enough: the sneakers' run list is used if the rendering's own check or the
    // game says they are on.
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

// On a board nothing changes, since `OnSwitchToRunning` would take the board away. The sneakers
// then show only once a later switch to running fills the run slot again.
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

// There is no separate list to put back: `OnSwitchToRunning` asks again whether the sneakers are
// on. They must therefore have stopped counting as active before this is called, or their run list
// is chosen once more.
void CharacterRendering::SuperSneakersOnStop() {
    if (IsBoardActive()) {
        return;
    }
    OnSwitchToRunning();
    OnRun();
}

// Flights.

void CharacterRendering::OnSwitchToJetpack() {
    // A flight replaces the run, the dodges and the two turbo slots. Jumps, landings, hang-time
    // and rolls keep the names of the mode before, and `OnSwitchToRunning` later overwrites the
    // run and the dodges.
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

// Null when there are no effects or they have no jetpack exhaust; the fly-ahead methods and
// `JetpackOnStop` test for that.
Ref<Transform> CharacterRendering::JetpackParticles() const {
    if (!_characterRenderingEffects || !_characterRenderingEffects->JetpackParticles()) {
        return nullptr;
    }
    return Ref<Transform>(&_characterRenderingEffects->JetpackParticles()->Node());
}

// Saves the pose that the fly-ahead updates start from, so it has to run before the first of them.
// The rotation is the world one, as Euler angles, and the scale is local; `JetpackOnStop` writes
// the scale back.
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
    // Worked out from the saved pose and not from the current one, so repeated updates do not add
    // up. With a saved z scale of 1, a curve value of 0.5 gives 1 + 2 * 0.5 = 2, and a value of
    // 1.4 is clamped to 1 and gives 3. The same clamped value is taken off the x angle.
    const float tilt = Clamp01(jetpackParticleOffsetCurve.Evaluate(flyAheadRatio));
    exhaust->SetRotation(FromEuler({_initRot.x - tilt, _initRot.y, _initRot.z}));
    exhaust->SetLocalScale({_initScale.x, _initScale.y, _initScale.z + EXHAUST_STRETCH * tilt});
}

// Runs at the end of a flight and also whenever the game is left, even if no jetpack was on, so
// each step has to do no harm without a flight.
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
    // Tested before any switch to running, because that would destroy the stored board. Mounting
    // it again fills the table for the board and plays the getting-on clip.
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

// Turns only the renderers on and off. The thruster nodes keep their scale, which the turbo
// routine sets on its own; empty entries and nodes without a renderer are passed over.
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

// Knows levels 1 and 2. Any other level returns before a clip, a thruster or a routine is touched,
// though a roll has been ended by then. The run is queued behind the turbo clip, so the runner
// falls back into it without another call.
void CharacterRendering::HandleOnTurboHeadstart(int turboLevel) {
    if (_isRolling) {
        EndRollAnimation();
    }
    std::string turbo;
    if (turboLevel == 2) {
        if (_character && _character->TurboHeadstartParticleSystem) {
            // Collects only the emitters on the object itself, since playing each with
            // `Reach::Subtree` takes the ones below it along.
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
            // The clip's length becomes the routine's duration, which keeps the thrusters in step
            // with the clip. It stays 0 if there is no clip player or no state for the clip.
            seconds = state->Length();
        }
    }
    SetJetpackThrustersVisible(true);
    // Stops a turbo still running, as two of them would both write the thrusters' scale. This ends
    // every other routine of this component too, and it must come before the start or it would end
    // the new one.
    StopAllRoutines();
    StartRoutine(TurboHeadstart(seconds));
}

// The tween hands `t` from 0 to 1 over `seconds`. Each step moves the exhaust, shakes the camera
// and sizes the thrusters. The exhaust part builds on the pose saved by `JetpackOnFlyAheadStart`.
Routine CharacterRendering::TurboHeadstart(float seconds) {
    co_await pTween::To(
        seconds, {this, [this](float t) {
                      JetpackOnFlyAheadUpdate(t);
                      if (_characterCamera) {
                          _characterCamera->Shake(CameraShakeAmountForTurboHeadstart);
                      }
                      // The ramp is 0.5 at t = 0.1, 1 at t = 0.5 and 0.5 again at t = 0.9. With
                      // the sine added, the sizes come to about 0.54, 1.17 and 0.69.
                      const float ramp = t < THRUSTER_RAMP       ? t / THRUSTER_RAMP
                                         : t > 1 - THRUSTER_RAMP ? (1 - t) / THRUSTER_RAMP
                                                                 : 1;
                      const float size = std::abs(ramp + THRUSTER_FLICKER * std::sin(2 * t));
                      // Looked up at every step, so a change of level during the turbo shows at
                      // once. The second level stretches x alone: at t = 0.5 that is 2.5 * 1.17,
                      // about 2.9, while y and z stay at 1.17. Without a headstart state the plain
                      // length is used.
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
                      // At t = 1 the ramp is 0 but the sine still leaves a size of about 0.18, so
                      // the thrusters have to be hidden and not just shrunk. The test needs the
                      // tween's last value to be exactly 1.
                      if (t == 1) {
                          SetJetpackThrustersVisible(false);
                      }
                  }});
}

// The pogo stick.

void CharacterRendering::PogostickOnStart() {
    // Unlike the jetpack, the pogo stick brings its own hang-time as well, and the outfit worn can
    // rule out some of those clips by name. The table has to be filled before `names.Run()` is
    // read below.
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

// The exhaust stops as the hang-time begins, but the stick stays visible and its clips stay in the
// table until `PogostickOnStop`.
void CharacterRendering::PogostickOnHangtime() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Hangtime(), FADE_POGOSTICK_HANGTIME);
    }
    SetPogostickParticlesActive(false);
}

// The branches go by rank: a board first, then sneakers, then a flight, then plain running. All
// but the flight leave the runner with a clip that suits the air or the board.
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
    // Going on would overwrite the run and dodge names that the jetpack has put in the table.
    if (_game && _game->IsInJetpackMode()) {
        return;  // The flight has the runner now.
    }
    OnSwitchToRunning();
    Character_OnHangtime();
}

// Entering a game does nothing here. Leaving one ends both flights without asking which was on, so
// both stop methods must cope with being called for nothing.
void CharacterRendering::IsInGame_OnChange(bool isInGame) {
    if (isInGame) {
        return;
    }
    JetpackOnStop();
    PogostickOnStop();
}

// Boards.

void CharacterRendering::OnSwitchToHoverboard(HoverboardBundle& bundle, const std::vector<BoardAbility>& abilities) {
    // The board comes first, since setting it up hands the name table to its rendering; the names
    // read after this are the ones the board plays with. Each name is read once and kept, so that
    // runner and board are given the same clip.
    ToggleCustomHoverboard(Ref<HoverboardBundle>(&bundle), abilities);
    const std::string getOn = _animations->GetOnBoard();
    hangtimeAnimation = _animations->Hangtime();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.CrossFade(getOn, FADE_GET_ON_BOARD);
    MirrorCrossFade(getOn, FADE_GET_ON_BOARD);
    // In the air the runner's hang-time starts at once and does not wait for the getting-on clip.
    // On the ground the run is queued behind that clip, for runner and board alike.
    if (_character && (_character->IsFalling() || _character->IsJumping())) {
        _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_BOARD_HANGTIME);
        MirrorCrossFadeQueued(hangtimeAnimation, FADE_BOARD_HANGTIME);
        return;
    }
    const std::string run = _animations->Run();
    _characterSafeAnimation.CrossFadeQueued(run, FADE_BOARD_FOLLOW);
    MirrorCrossFadeQueued(run, FADE_BOARD_FOLLOW);
}

// Mounts the same bundle again, which `ToggleCustomHoverboard` keeps because old and new are
// equal. The abilities are copied first, as the member they come from is assigned on the way.
void CharacterRendering::SwitchBackToStoredBoard() {
    if (_cachedHoverboardBundle) {
        const std::vector<BoardAbility> abilities = _currentBoardAbilities;
        OnSwitchToHoverboard(*_cachedHoverboardBundle, abilities);
    }
}

// Takes over the bundle it is given: it is destroyed here once another bundle, or null, replaces
// it. Null means no board and clears the board's clips and rendering. Called with the current
// bundle, it keeps that one but still makes the teleport effect anew and resets the rest.
void CharacterRendering::ToggleCustomHoverboard(Ref<HoverboardBundle> bundle,
                                                const std::vector<BoardAbility>& abilities) {
    if (_cachedHoverboardBundle && _cachedHoverboardBundle != bundle) {
        Destroy(Ref<Object>(_cachedHoverboardBundle.Get()));
        // The base model that this material came from is gone with its board.
        _cachedHoverboardMaterial = nullptr;
    }
    // The callback is cleared before the effect is destroyed, so that its end can no longer call
    // into this object.
    if (_extraTeleportFX) {
        if (const Ref<ATeleboardEffect> effect = _extraTeleportFX->Owner().Get<ATeleboardEffect>()) {
            effect->SetOnTeleboardEffectEnd({});
        }
        Destroy(Ref<Object>(&_extraTeleportFX->Owner()));
        _extraTeleportFX = nullptr;
    }
    _cachedHoverboardBundle = bundle;
    _currentBoardAbilities = abilities;
    // One empty slot for each custom board renderer of the model: three renderers give three
    // nulls. Materials cached for the board before are forgotten.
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
    // Gets the warp ready without showing it: the object is active, but its renderer is off and
    // its animation is rewound, without weight and disabled. The renderer is searched for once,
    // among inactive children too, and then kept.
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
    // The board's own rendering goes first and the shared default stands in for boards that have
    // none. `_boards` must be set by the time a board is mounted.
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
    // Attaches one effect at most: the first equipped teleport set ends the search, even if it has
    // no template.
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
        // Themes are counted from 0 without the board's own look, so set 1 is theme 0 and set 2 is
        // theme 1.
        if (!BoardManager::IsCustomSetEquippedForBoard(board, static_cast<int>(index) - 1)) {
            continue;
        }
        if (set.ExtraFXTemplate) {
            // Made as a child of this node, at its origin, and left inactive. Keeping its
            // transform in `_extraTeleportFX` is what lets the next toggle destroy it.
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
    // Like the other calls into the effects, this does nothing while there are none, so the modes
    // can call it without a test.
    if (_characterRenderingEffects) {
        _characterRenderingEffects->ToggleDust(active);
    }
}

void CharacterRendering::SetPogostickParticlesActive(bool active) {
    if (_characterRenderingEffects) {
        _characterRenderingEffects->SetPogostickParticlesActive(active);
    }
}

// Goes from the model over its rig and customization to the outfit, and gives null as soon as one
// of them is missing. The pointer leads into the outfit's own data, so use it at once and do not
// store it.
const std::vector<std::string>* CharacterRendering::OutfitExcludedAnimationNames() const {
    const Ref<CharacterRig> rig = _characterModel ? _characterModel->CharacterRig() : nullptr;
    const Ref<CharacterCustomization> customization = rig ? rig->CharacterCustomization() : nullptr;
    const CharacterCustomizationBundle::OutfitInfo* outfit = customization ? customization->OutfitInfo() : nullptr;
    return outfit ? &outfit->ExcludedAnimationsNames : nullptr;
}

}  // namespace zemlin
