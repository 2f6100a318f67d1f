#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
#include "foundation/values/Variable.h"
#include "run/character/Character.h"
#include "run/game/SpeedBoostType.h"
#include "run/game/SpeedInfo.h"
#include "run/game/SwipeInfo.h"
#include "run/input/InputEventArgs.h"
#include "save/refresh/AppRefreshHandler.h"

namespace engine {
class Camera;
class CapsuleController;
class SoundClip;
}  // namespace engine

namespace zemlin {

class CharacterModifier;
class CharacterModifierCollection;
class CharacterRendering;
class PickupManagerController;
class CharacterModifierCollectionChangedEventArgs;
class InputManager;

/// The run controller: it wires the run when the game scene is made, keeps the run's clocks and the level speed with
/// its ramp, routes the player's input to the current game state, and starts, ends, revives and pauses runs. Its
/// static events are how the rest of the game hears of a run.
///
/// The level speed ramps from `min` to `max` of the current speed range over `rampUpDuration` seconds of ramp time.
/// The ramp clock stands still in the menu, on the tutorial track and while the speed is locked; it restarts when a
/// run is entered. Main thread only.
class Game : public Component {
public:
    static void Describe(TypeBuilder<Game>& type);

    static constexpr float DISTANCE_PER_METER = 8;  ///< World units to a game metre.
    static constexpr float DEFAULT_FIELD_OF_VIEW = 68;

    /// Found in the scene on first use and kept; none before the game scene is loaded.
    static Ref<Game> Instance();
    /// Whether the kept instance exists; never searches.
    static bool IsInstantiated();
    /// The runner's capsule, found on first use.
    static Ref<CapsuleController> Charactercontroller();

    static float ConvertEngineUnitsToGameMeters(float engineUnits) { return engineUnits / DISTANCE_PER_METER; }
    static float ConvertGameMetersToEngineUnits(float meters) { return meters * DISTANCE_PER_METER; }

    // The run's signals.
    static inline Event<> OnGameAwake;
    static inline Event<> OnGameStarted;
    static inline Event<bool /*wasPlayerRevived*/, bool /*revivedWithAds*/, bool /*adsWasAvailable*/,
                        bool /*adsFailed*/>
        OnRunStarted;
    static inline Event<> OnGameRevived;
    /// True when a hoverboard took the crash and the run goes on.
    static inline Event<bool /*wasAutoRevived*/> OnPlayerDied;
    static inline Event<bool /*wasAutoRevived*/> OnRunEnded;
    static inline Event<> OnGameReviveOffer;
    /// A run has ended and the menu is entered.
    static inline Event<> OnGameEnded;
    static inline Event<> OnMenuScreenShown;
    static inline Event<> OnGameDestroyed;
    /// Every change of the run's power-ups, passed on as the collection raised it.
    static inline Event<CharacterModifierCollection&, const CharacterModifierCollectionChangedEventArgs&>
        OnCharacterModifierCollectionChanged;

    Event<> OnIntroRun;
    Event<> OnStageMenuSequence;
    Event<bool /*isPaused*/> OnPauseChange;
    Event<int /*turboLevel*/> OnTurboHeadstartInput;
    Event<> OnEndStumbleDeathSequence;
    Event<> OnCharacterModelRecreated;

