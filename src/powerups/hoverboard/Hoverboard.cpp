/*
 * Runs a ride as one routine, Begin, which mounts a board, waits for the power-up's timer or a
 * stop signal, and then winds the ride down or plays the crash. SetupAbilitiesAndVisuals turns the
 * counting custom sets into ability flags and their side effects, and ResetBoardAndAbilitys undoes
 * them; Pause and Resume use the same pair in the middle of a ride, without starting a new one.
 * The fields stop and _powerup carry the outcome into the routine. Call intialize before a ride:
 * it supplies the runner, the board mount and the long magnet, and steps that lack theirs are
 * skipped.
 */
#include "powerups/hoverboard/Hoverboard.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/MissionTarget.h"
#include "data/catalogues/UpgradeType.h"
#include "data/texts/Strings.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/TimeScaleManager.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/hoverboard/GliderAnimation.h"
#include "powerups/hoverboard/effects/playThruster.h"
#include "powerups/modifiers/LongMagnet.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/audio/So.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(Hoverboard);

namespace {

/// The board that stands in for any other that cannot be made: every player owns it.
constexpr BoardId FALLBACK_BOARD = BoardId::normal;

// Looked up afresh at each call, so that a recreated model is picked up; null while there is no
// rendering.
Ref<CharacterModel> RunnerModel() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    return rendering ? rendering->CharacterModel() : nullptr;
}

void PlaySound(const AudioClipInfo& sound) {
    if (const Ref<So> sounds = So::Instance) {
        sounds->playSound(sound);
    }
}

void ReportDeed(MissionTarget deed) {
    MissionsManager::Instance().PlayerDidThis(deed, 1);
}

/// Readies the board's jump thrusters, where it has them and they fire on this kind of jump.
void InitializeThruster(HoverboardBundle& bundle, playThruster::JumpStyle style) {
    // Including inactive objects finds a thruster that is still switched off. One with another
    // jump style is left alone, so a Super thruster stays idle on a double-jump board.
    if (const Ref<playThruster> thruster = bundle.Owner().GetInChildren<playThruster>(Inactive::Include);
        thruster && thruster->jumpStyle() == style) {
        thruster->Initialize();
    }
}

}  // namespace

void Hoverboard::Describe(TypeBuilder<Hoverboard>& type) {
    type.Base<CharacterModifier>()
        .Field("CrashSound", &Hoverboard::CrashSound)
        .Field("StartSound", &Hoverboard::StartSound)
        .Field("WaitForParticlesDelay", &Hoverboard::WaitForParticlesDelay)
        .Field("RemoveObstaclesDistance", &Hoverboard::RemoveObstaclesDistance)
        .Field("slowMotionDistance", &Hoverboard::slowMotionDistance);
}

Ref<Hoverboard> Hoverboard::Instance() {
    // WhenCreated normally fills the stored reference; the scene search covers calls that come
    // before it.
    if (!instance) {
        instance = Scene::FindFirst<Hoverboard>();
    }
    return instance;
}

void Hoverboard::WhenCreated() {
    instance = this;
}

void Hoverboard::WhenDestroyed() {
    // Asks for the game only if intialize really subscribed, and takes off the one handler that it
    // added.
    if (_subscribedToModelRecreation) {
        if (const Ref<Game> game = Game::Instance()) {
            game->OnCharacterModelRecreated.Remove(this, &Hoverboard::Game_OnCharacterModelRecreated);
        }
    }
    CharacterModifier::WhenDestroyed();
}

void Hoverboard::intialize() {
    // The flag keeps a second call from adding the handler twice. If there is no game yet, it
    // stays false and a later call can still subscribe.
    if (const Ref<Game> game = Game::Instance(); game && !_subscribedToModelRecreation) {
        game->OnCharacterModelRecreated.Add(this, &Hoverboard::Game_OnCharacterModelRecreated);
        _subscribedToModelRecreation = true;
    }
    character = Character::Instance();
    Game_OnCharacterModelRecreated();
    longMagnet = Owner().Get<LongMagnet>();
}

// The mount belongs to the model, so a new model needs a new lookup; StartRide and Reset would
// otherwise switch the old model's mount.
void Hoverboard::Game_OnCharacterModelRecreated() {
    const Ref<CharacterModel> model = RunnerModel();
    hoverboardRoot = model ? model->GetHoverboardSceneObject() : nullptr;
}

