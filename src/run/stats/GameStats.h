#pragma once

#include <vector>

#include "data/catalogues/ActivePowerup.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

/// Everything that a game counts: coins, the distance score, the running power-ups with their timers, and the
/// runner's jumps, rolls, dodges, crashes and pickups. Most counters also feed the missions.
///
/// A game runs from the start of play to game over, across revives; a life from the start of play or the last revive.
/// Counters whose names end in `Run` count the life, their twins the game; a few count for as long as the program runs.
/// `ResetGame` starts a game and `ResetRun` a life.
///
/// The in-run display advances the score once a frame (`CalculateScore`), and the run controller the power-up timers
/// (`UpdatePowerupTimes`). Main thread only.
class GameStats : public Object {
public:
    static constexpr int SCORE_FOR_PICKUPS = 30;  ///< Points per scoring pickup, times the score multiplier.
    /// Units of queued extra score taken per score update. A larger number makes a head start's bonus arrive sooner.
    static constexpr int AMOUNT_BY_WHICH_EXTRA_SCORE_IS_CONSUMED = 4;
    /// Seconds that a spent hoverboard stays in the list after the board's particle delay, so that no new board can
    /// start while the crash is still being shown.
    static constexpr float HOVERBOARD_COOLDOWN = 5.0f;

    /// Made on first use and kept for good.
    static GameStats& Instance();

    void ResetGame();
    void ResetRun();

    // The score.
    int Score() const { return _score; }
    /// Written by the run controller each frame: the runner's game position z times 0.125, rounded.
    float MetersInCurrentGame() const { return _metersInCurrentGame; }
    void SetMetersInCurrentGame(float meters) { _metersInCurrentGame = meters; }
    /// Adds the metres gained since the last call times the multiplier, and up to four units of queued extra score.
    void CalculateScore();
    /// Scores jetpacks, super sneakers, coin magnets and double score as power-ups, mystery boxes and letters as plain
    /// pickups, and nothing else.
    void AddScoreForPickup(UpgradeType type);
    void AddScoreForPickup(bool wasPowerup);
    void IncreaseAmountNeededToAdjustScoreBy(int amount);
    /// Takes at most `amount` units off the queue, and answers how many it took.
    int ConsumeAmountNeededToAdjustScoreBy(int amount);
    void ResetAmountNeededToAdjustScoreBy() { _amountLeftToConsume = 0; }
    void ResetScore();
    static int CoinToScoreConversion(int coins);

    // What the score multiplier reads from the game. The setters of the tier and the character-day bonus announce
    // a change of the multiplier.
    bool ScoreBoosterActivated() const { return _scoreBoosterActivated; }
    void SetScoreBoosterActivated(bool activated) { _scoreBoosterActivated = activated; }
    /// Score boosters used in this game, 0 to 3.
    int ScoreBoosterTier() const { return _scoreBoosterTier; }
    void SetScoreBoosterTier(int tier);
    void ScoreBoosterTierIncrement();
    int ScoreBoosterTierRun() const { return _scoreBoosterTierRun; }
    bool CharacterDayEventActivated() const { return _characterDayEventActivated; }
    void SetCharacterDayEventActivated(bool activated);

