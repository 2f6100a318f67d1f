/*
 * Counts what happens in a game and in the current run, and passes it on as mission progress,
 * score and change events. CalculateScore turns new distance into points, while pickups score
 * through AddScoreForPickup, both at the current multiplier. TriggerPowerup adds timers to a
 * shared list that UpdatePowerupTimes runs down and Remove shortens, with a new sort and a new
 * mission count at each such change. ResetGame clears game figures and ends in ResetRun, which
 * clears those of one life. RunCompleted works on saved flags and decides which introducing popup
 * comes next.
 */
#include "run/stats/GameStats.h"

#include <algorithm>
#include <utility>

#include "data/catalogues/MissionTarget.h"
#include "data/catalogues/Upgrades.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "engine/scene/Time.h"
#include "meta/missions/Achievements.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/pickups/PickupManager.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/StatTools.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

constinit FirstUse<GameStats> _instance;

constexpr int RUNS_BETWEEN_GUIDELINES = 5;           ///< Runs between two chances of an introducing popup.
constexpr int HOVERBOARDS_GIVEN_TO_NEW_PLAYERS = 3;  ///< Owned plus used equals this while none was ever bought.
constexpr int MISSION_INTRO_MULTIPLIER = 5;          ///< From this multiplier on, missions need no introduction.
constexpr int NO_RUNS_COUNTED = -1;                  ///< A mission set that does not count its runs.

void Report(MissionTarget target, int amount = 1) {
    MissionsManager::Instance().PlayerDidThis(target, amount);
}

/// Points scored count for the score missions, and for those that ask for points without some deed in between.
void ReportScore(int points) {
    // The last three targets grow with the score and are wiped by a coin, a roll or a jump, so
    // they measure points in an unbroken stretch. NoPowerUpsWithoutScore is left to the callers,
    // as it depends on which power-ups are involved.
    for (const MissionTarget target : {MissionTarget::Score, MissionTarget::NoCoinsWithoutScore,
                                       MissionTarget::NoRollsWithoutScore, MissionTarget::NoJumpsWithoutScore}) {
        Report(target, points);
    }
}

void ClearProgress(MissionTarget target) {
    MissionsManager::Instance().RemoveProgressForThis(target);
}

// A key that was never counted reads as 0, and find does not insert it.
int CountIn(const OrderedMap<int, int>& counts, int key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Without a game the answer is no, so barriers are then counted.
bool IsDyingOrDead() {
    const Ref<Game> game = Game::Instance();
    return game && (game->isDead || game->isInStumbleDeathSequence());
}

}  // namespace

GameStats& GameStats::Instance() {
    return *_instance;
}

// Spawns before this call go uncounted. The PickupManager must exist by now, since its instance is
// used without a check.
void GameStats::Initialize() {
    // Never removed: the statistics live as long as the program.
    PickupManager::Instance()->OnPickupSpawned.Add(
        this, [this](PickupManager& /*sender*/, const PickupManager::PickupEventArgs& args) {
            if (args.PickupData) {
                CountSpawnedPickup(args.PickupData->PickupType());
            }
        });
}

// Starts a new game, which is a new run too, hence the ResetRun at the end. Running power-ups stay
// in their list; ClearPowerups is what empties it.
void GameStats::ResetGame() {
    _coinsSpawned.game = 0;
    _coinsCollectedRaw.game = 0;
    _coinsWithJetpack = 0;
    _coinsWithCoinMagnetCount = 0;
    _stumbles.game = 0;
    _jumps = 0;
    _jumpsOverTrainsCount = 0;
    _rollsLeftTrackCount = 0;
    _rollsCenterTrackCount = 0;
    _rollsRightTrackCount = 0;
    _dodgeBarrierCount = 0;
    _jumpBarrierCount = 0;
    _jumpHighBarrierCount = 0;
    _trainHitCount = 0;
    _barrierHitCount = 0;
    // The power-up pickups are not in this list because their setters below clear the game half
    // and also reopen the type for the OneOfEachPowerup mission.
    for (GameAndLife* pickups : {&_dailyLetterPickups, &_characterLetterPickups, &_mysteryBoxPickups,
                                 &_superMysteryBoxPickups, &_huntTokens, &_keyPickups}) {
        pickups->game = 0;
    }
    _pickedUpPowerups = 0;

    _score = 0;
    _metersLastUsedForScore = 0;
    _meterScore = 0;
    _amountLeftToConsume = 0;
    _metersInCurrentGame = 0;
    _scoreBoosterActivated = false;
    // Uses the setter rather than the field so that the multiplier's listeners hear of the change.
    SetScoreBoosterTier(0);

    SetCoinsCollected(0);
    SetRollCount(0);
    SetJetpackPickupsCollected(0);
    SetSuperSneakerPickupsCollected(0);
    SetPogoStickPickupsCollected(0);
    SetCoinMagnetPickupsCollected(0);
    SetDoubleMultiplierPickupsCollected(0);
    ResetRun();
}

