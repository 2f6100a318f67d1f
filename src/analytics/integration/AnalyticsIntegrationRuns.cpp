/*
 * Hooks into four of the game's signals and answers them with analytics events, which the builder
 * functions fill from the save, the run statistics, the character and the frame tracker as they
 * stand at that moment. A game gets its number when it starts, and its death, continue and summary
 * events carry the same number, which ties them together. None of these events is posted before
 * the ready flag is set, which showing the menu does. A death is followed by a summary, while a
 * game that ends with a run still under way is summed up at its end, where a flush is also
 * considered.
 */
#include <cmath>

#include "analytics/events/GameEvents.h"
#include "analytics/integration/AnalyticsIntegration.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Transform.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "powerups/pickups/PickupType.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/Log.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/TrackLane.h"

// The events of a run: its start, every crash and revive, and its summary.

namespace zemlin {
namespace {

// An empty list gives no value at all, so a board without active themes leaves both of its ability
// fields unset; two entries A and B give "A,B".
std::optional<std::string> JoinedOrNone(const std::vector<std::string>& parts) {
    return parts.empty() ? std::nullopt : std::optional(Text::Join(parts, ","));
}

std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

// Reads the player's choices and balances at the time of the call, so it must run while they are
// still those the game began with. A character, outfit or board that is not found leaves its field
// as the event was made.
GameStartedEvent MakeGameStartedEvent(std::int32_t gameNo) {
    GameStartedEvent event;
    event.GameNo = gameNo;
    const CharacterId character = PlayerSave::currentCharacterId();
    const auto& characters = Characters::characterData();
    if (const auto found = characters.find(character); found != characters.end()) {
        event.Character = Strings::GetDefault(found->second.name);
    }
    if (const std::optional<Outfit> outfit =
            Outfits::GetOutfitForCharacter(character, PlayerSave::currentOutfitIndex())) {
        event.CharacterOutfit = Strings::GetDefault(outfit->title);
    }
    const BoardId board = PlayerSave::currentBoardId();
    const auto& boards = Boards::boardData();
    if (const auto found = boards.find(board); found != boards.end()) {
        event.Board = Strings::GetDefault(found->second.name);
    }
    // The two lists grow in step, one entry each for an active theme, so the power at a given
    // place in the first belongs to the title at the same place in the second.
    std::vector<std::string> abilities;
    std::vector<std::string> titles;
    if (const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board)) {
        for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
            if (BoardManager::IsThemeActive(board, theme.identifier)) {
                abilities.push_back(EnumName(theme.power));
                titles.push_back(Strings::GetDefault(theme.title));
            }
        }
    }
    event.BoardAbilityTypesAdded = JoinedOrNone(abilities);
    event.BoardAbilityDescAdded = JoinedOrNone(titles);
    // The level reported is the raw score multiplier, held by the event in 16 bits, so it has to
    // stay within 32767.
    event.PlayerLevel = static_cast<std::int16_t>(ScoreMultiplierInfo::rawMultiplier());
    event.HighScore = PlayerSave::highScore();
    event.CoinBalance = InventorySave::coins();
    event.KeyBalance = InventorySave::keys();
    event.HoverboardBalance = InventorySave::GetAmount(UpgradeType::hoverboard);
    event.HeadstartBalance = InventorySave::GetAmount(UpgradeType::headstart2000);
    event.ScoreBoosterBalance = InventorySave::GetAmount(UpgradeType::scorebooster);
    return event;
}

/// Where on the track the runner is: the chunk it is in, its neighbours and the runner's place in it.
void DescribePlace(PlayerDiedEvent& event, const Character& character) {
    // Without a route manager the place fields keep the values the event was made with, and the
    // rest of the death event is still sent.
    if (!RouteManager::IsInstantiated()) {
        return;
    }
    const RouteManager::CharacterChunks& near = RouteManager::Instance()->CharacterChunksNear();
    if (near.Current) {
        event.Chunk = near.Current->ReportedName();
        // The world position is turned into the chunk's own space, so z is measured from the
        // chunk's origin and not from the start of the run. The fraction is then cut towards zero:
        // 12.9 becomes 12 and -3.7 becomes -3.
        const Vec3 local = near.Current->Node().PointToLocal(character.Node().Position());
        event.PositionInChunk = std::trunc(local.z);
    }
    // The previous chunk is known here by its name alone, whereas the current and next ones are
    // asked for theirs through a pointer that may be null.
    if (!near.PreviousChunkReportedName.empty()) {
        event.ChunkPrev = near.PreviousChunkReportedName;
    }
    if (near.Next) {
        event.ChunkNext = near.Next->ReportedName();
    }
}