// Touches only the state that decides whether and how the next ride starts. Abilities and the
// mounted board are not taken off here; that is the work of ResetBoardAndAbilitys. Until the
// tutorial is completed, boards stay barred unless SetIsAllowed lets them in.
void Hoverboard::HardReset() {
    isActive = false;
    _isInCooldown = false;
    _isARewardFromMysteryPowerup = false;
    __isAllowed = OnboardingSave::isTutorialCompleted();
    _currentRandomBoard = BoardId::normal;
}

// ---- Riding

Routine Hoverboard::Begin() {
    // A refused ride ends here, before a board is taken from the inventory or any event goes out.
    if (!__isAllowed || _isInCooldown) {
        co_return;
    }
    StartRide();

    // Waits at least one frame before the first test. The loop only reads the timer and stop; both
    // are changed from elsewhere.
    do {
        co_await NextFrame();
    } while (_powerup->timeLeft > 0 && stop == StopSignal::DONT_STOP);

    if (character) {
        character->ImmuneToCriticalHit = false;
    }
    isActive = false;
    // This also takes the board model away, before the events below go out.
    ResetBoardAndAbilitys();
    // If stop is unchanged, the timer alone ended the loop. Should the time run out in the same
    // frame as a stop signal, the signal wins and the board breaks.
    if (stop == StopSignal::DONT_STOP) {
        EndWithoutCrash();
    }
    if (stop != StopSignal::STOP) {
        co_return;
    }

    // The board broke. The sequence stays in this routine, since the run's power-ups step it by hand and would not
    // run a nested one.
    BeginCrash();
    // Counts scaled frame time: with a delay of 0.5 and frames of 0.02 seconds, the burst lasts
    // about 25 frames.
    for (float left = WaitForParticlesDelay; left > 0;) {
        left -= Time::Delta();
        co_await NextFrame();
    }
    const float speedNormalized = PutRunnerBackOnItsFeet();
    const Ref<Game> game = Game::Instance();
    // Measures ground covered, not time, so a faster level ends this phase sooner. With
    // slowMotionDistance 90 and a normalised speed of 1, a level speed of 100 and frames of 0.02
    // seconds take off 2 units a frame, or 45 frames in all.
    for (float left = slowMotionDistance * speedNormalized; left > 0;) {
        left -= (game ? game->CurrentLevelSpeed() : 0) * Time::Delta();
        FinishRandomBoard();
        co_await NextFrame();
    }
    if (character && character->HoverboardCrashParticleSystem) {
        character->HoverboardCrashParticleSystem->SetActive(false);
    }
}

// Mounting comes before the timer, the sound and isActive, so listeners of OnSwitchToHoverboard
// run while isActive is not yet set by this ride. The mystery branch skips the inventory, but both
// branches count towards the number of boards used.
void Hoverboard::StartRide() {
    if (hoverboardRoot) {
        hoverboardRoot->SetActive(true);
    }
    OnboardingSave::SetNumberOfHoverboardsUsed(OnboardingSave::numberOfHoverboardsUsed() + 1);

    if (_isARewardFromMysteryPowerup) {
        // Clears whatever board and abilities are still on before the random one goes under the
        // runner.
        ResetBoardAndAbilitys();
        _mountedBundle = MountBoard(true);
        // Must follow MountBoard, which stores the board that was really mounted in
        // _currentRandomBoard.
        ShowRandomBoardMessage(_currentRandomBoard);
    } else {
        InventorySave::Use(UpgradeType::hoverboard);
        _mountedBundle = MountBoard(false);
    }
    if (_mountedBundle) {
        SetupAbilitiesAndVisuals(*_mountedBundle);
    }
    ReportDeed(MissionTarget::HoverBoard);
    _powerup = GameStats::Instance().TriggerPowerup(UpgradeType::hoverboard, TriggeredByMysteryPowerup);
    _paused = false;
    if (character && character->IsStumbling()) {
        character->StopStumble();
    }
    isActive = true;
    PlaySound(StartSound);
    if (character) {
        if (const Ref<CharacterPickupParticles> particles = character->CharacterPickupParticleSystem()) {
            particles->PickedUpDefaultPowerUp();
        }
        character->ImmuneToCriticalHit = true;
    }
    // A crash leaves stop at STOP. Without this line the next ride would break at its first test
    // in Begin.
    stop = StopSignal::DONT_STOP;
}