    // Speed.
    float CurrentSpeed() const { return __currentSpeed; }
    void SetCurrentSpeed(float currentSpeed) { __currentSpeed = currentSpeed; }
    float CurrentLevelSpeed() const { return __currentLevelSpeed; }
    void SetCurrentLevelSpeed(float levelSpeed) { __currentLevelSpeed = levelSpeed; }
    /// The current speed over the configured minimum.
    float CurrentSpeedNormalized() const { return __currentSpeed / speed.min; }
    /// The ramp at ramp time `time` across `speedInfo`, always over the configured ramp duration.
    float Speed(float time, const SpeedInfo& speedInfo) const;
    float GetSpeedAtTime(float time) const { return Speed(time, currentSpeedInfo); }
    /// Seconds until the runner covers that distance at the current speed.
    float EvaluatePlayerDistanceTravelTime(float distanceFromCharacter) const;
    /// The ramp clock: scaled seconds since the ramp started.
    float OffsetGameStartTime() const;
    void SetInitialSpeed();
    void ResetGameSpeed();
    /// Moves the ramp clock forward.
    void ChangeCurrentSpeed(float timeOffset);
    void RegisterSpeedChangeHandler(Callback<float> handler);
    void RegisterSpeedChange(float newSpeed);
    bool IsLockedGameSpeed() const { return _isLockedGameSpeed; }
    void LockGameSpeedTo(float gameSpeed);
    void UnlockGameSpeed() { _isLockedGameSpeed = false; }
    void SetGameSpeed(float gameSpeed);
    void ActivateHighSpeed(SpeedBoostType speedBoostType);
    void DeactivateHighSpeed();
    float SpeedFOVIncrease() const { return speedFOVIncrease; }
    float HighSpeedFOVIncrease() const { return highSpeedFOVIncrease; }

    // Clocks and flags.
    float ElapsedGameDuration() const { return _elapsedGameDuration; }
    float ElapsedRunDuration() const { return _elapsedRunDuration; }
    bool IsPaused() const { return _isPaused; }
    bool IsFirstRun() const { return _isFirstRun; }
    /// During the short wait between a second stumble and the death that it causes.
    bool isInStumbleDeathSequence() const { return _isInStumbleDeathSequence; }
    bool IsPausedPowerups() const { return _isPausedPowerups; }
    void SetIsPausedPowerups(bool paused);
    /// In a head start or a jetpack flight.
    bool IsInJetpackMode() const;
    /// On the pogo stick.
    bool IsInPogostickMode() const;
    bool HasSuperSneakers() const;
    Ref<zemlin::Character> Character() const { return _character; }
    /// The run's power-ups; made when the game scene is.
    CharacterModifierCollection& Modifiers() const { return *_modifiers; }
    QuexRandom& RandomGenerator() { return *_randomGenerator; }

    // Runs.
    void StartNewGame();
    void Die();
    void Revive(bool revivedWithAds, bool adsWasAvailable, bool adsFailed);
    /// Game over a little after the player turned the revive down. The caller runs it.
    Routine SkipRevive();
    /// Stops time, or gives it back its in-game scale.
    void TriggerPause(bool pauseGame);
    void StartTopMenu();
    void PickupJetpack();
    void StartJetpack();
    void PickupPogostick();
    void StartPogostick();
    void Megaheadstart();
    /// Adds a power-up by the rules of the run, for the debugging keys: not where the route forbids it, a board only
    /// when none rides, super sneakers not in flight. A kind without a rule is logged and left out.
    void AddModifierSafe(Ref<CharacterModifier> characterModifier);
    /// Pays one coin and counts where the runner took it: for each coin collected, and for a debugging key.
    void RewardCoin();
    void RecreateCharacterModel();
    void UpdateMeters();
    /// The keyboard's debugging keys; nothing in the shipped game calls it.
    void HandleDebugInput(KeyboardKey keyCode);

    // The guard.
    void ResetEnemy();
    void EnableEnemy() { ResetEnemy(); }
    void ResetEnemyForEnterPlay();
    void DisableEnemy();

    // Raised for the states.
    void InvokeReviveOffer() { OnGameReviveOffer.Raise(); }
    void InvokeOnGameEnded();
    void InvokeOnMenuScreenShown() { OnMenuScreenShown.Raise(); }
    void InvokeOnStageMenuSequence() { OnStageMenuSequence.Raise(); }