// Expects a Game instance to exist. A missing character leaves the cause, obstacle, lane and place
// unset, and a null tracker gives a frame time of 0.
PlayerDiedEvent MakePlayerDiedEvent(std::int32_t gameNo, const IPerformanceTracker* performance) {
    PlayerDiedEvent event;
    event.GameNo = gameNo;
    const Ref<Game> game = Game::Instance();
    // The cast drops the fraction, so 61.9 is reported as 61.
    event.RunTime = static_cast<std::int32_t>(game->ElapsedRunDuration());
    // This is the speed kept from the last obstacle hit, not the speed at the time of the call,
    // which the crash may already have changed.
    event.Speed = std::trunc(game->SpeedAtLastObstacleHit);
    if (const Ref<Character> character = Character::Instance()) {
        event.DeathCause = EnumName(character->LastDeathCause);
        event.LastObstacle = EnumName(character->LastObstacleType());
        event.Lane = EnumName(Character::GetLaneFromIndex(character->TrackIndexCurrent()));
        DescribePlace(event, *character);
    }
    // The value is in milliseconds, rounded to the nearest whole one: 16.6 becomes 17. It has to
    // be read before the tracker is reset, and a 0 can simply mean that there was no tracker.
    event.MaxFrameTime2s = performance ? static_cast<std::int32_t>(std::lround(performance->MaxFrameTimeMS())) : 0;
    return event;
}

// Copies the statistics of the run into the event, so it must be called before they are cleared
// for another run. The two lambdas only shorten the lookups by pickup and by upgrade type.
RunSummaryEvent MakeRunSummaryEvent(std::int32_t gameNo, const IPerformanceTracker* performance) {
    const GameStats& stats = GameStats::Instance();
    const auto spawned = [&stats](PickupType type) { return stats.GetPickupCountSpawnedLastRun(type); };
    const auto mystery = [&stats](UpgradeType type) { return stats.GetMysteryPowerupActivationCountLastRun(type); };
    RunSummaryEvent event;
    event.GameNo = gameNo;
    event.Score = stats.Score();
    event.HeadstartsUsed =
        static_cast<std::int16_t>(stats.GetPowerupActivationCountLastRun(UpgradeType::headstart2000));
    // The activation count also takes in hoverboards that came from mystery powerups, so these are
    // subtracted to leave the ones consumed: 5 activations with 2 from mystery powerups give 3.
    const int hoverboardsUsed =
        stats.GetPowerupActivationCountLastRun(UpgradeType::hoverboard) - mystery(UpgradeType::hoverboard);
    // The two numbers are separate tallies, so their difference can drop below zero: 1 less 2 is
    // logged as -1, and the event still goes out with 0.
    if (hoverboardsUsed < 0) {
        Log::Analytics().LogErrorFormat("Computed consumed hoverboard counts as {0}. Report 0.", hoverboardsUsed);
    }
    event.HoverboardsUsed = std::max(0, hoverboardsUsed);
    event.ScoreMultipliersCollected = stats.DoubleMultiplierPickupsCollectedRun();
    event.ScoreMultipliersSpawned = spawned(PickupType::MultiplierScore2x);
    event.ScoreBoostersUsed = static_cast<std::int16_t>(stats.ScoreBoosterTierRun());
    // Mind the pairing: CoinsCollected takes the raw count, while the other count goes to
    // CoinsModified.
    event.CoinsModified = stats.CoinsCollectedRun();
    event.CoinsCollected = stats.CoinsCollectedRawRun();
    event.CoinsSpawned = stats.CoinsSpawnedRun();
    event.CoinMagnetsCollected = stats.CoinMagnetPickupsCollectedRun();
    event.CoinMagnetsSpawned = spawned(PickupType::CoinMagnet);
    event.JetpacksCollected = stats.JetpackPickupsCollectedRun();
    event.JetpacksSpawned = spawned(PickupType::JetPack);
    event.SuperSneakersCollected = stats.SuperSneakerPickupsCollectedRun();
    event.SuperSneakersSpawned = spawned(PickupType::SuperSneakers);
    event.MysteryBoxesCollected = stats.MysteryBoxPickupsCollectedRun();
    event.MysteryBoxesSpawned = spawned(PickupType::MysteryBox);
    event.SuperMysteryBoxesCollected = stats.SuperMysteryBoxPickupsCollectedRun();
    event.SuperMysteryBoxesSpawned = spawned(PickupType::SuperMysteryBox);
    event.KeysCollected = stats.KeyPickupsCollectedRun();
    event.KeysSpawned = spawned(PickupType::Key);
    event.DailyLettersCollected = stats.DailyLetterPickupsCollectedRun();
    event.DailyLettersSpawned = spawned(PickupType::LetterHuntDaily);
    event.CharLettersCollected = stats.CharacterLetterPickupsCollectedRun();
    event.CharLettersSpawned = spawned(PickupType::LetterHuntCharacter);
    event.TokensCollected = stats.HuntTokensCollectedRun();
    event.TokensSpawned = spawned(PickupType::TokenHunt);
    event.PogoSpawned = spawned(PickupType::PogoStick);
    event.PogoCollected = stats.PogoStickPickupsCollectedRun();
    event.MysteryPowerupsSpawned = spawned(PickupType::MysteryPowerup);
    // This is the same count that was taken off HoverboardsUsed, so the two fields add up to all
    // activations unless the difference was raised to 0.
    event.MysteryPowerupHoverboardsCollected = mystery(UpgradeType::hoverboard);
    event.MysteryPowerupDoublecoinsCollected = mystery(UpgradeType::doubleCoinsMysteryPowerup);
    event.MysteryPowerupDoublejumpsCollected = mystery(UpgradeType::doubleJump);
    event.MysteryPowerupPlusmultipliersCollected = mystery(UpgradeType::plusMultiplier);
    event.Stumbles = stats.StumblesRun();
    // PerformanceTracker keeps the rate of an ended game, so this reads the right figure whichever
    // of the two listeners to OnGameEnded is called first. 59.6 is reported as 60.
    event.Fps = performance ? static_cast<std::int32_t>(std::lround(performance->AverageInGameFramerate())) : 0;
    return event;
}

}  // namespace

