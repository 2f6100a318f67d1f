/*
 * Runs play from the menu to game over: WhenCreated wires the run's systems together, EachFrame
 * keeps the clocks, the level speed and the modifiers going, and input, pickups and crashes become
 * triggers for GameStateMachine. StartNewGame opens a run, Die settles a crash by hoverboard,
 * checkpoint or EndRun, and Revive carries on after a death. Speed is read off a ramp over a run
 * clock that can be held still, and speed boards shift the ramp's range through tweens.
 * WhenCreated makes _modifiers, which is then used without a null test, so methods that touch it
 * have to run later.
 */
#include "run/game/Game.h"

#include <cmath>

#include "data/catalogues/Characters.h"
#include "data/globals/Globals.h"
#include "debug/settings/DebugSettings.h"
#include "debug/tools/SceneViewWindowManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/ApplicationState.h"
#include "foundation/frames/TimeScaleManager.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventsManagerController.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupManagerController.h"
#include "presentation/audio/So.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "run/camera/CharacterCamera.h"
#include "run/guard/FollowingGuard.h"
#include "run/input/InputManager.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/JetpackState.h"
#include "run/states/PogostickState.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/trains/MovingTrain.h"
#include "track/route/RouteManager.h"
#include "ui/Navigation.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {

ENGINE_REGISTER(Game);

namespace {

constinit Ref<Game> instance;
constinit Ref<CapsuleController> characterController;
/// Whether a run off the tutorial track has started since the program started.
constinit bool firstRunStarted = false;

constexpr float STUMBLE_DEATH_DELAY = 0.2f;    ///< Seconds between a second stumble and the crash that it causes.
constexpr float SKIP_REVIVE_DELAY = 0.1f;      ///< Seconds between a turned-down revive and game over.
constexpr float DEBUG_SWIPE_INTERVAL = 0.05f;  ///< Seconds between the debugging key's swipes.
constexpr float LANE_WIDTH = 20;               ///< Across the route, between the lanes' centres.
constexpr const char* DEATH_BY_MOVING_TRAIN_ANIMATION = "death_movingTrain";

}  // namespace

void Game::Describe(TypeBuilder<Game>& type) {
    type.Base<Component>()
        .Field("speed", &Game::speed)
        .Field("hotrodSpeedInfo", &Game::hotrodSpeedInfo)
        .Field("highSpeedInfo", &Game::highSpeedInfo)
        .Field("speedFOVIncrease", &Game::speedFOVIncrease)
        .Field("highSpeedFOVIncrease", &Game::highSpeedFOVIncrease)
        .Field("_speedChangeTransitionTime", &Game::_speedChangeTransitionTime)
        .Field("swipe", &Game::swipe)
        .Field("pogoLevel", &Game::pogoLevel)
        .Field("DieSound", &Game::DieSound)
        .Field("characterModelPreviewFactoryTemplate", &Game::characterModelPreviewFactoryTemplate)
        .Field("hoverboardModelPreviewFactoryTemplate", &Game::hoverboardModelPreviewFactoryTemplate);
}

Ref<Game> Game::Instance() {
    // An empty result is not final: the search runs again on each call until a Game is found or
    // WhenCreated has set the reference.
    if (!instance) {
        instance = Scene::FindFirst<Game>();
    }
    return instance;
}

bool Game::IsInstantiated() {
    return static_cast<bool>(instance);
}

Ref<CapsuleController> Game::Charactercontroller() {
    if (!characterController) {
        characterController = Scene::FindFirst<CapsuleController>();
    }
    return characterController;
}

// Once for the game: a second run controller finds them made.
void Game::CreateMenuModelFactories() {
    if (CharacterModelPreviewFactory::Instance()) {
        return;
    }
    for (const Ref<SceneObject>& prototype :
         {characterModelPreviewFactoryTemplate, hoverboardModelPreviewFactoryTemplate}) {
        if (prototype) {
            const Ref<SceneObject> factory = Instantiate(prototype);
            HierarchyUtility::ReparentByHierarchyPathType(factory->Node(), HierarchyPathType::DynamicManagers,
                                                          Keep::LocalPlacement);
        }
    }
}