// Null only without a model or when even the plain board fails. StartRide then skips the
// abilities, but the ride and its timer still run.
Ref<HoverboardBundle> Hoverboard::MountBoard(bool random) {
    const Ref<CharacterModel> model = RunnerModel();
    if (!model) {
        return nullptr;
    }
    Ref<HoverboardBundle> bundle = random ? model->AddRandomHoverboard() : model->AddEquippedHoverboard();
    // A board that the factory cannot make must not leave the rider on nothing: the plain board always exists.
    if (!bundle) {
        bundle = model->AddHoverboard(EnumName(FALLBACK_BOARD), false);
    }
    if (random) {
        // Records what was mounted and not what was drawn, so that the message and Resume name the
        // same board, also after a fallback.
        _currentRandomBoard = bundle ? bundle->boardId() : FALLBACK_BOARD;
    }
    return bundle;
}

void Hoverboard::ShowRandomBoardMessage(BoardId board) const {
    const auto& boards = Boards::boardData();
    // A board without a catalogue entry gets an empty name, and the message still goes out with
    // its general text.
    const auto entry = boards.find(board);
    const std::string name = entry == boards.end() ? std::string() : Strings::Get(entry->second.name);
    const std::string message = name + " " + Strings::Get("MYSTERY_POWERUP_RANDOM_HOVERBOARD_TEXT");
    Navigation::ShowMessage(message, true);
}

void Hoverboard::EndWithoutCrash() {
    ReportDeed(MissionTarget::HoverBoardExpire);
    PlaySound(powerDownSound);
    // Set before the events, so that a listener asking IsInCooldown already gets true.
    _isInCooldown = true;
    RaiseOnEndHoverboard();
    if (character && (character->IsFalling() || character->IsJumping())) {
        OnJump.Raise();
    } else {
        OnRun.Raise();
    }
}

// Begin has taken the board model off by now, so the particles burst where the board was. The
// cooldown is again set before the events go out.
void Hoverboard::BeginCrash() {
    isActive = false;
    if (character) {
        character->ImmuneToCriticalHit = false;
    }
    _isInCooldown = true;
    if (const Ref<SceneObject> particles = character ? character->HoverboardCrashParticleSystem : nullptr) {
        particles->SetActive(true);
        if (const Ref<ParticleEmitter> emitter = particles->GetInChildren<ParticleEmitter>()) {
            emitter->Play();
        }
    }
    PlayCrashSound();
    RaiseOnEndHoverboard();
    // Raised whatever the runner was doing, since a broken board is followed by a hop; a board
    // that runs out chooses between OnJump and OnRun.
    OnJump.Raise();
}

float Hoverboard::PutRunnerBackOnItsFeet() {
    const Ref<Game> game = Game::Instance();
    // Read once and handed back to Begin, so that the cleared stretch and the distance still to
    // cover use the same speed.
    const float speedNormalized = game ? game->CurrentSpeedNormalized() : 1;
    const Ref<RouteManager> routes = RouteManager::Instance();
    if (const Ref<Route> route = routes ? routes->CharacterRoute() : nullptr; route && character) {
        // Hides obstacles from the runner's position forward before Revive lets it move on. With
        // RemoveObstaclesDistance 250 and a normalised speed of 0.5, that is 125 units.
        route->Builder().HideLogic(character->GamePosition().z, RemoveObstaclesDistance * speedNormalized);
    }
    if (character) {
        character->Revive();
        // A roll that was under way when the board broke would otherwise carry on after the
        // revival.
        if (character->IsRolling()) {
            character->EndRoll();
        }
    }
    return speedNormalized;
}

void Hoverboard::PlayCrashSound() {
    PlaySound(CrashSound);
}

// ---- Abilities