    // Coins.
    int CoinsSpawned() const { return _coinsSpawned.game; }
    int CoinsSpawnedRun() const { return _coinsSpawned.life; }
    void CoinsSpawnedIncrement() { _coinsSpawned.Increment(); }
    int CoinsCollectedRaw() const { return _coinsCollectedRaw.game; }
    int CoinsCollectedRawRun() const { return _coinsCollectedRaw.life; }
    void CoinsCollectedRawIncrement() { _coinsCollectedRaw.Increment(); }
    int CoinsCollected() const { return _coinsCollected; }
    void SetCoinsCollected(int coins);
    int CoinsCollectedRun() const { return _coinsCollectedRun; }
    /// Credits coins that are already multiplied, to the game and to the coins that the save still has to pay.
    void CoinsCollectedIncrement(int count);
    int CoinsWithJetpack() const { return _coinsWithJetpack; }
    void CoinsWithJetpackIncrement();
    int CoinsWithPogoStick() const { return _coinsWithPogoStick; }
    void CoinsWithPogoStickIncrement();
    /// Coins taken while the runner was above the ground of its route.
    int CoinsInAir() const { return _coinsInAir; }
    void CoinsInAirIncrement();
    int CoinCollectedOnLeftTrack() const { return _coinCollectedOnLeftTrack; }
    void CoinsCollectedOnLeftTrackIncrement();
    int CoinsCollectedOnCenterTrack() const { return _coinsCollectedOnCenterTrack; }
    void CoinsCollectedOnCenterTrackIncrement();
    int CoinsCollectedOnRightTrack() const { return _coinsCollectedOnRightTrack; }
    void CoinsCollectedOnRightTrackIncrement();
    /// Counts a coin on the lane of that index, 0 to 2 from the left; any other index counts nowhere.
    void CoinsCollectedOnTrackIncrement(int trackIndex);
    int CoinsWithCoinMagnetCount() const { return _coinsWithCoinMagnetCount; }
    void CoinMagnetCountIncrement();
    /// What each coin is worth now: 1, doubled by the bought upgrade and again by the double-coins power-up.
    int CoinMultiplier();

    // The runner.
    int Stumbles() const { return _stumbles.game; }
    int StumblesRun() const { return _stumbles.life; }
    void StumbleCountIncrement() { _stumbles.Increment(); }
    int Jumps() const { return _jumps; }
    void JumpCountIncrement();
    int JumpsOverTrainsCount() const { return _jumpsOverTrainsCount; }
    void JumpsOverTrainsCountIncrement();
    int RollCount() const { return _rollCount; }
    void SetRollCount(int rolls);
    void RollCountIncrement();
    int RollsLeftTrackCount() const { return _rollsLeftTrackCount; }
    void RollsLeftTrackCountIncrement();
    int RollsCenterTrackCount() const { return _rollsCenterTrackCount; }
    void RollsCenterTrackCountIncrement();
    int RollsRightTrackCount() const { return _rollsRightTrackCount; }
    void RollsRightTrackCountIncrement();
    // A barrier passed by rolling or jumping; ignored once the runner is dead or dying of a second stumble.
    int DodgeBarrierCount() const { return _dodgeBarrierCount; }
    void DodgeBarrierCountIncrement();
    int JumpBarrierCount() const { return _jumpBarrierCount; }
    void JumpBarrierCountIncrement();
    int JumpHighBarrierCount() const { return _jumpHighBarrierCount; }
    void JumpHighBarrierCountIncrement() { ++_jumpHighBarrierCount; }
    int TrainHitCount() const { return _trainHitCount; }
    void TrainHitCountIncrement();
    int MovingTrainHitCount() const { return _movingTrainHitCount; }
    /// Any value but 0 counts a death by a moving train.
    void SetMovingTrainHitCount(int hits);
    int BarrierHitCount() const { return _barrierHitCount; }
    void BarrierHitCountIncrement();