// The wiring, in the order that the listeners rely on.
void Game::WhenCreated() {
    // Set before the calls below, so that code they reach can call Instance() and get this object
    // without a search.
    instance = Ref<Game>(this);
    _character = Character::Instance();
    TimeScaleManager::Instance();
    CoinManager::Instance();
    CreateMenuModelFactories();
    firstRunStarted = false;
    _isFirstRun = true;
    _mainCamera = Camera::Main();
    GameStateMachine::GenerateStateMachine();
    if (_character) {
        _character->Initialize();
    }
    _characterRendering = CharacterRendering::Instance();
    if (const Ref<FollowingGuard> guard = FollowingGuard::Instance()) {
        guard->Initialize();
    }
    _modifiers = MakeShared<CharacterModifierCollection>();
    _modifiers->OnChanged.Add(this, &Game::Modifiers_OnChanged);
    if (_character) {
        _character->OnStumble.Add(this, &Game::Character_OnStumble);
        _character->OnCriticalHit.Add(this, &Game::Character_OnCriticalHit);
    }
    // At time 0 the ramp gives currentSpeedInfo.min, as long as rampUpDuration is above zero. The
    // notice reaches only the handlers registered so far; one added later hears nothing until the
    // next change.
    __currentSpeed = __currentLevelSpeed = Speed(0, currentSpeedInfo);
    RegisterSpeedChange(__currentSpeed);
    GameStats::Instance();
    IsInTopMenu.OnChange.Add(this, &Game::IsInTopMenu_OnChange);
    if (const Ref<PickupManager> pickups = PickupManager::Instance()) {
        OnRunStarted.Add(pickups.Get(), &PickupManager::Game_OnRunStarted);
        OnGameStarted.Add(pickups.Get(), &PickupManager::Game_OnGameStarted);
        _pickupManagerController = MakeShared<PickupManagerController>(pickups);
    }
    InputManager::Instance()->OnInputEvent.Add(this, &Game::InputManager_OnInputEvent);
    RouteManager::Instance();
    SceneViewWindowManager::EnsureExists();
    if (const Ref<SceneViewWindowManager> sceneView = SceneViewWindowManager::Instance()) {
        sceneView->SetCharacter(_character);
        if (Globals::DEBUG_SETTINGS && !DebugSettings::UnlockedSceneCamera()) {
            sceneView->SetIsEnabled(false);
        }
    }
    AppRefreshHandler::refresh.Add(this, &Game::AppRefreshHandler_refresh);
    OnGameAwake.Raise();
}

void Game::AppRefreshHandler_refresh(RefreshType flags) {
    if (HasAnyFlag(flags, RefreshType::Data)) {
        if (const Ref<RouteManager> routes = RouteManager::Instance()) {
            routes->Reset();
        }
    }
}

void Game::Modifiers_OnChanged(CharacterModifierCollection& sender,
                               const CharacterModifierCollectionChangedEventArgs& args) {
    OnCharacterModifierCollectionChanged.Raise(sender, args);
}

void Game::WhenStarted() {
    Navigation::ShowMainMenu();
    GameStateMachine::Initialize();
}

void Game::EachFrame() {
    const float dt = Time::Delta();
    // Revive zeroes the run clock but not the game clock, so after 60 s, a revive and 10 s more
    // they read 10 and 70.
    if (IsInGame.Value()) {
        _elapsedGameDuration += dt;
        _elapsedRunDuration += dt;
    }
    if (IsInTopMenu.Value() || IsRunningOnTutorialTrack || _isLockedGameSpeed) {
        // Moving the start along with the clock holds the ramp still: at scaled time 50 with start
        // 20 the run is 30 s old, and after a held frame of 0.5 s it is 50.5 - 20.5, still 30.
        // Without this, time in the menu or the tutorial would make the next stretch faster.
        _offsetGameStartTime += dt;
    } else {
        // Only the level speed follows the ramp here; __currentSpeed is left alone and the speed
        // handlers are not called.
        __currentLevelSpeed = Speed(OffsetGameStartTime(), currentSpeedInfo);
    }
    if (GameStateMachine::IsInGame()) {
        _modifiers->Update();
    }
    GameStats::Instance().UpdatePowerupTimes(dt);
    if (_pickupManagerController) {
        _pickupManagerController->Update();
    }
}

void Game::WhenDestroyed() {
    if (_pickupManagerController) {
        _pickupManagerController->Destroy();
    }
    _modifiers->OnChanged.Remove(this, &Game::Modifiers_OnChanged);
    if (const Ref<InputManager> input = InputManager::Instance(); input && !ApplicationState::isQuitting()) {
        input->OnInputEvent.Remove(this, &Game::InputManager_OnInputEvent);
    }
    OnGameDestroyed.Raise();
    _isFirstRun = false;
}