void Hoverboard::SetupAbilitiesAndVisuals(HoverboardBundle& bundle) {
    std::vector<BoardAbility> abilities;
    // Gathered before any custom model is added. Taken later, the list would include the new
    // models, and the loop below would switch them off along with the plain board.
    const std::vector<Ref<Renderer>> ownRenderers = bundle.Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include);
    const auto& sets = bundle.CustomSets();
    const int count = static_cast<int>(sets.size());

    // The themes count as equipped on the selected board, also under a mystery board.
    const BoardId selected = PlayerSave::currentBoardId();
    const bool firstTheme = BoardManager::IsCustomSetEquippedForBoard(selected, 0);
    const bool secondTheme = BoardManager::IsCustomSetEquippedForBoard(selected, 1);
    // Set 0 is the board's own, and sets 1 and 2 belong to themes 0 and 1. With only the second
    // theme equipped, set 1 is skipped, set 2 counts, and OwnSetCounts(false, true) decides about
    // set 0.
    const bool counts[] = {bundle.OwnSetCounts(firstTheme, secondTheme), firstTheme, secondTheme};

    const Ref<CharacterModel> model = RunnerModel();
    // Bounded by both sizes: a board may have fewer than three sets, and counts has no entry
    // beyond the third.
    for (int i = 0; i < count && i < 3; ++i) {
        if (!counts[i]) {
            continue;
        }
        const HoverboardBundle::CustomSet& set = sets[static_cast<std::size_t>(i)];
        abilities.push_back(set.ability);
        // A set with a base model of its own replaces the plain board's look, so the original
        // renderers go dark; they are disabled, not destroyed.
        if (set.baseModelTemplate) {
            bundle.AddCustomBaseModel(i, false);
            for (const Ref<Renderer>& renderer : ownRenderers) {
                if (renderer) {
                    renderer->SetEnabled(false);
                }
            }
        }
        bundle.AddCustomSetModelAndEffect(i, false, true);
        SwitchOnAbility(set.ability, set.useSuperSneakers, bundle, model);
    }
    // Comes after the abilities on purpose: a glider's wings join this event in SwitchOnAbility,
    // so this very call reaches them and opens them if the runner is in the air. With no counting
    // set the list is empty, yet the event still goes out.
    OnSwitchToHoverboard.Raise(bundle, abilities);
}

// Whatever a case switches on needs its counterpart in ResetBoardAndAbilitys, which goes by the
// flag set here. An ability without a case changes nothing.
void Hoverboard::SwitchOnAbility(BoardAbility ability, bool useSuperSneakers, HoverboardBundle& bundle,
                                 const Ref<CharacterModel>& model) {
    switch (ability) {
        case BoardAbility::Jumper:
            isJumper = true;
            if (useSuperSneakers && model && model->MeshSuperSneaker()) {
                model->MeshSuperSneaker()->SetEnabled(true);
            }
            if (longMagnet) {
                longMagnet->Activate();
            }
            InitializeThruster(bundle, playThruster::JumpStyle::Super);
            break;
        case BoardAbility::Lowrider:
            isLowrider = true;
            if (character) {
                // Registered under this object, so that removing it later withdraws only the
                // board's own request to squeeze.
                character->SqueezeCollider().Add(this);
            }
            break;
        case BoardAbility::HighSpeed:
        case BoardAbility::Speed: {
            OnSpeedStart.Raise();
            const bool high = ability == BoardAbility::HighSpeed;
            (high ? isHighSpeedBoard : isSpeedBoard) = true;
            if (const Ref<Game> game = Game::Instance()) {
                game->ActivateHighSpeed(high ? SpeedBoostType::High : SpeedBoostType::Normal);
            }
            break;
        }
        case BoardAbility::DoubleJump:
            isDoubleJump = true;
            InitializeThruster(bundle, playThruster::JumpStyle::Double);
            break;
        case BoardAbility::Glider:
            isGlider = true;
            if (longMagnet) {
                longMagnet->Activate();
            }
            // The wings may sit on an inactive child, so those are searched too; a glider without
            // wings still gets the flag and the magnet.
            if (const Ref<GliderAnimation> wings = bundle.Owner().GetInChildren<GliderAnimation>(Inactive::Include)) {
                wings->AddEvents();
            }
            break;
        case BoardAbility::Teleport:
            isTeleporter = true;
            break;
        case BoardAbility::Vanity:
            isVanity = true;
            break;
        default:
            break;
    }
}