    // Pickups. Setting one of the five power-up counters that the one-of-each mission follows to 0 lets that kind
    // count for the mission again.
    int JetpackPickupsCollected() const { return _jetpackPickups.game; }
    int JetpackPickupsCollectedRun() const { return _jetpackPickups.life; }
    void SetJetpackPickupsCollected(int pickups);
    void JetpackPickupsCollectedIncrement();
    int SuperSneakerPickupsCollected() const { return _superSneakerPickups.game; }
    int SuperSneakerPickupsCollectedRun() const { return _superSneakerPickups.life; }
    void SetSuperSneakerPickupsCollected(int pickups);
    void SuperSneakerPickupsCollectedIncrement();
    int PogoStickPickupsCollected() const { return _pogoStickPickups.game; }
    int PogoStickPickupsCollectedRun() const { return _pogoStickPickups.life; }
    void SetPogoStickPickupsCollected(int pickups);
    void PogoStickPickupsCollectedIncrement();
    int CoinMagnetPickupsCollected() const { return _coinMagnetPickups.game; }
    int CoinMagnetPickupsCollectedRun() const { return _coinMagnetPickups.life; }
    void SetCoinMagnetPickupsCollected(int pickups);
    void CoinMagnetPickupsCollectedIncrement();
    int DoubleMultiplierPickupsCollected() const { return _doubleMultiplierPickups.game; }
    int DoubleMultiplierPickupsCollectedRun() const { return _doubleMultiplierPickups.life; }
    void SetDoubleMultiplierPickupsCollected(int pickups);
    void DoubleMultiplierPickupsCollectedIncrement();
    int DailyLetterPickupsCollected() const { return _dailyLetterPickups.game; }
    int DailyLetterPickupsCollectedRun() const { return _dailyLetterPickups.life; }
    void DailyLetterPickupsCollectedIncrement();
    int CharacterLetterPickupsCollected() const { return _characterLetterPickups.game; }
    int CharacterLetterPickupsCollectedRun() const { return _characterLetterPickups.life; }
    void CharacterLetterPickupsCollectedIncrement() { _characterLetterPickups.Increment(); }
    int MysteryBoxPickupsCollected() const { return _mysteryBoxPickups.game; }
    int MysteryBoxPickupsCollectedRun() const { return _mysteryBoxPickups.life; }
    void MysteryBoxPickupsCollectedInrement();
    int SuperMysteryBoxPickupsCollected() const { return _superMysteryBoxPickups.game; }
    int SuperMysteryBoxPickupsCollectedRun() const { return _superMysteryBoxPickups.life; }
    void SuperMysteryBoxPickupsCollectedIncrement();
    int HuntTokensCollected() const { return _huntTokens.game; }
    int HuntTokensCollectedRun() const { return _huntTokens.life; }
    void HuntTokensCollectedIncrement() { _huntTokens.Increment(); }
    int KeyPickupsCollected() const { return _keyPickups.game; }
    int KeyPickupsCollectedRun() const { return _keyPickups.life; }
    void KeyPickupsCollectedIncrement();
    /// Any power-up that started, in this game.
    int PickedUpPowerups() const { return _pickedUpPowerups; }
    void PickedUpPowerupsIncrement();
    /// Counts the kind for the one-of-each mission, once a game, while that mission is on.
    void ReportOneOfEachPowerupIfApplicable(UpgradeType upgradeType);

    // What this life spawned and started, for the run's summary. A kind never seen reads as 0.
    int GetPickupCountSpawnedLastRun(PickupType type) const;
    int GetPowerupActivationCountLastRun(UpgradeType type) const;
    int GetMysteryPowerupActivationCountLastRun(UpgradeType type) const;

    // The running power-ups, at most one of each type, the longest left first. The power-up that started one keeps
    // its record, and may pause it or shorten it.
    Shared<ActivePowerup> TriggerPowerup(UpgradeType type, bool triggeredViaMysteryPowerup);
    const std::vector<Shared<ActivePowerup>>& GetActivePowerups() const { return _activePowerups; }
    /// Also while a spent hoverboard cools down.
    bool IsPowerupActive(UpgradeType type) const;
    /// Counts the timers down by the scaled frame time, and drops those that ran out.
    void UpdatePowerupTimes(float deltaTime);
    void ClearPowerups();
    /// A hoverboard took a crash: its cooldown starts now.
    void RemoveHoverBoardPowerup();
    /// While set, no timer counts down.
    bool IsPausedPowerups() const { return _isPausedPowerups; }
    void SetIsPausedPowerups(bool paused) { _isPausedPowerups = paused; }