float Game::Speed(float time, const SpeedInfo& speedInfo) const {
    const float rampUpDuration = speed.rampUpDuration;
    // With min 100, max 200 and a ramp of 50 s, time 25 gives 100 + 0.5 * 100 = 150, and from 50 s
    // on the result stays 200. A ramp of 0 goes straight to max for time 0 or later, with no
    // division by zero.
    if (time < rampUpDuration) {
        return speedInfo.min + time / rampUpDuration * (speedInfo.max - speedInfo.min);
    }
    return speedInfo.max;
}

float Game::EvaluatePlayerDistanceTravelTime(float distanceFromCharacter) const {
    // Distance 60 at speed 120 takes 0.5 s. This takes the present speed to hold all the way, and
    // __currentSpeed must not be zero.
    return distanceFromCharacter / __currentSpeed;
}

float Game::OffsetGameStartTime() const {
    return Time::Scaled() - _offsetGameStartTime;
}

// Restarts the ramp's clock, so OffsetGameStartTime() is 0 straight after. ResetGameSpeed leaves
// that clock running, but sets __currentSpeed too and tells the handlers.
void Game::SetInitialSpeed() {
    __currentLevelSpeed = Speed(0, currentSpeedInfo);
    _offsetGameStartTime = Time::Scaled();
}

void Game::ResetGameSpeed() {
    __currentSpeed = __currentLevelSpeed = Speed(0, currentSpeedInfo);
    RegisterSpeedChange(__currentSpeed);
}

void Game::ChangeCurrentSpeed(float timeOffset) {
    // An earlier start makes the run older, so a positive offset moves it up the ramp: with 30 s
    // on the clock, an offset of 10 gives 40. A negative one moves it back down.
    _offsetGameStartTime -= timeOffset;
}

void Game::RegisterSpeedChangeHandler(Callback<float> handler) {
    _speedChangeHandlers.push_back(std::move(handler));
}

void Game::RegisterSpeedChange(float newSpeed) {
    // Loops over a copy, so a handler may register another one without invalidating the iteration;
    // the new one is first called at the next change.
    for (const Callback<float>& handler : std::vector(_speedChangeHandlers)) {
        handler(newSpeed);
    }
}

void Game::LockGameSpeedTo(float gameSpeed) {
    // The flag keeps EachFrame from putting the ramp's value back into __currentLevelSpeed on the
    // next frame. While it is set, the ramp's clock stands still too.
    _isLockedGameSpeed = true;
    SetGameSpeed(gameSpeed);
}

void Game::SetGameSpeed(float gameSpeed) {
    __currentSpeed = __currentLevelSpeed = gameSpeed;
    RegisterSpeedChange(gameSpeed);
}

float Game::FieldOfView() const {
    return _mainCamera ? _mainCamera->FieldOfView() : DEFAULT_FIELD_OF_VIEW;
}

void Game::SetFieldOfView(float fieldOfView) {
    if (_mainCamera) {
        _mainCamera->SetFieldOfView(fieldOfView);
    }
}

void Game::ActivateHighSpeed(SpeedBoostType speedBoostType) {
    // The increases add to the default view, not to the present one, so activating twice does not
    // zoom further.
    float targetFieldOfView = DEFAULT_FIELD_OF_VIEW;
    switch (speedBoostType) {
        case SpeedBoostType::Normal:
            _selectedBoardSpeedInfo = hotrodSpeedInfo;
            targetFieldOfView += speedFOVIncrease;
            break;
        case SpeedBoostType::High:
            _selectedBoardSpeedInfo = highSpeedInfo;
            targetFieldOfView += highSpeedFOVIncrease;
            break;
        // Any other type keeps the board range chosen before and heads for the default view.
        default:
            break;
    }
    // Two tweens at once would both write currentSpeedInfo and the view at each step, so the old
    // one has to end first.
    _speedChangeRoutine.Stop();
    _speedChangeRoutine = StartRoutine(SpeedChange(_selectedBoardSpeedInfo, targetFieldOfView));
}

void Game::DeactivateHighSpeed() {
    _speedChangeRoutine.Stop();
    _speedChangeRoutine = StartRoutine(SpeedChangeBack(_selectedBoardSpeedInfo));
}