// Clears the figures of one life and leaves the game halves, the score and the coin total as they
// are.
void GameStats::ResetRun() {
    _coinsSpawned.life = 0;
    _coinsCollectedRaw.life = 0;
    _coinsCollectedRun = 0;
    _stumbles.life = 0;
    for (GameAndLife* pickups : {&_jetpackPickups, &_superSneakerPickups, &_pogoStickPickups, &_coinMagnetPickups,
                                 &_doubleMultiplierPickups, &_dailyLetterPickups, &_characterLetterPickups,
                                 &_mysteryBoxPickups, &_superMysteryBoxPickups, &_huntTokens, &_keyPickups}) {
        pickups->life = 0;
    }
    _scoreBoosterTierRun = 0;
    _pickupsSpawnedRun.clear();
    _powerupActivationsRun.clear();
    _mysteryPowerupActivationsRun.clear();
    // A pause of the power-up timers does not carry over into the new run.
    _isPausedPowerups = false;
}

// The score.

void GameStats::CalculateScore() {
    // Only new distance scores. If the runner has got no further since the last call, nothing
    // changes and no event is raised.
    if (_metersLastUsedForScore >= _metersInCurrentGame) {
        return;
    }
    _meterScore = _metersInCurrentGame - _metersLastUsedForScore;
    _metersLastUsedForScore = _metersInCurrentGame;

    const int multiplier = ScoreMultiplierInfo::scoreMultiplier();
    // The cast drops any fraction of a point. Seven new metres at multiplier 5 give 35.
    int gain = static_cast<int>(_meterScore * static_cast<float>(multiplier));
    // The stored extra is paid in slices, one per call that gains distance. The multiplier applies
    // to the points but not to the store: with 25 left, a slice of 10 and multiplier 3, the gain
    // grows by 30 and 15 stay.
    if (_amountLeftToConsume >= 1) {
        gain += ConsumeAmountNeededToAdjustScoreBy(AMOUNT_BY_WHICH_EXTRA_SCORE_IS_CONSUMED) * multiplier;
    }

    _score += gain;
    ReportScore(gain);
    // A hoverboard does not count as a power-up for this mission as long as it runs alone. With a
    // second power-up beside it the points are not reported.
    if (_activePowerups.empty() || OnlyHoverboardIsActive()) {
        Report(MissionTarget::NoPowerUpsWithoutScore, gain);
    }
    if (_scoreBoosterActivated) {
        Report(MissionTarget::ScoreWithScorebooster, gain);
    }
    OnScoreChanged.Raise();
}

// Sorts the types into power-ups and plain pickups for the other overload. Types that are not
// listed, such as the hoverboard and the pogo stick, score nothing.
void GameStats::AddScoreForPickup(UpgradeType type) {
    switch (type) {
        case UpgradeType::jetpack:
        case UpgradeType::supersneakers:
        case UpgradeType::coinmagnet:
        case UpgradeType::doubleMultiplier:
            AddScoreForPickup(true);
            break;
        case UpgradeType::mysterybox:
        case UpgradeType::letters:
            AddScoreForPickup(false);
            break;
        default:
            break;
    }
}