// The two branches must list the same handlers, since one that is added but not removed stays
// bound to this object.
void AnalyticsIntegration::SubscribeGameEventHandlers(bool subscribe) {
    if (subscribe) {
        Game::OnGameStarted.Add(this, &AnalyticsIntegration::Game_OnGameStarted);
        Game::OnRunStarted.Add(this, &AnalyticsIntegration::Game_OnRunStarted);
        Game::OnPlayerDied.Add(this, &AnalyticsIntegration::Game_OnPlayerDied);
        Game::OnGameEnded.Add(this, &AnalyticsIntegration::Game_OnGameEnded);
    } else {
        Game::OnGameStarted.Remove(this, &AnalyticsIntegration::Game_OnGameStarted);
        Game::OnRunStarted.Remove(this, &AnalyticsIntegration::Game_OnRunStarted);
        Game::OnPlayerDied.Remove(this, &AnalyticsIntegration::Game_OnPlayerDied);
        Game::OnGameEnded.Remove(this, &AnalyticsIntegration::Game_OnGameEnded);
    }
}

void AnalyticsIntegration::Game_OnMenuScreenShown() {
    // The flag is cleared as it is read, so the initialization is not repeated when the menu is
    // shown again.
    if (std::exchange(_waitingToInitialize, false)) {
        InitializeFromSettings();
    }
    // Set only after the initialization has returned, because from here on the handlers below
    // begin to post.
    _isReadyToPostGameEvents = true;
    HandleNewAbTestTags();
}

void AnalyticsIntegration::Game_OnGameStarted() {
    // Counted before the ready check, so games played too early to be reported still bring the
    // next flush closer.
    QuexAnalyticsSave::SetQuexAnalyticsGamesSinceFlush(QuexAnalyticsSave::quexAnalyticsGamesSinceFlush() + 1);
    if (!_isReadyToPostGameEvents) {
        return;
    }
    try {
        const int session = QuexAnalyticsSave::quexAnalyticsCurrentSession();
        // Numbers start at 0 in each session: three games in session 7 get 0, 1 and 2, and the
        // first in session 8 gets 0 again. The number is settled before the event is built, so if
        // that fails, the later events of this game still carry their own number.
        _lastGameIdInSession = _lastSession == session ? _lastGameIdInSession + 1 : 0;
        _lastSession = session;
        PostEvent(MakeGameStartedEvent(_lastGameIdInSession));
    } catch (const std::exception& error) {
        LogException("Game_OnGameStarted", error);
    }
}