// The range starts from the base speed, the view from wherever it is now. With base 100 to 200,
// board 150 to 250 and t 0.5, the range is 125 to 225. The parameters are taken by value because
// the coroutine outlives the call.
Routine Game::SpeedChange(SpeedInfo board, float targetFieldOfView) {
    const SpeedInfo base = speed;
    const float startFieldOfView = FieldOfView();
    co_await pTween::To(_speedChangeTransitionTime,
                        Callback<float>(this, [this, base, board, startFieldOfView, targetFieldOfView](float t) {
                            currentSpeedInfo.min = Lerp(base.min, board.min, t);
                            currentSpeedInfo.max = Lerp(base.max, board.max, t);
                            RegisterSpeedChange(Speed(OffsetGameStartTime(), currentSpeedInfo));
                            SetFieldOfView(Lerp(startFieldOfView, targetFieldOfView, t));
                        }));
}

Routine Game::SpeedChangeBack(SpeedInfo board) {
    const float startFieldOfView = FieldOfView();
    co_await pTween::To(_speedChangeTransitionTime, Callback<float>(this, [this, board, startFieldOfView](float t) {
                            // The run can end while the tween is going. Then the base range and
                            // view are put back at once, and the handlers get the speed for time 0
                            // instead of a step on the way.
                            if (GameStateMachine::IsInGame()) {
                                currentSpeedInfo.min = Lerp(board.min, speed.min, t);
                                currentSpeedInfo.max = Lerp(board.max, speed.max, t);
                                RegisterSpeedChange(Speed(OffsetGameStartTime(), currentSpeedInfo));
                                SetFieldOfView(Lerp(startFieldOfView, DEFAULT_FIELD_OF_VIEW, t));
                            } else {
                                StopSpeedChange();
                                RegisterSpeedChange(Speed(0, currentSpeedInfo));
                            }
                        }));
}

// Whatever a speed board's tween was doing, the range and the view are back to those of a run without a board.
void Game::StopSpeedChange() {
    // Resets only the values: it stops no routine and calls no speed handler. A SpeedChange tween
    // still running would overwrite them at its next step, so that has to be stopped first.
    currentSpeedInfo.min = speed.min;
    currentSpeedInfo.max = speed.max;
    SetFieldOfView(DEFAULT_FIELD_OF_VIEW);
}

void Game::SetIsPausedPowerups(bool paused) {
    _isPausedPowerups = paused;
    GameStats::Instance().SetIsPausedPowerups(paused);
    if (paused) {
        _modifiers->Pause();
    } else {
        _modifiers->Resume();
    }
}

bool Game::IsInJetpackMode() const {
    return GameStateMachine::Instance().IsCurrentState<FlyingState>();
}

bool Game::IsInPogostickMode() const {
    return GameStateMachine::Instance().IsCurrentState<PogostickState>();
}

bool Game::HasSuperSneakers() const {
    return GameStats::Instance().IsPowerupActive(UpgradeType::supersneakers);
}

void Game::StartNewGame() {
    gameStartTime = CDateTime::UtcNow();
    _elapsedGameDuration = 0;
    _elapsedRunDuration = 0;
    if (_character) {
        _character->SetKillSwitchEnabled(true);
    }
    // A death sequence that was stopped half-way never reaches the line that clears this flag, so
    // a new run clears it itself.
    _isInStumbleDeathSequence = false;

    const bool tutorialCompleted = OnboardingSave::isTutorialCompleted();
    IsRunningOnTutorialTrack = !tutorialCompleted;
    isReadyForSlideinPowerups = false;
    if (IsRunningOnTutorialTrack && _character) {
        // On the tutorial track Die sends the runner back to a checkpoint; starting from 0 keeps
        // one from an earlier run from being used.
        _character->SetLastCheckpointGamePositionZ(0);
    }
    // InvokeOnGameEnded clears _isFirstRun after a tutorial run too, so the first run after the
    // tutorial sets it again. firstRunStarted keeps later runs from doing the same.
    if (!firstRunStarted && tutorialCompleted) {
        firstRunStarted = true;
        _isFirstRun = true;
    }
    const auto& characters = Characters::characterData();
    const auto current = characters.find(PlayerSave::currentCharacterId());
    startCharacterName = current == characters.end() ? std::string() : current->second.modelName;
    startCharacterTheme = PlayerSave::currentOutfitIndex();
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    if (const Ref<Hoverboard> board = Hoverboard::Instance()) {
        board->HardReset();
    }

    // The machine gets its trigger before the listeners hear of the start. Of the three events
    // below, Revive raises only OnRunStarted, with true as its first argument, so one game can
    // have several run starts but a single OnGameStarted.
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::EnterPlayTriggerId);
    OnIntroRun.Raise();
    OnGameStarted.Raise();
    OnRunStarted.Raise(false, false, false, false);

    // Cleared for each run. The routine below sets it again only at the end of the frame, so the
    // rest of this frame's work still reads false.
    GameStats::Instance().SetCharacterDayEventActivated(false);
    if (tutorialCompleted && IsCharacterDayRun()) {
        StartRoutine(ActivateCharacterDayAtEndOfFrame());
    }
    if (tutorialCompleted && OnboardingSave::firstNonTutorialRunSession() < 1) {
        OnboardingSave::SetFirstNonTutorialRunSession(OnboardingSave::currentSessionCount());
    }
}