    /// At game over: counts the run in the save and, every fifth run, flags at most one of the popups that
    /// introduce the game.
    void RunCompleted();

    Event<> OnCoinsChanged;
    Event<int /*count*/> OnCoinsIncreased;
    Event<> OnScoreChanged;
    Event<> OnJumpsChanged;
    Event<> OnRollsChanged;
    Event<UpgradeType> PowerupTriggered;
    Event<> OnMysteryBoxPickup;
    Event<> OnSuperMysteryBoxPickup;

private:
    friend class engine::FirstUse<GameStats>;

    /// A count for the game and one for the current life, which always grow together.
    struct GameAndLife {
        void Increment() {
            ++game;
            ++life;
        }

        int game = 0;
        int life = 0;
    };

    GameStats() = default;
    void Initialize();

    void CountSpawnedPickup(PickupType type);
    void SetCountedForOneOfEach(UpgradeType type, int pickups);
    void SortPowerups();
    void RecountActivePowerups();
    void Remove(const Shared<ActivePowerup>& powerup);
    bool OnlyHoverboardIsActive() const;

    int _score = 0;
    float _metersInCurrentGame = 0;
    float _metersLastUsedForScore = 0;
    float _meterScore = 0;
    int _amountLeftToConsume = 0;
    bool _scoreBoosterActivated = false;
    int _scoreBoosterTier = 0;
    int _scoreBoosterTierRun = 0;
    bool _characterDayEventActivated = false;
    bool _isPausedPowerups = false;

    GameAndLife _coinsSpawned;
    GameAndLife _coinsCollectedRaw;
    int _coinsCollected = 0;
    int _coinsCollectedRun = 0;
    int _coinsWithJetpack = 0;
    int _coinsWithCoinMagnetCount = 0;
    int _coinMultiplier = 1;
    // These count for as long as the program runs.
    int _coinsWithPogoStick = 0;
    int _coinsInAir = 0;
    int _coinCollectedOnLeftTrack = 0;
    int _coinsCollectedOnCenterTrack = 0;
    int _coinsCollectedOnRightTrack = 0;
    int _movingTrainHitCount = 0;

    GameAndLife _stumbles;
    int _jumps = 0;
    int _jumpsOverTrainsCount = 0;
    int _rollCount = 0;
    int _rollsLeftTrackCount = 0;
    int _rollsCenterTrackCount = 0;
    int _rollsRightTrackCount = 0;
    int _dodgeBarrierCount = 0;
    int _jumpBarrierCount = 0;
    int _jumpHighBarrierCount = 0;
    int _trainHitCount = 0;
    int _barrierHitCount = 0;

    GameAndLife _jetpackPickups;
    GameAndLife _superSneakerPickups;
    GameAndLife _pogoStickPickups;
    GameAndLife _coinMagnetPickups;
    GameAndLife _doubleMultiplierPickups;
    GameAndLife _dailyLetterPickups;
    GameAndLife _characterLetterPickups;
    GameAndLife _mysteryBoxPickups;
    GameAndLife _superMysteryBoxPickups;
    GameAndLife _huntTokens;
    GameAndLife _keyPickups;
    int _pickedUpPowerups = 0;

    /// By kind: whether the one-of-each mission has counted it in this game.
    OrderedMap<UpgradeType, bool> MissionEachPowerupPickupStatus;
    OrderedMap<int, int> _pickupsSpawnedRun;             ///< By pickup type.
    OrderedMap<int, int> _powerupActivationsRun;         ///< By power-up type.
    OrderedMap<int, int> _mysteryPowerupActivationsRun;  ///< By power-up type.
    std::vector<Shared<ActivePowerup>> _activePowerups;
    /// The copy of `_activePowerups` that a frame's timers go through, kept so that its room is not asked for again.
    std::vector<Shared<ActivePowerup>> _visitedPowerups;
};

}  // namespace zemlin
