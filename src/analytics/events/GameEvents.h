/*
 * Four records follow a run from its start through crashes and continues to its totals. Each one
 * is a plain holder: the code that makes it assigns the public members, and Describe tells the
 * serializer about them. Session number, event number and seconds into the session are kept in
 * BaseSessionEvent, further up the base chain, so they are not repeated here. GameNo is the one
 * member that all four declare, with the same type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/events/ZemlinSessionEvents.h"

namespace zemlin {

/// A game's start, with what the player runs with and holds.
class GameStartedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<GameStartedEvent>& type);
    std::string EventName() const override { return "game_started"; }

    std::int32_t GameNo = 0;
    std::string Character;
    // Optional, so that "no outfit" stays distinct from an outfit with an empty name; Character
    // has no such state.
    std::optional<std::string> CharacterOutfit;
    std::string Board;
    std::optional<std::string> BoardAbilityTypesAdded;
    std::optional<std::string> BoardAbilityDescAdded;
    // Sixteen bits: a level above 32767 doesn't fit, while the balances below have 64.
    std::int16_t PlayerLevel = 0;
    std::int64_t HighScore = 0;
    std::int64_t CoinBalance = 0;
    std::int64_t KeyBalance = 0;
    std::int64_t HoverboardBalance = 0;
    std::int64_t HeadstartBalance = 0;
    std::int64_t ScoreBoosterBalance = 0;
};

/// A run that goes on after a crash: by a revive, or because a board took the crash.
class GameContinuedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<GameContinuedEvent>& type);
    std::string EventName() const override { return "game_continued"; }

    std::int32_t GameNo = 0;
    // Starts at 0, so a flag that nobody assigns reads as "no".
    std::int32_t AutoRevive = 0;  // The game's flags are written as 0 and 1.
    std::int32_t ReviveWithAds = 0;
    std::int32_t AdsWasAvailable = 0;
    std::int32_t AdsFailed = 0;
};

/// A crash, and where on the track it happened.
class PlayerDiedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<PlayerDiedEvent>& type);
    std::string EventName() const override { return "player_died"; }

    std::int32_t GameNo = 0;
    std::int32_t RunTime = 0;  ///< Seconds.
    std::string DeathCause;
    std::string LastObstacle;
    float Speed = 0;
    std::string Chunk;
    // Can be unset, for a crash with no chunk to name on that side. Chunk itself is a plain string
    // and is empty until assigned.
    std::optional<std::string> ChunkPrev;
    std::optional<std::string> ChunkNext;
    float PositionInChunk = 0;
    std::string Lane;
    std::int32_t MaxFrameTime2s = 0;  ///< Milliseconds.
};

/// What a run spawned and what the player made of it.
class RunSummaryEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<RunSummaryEvent>& type);
    std::string EventName() const override { return "run_summary"; }

    std::int32_t GameNo = 0;
    std::int64_t Score = 0;
    // Sixteen bits, like ScoreBoostersUsed; HoverboardsUsed has 32, so a count moved between them
    // can narrow.
    std::int16_t HeadstartsUsed = 0;
    std::int32_t HoverboardsUsed = 0;
    std::int32_t ScoreMultipliersCollected = 0;
    std::int32_t ScoreMultipliersSpawned = 0;
    std::int16_t ScoreBoostersUsed = 0;
    std::int64_t CoinsModified = 0;
    // Collected and spawned are independent counters. Nothing in this class keeps the first at or
    // below the second.
    std::int64_t CoinsCollected = 0;
    std::int64_t CoinsSpawned = 0;
    std::int32_t CoinMagnetsCollected = 0;
    std::int32_t CoinMagnetsSpawned = 0;
    std::int32_t JetpacksCollected = 0;
    std::int32_t JetpacksSpawned = 0;
    std::int32_t SuperSneakersCollected = 0;
    std::int32_t SuperSneakersSpawned = 0;
    std::int32_t MysteryBoxesCollected = 0;
    std::int32_t MysteryBoxesSpawned = 0;
    std::int32_t SuperMysteryBoxesCollected = 0;
    std::int32_t SuperMysteryBoxesSpawned = 0;
    std::int32_t KeysCollected = 0;
    std::int32_t KeysSpawned = 0;
    std::int32_t DailyLettersCollected = 0;
    std::int32_t DailyLettersSpawned = 0;
    std::int32_t CharLettersCollected = 0;
    std::int32_t CharLettersSpawned = 0;
    std::int32_t TokensCollected = 0;
    std::int32_t TokensSpawned = 0;
    std::int32_t PogoSpawned = 0;
    std::int32_t PogoCollected = 0;
    // One spawn counter stands against four collected counters, so a collected total has to be
    // summed: 2, 1, 0 and 1 make 4.
    std::int32_t MysteryPowerupsSpawned = 0;
    std::int32_t MysteryPowerupHoverboardsCollected = 0;
    std::int32_t MysteryPowerupDoublecoinsCollected = 0;
    std::int32_t MysteryPowerupDoublejumpsCollected = 0;
    std::int32_t MysteryPowerupPlusmultipliersCollected = 0;
    std::int32_t Stumbles = 0;
    std::int32_t Fps = 0;
};

}  // namespace zemlin