bool Game::IsCharacterDayRun() const {
    const Shared<IEventManager> event =
        ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::CharacterDay);
    return event && event->GetEventValue<CharacterId>() == PlayerSave::currentCharacterId();
}

Routine Game::ActivateCharacterDayAtEndOfFrame() {
    co_await EndOfFrame();
    GameStats::Instance().SetCharacterDayEventActivated(true);
}

// An active hoverboard takes the crash first; failing that, the tutorial returns to its
// checkpoint, and any other run ends. Both events are raised in all three cases, so OnRunEnded
// listeners must read the flag: true means that the board saved the run and it goes on, while a
// tutorial crash reports false.
void Game::Die() {
    bool wasAutoRevived = false;
    if (AbsorbCrashWithHoverboard()) {
        wasAutoRevived = true;
    } else if (IsRunningOnTutorialTrack) {
        GameStateMachine::Instance().ActivateTrigger(GameStateMachine::ReturnToCheckpointTriggerId);
    } else {
        EndRun();
    }
    OnPlayerDied.Raise(wasAutoRevived);
    OnRunEnded.Raise(wasAutoRevived);
}

void Game::IsInTopMenu_OnChange(bool /*isInTopMenu*/) {
    const Ref<CharacterModel> model = _characterRendering ? _characterRendering->CharacterModel() : nullptr;
    if (model) {
        model->StartEyeAnimations(UIModelController::ModelScreen::Character);
    }
}

bool Game::AbsorbCrashWithHoverboard() {
    // Also while a broken board plays its crash: it stays among the power-ups until then.
    const Ref<Hoverboard> board = Hoverboard::Instance();
    if (!board || !_modifiers->IsActive(*board)) {
        return false;
    }
    if (_characterRendering && board->IsTeleporter()) {
        _characterRendering->ResetTeleportFx();
    }
    const Ref<FollowingGuard> guard = FollowingGuard::Instance();
    if (guard) {
        guard->Restart(true);
    }
    board->stop = CharacterModifier::StopSignal::STOP;
    if (guard) {
        guard->MuteProximityLoop();
        guard->ResetCatchUp();
    }
    if (_character) {
        _character->StopStumble();
    }
    GameStats::Instance().RemoveHoverBoardPowerup();
    // A pending StumbleDeathSequence would otherwise raise a second crash up to 0.2 s later, with
    // the board already used up. Stopping it also skips its own clean-up, so the handle and the
    // flag are cleared here.
    _stumbleDeathRoutine.Stop();
    _stumbleDeathRoutine = {};
    _isInStumbleDeathSequence = false;
    return true;
}

void Game::EndRun() {
    isDead = true;
    GameStats::Instance().SetIsPausedPowerups(true);
    MovingTrain::ActivateAutoPilot();
    if (const Ref<FollowingGuard> guard = FollowingGuard::Instance()) {
        if (guard->isShowing) {
            const Ref<ClipPlayer> animation = _character ? _character->Owner().GetInChildren<ClipPlayer>() : nullptr;
            if (animation && animation->IsPlaying(DEATH_BY_MOVING_TRAIN_ANIMATION)) {
                guard->HitByTrainSequence();
            } else if (_character) {
                // Passes how far the runner is from the lane's line: x 43 in lane 2 gives 43 - 20
                // * 2 = 3, and a runner exactly on the line gives 0.
                guard->CatchPlayer(_character->x - LANE_WIDTH * static_cast<float>(_character->TrackIndexCurrent()));
            }
        }
        guard->SetEnabled(false);
    }
    StopAllRoutines();
    // A slow-down tween stopped here would leave later runs on the board's range and the camera zoomed.
    StopSpeedChange();
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::DieWhenGroundedTriggerId);
}