// The points are the same for both kinds. The flag only decides whether they also count towards
// scoring without power-ups.
void GameStats::AddScoreForPickup(bool wasPowerup) {
    const int points = SCORE_FOR_PICKUPS * ScoreMultiplierInfo::scoreMultiplier();
    _score += points;
    ReportScore(points);
    if (!wasPowerup) {
        Report(MissionTarget::NoPowerUpsWithoutScore, points);
    }
}

void GameStats::IncreaseAmountNeededToAdjustScoreBy(int amount) {
    _amountLeftToConsume += amount;
}

// Returns what was really taken, which can be less than asked: with 7 left, a request for 10
// returns 7 and empties the store. A request of zero or less, or an empty store, returns 0 and
// changes nothing.
int GameStats::ConsumeAmountNeededToAdjustScoreBy(int amount) {
    if (amount <= 0 || _amountLeftToConsume <= 0) {
        return 0;
    }
    const int taken = std::min(amount, _amountLeftToConsume);
    _amountLeftToConsume -= taken;
    return taken;
}

// The distance marker goes back to 0 with the score, but _metersInCurrentGame does not, so the
// next CalculateScore pays for all the metres it still holds.
void GameStats::ResetScore() {
    _score = 0;
    _metersLastUsedForScore = 0;
    _meterScore = 0;
}

// Only converts, without touching the score. Ten coins at a raw multiplier of 4 are worth 80
// points.
int GameStats::CoinToScoreConversion(int coins) {
    return coins * ScoreMultiplierInfo::rawMultiplier() * 2;
}