void AnalyticsIntegration::Game_OnRunStarted(bool wasPlayerRevived, bool revivedWithAds, bool adsWasAvailable,
                                             bool adsFailed) {
    // Set even when nothing may be posted yet. The first run of a game then returns below, as
    // Game_OnGameStarted has already reported it; only a revive is news here.
    _isRunInProgress = true;
    if (!_isReadyToPostGameEvents || !wasPlayerRevived) {
        return;
    }
    try {
        GameContinuedEvent event;
        event.GameNo = _lastGameIdInSession;
        // Automatic revives are reported from Game_OnPlayerDied, with a 1 in this field.
        event.AutoRevive = 0;
        event.ReviveWithAds = Flag(revivedWithAds);
        event.AdsWasAvailable = Flag(adsWasAvailable);
        event.AdsFailed = Flag(adsFailed);
        PostEvent(event);
    } catch (const std::exception& error) {
        LogException("Game_OnRunStarted", error);
    }
}

void AnalyticsIntegration::Game_OnPlayerDied(bool wasAutoRevived) {
    if (!_isReadyToPostGameEvents) {
        return;
    }
    // Keeps Game_OnGameEnded from summing up the same run a second time; Game_OnRunStarted sets it
    // again.
    _isRunInProgress = false;
    try {
        // The death and the summary both read the tracker, so its reset has to stay last. If the
        // death event throws, the rest of this block is skipped, while LogRunSummary catches its
        // own exceptions and lets the continue event follow.
        PostEvent(MakePlayerDiedEvent(_lastGameIdInSession, _performanceProvider.Get()));
        LogRunSummary();
        if (wasAutoRevived) {
            GameContinuedEvent event;
            event.GameNo = _lastGameIdInSession;
            event.AutoRevive = 1;
            // The signal tells only whether the revive was automatic, so the ad fields are
            // constants here and not observations.
            event.ReviveWithAds = 0;
            event.AdsWasAvailable = 1;
            event.AdsFailed = 0;
            PostEvent(event);
        }
        if (_performanceProvider) {
            _performanceProvider->Reset();
        }
    } catch (const std::exception& error) {
        LogException("Game_OnPlayerDied", error);
    }
}

void AnalyticsIntegration::Game_OnGameEnded() {
    // A run left from the pause screen ends without a death, and is summed up here.
    if (std::exchange(_isRunInProgress, false)) {
        LogRunSummary();
    }
    // Comes after the summary, so that event has already been posted when a flush is decided on.
    FlushIfNeeded();
}

// Checks readiness itself, because Game_OnGameEnded calls it without doing so.
void AnalyticsIntegration::LogRunSummary() {
    if (!_isReadyToPostGameEvents) {
        return;
    }
    try {
        PostEvent(MakeRunSummaryEvent(_lastGameIdInSession, _performanceProvider.Get()));
    } catch (const std::exception& error) {
        LogException("LogRunSummary", error);
    }
}

// Applies two independent rules, either of which is enough, and only for a player who is part of
// the sample.
void AnalyticsIntegration::FlushIfNeeded() {
    if (!IsPartOfSample()) {
        return;
    }
    const int firstFlushGame = _settings.GamesInSessionBeforeFirstFlush;
    const int maxGames = _settings.MaxGamesWithoutFlush;
    // Game numbers start at 0, so 1 is added to get the games played: a setting of 3 matches at
    // the end of the game numbered 2. Being an equality, it does not match again as the session
    // goes on. The undefined value, 0 and negative settings switch the rule off.
    const bool firstOfSession = firstFlushGame != AnalyticsSettings::UndefinedGamesInSessionBeforeFirstFlush &&
                                firstFlushGame > 0 && firstFlushGame == _lastGameIdInSession + 1;
    // Unlike the rule above, this holds from the limit onwards and spans sessions: with a limit of
    // 5 it is met at 5, 6 and so on until the stored count is set back.
    const bool manyGames = maxGames != AnalyticsSettings::UndefinedMaxGamesWithoutFlush &&
                           QuexAnalyticsSave::quexAnalyticsGamesSinceFlush() >= maxGames;
    if (firstOfSession || manyGames) {
        Flush();
    }
}

}  // namespace zemlin