void Game::Revive(bool revivedWithAds, bool adsWasAvailable, bool adsFailed) {
    _elapsedRunDuration = 0;
    ResetEnemy();
    if (_character) {
        _character->Revive();
    }
    GameStats::Instance().ResetRun();
    IsInGame.SetValue(true);
    // Ends what was started on this object before the run goes on, such as a SkipRevive still
    // waiting, which would otherwise open game over during the revived run.
    StopAllRoutines();
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(timeScale->TimeScaleInGameDefault());
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::RunningTriggerId);
    isDead = false;
    _isInStumbleDeathSequence = false;
    isReadyForSlideinPowerups = IngameScreen::allowPowerupsOnRevive();
    OnGameRevived.Raise();
    OnRunStarted.Raise(true, revivedWithAds, adsWasAvailable, adsFailed);
}

Routine Game::SkipRevive() {
    co_await Seconds(SKIP_REVIVE_DELAY);
    Navigation::GameOverTriggered();
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::MenuTriggerId);
}

void Game::TriggerPause(bool pauseGame) {
    // The flag blocks swipes and taps in InputManager_OnInputEvent, and a time scale of 0 halts
    // what runs on scaled time. Both are set before OnPauseChange, so its listeners see the new
    // state.
    _isPaused = pauseGame;
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(pauseGame ? 0 : timeScale->TimeScaleInGameDefault());
    OnPauseChange.Raise(pauseGame);
}

void Game::StartTopMenu() {
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::MenuTriggerId);
}

// The pickup is counted here and not in StartJetpack, so a jetpack started by the debugging key
// does not count as collected.
void Game::PickupJetpack() {
    StartJetpack();
    GameStats::Instance().JetpackPickupsCollectedIncrement();
}

void Game::StartJetpack() {
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::JetpackTriggerId);
}

void Game::PickupPogostick() {
    // Filled before the trigger, so the state can already read the number of jumps when it starts.
    // StartPogostick alone leaves the count as it was.
    pogoJumpsLeft = pogoLevel;
    StartPogostick();
    GameStats::Instance().PogoStickPickupsCollectedIncrement();
}

void Game::StartPogostick() {
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::PogostickTriggerId);
}

void Game::Megaheadstart() {
    StateMachine& machine = GameStateMachine::Instance();
    // Outside a headstart the call starts one, unless the runner is dead. During one, a
    // TurboHeadstart() of 1 or less is lengthened; at 2 or more nothing changes, but the event is
    // still raised with the present value.
    const Shared<HeadstartState> current = machine.TryGetCurrentState<HeadstartState>();
    if (!current) {
        if (isDead) {
            return;
        }
        machine.ActivateTrigger(GameStateMachine::HeadstartTriggerId);
    } else if (current->TurboHeadstart() <= 1) {
        current->ActivateLongHeadstart();
    }
    const Shared<HeadstartState> headstart = machine.GetState<HeadstartState>(GameStateMachine::HeadstartStateId);
    OnTurboHeadstartInput.Raise(headstart ? headstart->TurboHeadstart() : 0);
}

void Game::AddModifierSafe(Ref<CharacterModifier> characterModifier) {
    if (!characterModifier) {
        return;
    }
    if (const Ref<RouteManager> routes = RouteManager::Instance();
        routes && !routes->IsModifierAllowedInCurrentRoute(*characterModifier)) {
        return;
    }
    CharacterModifier* const modifier = characterModifier.Get();
    GameStats& stats = GameStats::Instance();
    if (dynamic_cast<Hoverboard*>(modifier) && !Globals::DEBUG_DISABLE_HOVERBOARD) {
        // A board already active is not added twice; for the other types a repeated pickup is
        // handed on to _modifiers.
        if (!_modifiers->IsActive(*modifier)) {
            _modifiers->Add(characterModifier);
        }
    } else if (dynamic_cast<SuperSneakers*>(modifier)) {
        // Refused sneakers do not count as collected, since the statistic goes up inside this
        // test.
        if (!IsInJetpackMode() && !IsInPogostickMode()) {
            stats.SuperSneakerPickupsCollectedIncrement();
            _modifiers->Add(characterModifier);
        }
    } else if (dynamic_cast<DoubleScoreMultiplier*>(modifier)) {
        stats.DoubleMultiplierPickupsCollectedIncrement();
        _modifiers->Add(characterModifier);
    } else if (dynamic_cast<DoubleCoins*>(modifier) || dynamic_cast<PlusMultiplier*>(modifier) ||
               dynamic_cast<DoubleJump*>(modifier)) {
        _modifiers->Add(characterModifier);
    } else if (dynamic_cast<CoinMagnet*>(modifier)) {
        stats.CoinMagnetPickupsCollectedIncrement();
        _modifiers->Add(characterModifier);
    } else {
        QuexDebug::LogError("Add an 'if-else' for : " + characterModifier->Name());
    }
}