// Can be called with nothing mounted: each costly undo is tied to its flag, and the flag is
// cleared, so a second call does not repeat it. Begin, Pause and a mystery start all rely on this.
void Hoverboard::ResetBoardAndAbilitys() {
    if (const Ref<CharacterModel> model = RunnerModel()) {
        model->RemoveCurrentHoverboard();
    }
    _mountedBundle = nullptr;
    // The magnet may be wanted by something other than the board, so it goes off only when
    // ShouldBeActive denies any need.
    const auto releaseLongMagnet = [this] {
        if (longMagnet && !LongMagnet::ShouldBeActive()) {
            longMagnet->Deactivate();
        }
    };
    if (isJumper) {
        releaseLongMagnet();
        const Ref<SuperSneakers> sneakers = SuperSneakers::Instance();
        // The sneaker mesh is shared with the SuperSneakers power-up. If that is active it takes
        // the mesh over again through Resume; if it is merely paused the mesh is left as it is;
        // otherwise the mesh is hidden.
        if (sneakers && sneakers->IsActive()) {
            sneakers->Resume();
        } else if (!sneakers || !sneakers->Powerup() || !sneakers->Powerup()->Paused) {
            const Ref<CharacterModel> model = RunnerModel();
            if (model && model->MeshSuperSneaker()) {
                model->MeshSuperSneaker()->SetEnabled(false);
            }
        }
        isJumper = false;
    }
    if (isLowrider) {
        if (character) {
            character->SqueezeCollider().Remove(this);
        }
        isLowrider = false;
    }
    // Pointers let the loop clear the fields themselves. If both speed flags are set, OnSpeedEnd
    // and the slowdown happen twice, once for each.
    for (bool* flag : {&isHighSpeedBoard, &isSpeedBoard}) {
        if (!*flag) {
            continue;
        }
        OnSpeedEnd.Raise();
        if (const Ref<Game> game = Game::Instance()) {
            game->DeactivateHighSpeed();
        }
        *flag = false;
    }
    if (isGlider) {
        isGlider = false;
        releaseLongMagnet();
    }
    isTeleporter = false;
    isDoubleJump = false;
    isVanity = false;
}

// ---- Pausing

void Hoverboard::Pause() {
    // Begin's loop is left alone: isActive and _powerup keep their values here, which lets Resume
    // carry on with the same ride.
    CharacterModifier::Pause();
    ResetBoardAndAbilitys();
    const BoardId selected = PlayerSave::currentBoardId();
    if (selected == BoardId::speedboard || selected == BoardId::hotrod) {
        if (const Ref<Game> game = Game::Instance()) {
            game->DeactivateHighSpeed();
        }
    }
}

void Hoverboard::Resume() {
    CharacterModifier::Resume();
    // No timer, or one that has run out, means there is no ride to return to, so no board is
    // mounted.
    if (!_powerup || _powerup->timeLeft <= 0) {
        return;
    }
    const Ref<CharacterModel> model = RunnerModel();
    if (!model) {
        return;
    }
    // Asks for the remembered mystery board by name, since a new random draw could change boards
    // in mid-ride. Nothing is taken from the inventory and no deed is reported a second time.
    _mountedBundle = _isARewardFromMysteryPowerup ? model->AddHoverboard(EnumName(_currentRandomBoard), false)
                                                  : model->AddEquippedHoverboard();
    if (!_mountedBundle) {
        _mountedBundle = model->AddHoverboard(EnumName(FALLBACK_BOARD), false);
    }
    if (_mountedBundle) {
        // Pause cleared the ability flags, so they are all built up again from the new bundle, and
        // OnSwitchToHoverboard goes out once more.
        SetupAbilitiesAndVisuals(*_mountedBundle);
    }
}

// Puts the runner, its colliders and the crash effect back to their ordinary state, however far
// the ride had got. The cooldown and the mystery flag are not cleared in this body; HardReset does
// that.
void Hoverboard::Reset() {
    CharacterModifier::Reset();
    if (character) {
        character->ImmuneToCriticalHit = false;
        if (const Ref<engine::CapsuleCollider> trigger = character->CharacterTrigger()) {
            trigger->SetEnabled(true);
        }
    }
    if (const Ref<engine::CapsuleController> controller = Game::Charactercontroller()) {
        controller->SetEnabled(true);
    }
    if (hoverboardRoot) {
        hoverboardRoot->SetActive(false);
    }
    isActive = false;
    if (const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance()) {
        // Goes back to the game's own default scale, which need not be 1.
        timeScale->SetTimeScale(timeScale->TimeScaleInGameDefault());
    }
    if (character && character->HoverboardCrashParticleSystem) {
        character->HoverboardCrashParticleSystem->SetActive(false);
    }
}

}  // namespace zemlin