// The tier is stored before the event goes out, so a listener that reads it back finds the new
// one.
void GameStats::SetScoreBoosterTier(int tier) {
    _scoreBoosterTier = tier;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

void GameStats::ScoreBoosterTierIncrement() {
    ++_scoreBoosterTier;
    ++_scoreBoosterTierRun;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

void GameStats::SetCharacterDayEventActivated(bool activated) {
    _characterDayEventActivated = activated;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

// Coins.

void GameStats::SetCoinsCollected(int coins) {
    // An unchanged total raises no event, so resetting a game without coins is silent.
    if (coins == _coinsCollected) {
        return;
    }
    _coinsCollected = coins;
    OnCoinsChanged.Raise();
}

// Each positive count goes to the run, the game, the saved unrewarded coins and the missions. It
// is taken as it comes: CoinMultiplier is not applied here, so a caller that wants doubled coins
// must pass the doubled number. Listeners hear of the new total first and of the increase second.
void GameStats::CoinsCollectedIncrement(int count) {
    if (count <= 0) {
        return;
    }
    _coinsCollectedRun += count;
    SetCoinsCollected(_coinsCollected + count);
    OnCoinsIncreased.Raise(count);
    // Paid into the inventory at game over, or at the next start if the game never gets there.
    InventorySave::SetUnrewardedCoins(InventorySave::unrewardedCoins() + count);
    Report(MissionTarget::EarnCoin, count);
    ClearProgress(MissionTarget::NoCoinsWithoutScore);
}

void GameStats::CoinsWithJetpackIncrement() {
    ++_coinsWithJetpack;
    Report(MissionTarget::CoinsWithJetpack);
}

void GameStats::CoinsWithPogoStickIncrement() {
    ++_coinsWithPogoStick;
    Report(MissionTarget::CollectCoinsWithPowerJumper);
}

void GameStats::CoinsInAirIncrement() {
    ++_coinsInAir;
    Report(MissionTarget::EarnCoinWithoutTouchingGround);
}

void GameStats::CoinsCollectedOnLeftTrackIncrement() {
    ++_coinCollectedOnLeftTrack;
    Report(MissionTarget::CollectCoinsLeftLane);
}

void GameStats::CoinsCollectedOnCenterTrackIncrement() {
    ++_coinsCollectedOnCenterTrack;
    Report(MissionTarget::CollectCoinsCenterLane);
}

void GameStats::CoinsCollectedOnRightTrackIncrement() {
    ++_coinsCollectedOnRightTrack;
    Report(MissionTarget::CollectCoinsRightLane);
}

// Lanes run 0 left, 1 centre, 2 right; another index is not counted.
void GameStats::CoinsCollectedOnTrackIncrement(int trackIndex) {
    switch (trackIndex) {
        case 0:
            CoinsCollectedOnLeftTrackIncrement();
            break;
        case 1:
            CoinsCollectedOnCenterTrackIncrement();
            break;
        case 2:
            CoinsCollectedOnRightTrackIncrement();
            break;
        default:
            break;
    }
}

void GameStats::CoinMagnetCountIncrement() {
    ++_coinsWithCoinMagnetCount;
    Report(MissionTarget::CoinsWithMagnet);
}

int GameStats::CoinMultiplier() {
    constexpr int DOUBLED = 2;
    // Starts again from 1 at each call, or the doublings would pile up in the field. The upgrade
    // or the modifier alone gives 2, both together 4.
    _coinMultiplier = 1;
    if (UserSave::hasDoubleCoinsUpgrade()) {
        _coinMultiplier *= DOUBLED;
    }
    if (DoubleCoins::HasDoubleCoinsModifier()) {
        _coinMultiplier *= DOUBLED;
    }
    return _coinMultiplier;
}

// The runner.

void GameStats::JumpCountIncrement() {
    ++_jumps;
    OnJumpsChanged.Raise();
    Report(MissionTarget::Jump);
    ClearProgress(MissionTarget::NoJumpsWithoutScore);
}

void GameStats::JumpsOverTrainsCountIncrement() {
    ++_jumpsOverTrainsCount;
    Report(MissionTarget::JumpTrain);
}

// Raises the event even if the number stays the same, unlike the coin setter.
void GameStats::SetRollCount(int rolls) {
    _rollCount = rolls;
    OnRollsChanged.Raise();
}

void GameStats::RollCountIncrement() {
    SetRollCount(_rollCount + 1);
    Report(MissionTarget::Roll);
    ClearProgress(MissionTarget::NoRollsWithoutScore);
}

void GameStats::RollsLeftTrackCountIncrement() {
    ++_rollsLeftTrackCount;
    Report(MissionTarget::RollLeft);
}

void GameStats::RollsCenterTrackCountIncrement() {
    ++_rollsCenterTrackCount;
    Report(MissionTarget::RollCenter);
}

void GameStats::RollsRightTrackCountIncrement() {
    ++_rollsRightTrackCount;
    Report(MissionTarget::RollRight);
}

// Barriers that a dying or dead runner passes are not counted. Otherwise one roll serves two
// missions, the one for rolling under and the general one for dodging, which jumps feed as well.
void GameStats::DodgeBarrierCountIncrement() {
    if (IsDyingOrDead()) {
        return;
    }
    ++_dodgeBarrierCount;
    Report(MissionTarget::RollUnderBarriers);
    Report(MissionTarget::DodgeBarriers);
}

void GameStats::JumpBarrierCountIncrement() {
    if (IsDyingOrDead()) {
        return;
    }
    ++_jumpBarrierCount;
    Report(MissionTarget::JumpBarriers);
    Report(MissionTarget::DodgeBarriers);
}

void GameStats::TrainHitCountIncrement() {
    ++_trainHitCount;
    Report(MissionTarget::CrashTrains);
}

// Zero is a plain reset. Any other value is reported as a single hit, however large the step, so
// callers need to raise the count by one at a time.
void GameStats::SetMovingTrainHitCount(int hits) {
    _movingTrainHitCount = hits;
    if (hits != 0) {
        Report(MissionTarget::DieToTrain);
        Report(MissionTarget::CrashTrains);
    }
}

void GameStats::BarrierHitCountIncrement() {
    ++_barrierHitCount;
    Report(MissionTarget::CrashBarriers);
}

// Pickups.

void GameStats::SetCountedForOneOfEach(UpgradeType type, int pickups) {
    // Writing through the index also inserts the type, and ReportOneOfEachPowerupIfApplicable
    // passes over types that are missing from the map. A count other than zero leaves the status
    // alone.
    if (pickups == 0) {
        MissionEachPowerupPickupStatus[type] = false;
    }
}

void GameStats::SetJetpackPickupsCollected(int pickups) {
    _jetpackPickups.game = pickups;
    SetCountedForOneOfEach(UpgradeType::jetpack, pickups);
}

void GameStats::JetpackPickupsCollectedIncrement() {
    _jetpackPickups.Increment();
    ReportOneOfEachPowerupIfApplicable(UpgradeType::jetpack);
    Report(MissionTarget::Jetpack);
}

void GameStats::SetSuperSneakerPickupsCollected(int pickups) {
    _superSneakerPickups.game = pickups;
    SetCountedForOneOfEach(UpgradeType::supersneakers, pickups);
}

void GameStats::SuperSneakerPickupsCollectedIncrement() {
    _superSneakerPickups.Increment();
    ReportOneOfEachPowerupIfApplicable(UpgradeType::supersneakers);
    Report(MissionTarget::SuperSneakers);
}

void GameStats::SetPogoStickPickupsCollected(int pickups) {
    _pogoStickPickups.game = pickups;
    SetCountedForOneOfEach(UpgradeType::pogostick, pickups);
}

void GameStats::PogoStickPickupsCollectedIncrement() {
    _pogoStickPickups.Increment();
    Report(MissionTarget::PickUpPowerJumpers);
    Report(MissionTarget::PickUpPowerJumpersSingleRun);
    ReportOneOfEachPowerupIfApplicable(UpgradeType::pogostick);
}

void GameStats::SetCoinMagnetPickupsCollected(int pickups) {
    _coinMagnetPickups.game = pickups;
    SetCountedForOneOfEach(UpgradeType::coinmagnet, pickups);
}

void GameStats::CoinMagnetPickupsCollectedIncrement() {
    _coinMagnetPickups.Increment();
    ReportOneOfEachPowerupIfApplicable(UpgradeType::coinmagnet);
    Report(MissionTarget::Magnets);
}

void GameStats::SetDoubleMultiplierPickupsCollected(int pickups) {
    _doubleMultiplierPickups.game = pickups;
    SetCountedForOneOfEach(UpgradeType::doubleMultiplier, pickups);
}

void GameStats::DoubleMultiplierPickupsCollectedIncrement() {
    _doubleMultiplierPickups.Increment();
    ReportOneOfEachPowerupIfApplicable(UpgradeType::doubleMultiplier);
    Report(MissionTarget::DoubleMultiplier);
}

void GameStats::DailyLetterPickupsCollectedIncrement() {
    _dailyLetterPickups.Increment();
    Report(MissionTarget::Letters);
}

void GameStats::MysteryBoxPickupsCollectedInrement() {
    _mysteryBoxPickups.Increment();
    Report(MissionTarget::MysteryBoxes);
    OnMysteryBoxPickup.Raise();
}

void GameStats::SuperMysteryBoxPickupsCollectedIncrement() {
    _superMysteryBoxPickups.Increment();
    OnSuperMysteryBoxPickup.Raise();
}

void GameStats::KeyPickupsCollectedIncrement() {
    _keyPickups.Increment();
    Report(MissionTarget::PickupKeys);
}

// Besides the game's count this feeds a saved statistic, and it ends the stretch of points scored
// without power-ups.
void GameStats::PickedUpPowerupsIncrement() {
    ++_pickedUpPowerups;
    StatTools::IncrementValue(Stat::PickupPowerup);
    Report(MissionTarget::Powerups);
    ClearProgress(MissionTarget::NoPowerUpsWithoutScore);
}

// Each type counts once until its counter is set back to 0: two jetpacks and a magnet make a
// progress of 2. The status is touched only while the mission is active, so a type picked up
// before then can still count later.
void GameStats::ReportOneOfEachPowerupIfApplicable(UpgradeType upgradeType) {
    if (!MissionsManager::Instance().IsMissionTargetActive(MissionTarget::OneOfEachPowerup)) {
        return;
    }
    auto status = MissionEachPowerupPickupStatus.find(upgradeType);
    if (status == MissionEachPowerupPickupStatus.end() || status->second) {
        return;
    }
    Report(MissionTarget::OneOfEachPowerup);
    status.value() = true;
}

void GameStats::CountSpawnedPickup(PickupType type) {
    ++_pickupsSpawnedRun[static_cast<int>(type)];
}

// The map holds the counts since the last ResetRun, so ask before the next one clears them.
int GameStats::GetPickupCountSpawnedLastRun(PickupType type) const {
    return CountIn(_pickupsSpawnedRun, static_cast<int>(type));
}

int GameStats::GetPowerupActivationCountLastRun(UpgradeType type) const {
    return CountIn(_powerupActivationsRun, static_cast<int>(type));
}

int GameStats::GetMysteryPowerupActivationCountLastRun(UpgradeType type) const {
    return CountIn(_mysteryPowerupActivationsRun, static_cast<int>(type));
}

// The running power-ups.

Shared<ActivePowerup> GameStats::TriggerPowerup(UpgradeType type, bool triggeredViaMysteryPowerup) {
    // Counts every activation, even of a type that is already running. One that came through a
    // mystery power-up is in both maps, so the second is a part of the first.
    ++_powerupActivationsRun[static_cast<int>(type)];
    if (triggeredViaMysteryPowerup) {
        ++_mysteryPowerupActivationsRun[static_cast<int>(type)];
    }

    const Shared<ActivePowerup> powerup = MakeShared<ActivePowerup>();
    powerup->type = type;
    powerup->timeActivated = Time::Scaled();
    powerup->timeLeft = Upgrades::GetUpgradeDuration(type);

    // A type has at most one timer. Triggering it again replaces the old one with a full duration
    // and does not add them up: with 4 s left of 10, the new timer shows 10, not 14.
    std::erase_if(_activePowerups, [type](const Shared<ActivePowerup>& running) { return running->type == type; });
    AddScoreForPickup(type);
    _activePowerups.push_back(powerup);
    SortPowerups();
    RecountActivePowerups();
    // Comes last, so that listeners find the power-up in the sorted list and the missions up to
    // date.
    PowerupTriggered.Raise(type);
    // The caller shares this object with the list, so a change to its Paused or timeLeft acts on
    // the running timer.
    return powerup;
}

bool GameStats::IsPowerupActive(UpgradeType type) const {
    return std::ranges::any_of(_activePowerups,
                               [type](const Shared<ActivePowerup>& running) { return running->type == type; });
}

// Runs every timer down by one frame and removes those that have ended, with three exceptions:
// some timers stand still while another mode or board is in use, flights follow the game's state,
// and a hoverboard stays on below zero until its cooldown is over.
void GameStats::UpdatePowerupTimes(float deltaTime) {
    if (_isPausedPowerups) {
        return;
    }
    const Ref<Game> game = Game::Instance();
    const bool isInJetpackMode = game && game->IsInJetpackMode();
    const bool isInJetpackOrPogostickMode = isInJetpackMode || (game && game->IsInPogostickMode());
    const Ref<Hoverboard> board = Hoverboard::Instance();
    const bool isRidingBoard = board && board->isActive;
    // The bound is negative, as a spent board's timer keeps falling past zero. With a particle
    // delay of 1 s and a cooldown of 5 s, the board would leave the list at -6.
    const float hoverboardBound = -((board ? board->WaitForParticlesDelay : 0) + HOVERBOARD_COOLDOWN);

    // Over a copy, since a removal sorts the list again; each timer is still visited once, from the last.
    std::vector<Shared<ActivePowerup>> visited = std::exchange(_visitedPowerups, {});
    // The buffer is on loan from a member, so its capacity can serve again next frame. Its shared
    // pointers also keep an entry alive through its own removal below.
    visited.assign(_activePowerups.begin(), _activePowerups.end());
    for (auto entry = visited.rbegin(); entry != visited.rend(); ++entry) {
        ActivePowerup& powerup = **entry;
        const UpgradeType type = powerup.type;
        // These three do nothing for a runner in the air on a jetpack or pogo stick, so their time
        // is kept for afterwards.
        if (isInJetpackOrPogostickMode && (type == UpgradeType::hoverboard || type == UpgradeType::supersneakers ||
                                           type == UpgradeType::doubleJump)) {
            continue;
        }
        // A board that jumps high or double jumps by itself holds the matching power-up's timer
        // while it is ridden.
        if ((type == UpgradeType::supersneakers && isRidingBoard && board->isJumper) ||
            (type == UpgradeType::doubleJump && isRidingBoard && board->isDoubleJump)) {
            continue;
        }

        // A pause does not hold a spent board. Its timer has to go on falling, or it would never
        // reach the bound and never leave the list.
        const bool isSpentBoard = type == UpgradeType::hoverboard && powerup.timeLeft <= 0;
        const float step = powerup.Paused && !isSpentBoard ? 0 : deltaTime;
        bool hasExpired = false;
        if (type == UpgradeType::jetpack || type == UpgradeType::headstart2000) {
            // A flight ends with its state, not with its timer.
            powerup.timeLeft = isInJetpackMode ? 1 : -1;
            // The 1 or -1 is only a sign for running or over, not seconds, though the sort treats
            // it as time left.
            hasExpired = !isInJetpackMode;
        } else {
            powerup.timeLeft -= step;
            // Exactly 0 is not yet expired; the entry goes with the next step below it.
            hasExpired = powerup.timeLeft < 0;
        }
        if (!hasExpired) {
            continue;
        }
        if (type == UpgradeType::hoverboard) {
            // Still breaking or cooling down, so the entry stays and IsPowerupActive goes on
            // answering yes for the hoverboard.
            if (powerup.timeLeft > hoverboardBound) {
                continue;
            }
            if (board) {
                board->HardReset();
            }
        }
        Remove(*entry);
    }
    // Emptied before it is handed back, so the idle buffer does not keep removed power-ups alive.
    visited.clear();
    _visitedPowerups = std::move(visited);
}

// Drops everything at once, without the hoverboard's cooldown or its HardReset.
void GameStats::ClearPowerups() {
    _activePowerups.clear();
    ClearProgress(MissionTarget::ActivePowerups);
}

// Does not take the board out of the list. A time of 0 makes it spent, and UpdatePowerupTimes then
// leads it through the cooldown and removes it.
void GameStats::RemoveHoverBoardPowerup() {
    for (const Shared<ActivePowerup>& powerup : _activePowerups) {
        if (powerup->type == UpgradeType::hoverboard) {
            powerup->timeLeft = 0;
        }
    }
}

// The longest time comes first, and equal times keep their order. Timers of 3, 8 and 5 s become 8,
// 5, 3, so the update, which goes from the back, starts with the one nearest its end.
void GameStats::SortPowerups() {
    std::ranges::stable_sort(_activePowerups, std::ranges::greater(),
                             [](const Shared<ActivePowerup>& powerup) { return powerup->timeLeft; });
}

void GameStats::RecountActivePowerups() {
    const bool hasHoverboard = IsPowerupActive(UpgradeType::hoverboard);
    // The mission wants the number running at once, not a sum over time, so the old progress goes
    // before the new number is reported. The hoverboard is left out: jetpack, magnet and board
    // make 2.
    ClearProgress(MissionTarget::ActivePowerups);
    Report(MissionTarget::ActivePowerups, static_cast<int>(_activePowerups.size()) - (hasHoverboard ? 1 : 0));
}

void GameStats::Remove(const Shared<ActivePowerup>& powerup) {
    std::erase(_activePowerups, powerup);
    SortPowerups();
    RecountActivePowerups();
}

bool GameStats::OnlyHoverboardIsActive() const {
    return _activePowerups.size() == 1 && _activePowerups.front()->type == UpgradeType::hoverboard;
}

// The end of a game.

void GameStats::RunCompleted() {
    // Counts the run first, then, at every fifth one, looks for a popup in a fixed order:
    // hoverboard, Facebook, missions, collecting from friends. A step that picks its popup
    // returns, so the later ones wait for another chance.
    OnboardingSave::SetNumberOfRunsSinceLastGuideline(OnboardingSave::numberOfRunsSinceLastGuideline() + 1);
    PlayerSave::SetCompletedRunCount(PlayerSave::completedRunCount() + 1);
    // Adding 1 to the marker would turn it into 0 and start a count for a set that has none.
    if (PlayerSave::runsCompletedInCurrentMissionsSet() != NO_RUNS_COUNTED) {
        PlayerSave::SetRunsCompletedInCurrentMissionsSet(PlayerSave::runsCompletedInCurrentMissionsSet() + 1);
    }

    // The counter already includes this run, so from 0 the fifth run gets through and the count
    // begins again.
    if (OnboardingSave::numberOfRunsSinceLastGuideline() < RUNS_BETWEEN_GUIDELINES) {
        return;
    }
    OnboardingSave::SetNumberOfRunsSinceLastGuideline(0);

    if (!OnboardingSave::hasShownHoverboardPopup()) {
        // A popup that is due but not yet shown holds back all the others.
        if (OnboardingSave::shouldShowHoverboardPopup()) {
            return;
        }
        const int used = Achievements::GetNumberOfHoverboardsUsed();
        // Someone who has used 1 board and owns 2 still lives off the gift, since 3 - 1 = 2, and
        // gets the popup. With 3 owned after using 1 the sum no longer fits, so the player already
        // knows how to get boards.
        if (used == 0 || InventorySave::GetAmount(UpgradeType::hoverboard) == HOVERBOARDS_GIVEN_TO_NEW_PLAYERS - used) {
            OnboardingSave::SetShouldShowHoverboardPopup(true);
            // Withdraws the other popups, so that the hoverboard's is the only one of these five
            // still due.
            OnboardingSave::SetShouldShowFacebookPopup(false);
            OnboardingSave::SetShouldShowCollectPopup(false);
            OnboardingSave::SetShouldShowMissionIntroPopup(false);
            OnboardingSave::SetShouldShowEndGameMissionPopup(false);
            return;
        }
        // Marked as shown although it never was, so later calls go straight on to the next popup.
        OnboardingSave::SetHasShownHoverboardPopup(true);
        OnboardingSave::SetShouldShowHoverboardPopup(false);
    }

    const Ref<SocialManager> social = SocialManager::instance();
    const bool isOnFacebook = social->facebookIsLoggedIn();
    // A player who is logged in or has had the reward passes on without a mark, so the question
    // comes up again at the next chance.
    if (!OnboardingSave::hasShownFacebookPopup() && !isOnFacebook && !UserSave::hasPaidOutFacebookReward()) {
        OnboardingSave::SetShouldShowFacebookPopup(true);
        return;
    }

    if (!OnboardingSave::hasShownMissionIntroPopup()) {
        if (ScoreMultiplierInfo::rawMultiplier() < MISSION_INTRO_MULTIPLIER) {
            OnboardingSave::SetShouldShowMissionIntroPopup(true);
            return;
        }
        // A multiplier of 5 or more settles this step for good, without the popup.
        OnboardingSave::SetHasShownMissionIntroPopup(true);
        OnboardingSave::SetShouldShowMissionIntroPopup(false);
    }

    if (!OnboardingSave::hasShownCollectPopup()) {
        const bool hasCollected = OnboardingSave::hasCollectedFromFriends();
        // There must be a network to collect from, so a player on neither Facebook nor Game Center
        // is not asked.
        if (!hasCollected && (isOnFacebook || social->gamecenterIsLoggedIn())) {
            OnboardingSave::SetShouldShowCollectPopup(true);
        }
        // Having collected once settles the matter, unless the popup is already due; then its
        // flags stay as they are.
        if (!OnboardingSave::shouldShowCollectPopup() && hasCollected) {
            OnboardingSave::SetHasShownCollectPopup(true);
        }
    }
}

}  // namespace zemlin