void Game::RewardCoin() {
    GameStats& stats = GameStats::Instance();
    // Only this total uses the multiplier: at 2, one coin adds 2 here, while the counters below
    // are each called without an amount.
    stats.CoinsCollectedIncrement(stats.CoinMultiplier());
    if (IsInJetpackMode()) {
        stats.CoinsWithJetpackIncrement();
    }
    if (IsInPogostickMode()) {
        stats.CoinsWithPogoStickIncrement();
    }
    if (!_character) {
        return;
    }
    if (_character->IsAboveGroundOfCharacterRoute()) {
        stats.CoinsInAirIncrement();
    }
    stats.CoinsCollectedOnTrackIncrement(_character->TrackIndexCurrent());
}

void Game::RecreateCharacterModel() {
    if (_character) {
        _character->RecreateCharacterModel();
    }
    OnCharacterModelRecreated.Raise();
}

void Game::UpdateMeters() {
    if (!_character) {
        return;
    }
    // nearbyint follows the current rounding mode, by default to the nearest with halves going to
    // even: 2.5 m becomes 2 and 3.5 m becomes 4.
    const float meters = std::nearbyint(ConvertEngineUnitsToGameMeters(_character->GamePosition().z));
    GameStats::Instance().SetMetersInCurrentGame(meters);
}

void Game::HandleDebugInput(KeyboardKey keyCode) {
    if (!GameStateMachine::IsInGame()) {
        return;
    }
    switch (keyCode) {
        case KeyboardKey::Comma:
        case KeyboardKey::Less:
            if (SceneViewWindowManager::isEnabled()) {
                SceneViewWindowManager::Instance()->ShowNextSceneViewCameraTargetType();
            }
            break;
        case KeyboardKey::Period:
        case KeyboardKey::Greater:
            if (SceneViewWindowManager::isEnabled()) {
                SceneViewWindowManager::Instance()->ShowNextSceneViewZoomType();
            }
            break;
        case KeyboardKey::C:
            RewardCoin();
            break;
        case KeyboardKey::J:
            if (!IsInJetpackMode()) {
                StartJetpack();
            }
            break;
        case KeyboardKey::N:
            if (!GameStateMachine::Instance().IsCurrentState<JetpackState>()) {
                Megaheadstart();
            }
            break;
        case KeyboardKey::O:
            if (_swipeAlternatelyRoutine.IsRunning()) {
                _swipeAlternatelyRoutine.Stop();
            } else {
                _swipeAlternatelyRoutine = StartRoutine(SwipeAlternately());
            }
            break;
        case KeyboardKey::W:
            if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
                camera->Shake();
            }
            break;
        case KeyboardKey::Q:
            // Needs the ground and spent jumps, so the key cannot refill a ride under way. Unlike
            // J, it uses the pickup method and so counts in the statistics.
            if (pogoJumpsLeft == 0 && _character && _character->IsGrounded.Value()) {
                PickupPogostick();
            }
            break;
        case KeyboardKey::A:
            // The modifier keys go through AddModifierSafe, so a null result or one that the route
            // forbids is dropped, and pickup statistics rise as in play.
            AddModifierSafe(MysteryPowerup::GetRandomModifier());
            break;
        case KeyboardKey::D:
            AddModifierSafe(_modifiers->DoubleJump());
            break;
        case KeyboardKey::E:
            AddModifierSafe(_modifiers->DoubleScoreMultiplier());
            break;
        case KeyboardKey::H:
            AddModifierSafe(_modifiers->Hoverboard());
            break;
        case KeyboardKey::M:
            AddModifierSafe(_modifiers->CoinMagnet());
            break;
        case KeyboardKey::S:
            AddModifierSafe(_modifiers->SuperSneakes());
            break;
        case KeyboardKey::X:
            if (Input::IsHeld(KeyboardKey::Shift)) {
                _modifiers->ExpireSoon();
            } else {
                _modifiers->Stop();
            }
            break;
        default:
            break;
    }
}

