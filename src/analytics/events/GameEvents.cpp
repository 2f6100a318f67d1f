/*
 * Describes four analytics events for reflection and serialisation: a game started, a game
 * continued, a player's death and the summary of a run. Each Describe states the type's namespace
 * and base, then ties each member to its own name and to a serialised name, with a size limit on
 * some. All four carry "game_no", by which events of one game can be matched. Values are neither
 * filled in nor sent here. Members are not picked up by themselves: a new one needs its own Field
 * call.
 */
#include "analytics/events/GameEvents.h"

#include "storage/json/JsonAttributes.h"

namespace zemlin {

// Registration is separate from Describe, so a new event type needs a line here as well as its
// description.
ENGINE_REGISTER(GameStartedEvent);
ENGINE_REGISTER(GameContinuedEvent);
ENGINE_REGISTER(PlayerDiedEvent);
ENGINE_REGISTER(RunSummaryEvent);

namespace {

// Shared by all four descriptions and independent of the C++ namespace zemlin. A change here
// renames the namespace of every event in this group at once.
constexpr const char* NAMESPACE = "Quex.Components.Analytics.Integration";
// For names of characters, outfits, boards and chunks, and for the two board ability texts.
// Changing it affects both GameStartedEvent and PlayerDiedEvent.
constexpr int NAME_SIZE_LIMIT = 72;
// Used for the death cause and the last obstacle.
constexpr int KIND_SIZE_LIMIT = 36;
constexpr int LANE_SIZE_LIMIT = 6;

}  // namespace

// The serialised names are written by hand and do not follow strictly from the member names:
// HighScore becomes "highscore", while PlayerLevel becomes "player_level". Renaming a member
// therefore leaves its serialised name as it was, and a new field needs its name spelled out.
void GameStartedEvent::Describe(TypeBuilder<GameStartedEvent>& type) {
    using E = GameStartedEvent;
    // One attribute serves the five descriptive fields, from Character to BoardAbilityDescAdded.
    // The level, the high score and the balances are given no limit.
    const SerializedSizeLimitAttribute name{NAME_SIZE_LIMIT};
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("GameNo", &E::GameNo, SerializedAsAttribute{"game_no"})
        .Field("Character", &E::Character, SerializedAsAttribute{"character"}, name)
        .Field("CharacterOutfit", &E::CharacterOutfit, SerializedAsAttribute{"character_outfit"}, name)
        .Field("Board", &E::Board, SerializedAsAttribute{"board"}, name)
        .Field("BoardAbilityTypesAdded", &E::BoardAbilityTypesAdded, SerializedAsAttribute{"board_ability_types_added"},
               name)
        .Field("BoardAbilityDescAdded", &E::BoardAbilityDescAdded, SerializedAsAttribute{"board_ability_desc_added"},
               name)
        .Field("PlayerLevel", &E::PlayerLevel, SerializedAsAttribute{"player_level"})
        .Field("HighScore", &E::HighScore, SerializedAsAttribute{"highscore"})
        .Field("CoinBalance", &E::CoinBalance, SerializedAsAttribute{"coin_balance"})
        .Field("KeyBalance", &E::KeyBalance, SerializedAsAttribute{"key_balance"})
        .Field("HoverboardBalance", &E::HoverboardBalance, SerializedAsAttribute{"hoverboard_balance"})
        .Field("HeadstartBalance", &E::HeadstartBalance, SerializedAsAttribute{"headstart_balance"})
        .Field("ScoreBoosterBalance", &E::ScoreBoosterBalance, SerializedAsAttribute{"score_booster_balance"});
}

// The way the game went on is spread over four separate fields, three of them about ads. Nothing
// here checks that they agree, so the code that fills the event has to set them consistently. No
// field has a size limit.
void GameContinuedEvent::Describe(TypeBuilder<GameContinuedEvent>& type) {
    using E = GameContinuedEvent;
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("GameNo", &E::GameNo, SerializedAsAttribute{"game_no"})
        .Field("AutoRevive", &E::AutoRevive, SerializedAsAttribute{"auto_revive"})
        .Field("ReviveWithAds", &E::ReviveWithAds, SerializedAsAttribute{"revive_with_ads"})
        .Field("AdsWasAvailable", &E::AdsWasAvailable, SerializedAsAttribute{"ads_was_available"})
        .Field("AdsFailed", &E::AdsFailed, SerializedAsAttribute{"ads_failed"});
}

// Records where and how the run ended: the cause and last obstacle, the speed, and the position
// within a chunk together with the names of that chunk and its neighbours. It uses three different
// size limits, so a new text field has to be given the one that fits its content.
void PlayerDiedEvent::Describe(TypeBuilder<PlayerDiedEvent>& type) {
    using E = PlayerDiedEvent;
    const SerializedSizeLimitAttribute name{NAME_SIZE_LIMIT};
    // Half the limit for names: 36 against 72. Passing the wrong one of these two attributes still
    // compiles, since they have the same type.
    const SerializedSizeLimitAttribute kind{KIND_SIZE_LIMIT};
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("GameNo", &E::GameNo, SerializedAsAttribute{"game_no"})
        .Field("RunTime", &E::RunTime, SerializedAsAttribute{"run_time"})
        .Field("DeathCause", &E::DeathCause, SerializedAsAttribute{"death_cause"}, kind)
        .Field("LastObstacle", &E::LastObstacle, SerializedAsAttribute{"last_obstacle"}, kind)
        .Field("Speed", &E::Speed, SerializedAsAttribute{"speed"})
        .Field("Chunk", &E::Chunk, SerializedAsAttribute{"chunk"}, name)
        .Field("ChunkPrev", &E::ChunkPrev, SerializedAsAttribute{"chunk_prev"}, name)
        .Field("ChunkNext", &E::ChunkNext, SerializedAsAttribute{"chunk_next"}, name)
        .Field("PositionInChunk", &E::PositionInChunk, SerializedAsAttribute{"position_in_chunk"})
        .Field("Lane", &E::Lane, SerializedAsAttribute{"lane"}, SerializedSizeLimitAttribute{LANE_SIZE_LIMIT})
        .Field("MaxFrameTime2s", &E::MaxFrameTime2s, SerializedAsAttribute{"max_frame_time_2s"});
}

// Mostly counts, many in pairs of collected and spawned. The text and the member pointer in a
// Field call are not checked against each other: "CoinsCollected" tied to &E::CoinsSpawned would
// report the wrong count without an error, so compare all three parts of a line when adding or
// copying one. Mystery powerups break the pattern, with one spawned count but four collected
// counts, by kind, and no collected total.
void RunSummaryEvent::Describe(TypeBuilder<RunSummaryEvent>& type) {
    using E = RunSummaryEvent;
    // Only fields declared by this event are listed. Those of ZemlinBaseSessionEvent belong to the
    // description of the base, which is why the Base call must stay in each event.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("GameNo", &E::GameNo, SerializedAsAttribute{"game_no"})
        .Field("Score", &E::Score, SerializedAsAttribute{"score"})
        .Field("HeadstartsUsed", &E::HeadstartsUsed, SerializedAsAttribute{"headstarts_used"})
        .Field("HoverboardsUsed", &E::HoverboardsUsed, SerializedAsAttribute{"hoverboards_used"})
        .Field("ScoreMultipliersCollected", &E::ScoreMultipliersCollected,
               SerializedAsAttribute{"score_multipliers_collected"})
        .Field("ScoreMultipliersSpawned", &E::ScoreMultipliersSpawned,
               SerializedAsAttribute{"score_multipliers_spawned"})
        .Field("ScoreBoostersUsed", &E::ScoreBoostersUsed, SerializedAsAttribute{"score_boosters_used"})
        .Field("CoinsModified", &E::CoinsModified, SerializedAsAttribute{"coins_modified"})
        .Field("CoinsCollected", &E::CoinsCollected, SerializedAsAttribute{"coins_collected"})
        .Field("CoinsSpawned", &E::CoinsSpawned, SerializedAsAttribute{"coins_spawned"})
        .Field("CoinMagnetsCollected", &E::CoinMagnetsCollected, SerializedAsAttribute{"coin_magnets_collected"})
        .Field("CoinMagnetsSpawned", &E::CoinMagnetsSpawned, SerializedAsAttribute{"coin_magnets_spawned"})
        .Field("JetpacksCollected", &E::JetpacksCollected, SerializedAsAttribute{"jetpacks_collected"})
        .Field("JetpacksSpawned", &E::JetpacksSpawned, SerializedAsAttribute{"jetpacks_spawned"})
        .Field("SuperSneakersCollected", &E::SuperSneakersCollected, SerializedAsAttribute{"super_sneakers_collected"})
        .Field("SuperSneakersSpawned", &E::SuperSneakersSpawned, SerializedAsAttribute{"super_sneakers_spawned"})
        .Field("MysteryBoxesCollected", &E::MysteryBoxesCollected, SerializedAsAttribute{"mystery_boxes_collected"})
        .Field("MysteryBoxesSpawned", &E::MysteryBoxesSpawned, SerializedAsAttribute{"mystery_boxes_spawned"})
        .Field("SuperMysteryBoxesCollected", &E::SuperMysteryBoxesCollected,
               SerializedAsAttribute{"super_mystery_boxes_collected"})
        .Field("SuperMysteryBoxesSpawned", &E::SuperMysteryBoxesSpawned,
               SerializedAsAttribute{"super_mystery_boxes_spawned"})
        .Field("KeysCollected", &E::KeysCollected, SerializedAsAttribute{"keys_collected"})
        .Field("KeysSpawned", &E::KeysSpawned, SerializedAsAttribute{"keys_spawned"})
        .Field("DailyLettersCollected", &E::DailyLettersCollected, SerializedAsAttribute{"daily_letters_collected"})
        .Field("DailyLettersSpawned", &E::DailyLettersSpawned, SerializedAsAttribute{"daily_letters_spawned"})
        .Field("CharLettersCollected", &E::CharLettersCollected, SerializedAsAttribute{"char_letters_collected"})
        .Field("CharLettersSpawned", &E::CharLettersSpawned, SerializedAsAttribute{"char_letters_spawned"})
        .Field("TokensCollected", &E::TokensCollected, SerializedAsAttribute{"tokens_collected"})
        .Field("TokensSpawned", &E::TokensSpawned, SerializedAsAttribute{"tokens_spawned"})
        .Field("PogoSpawned", &E::PogoSpawned, SerializedAsAttribute{"pogo_spawned"})
        .Field("PogoCollected", &E::PogoCollected, SerializedAsAttribute{"pogo_collected"})
        .Field("MysteryPowerupsSpawned", &E::MysteryPowerupsSpawned, SerializedAsAttribute{"mystery_powerups_spawned"})
        .Field("MysteryPowerupHoverboardsCollected", &E::MysteryPowerupHoverboardsCollected,
               SerializedAsAttribute{"mystery_powerup_hoverboards_collected"})
        .Field("MysteryPowerupDoublecoinsCollected", &E::MysteryPowerupDoublecoinsCollected,
               SerializedAsAttribute{"mystery_powerup_doublecoins_collected"})
        .Field("MysteryPowerupDoublejumpsCollected", &E::MysteryPowerupDoublejumpsCollected,
               SerializedAsAttribute{"mystery_powerup_doublejumps_collected"})
        .Field("MysteryPowerupPlusmultipliersCollected", &E::MysteryPowerupPlusmultipliersCollected,
               SerializedAsAttribute{"mystery_powerup_plusmultipliers_collected"})
        .Field("Stumbles", &E::Stumbles, SerializedAsAttribute{"stumbles"})
        .Field("Fps", &E::Fps, SerializedAsAttribute{"fps"});
}

}  // namespace zemlin