    // Configuration, set in the scene.
    SpeedInfo speed;
    SpeedInfo hotrodSpeedInfo;        ///< While a speed board of kind `Normal` runs.
    SpeedInfo highSpeedInfo;          ///< While a speed board of kind `High` runs.
    float speedFOVIncrease = 5;       ///< Degrees above 68 with a `Normal` speed board.
    float highSpeedFOVIncrease = 10;  ///< Degrees above 68 with a `High` speed board.
    SwipeInfo swipe;
    int pogoLevel = 0;        ///< Pogo jumps granted by a pickup.
    Ref<SoundClip> DieSound;  ///< On every critical hit, at full volume.
    /// The menus' model factories, made with the game.
    Ref<SceneObject> characterModelPreviewFactoryTemplate;
    Ref<SceneObject> hoverboardModelPreviewFactoryTemplate;

    // The run.
    SpeedInfo currentSpeedInfo;
    /// From the start of a run until the menu is entered again.
    Variable<bool> IsInGame{false};
    /// While the menu state is current.
    Variable<bool> IsInTopMenu{false};
    /// A crash has ended the run; not on the tutorial track, nor when a hoverboard took the crash.
    bool isDead = false;
    /// From the start of a run while the tutorial is not completed, until the tutorial's end clears it.
    bool IsRunningOnTutorialTrack = false;
    bool isReadyForSlideinPowerups = false;
    float SpeedAtLastObstacleHit = 0;
    DateTime gameStartTime;  ///< UTC; goes with the run's tournament score.
    std::string startCharacterName;
    int startCharacterTheme = 0;
    int pogoJumpsLeft = 0;

private:
    void WhenCreated() override;
    void CreateMenuModelFactories();
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void InputManager_OnInputEvent(InputManager& sender, const InputEventArgs& args);
    void Character_OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                             Character::StumbleVerticalHit verticalHit, const std::string& colliderName,
                             bool safeStumble);
    void Character_OnCriticalHit(Character::CriticalHitType criticalHitType);
    void AppRefreshHandler_refresh(RefreshType flags);
    /// The runner in the menu looks about the character screen, and keeps doing so once a run begins.
    void IsInTopMenu_OnChange(bool isInTopMenu);
    void Modifiers_OnChanged(CharacterModifierCollection& sender,
                             const CharacterModifierCollectionChangedEventArgs& args);

    bool AbsorbCrashWithHoverboard();
    void EndRun();
    Routine StumbleDeathSequence();
    Routine SwipeAlternately();
    Routine SpeedChange(SpeedInfo board, float targetFieldOfView);
    Routine SpeedChangeBack(SpeedInfo board);
    /// Whether today's character-day event features the character that this run started with.
    bool IsCharacterDayRun() const;
    Routine ActivateCharacterDayAtEndOfFrame();
    float FieldOfView() const;
    void SetFieldOfView(float fieldOfView);
    void StopSpeedChange();

    float _speedChangeTransitionTime = 0.5f;  ///< Seconds of a speed board's tween. Near 0 the camera jolts.

    // The configured `speed` is its own original: nothing but the scene writes it, so a run starts from it as set.
    SpeedInfo _selectedBoardSpeedInfo;
    float __currentSpeed = 0;
    float __currentLevelSpeed = 30;
    bool _isLockedGameSpeed = false;
    float _elapsedGameDuration = 0;
    float _elapsedRunDuration = 0;
    float _offsetGameStartTime = 0;
    bool _isPaused = false;
    bool _isInStumbleDeathSequence = false;
    Shared<PickupManagerController> _pickupManagerController;
    bool _isFirstRun = false;
    bool _isPausedPowerups = false;
    Shared<CharacterModifierCollection> _modifiers;
    Shared<QuexRandom> _randomGenerator = MakeShared<QuexRandom>();
    std::vector<Callback<float>> _speedChangeHandlers;
    Ref<zemlin::Character> _character;
    Ref<CharacterRendering> _characterRendering;
    Ref<Camera> _mainCamera;
    RoutineHandle _stumbleDeathRoutine;
    RoutineHandle _speedChangeRoutine;
    RoutineHandle _swipeAlternatelyRoutine;
};

}  // namespace zemlin