Routine Game::SwipeAlternately() {
    // Swipes left first, then right and so on, one after each wait of 0.05 s, which makes at most
    // 20 a second. They go straight to the state machine, past the _isPaused test in
    // InputManager_OnInputEvent, and go on until the routine is stopped.
    for (SwipeDir next = SwipeDir::Left;; next = next == SwipeDir::Left ? SwipeDir::Right : SwipeDir::Left) {
        co_await Seconds(DEBUG_SWIPE_INTERVAL);
        GameStateMachine::HandleSwipe(next);
    }
}

// Leaves the guard enabled but hidden, as Revive wants it. ResetEnemyForEnterPlay shows it and
// plays its intro instead, and DisableEnemy leaves it both off and hidden.
void Game::ResetEnemy() {
    const Ref<FollowingGuard> guard = FollowingGuard::Instance();
    if (!guard) {
        return;
    }
    guard->SetEnabled(true);
    guard->MuteProximityLoop();
    guard->ResetCatchUp();
    guard->ResetModelRootPosition();
    guard->ShowEnemies(false);
}

void Game::ResetEnemyForEnterPlay() {
    const Ref<FollowingGuard> guard = FollowingGuard::Instance();
    if (!guard) {
        return;
    }
    guard->SetEnabled(true);
    guard->MuteProximityLoop();
    guard->Restart(true);
    guard->ShowEnemies(true);
    guard->PlayIntro();
}

void Game::DisableEnemy() {
    const Ref<FollowingGuard> guard = FollowingGuard::Instance();
    if (!guard) {
        return;
    }
    // Stopped first, so that a guard routine still running cannot undo the resets below.
    guard->StopAllRoutines();
    guard->ResetCatchUp();
    guard->MuteProximityLoop();
    guard->SetEnabled(false);
    guard->ShowEnemies(false);
}

void Game::InvokeOnGameEnded() {
    _isFirstRun = false;
    OnGameEnded.Raise();
}

void Game::InputManager_OnInputEvent(InputManager& /*sender*/, const InputEventArgs& args) {
    if (_isPaused) {
        return;
    }
    switch (args.InputType()) {
        case InputType::SwipeUp:
            GameStateMachine::HandleSwipe(SwipeDir::Up);
            break;
        case InputType::SwipeDown:
            GameStateMachine::HandleSwipe(SwipeDir::Down);
            break;
        case InputType::SwipeLeft:
            GameStateMachine::HandleSwipe(SwipeDir::Left);
            break;
        case InputType::SwipeRight:
            GameStateMachine::HandleSwipe(SwipeDir::Right);
            break;
        case InputType::FingerDoubleTap:
            GameStateMachine::HandleDoubleTap();
            break;
        default:
            break;
    }
}

void Game::Character_OnStumble(Character::StumbleType /*stumbleType*/,
                               Character::StumbleHorizontalHit /*horizontalHit*/,
                               Character::StumbleVerticalHit /*verticalHit*/, const std::string& /*colliderName*/,
                               bool safeStumble) {
    // Relies on IsStumbling() telling of an earlier stumble: if it were already true when the
    // first one raises this event, a single stumble would start the death. A safe stumble never
    // does.
    if (_character && _character->IsStumbling() && !safeStumble) {
        _stumbleDeathRoutine = StartRoutine(StumbleDeathSequence());
    }
}

Routine Game::StumbleDeathSequence() {
    _isInStumbleDeathSequence = true;
    // Set directly, so the speed handlers are not told of this slow-down.
    __currentSpeed = speed.min;
    co_await Seconds(STUMBLE_DEATH_DELAY);
    // Asked after the wait, as 0.2 s is enough for the run to end or for a jetpack or pogo stick
    // to carry the runner off; the crash is then dropped.
    if (IsInGame.Value() && !IsInPogostickMode() && !IsInJetpackMode()) {
        if (_character) {
            // Recorded before the event and the critical hit, so whatever they set off can read
            // the cause.
            _character->LastDeathCause = Character::DeathCause::RepeatedStumble;
        }
        OnEndStumbleDeathSequence.Raise();
        GameStateMachine::HandleCriticalHit();
    }
    _stumbleDeathRoutine = {};
    _isInStumbleDeathSequence = false;
}

void Game::Character_OnCriticalHit(Character::CriticalHitType /*criticalHitType*/) {
    if (So::Instance) {
        So::Instance->playSound(DieSound, Rolloff::Linear, 1, So::Instance->Node().Position());
    }
    GameStateMachine::HandleCriticalHit();
}

}  // namespace zemlin
