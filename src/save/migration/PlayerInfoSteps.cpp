/*
 * Carries the values of the old game's files over to the save, one step for each facade. A step
 * hands its body to `Step`, which turns an exception into a failure report and the answer false.
 * Inside the body, most values pass through the copy helpers: read one key, convert it if needed,
 * write it, all within a ledger entry that keeps a later attempt from writing it again. The first
 * exception ends its step there, so the order of the lines decides what is already written.
 * Reports rely on shared state, the key that the readers noted last.
 */
#include <span>

#include "ads/InterstitialStats.h"
#include "analytics/Flurry.h"
#include "data/cooldowns/Cooldowns.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/Utils.h"
#include "foundation/time/TimeUtility.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "meta/events/names/CharacterNameEventData.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"
#include "net/device/DeviceInfo.h"
#include "save/facades/AdsSave.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/SocialSave.h"
#include "save/facades/TopRunSave.h"
#include "save/facades/UserSave.h"
#include "save/migration/JsonObjectWrapper.h"
#include "save/migration/MigrationLedger.h"
#include "save/migration/PlayerInfoMigrator.h"
#include "save/ownership/CharacterManager.h"
#include "social/friends/FriendStatus.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

namespace {

using Key = Migration::Key;
using Migrator = PlayerInfoMigrator;

// Sets both the number of skip flags read and the length of the default progress.
// `MigratePlayerSave` indexes an array of three keys with it, so the two must change together.
constexpr int MISSIONS_IN_A_SET = 3;
// The length of the list of zeros that stands in when the old progress is missing or empty. A list
// that is present keeps its own length.
constexpr int ACHIEVEMENTS = 41;
// Only the length of the default list. A longer list from the old game is still read to its end,
// and numbers that are no `Trophy` are dropped there.
constexpr int TROPHIES_OF_OLD = 8;
// The least length given to the two hunt lists of the events save. It must not exceed the number
// of keys in `MigrateEventsSave`.
constexpr int WEEKLY_HUNT_PERIODS = 4;
// This and the next two are names of ledger entries, not keys of the main map. They have to stay
// as they are: under a new name, an entry that an earlier attempt finished would no longer be
// recognised and would be written again.
constexpr const char* POWERUP_AMOUNTS_ENTRY = "upgradeAmounts";
constexpr const char* POWERUP_TIERS_ENTRY = "upgradeTiers";
constexpr const char* STATS_ENTRY_PREFIX = "Stats.";
// Appears only in the failure report. The ledger entry of the friends goes by `SOCIAL_DATA_FILE`.
constexpr const char* FRIENDS_KEY = "friendStatus";

// Names the ledger entry after the enum member, so a key can serve one value only. A second use of
// the same key, even in another step, would find its entry finished and be skipped.
template <class BringOver>
void Once(Key key, BringOver&& bringOver) {
    Migrator::Ledger().Once(EnumName(key), bringOver);
}

// The default place of failure. The readers of the main map note each key that they are asked for,
// so after an exception this is the key being read or the one whose value was being converted.
std::string LastKeyRead() {
    return EnumName(Migrator::lastKeyRead());
}

/// A step: it catches its own failure and reports it with the key that it was at.
template <class Body>
bool Step(const Body& body, std::string (*failedAt)() = &LastKeyRead) {
    // Only the rest of this body is lost to an exception. The answer false lets the other steps
    // run, and the entries finished before it stay finished.
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        // The place is asked for only now, after the failure, because the noted key changes with
        // every read.
        Migrator::LogMigrationFail(failedAt(), error);
        return false;
    }
}

// Plain values that go straight to a setter, each once.

template <class T>
struct Copy {
    // Both the key looked up in the main map and, through `CopyWith`, the name of the ledger
    // entry.
    Key key;
    // A plain function pointer, so a setter must take exactly `T`. A value that needs a capture or
    // a conversion goes through `CopyWith` or `CopyText` instead.
    void (*write)(T value);
};

/// One value, once: written when it is there. Also for a value that needs more than a setter.
template <class T, class Write>
void CopyWith(const PlayerInfoData& data, Key key, std::optional<T> (*read)(const PlayerInfoData&, Key),
              const Write& write) {
    // The read happens inside the entry, so a finished entry is not even read again. A missing or
    // unparsable value writes nothing and leaves the save's own value in place. It is no failure
    // and does not hold the step back.
    Once(key, [&] {
        if (std::optional<T> value = read(data, key)) {
            write(std::move(*value));
        }
    });
}

// Runs the copies in the order of the list. If one throws, those after it are not tried in this
// attempt.
template <class T>
void CopyAll(const PlayerInfoData& data, std::span<const Copy<T>> copies,
             std::optional<T> (*read)(const PlayerInfoData&, Key)) {
    for (const Copy<T>& copy : copies) {
        CopyWith(data, copy.key, read, copy.write);
    }
}

// This and the next four fix the reader for one type of value. The type is spelled out in the call
// because it cannot be deduced through the conversion of an initializer list to a span.
void CopyFlags(const PlayerInfoData& data, std::initializer_list<Copy<bool>> copies) {
    CopyAll<bool>(data, copies, &Migrator::TryLoadBool);
}

void CopyInts(const PlayerInfoData& data, std::initializer_list<Copy<int>> copies) {
    CopyAll<int>(data, copies, &Migrator::TryLoadInt);
}

void CopyLongs(const PlayerInfoData& data, std::initializer_list<Copy<std::int64_t>> copies) {
    CopyAll<std::int64_t>(data, copies, &Migrator::TryLoadLong);
}

void CopyTexts(const PlayerInfoData& data, std::initializer_list<Copy<std::string>> copies) {
    CopyAll<std::string>(data, copies, &Migrator::TryLoadString);
}

// Hands each date over as it was parsed, without touching its clock. A date that has to be
// converted to UTC, or marked as UTC, goes through `CopyWith` with its own lambda.
void CopyDates(const PlayerInfoData& data, std::initializer_list<Copy<DateTime>> copies) {
    CopyAll<DateTime>(data, copies, &Migrator::TryLoadDateTime);
}

// For a text that is parsed before it is written. The writer is not called for a missing key, and
// an exception from its parsing fails the whole step and leaves this entry open for the next
// attempt.
template <class Write>
void CopyText(const PlayerInfoData& data, Key key, const Write& write) {
    CopyWith<std::string>(data, key, &Migrator::TryLoadString, write);
}

/// The old game wrote these on the device's clock.
DateTime LocalToUtc(DateTime date) {
    // Marks the date as local first, since a parsed or counted date does not say which clock it is
    // on, and then converts it. With the device two hours ahead of UTC, 14:00 becomes 12:00. The
    // offset is that of the device at the time of the migration.
    return date.WithKind(DateKind::Local).ToUtc();
}

// The tournament files. A missing time is the start of 1970.

std::optional<std::string> OptionalText(const JsonObjectWrapper& json, std::string_view key) {
    // Looks at the raw value first, so that a null stays apart from a text and the field is left
    // unset.
    const Value& value = json[key];
    return value.IsNull() ? std::nullopt : std::optional(json.Get<std::string>(key));
}

// Tournament times are Unix times and always give a date. The `expiry` in `ReadPlayerIds` differs
// on both counts: it is in ticks, and it stays unset when missing.
DateTime UnixTime(const JsonObjectWrapper& json, std::string_view key) {
    return TimeUtility::FromUnixTime(json.Get<std::int64_t>(key, 0));
}

// Keeps two cases apart: null gives none, while an empty list gives an empty vector.
std::optional<std::vector<std::string>> OptionalTexts(const JsonObjectWrapper& json, std::string_view key) {
    const Value& list = json[key];
    if (list.IsNull()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Value& text : list.AsList()) {
        texts.push_back(text.AsText());
    }
    return texts;
}

/// What a finished tournament needs, and a running one more.
Shared<TournamentData> ReadTournament(const JsonObjectWrapper& json, bool isCurrent) {
    auto tournament = MakeShared<TournamentData>();
    tournament->id = json.Get<std::string>("id");
    // A missing sequence or rank reads as -1, a missing score as 0.
    tournament->sequenceId = json.Get<int>("sequenceId", -1);
    tournament->country = json.Get<std::string>("country");
    tournament->submittedScore = json.Get<int>("submittedScore", 0);
    tournament->rank = json.Get<int>("rank", -1);
    // A finished tournament ends here. Its remaining fields, the participants and the times among
    // them, keep the defaults of `TournamentData`.
    if (!isCurrent) {
        return tournament;
    }
    tournament->unsubmittedScore = json.Get<int>("unsubmittedScore", 0);
    tournament->closed = json.Get<bool>("closed", false);
    tournament->participants = OptionalTexts(json, "participants");
    tournament->scoreMatchedParticipants = OptionalTexts(json, "scoreMatchedParticipants");
    tournament->participantsTimeStamp = UnixTime(json, "participantsTimeStamp");
    tournament->scoreMatchedParticipantsTimeStamp = UnixTime(json, "scoreMatchedParticipantsTimeStamp");
    tournament->startTime = UnixTime(json, "startTime");
    tournament->endTime = UnixTime(json, "endTime");
    tournament->nextStartTime = UnixTime(json, "nextStartTime");
    return tournament;
}

// Builds the whole record before anything is written, so an exception halfway leaves the manager
// data of the save untouched and its ledger entry open.
Shared<ManagerData> ReadManagerData(const JsonObjectWrapper& json) {
    auto manager = MakeShared<ManagerData>();
    manager->country = json.Get<std::string>("country");
    manager->localPlayerFacebookId = OptionalText(json, "localPlayerFacebookId");
    manager->localPlayerPrivateKey = OptionalText(json, "localPlayerPrivateKey");
    manager->localPlayerPublicKey = OptionalText(json, "localPlayerPublicKey");
    manager->lastSubmittedScoreCountry = OptionalText(json, "lastSubmittedScoreCountry");
    manager->unsubmittedScoreNoTournament = json.Get<int>("unsubmittedScoreNoTournament", 0);
    manager->nextTournamentTime = UnixTime(json, "nextTournamentTime");
    manager->lastSubmittedScoreStartTime = UnixTime(json, "lastSubmittedScoreStartTime");
    manager->lastSubmittedScoreEndTime = UnixTime(json, "lastSubmittedScoreEndTime");
    manager->unsubmittedScoreNoTournamentTime = UnixTime(json, "unsubmittedScoreNoTournamentTime");
    // Anything but a map, null included, leaves the tournament unset. The flag makes this one read
    // in full, while the previous one below stops after its rank.
    if (const Value& current = json["currentTournament"]; current.IsMap()) {
        manager->currentTournament = ReadTournament(JsonObjectWrapper(current), true);
    }
    if (const Value& previous = json["previousTournament"]; previous.IsMap()) {
        manager->previousTournament = ReadTournament(JsonObjectWrapper(previous), false);
    }
    return manager;
}

// The keys of the map are the players' ids, and they become the keys of the result.
Shared<PlayerIdsData> ReadPlayerIds(const ValueMap& json) {
    auto ids = MakeShared<PlayerIdsData>();
    for (const auto& [id, player] : json) {
        // An entry that is no map is left out altogether. `ReadRanks` treats the same case
        // differently and keeps the id.
        if (!player.IsMap()) {
            continue;
        }
        const JsonObjectWrapper fields(player);
        // The lookup creates the player, so an id whose fields are all missing is still listed.
        PlayerIdsData::PlayerIdData& known = ids->players[id];
        known.name = OptionalText(fields, "name");
        known.publicKey = OptionalText(fields, "publicKey");
        // Zero, which also stands for a missing expiry, and negative numbers leave the field unset
        // instead of giving a date at the very start of the calendar.
        if (const auto expiry = fields.Get<std::int64_t>("expiry", 0); expiry > 0) {
            known.expiry = DateTime::OfTicks(expiry);
        }
    }
    return ids;
}

// Takes the tournament's id and, below "ranks", a map from player id to country and rank. If
// "ranks" is no map, the result has the id but no players.
Shared<RanksData> ReadRanks(const Value& json) {
    const JsonObjectWrapper fields(json);
    auto ranks = MakeShared<RanksData>();
    ranks->tournamentId = OptionalText(fields, "tournamentId");
    if (const Value& players = fields["ranks"]; players.IsMap()) {
        for (const auto& [id, player] : players.AsMap()) {
            if (!player.IsMap()) {
                // Keeps the player in the map with a null rank, so whoever walks this map must
                // expect null.
                ranks->ranks[id] = nullptr;
                continue;
            }
            const JsonObjectWrapper rank(player);
            ranks->ranks[id] = MakeShared<Rank>(rank.Get<std::string>("country"), rank.Get<int>("rank", -1));
        }
    }
    return ranks;
}

}  // namespace

bool PlayerInfoMigrator::MigrateInventorySave(const PlayerInfoData& data) {
    return Step([&] {
        // The balances become the old ones, and the difference counts as earned.
        CopyWith<int>(data, Key::AmountOfCoins, &TryLoadInt, [](int coins) {
            // With 500 coins in the old game and 120 in the save, this adds 380. With 700 in the
            // save it passes -200. It must run only once, for a second run would undo whatever the
            // player earned or spent in between.
            InventorySave::IncreaseCoins(coins - InventorySave::coins(),
                                         Flurry::EVENT_ARGKEY_CURRENCY_SOURCE_PLAYER_INFO_MIGRATION);
        });
        CopyWith<int>(data, Key::AmountOfKeys, &TryLoadInt, [](int keys) {
            // Worked out as for the coins, from the balance at the time of the call.
            InventorySave::IncreaseKeys(keys - InventorySave::keys(),
                                        Flurry::EVENT_ARGKEY_CURRENCY_SOURCE_PLAYER_INFO_MIGRATION);
        });
        CopyInts(data, {{Key::AmountOfUnrewardedCoins, &InventorySave::SetUnrewardedCoins}});
        CopyText(data, Key::CharacterLastSelectedThemes, [](const std::string& text) {
            // The text is converted as a whole before the loop starts, so a text that throws
            // changes no selection.
            for (const auto& [character, outfit] : Globals::convertStringToEnumIntDictionary<CharacterId>(text)) {
                CharacterManager::SetOutfitSelectionIndex(character, outfit);
            }
        });
        CopyText(data, Key::CharacterThemesUnlocked, [](const std::string& text) {
            MigrationSave::MigrateUnlockedOutfits(Globals::convertStringToEnumIntArrayDictionary<CharacterId>(text));
        });
        // Calls the ledger entry directly because `LoadIntArray` needs a default. For a missing or
        // empty text, `MigrateCharacters` therefore still runs, with an empty list, whereas the
        // `CopyText` calls around it would skip their writer.
        Once(Key::CollectedCharacterTokens,
             [&] { MigrationSave::MigrateCharacters(LoadIntArray(data, Key::CollectedCharacterTokens, {})); });
        CopyText(data, Key::UnlockedHoverboardTypes, &MigrationSave::MigrateBoards);
        CopyText(data, Key::PendingRewards, &MigrationSave::MigratePendingRewards);
    });
}

bool PlayerInfoMigrator::MigratePowerups(const PlayerInfoData& data) {
    return Step([&] {
        // All amounts share one entry and are written in a single call, after the old types were
        // merged into those of now.
        Ledger().Once(POWERUP_AMOUNTS_ENTRY,
                      [&] { MigrationSave::SetPowerups(ConvertLegacyPowerupsToUpgrades(data.upgradeAmounts)); });
    });
}

bool PlayerInfoMigrator::MigrateUpgrades(const PlayerInfoData& data) {
    return Step([&] {
        Ledger().Once(POWERUP_TIERS_ENTRY, [&] {
            OrderedMap<UpgradeType, int> tiers;
            // Walks the upgrades that the save knows, not the old tiers. An old tier whose number
            // belongs to no upgrade there is dropped, and an upgrade without an old tier is left
            // out of the map.
            for (const auto& [type, tier] : InventorySave::upgrades()) {
                const auto legacy = static_cast<PowerupTypeLegacy>(type);  // The numbers were kept.
                // Checked before `at`, so that a missing tier is passed over and not written as
                // zero.
                if (data.upgradeTiers.contains(legacy)) {
                    tiers[type] = data.upgradeTiers.at(legacy);
                }
            }
            MigrationSave::SetUpgrades(tiers);
        });
    });
}

bool PlayerInfoMigrator::MigratePlayerSave(const PlayerInfoData& data) {
    return Step([&] {
        // The position in this array is the slot of the mission: the first key goes to slot 0, the
        // last to slot 2.
        const Key skips[] = {Key::HasSkippedMission1, Key::HasSkippedMission2, Key::HasSkippedMission3};
        for (int slot = 0; slot < MISSIONS_IN_A_SET; ++slot) {
            CopyWith<bool>(data, skips[slot], &TryLoadBool, [&](bool skip) { PlayerSave::SetSkipMission(slot, skip); });
        }
        // A missing or empty text still writes, namely three zeros, since a vector made from a
        // length alone is filled with zeros. One piece that does not parse throws and leaves the
        // entry open.
        Once(Key::CurrentMissionSetProgress, [&] {
            PlayerSave::LoadCurrentMissionProgress(
                LoadIntArray(data, Key::CurrentMissionSetProgress, std::vector<int>(MISSIONS_IN_A_SET)));
        });
        CopyInts(data, {
                           {Key::RunsCompletedInCurrentMission, &PlayerSave::SetRunsCompletedInCurrentMissionsSet},
                           {Key::CurrentMissionSet, &PlayerSave::SetCurrentMissionSet},
                           {Key::MissionCompletedSum, &PlayerSave::SetMissionSetCompletedCount},
                       });
        // Works as for the missions, with a zero for each achievement as the default.
        Once(Key::AchievementProgress, [&] {
            PlayerSave::LoadAchievementProgress(
                LoadIntArray(data, Key::AchievementProgress, std::vector<int>(ACHIEVEMENTS)));
        });
        CopyInts(data, {
                           {Key::MissionsVersionLastUpdate, &PlayerSave::SetMissionsVersion},
                           {Key::UnreportedGames, &PlayerSave::SetUnreportedGames},
                       });
        // This date was kept as a count of ticks and not as a text, hence the reader for long
        // numbers. The ticks count the device's clock, so the date is converted before it is
        // written.
        CopyWith<std::int64_t>(data, Key::UnreportedGamesTimestamp, &TryLoadLong, [](std::int64_t ticks) {
            PlayerSave::SetUnreportedGamesTimeStamp(LocalToUtc(DateTime::OfTicks(ticks)));
        });
        CopyInts(data, {{Key::HighestScore, &PlayerSave::SetHighScore}});
        Once(Key::UnlockedTrophies, [&] {
            const std::vector<bool> trophies =
                LoadBoolArray(data, Key::UnlockedTrophies, std::vector<bool>(TROPHIES_OF_OLD));
            // The index is the number of the trophy: a list of true, false, true unlocks trophies
            // 0 and 2. A false is passed over and takes no trophy away, and an index that is no
            // `Trophy` now is skipped.
            for (int index = 0; index < std::ssize(trophies); ++index) {
                if (trophies[index] && IsEnumMember(static_cast<Trophy>(index))) {
                    PlayerSave::UnlockTrophy(static_cast<Trophy>(index));
                }
            }
        });
        CopyText(data, Key::AwardStatus, [](const std::string& text) {
            PlayerSave::SetAwardsProgress(MigrationSave::MigrateAwardProgress(text));
        });
        CopyDates(data, {{Key::LastTimeAWeeklyFacebookGiftWasCollected, &PlayerSave::SetWeeklyGiftUnlockTime}});
        // This entry encloses one for each statistic. If a statistic throws, the outer entry stays
        // open, and the next attempt goes through the text again but skips the statistics already
        // done.
        CopyText(data, Key::Stats, &MigrateStatistics);
        // Pairs each old counter with its type of box, so that one setter can serve all three.
        // Each counter has its own ledger entry.
        const std::pair<Key, MysteryBoxType> boxes[] = {{Key::AmountOfMysteryBoxesOpened, MysteryBoxType::Normal},
                                                        {Key::AmountOfSuperMysteryBoxesOpened, MysteryBoxType::Super},
                                                        {Key::AmountOfMiniMysteryBoxesOpened, MysteryBoxType::Mini}};
        for (const auto& [key, box] : boxes) {
            CopyWith<int>(data, key, &TryLoadInt,
                          [&](int opened) { PlayerSave::MigrateMysteryBoxOpened(box, opened); });
        }
        CopyInts(data, {{Key::NumberOfRuns, &PlayerSave::SetCompletedRunCount}});
        CopyWith<int>(data, Key::CurrentCharacter, &TryLoadInt, [](int id) {
            // The old game kept a bare number. One that names no character now would be an invalid
            // enum value, so the save keeps its current character.
            if (IsEnumMember(static_cast<CharacterId>(id))) {
                PlayerSave::SetCurrentCharacterId(static_cast<CharacterId>(id));
            }
        });
        // The boards were kept as a text that holds the name or the number of the member. A text
        // that fits no `BoardId` writes nothing.
        CopyWith<BoardId>(data, Key::CurrentHoverboard, &TryLoadEnum<BoardId>, &PlayerSave::SetCurrentBoardId);
        CopyWith<BoardId>(data, Key::PreviousHoverboard, &TryLoadEnum<BoardId>, &PlayerSave::SetPreviousBoardId);
        CopyText(data, Key::HoverboardCustomizationData, &MigrationSave::MigrateBoardThemeData);
    });
}

void PlayerInfoMigrator::MigrateStatistics(const std::string& text) {
    // Leaves before the split, because an entry without an assignation throws below. An empty text
    // simply means that there are no statistics.
    if (text.empty()) {
        return;
    }
    for (const std::string& entry : Text::Split(text, MigrationSave::DATA_CHUNK_SEPARATOR)) {
        const std::size_t assignation = entry.find(MigrationSave::DATA_ASSIGNATION_SEPARATOR);
        // Ends the walk, but what was written stays. For "Diamond=3;Goldbar" the 3 is written and
        // noted, then the second entry throws.
        if (assignation == std::string::npos) {
            throw FormatError("A statistic has no value: '" + entry + "'.");
        }
        // Takes the part before the assignation: in "Diamond=3" it is found at position 7, which
        // leaves "Diamond" as the name and "3" as the value.
        const std::optional<Stat> stat = MigrationSave::MemberNamed<Stat>(entry.substr(0, assignation), true);
        if (!stat) {
            continue;  // One that this version no longer counts.
        }
        // Parsed only once the name is known, so the value of a dropped statistic cannot fail the
        // step. It is parsed outside the ledger entry, so a bad value throws on every attempt.
        const int value = ParseNumber<int>(entry.substr(assignation + 1));
        // The entry is named after the member, with the prefix keeping it apart from the entries
        // of the main map. If a statistic occurs twice in the text, the first value stays, because
        // the entry is finished when the second comes.
        Ledger().Once(STATS_ENTRY_PREFIX + EnumName(*stat), [&] { PlayerSave::SetStatValue(*stat, value); });
    }
}

bool PlayerInfoMigrator::MigrateQuexAnalyticsSave(const PlayerInfoData& data) {
    // Each call of a copy helper takes one type of value, which is why the keys are split into
    // several lists.
    return Step([&] {
        CopyFlags(data, {{Key::HasLoggedQuexUserId, &QuexAnalyticsSave::SetTarvoAnalyticsHasLoggedQuexUserId}});
        CopyTexts(data, {{Key::QuexAnalyticsUserId, &QuexAnalyticsSave::SetQuexAnalyticsUserId}});
        CopyInts(data, {
                           {Key::QuexAnalyticsSessionCounter, &QuexAnalyticsSave::SetQuexAnalyticsCurrentSession},
                           {Key::QuexAnalyticsGamesSinceFlush, &QuexAnalyticsSave::SetQuexAnalyticsGamesSinceFlush},
                       });
        CopyTexts(data, {
                            {Key::QuexAnalyticsPreviousClientVersion,
                             &QuexAnalyticsSave::SetQuexAnalyticsPreviousClientVersion},
                            {Key::QuexAnalyticsOperatingSystem, &QuexAnalyticsSave::SetQuexAnalyticsOperatingSystem},
                            {Key::QuexAnalyticsDeviceID, &QuexAnalyticsSave::SetQuexAnalyticsDeviceID},
                            {Key::QuexAnalyticsOSLanguage, &QuexAnalyticsSave::SetQuexAnalyticsOSLanguage},
                        });
        // An enum has no list helper of its own. `TryLoadEnum` takes a name or a number, and a
        // text that fits neither leaves the level in the save as it is.
        CopyWith<DeviceInfo::PerformanceLevel>(data, Key::QuexAnalyticsPerformanceLevel,
                                               &TryLoadEnum<DeviceInfo::PerformanceLevel>,
                                               &QuexAnalyticsSave::SetQuexAnalyticsPerformanceLevel);
        CopyInts(data, {{Key::QuexAnalyticsGpuScore, &QuexAnalyticsSave::SetQuexAnalyticsGpuScore}});
        CopyTexts(data,
                  {{Key::QuexAnalyticsOnlineSettingsLocale, &QuexAnalyticsSave::SetQuexAnalyticsOnlineSettingsLocale}});
        // The text holds pairs of texts and is converted to a dictionary, which is handed to the
        // setter whole. So is the next one.
        CopyText(data, Key::QuexAnalyticsPendingOfferRewardToOfferIdMap, [](const std::string& text) {
            QuexAnalyticsSave::SetQuexAnalyticsPendingOfferRewardToOfferIdMap(
                Globals::convertStringToStringStringDictionary(text));
        });
        CopyText(data, Key::QuexAnalyticsUnhandledAbTestData, [](const std::string& text) {
            QuexAnalyticsSave::SetQuexAnalyticsUnhandledAbTestData(
                Globals::convertStringToStringStringDictionary(text));
        });
        CopyWith<SampleState>(data, Key::QuexAnalyticsSampleState, &TryLoadEnum<SampleState>,
                              &QuexAnalyticsSave::SetQuexAnalyticsSampleState);
        CopyTexts(data, {{Key::QuexAnalyticsAggregatedData, &QuexAnalyticsSave::SetQuexAggregatedDataString}});
    });
}

bool PlayerInfoMigrator::MigrateAdsSave(const PlayerInfoData& data) {
    // Names the key of the limits file if one was read, and otherwise the last key of the main
    // map. That works because the file is read last in this step. The lambda must not capture
    // anything, since `Step` takes a plain function pointer.
    const auto failedAt = [] {
        return lastInterstitialStatsKey().empty() ? EnumName(lastKeyRead()) : lastInterstitialStatsKey();
    };
    return Step(
        [&] {
            CopyFlags(data, {{Key::BehavioralAdsAllowed, &AdsSave::SetBehavioralAdsAllowed}});
            CopyDates(data,
                      {{Key::ScheduledFirstInterstitialShowTime, &AdsSave::SetScheduledFirstInterstitialShowTime}});
            // Without a readable file there is nothing to do: the step still succeeds, and no
            // entry is noted.
            if (data.adSystemData.IsMap()) {
                Ledger().Once(AD_SYSTEM_FILE,
                              [&] { AdsSave::SetInterstitialStats(ReadInterstitialStats(data.adSystemData.AsMap())); });
            }
        },
        failedAt);
}

// Reads every field through `InterstitialStatsTryGetValueNotNull`, which lets a failure report
// name the key. A missing or null value keeps the default of a new `InterstitialStats`.
Shared<InterstitialStats> PlayerInfoMigrator::ReadInterstitialStats(const ValueMap& json) {
    auto stats = MakeShared<InterstitialStats>();
    // Pairs each key with the field that it fills, so that one loop reads all the counts. A new
    // count needs only a line here.
    const std::pair<const char*, int InterstitialStats::*> counts[] = {
        {"seenThisHour", &InterstitialStats::seenThisHour},
        {"seenThisDay", &InterstitialStats::seenThisDay},
        {"currentDay", &InterstitialStats::currentDay},
        {"currentHour", &InterstitialStats::currentHour},
    };
    for (const auto& [key, count] : counts) {
        if (const std::optional<Value> value = InterstitialStatsTryGetValueNotNull(json, key)) {
            (*stats).*count = value->AsInt();
        }
    }
    if (const std::optional<Value> seen = InterstitialStatsTryGetValueNotNull(json, "hasSeenFirstInterstitial")) {
        stats->hasSeenFirstInterstitial = seen->AsBool();
    }
    if (const std::optional<Value> versions = InterstitialStatsTryGetValueNotNull(json, "listVersionForID")) {
        // Empty pieces are dropped, so a separator at the end of the text adds no entry.
        for (const std::string& entry :
             Text::Split(versions->AsText(), MigrationSave::DATA_VALUE_GROUP_SEPARATOR, EmptyPieces::Drop)) {
            const std::vector<std::string> parts = Text::Split(entry, MigrationSave::DATA_VALUE_SEPARATOR);
            // An entry counts only if it splits into exactly an id and a version. One with a
            // single piece or with three is skipped without failing the step. For an id that
            // occurs twice, the last version stays.
            if (parts.size() == 2) {
                stats->listVersionForID[parts[0]] = parts[1];
            }
        }
    }
    return stats;
}

bool PlayerInfoMigrator::MigrateEventsSave(const PlayerInfoData& data) {
    return Step([&] {
        // The position in this array is also the position of the flag in the save's list.
        const Key periods[] = {Key::HasLoggedWeeklyHuntPeriod1, Key::HasLoggedWeeklyHuntPeriod2,
                               Key::HasLoggedWeeklyHuntPeriod3, Key::HasLoggedWeeklyHuntPeriod4};
        for (int period = 0; period < WEEKLY_HUNT_PERIODS; ++period) {
            CopyWith<bool>(data, periods[period], &TryLoadBool, [&](bool logged) {
                // A reference to the list in the save, which is changed in place. No setter is
                // called.
                std::vector<bool>& flags = EventsSave::hasLoggedWeeklyHuntPeriod();
                // Only ever lengthens the list: two flags become four, six stay six. Without it,
                // writing to an empty or short list would go past its end. New flags start as
                // false.
                flags.resize(std::max<std::size_t>(flags.size(), WEEKLY_HUNT_PERIODS));
                flags[period] = logged;
            });
        }
        CopyTexts(data, {{Key::WeeklyHuntProgressVersion, &EventsSave::SetWeeklyHuntProgressVersion}});
        CopyText(data, Key::SpecialChallengeData, [](const std::string& text) {
            // The start of the schedule, then the tokens of each period.
            const std::vector<std::string> pieces = Text::Split(text, MigrationSave::DATA_VALUE_GROUP_SEPARATOR);
            // Also changed in place, so whatever the old text does not cover keeps its value.
            WeeklyHuntProgressData& progress = EventsSave::weeklyHuntProgressData();
            progress.huntStartVersion = pieces[0];
            progress.tokenProgress.resize(std::max<std::size_t>(progress.tokenProgress.size(), WEEKLY_HUNT_PERIODS));
            // Piece 0 is the start version, so the tokens of a period are one piece further on.
            // With three pieces, periods 0 and 1 are read from pieces 1 and 2, and the other two
            // keep their tokens. Pieces beyond the fifth are ignored.
            for (int period = 0; period < WEEKLY_HUNT_PERIODS && period + 1 < std::ssize(pieces); ++period) {
                // A piece that is no number leaves the tokens of its period alone and does not
                // fail the step.
                if (const std::optional<int> tokens = TryParseNumber<int>(pieces[period + 1])) {
                    progress.tokenProgress[period] = *tokens;
                }
            }
        });
        CopyTexts(data, {{Key::DailyWord, &EventsSave::SetWordHuntDailyWord}});
        CopyFlags(data, {{Key::DailyWordPayedOut, &EventsSave::SetWordHuntPayedOut}});
        // The old mask is a plain number, wrapped in `IntMask` because the setter expects that
        // type.
        CopyWith<int>(data, Key::DailyWordUnlockMask, &TryLoadInt,
                      [](int mask) { EventsSave::SetWordHuntUnlockedMask(IntMask(mask)); });
        CopyDates(data, {{Key::DailyWordExpireTime, &EventsSave::SetWordHuntExpireTime}});
        CopyInts(data, {
                           {Key::DailyWordInRow, &EventsSave::SetWordHuntWordsInRow},
                           {Key::DailyWordLastPayoutDayOfYear, &EventsSave::SetWordHuntLastPayoutDayOfYear},
                       });
        // A damaged text does not hold this step back: the deserializer answers with a fresh
        // event, which is then written and noted like any other.
        CopyText(data, Key::CharacterNameEventData, [](const std::string& json) {
            EventsSave::SetCharacterNameEventData(DeserializeCharacterEventDataFromJson(json));
        });
        // These are copied as bare numbers, the times included, with no conversion between clocks.
        CopyLongs(data,
                  {
                      {Key::LastEventID, &EventsSave::SetLastEventID},
                      {Key::LastTimeAnEventHasBeenTried, &EventsSave::SetLastTimeAnEventHasBeenTried},
                      {Key::LastTimeAnEventWasStarted, &EventsSave::SetLastTimeAnEventWasStarted},
                      {Key::LastTimeEventPopupHasBeenForcedShown, &EventsSave::SetLastTimeEventPopupWasForceShown},
                  });
        CopyTexts(data, {{Key::LastEventItemID, &EventsSave::SetLastEventItemID}});
        CopyFlags(data, {{Key::ShouldRestoreAfterEvent, &EventsSave::SetShouldRestoreItemAfterEvent}});
    });
}

bool PlayerInfoMigrator::MigratePreferencesSave(const PlayerInfoData& data) {
    return Step([&] {
        CopyFlags(data, {{Key::NeverAskForRating, &PreferencesSave::SetNeverAskForRating}});
        CopyTexts(data, {{Key::Language, &PreferencesSave::SetLanguage}});
    });
}

bool PlayerInfoMigrator::MigrateAnalyticsSave(const PlayerInfoData& data) {
    // These were written on the device's clock, in whatever form it had.
    const auto localDate = [](const std::string& text) {
        return LocalToUtc(Utils::StringToDateTime(text, DateTime::Min()));
    };
    return Step([&] {
        // `SetUserId` takes no argument, so the id has to be handed to Flurry before it is called.
        CopyText(data, Key::FlurryUserId, [](std::string id) {
            Flurry::SetFlurryUserId(std::move(id));
            Flurry::SetUserId();
        });
        CopyFlags(data, {{Key::HasLoggedStaticData, &AnalyticsSave::SetHasLoggedStaticData}});
        CopyText(data, Key::LastLoggedDailyData,
                 [&](const std::string& text) { AnalyticsSave::SetLastLoggedDailyData(localDate(text)); });
        // The only value of the main map that is read as a fraction, so it calls `CopyWith`
        // directly with the reader for floats.
        CopyWith<float>(data, Key::AnalyticsSamplingKey, &TryLoadFloat, &AnalyticsSave::SetAnalyticsSamplingKey);
        CopyText(data, Key::ABTestLastDailyEventsDate,
                 [&](const std::string& text) { AnalyticsSave::SetAbTestLastDailyEventsReportDate(localDate(text)); });
        CopyTexts(data, {
                            {Key::ABTestPlayerSeed, &AnalyticsSave::SetAbTestPlayerSeed},
                            {Key::ABTestTagData, &AnalyticsSave::SetAbTestTagData},
                        });
    });
}

bool PlayerInfoMigrator::MigrateUserSave(const PlayerInfoData& data) {
    return Step([&] {
        CopyFlags(data, {{Key::IsFreshInstall, &UserSave::SetIsFreshInstall}});
        // Uses `Copy` only to pair a key with its setter. These dates are read as texts and parsed
        // with the device's culture alone, not through `TryLoadDateTime`, so they must not move
        // into a `CopyDates` list.
        const Copy<DateTime> deviceDates[] = {
            {Key::LastPlayDate, &UserSave::SetLastPlayDate},
            {Key::LastQuitDate, &UserSave::SetLastQuitDate},
            {Key::LastDailyOnlineLog, &UserSave::SetLastDailyOnlineLog},
        };
        for (const Copy<DateTime>& date : deviceDates) {
            CopyText(data, date.key, [&](const std::string& text) {
                // A text that this culture cannot parse writes nothing. A date that does parse is
                // written as it stands, without a conversion to UTC.
                if (const std::optional<DateTime> parsed = DateTime::TryParse(text, Culture::Current())) {
                    date.write(*parsed);
                }
            });
        }
        CopyInts(data, {{Key::LatestAvailableBundlesVersion, &UserSave::SetLatestAvailableAssetBundlesVersion}});
        CopyFlags(data, {{Key::AllBundlesDownloaded, &UserSave::SetAllAssetBundlesDownloaded}});
        // The bonus depends on two keys and does more than set a value, so all of it sits in one
        // entry. Once that is noted, no later attempt adds the reward again.
        Once(Key::PayBonusFacebook, [&] { PaySocialLoginBonus(data); });
        CopyText(data, Key::CharacterThemesSeen, [](const std::string& text) {
            OrderedMap<CharacterId, OrderedSet<int>> seen;
            for (const auto& [character, outfits] : Globals::convertStringToEnumIntArrayDictionary<CharacterId>(text)) {
                // Merges the list into a set, so an outfit listed twice counts once: 1, 2, 2
                // becomes 1, 2.
                seen[character].insert(outfits.begin(), outfits.end());
            }
            // Replaces the outfits seen as a whole, after the entire text was converted.
            UserSave::SetCharacterOutfitsSeen(std::move(seen));
        });
        CopyText(data, Key::CollectCoinsDummyData, [](const std::string& text) {
            // No result from the parser leaves the dummy data of the save as it is, and the entry
            // still counts as done.
            if (std::optional<std::vector<CollectCoinsDummy>> dummies = MigrationSave::ParseDummyData(text)) {
                UserSave::SetCollectCoinsDummyData(std::move(*dummies));
            }
        });
        CopyFlags(data, {{Key::HasSeenFrontScreenFirstTime, &UserSave::SetHasSeenFrontScreenFirstTime}});
        CopyTexts(data, {{Key::FirstInstalledVersion, &UserSave::SetFirstInstalledVersion}});
        // Unlike the dates of the last play and quit, this one is converted from the device's
        // clock to UTC.
        CopyWith<DateTime>(data, Key::FirstInstallDate, &TryLoadDateTime,
                           [](DateTime date) { UserSave::SetFirstInstallDate(LocalToUtc(date)); });
        CopyText(data, Key::HasCharacterBeenSeen, [](const std::string& text) {
            UserSave::SetHasCharacterBeenSeen(Globals::convertStringToEnumBoolDictionary<CharacterId>(text));
        });
        CopyText(data, Key::HasHoverboardsBeenSeen, [](const std::string& text) {
            UserSave::SetHasBoardBeenSeen(Globals::convertStringToEnumBoolDictionary<BoardId>(text));
        });
        CopyText(data, Key::EarnCurrencyData, [](const std::string& text) {
            UserSave::SetEarnCurrencyData(MigrationSave::MigrateEarnCurrencyData(text));
        });
        CopyTexts(data, {{Key::LastVersionRated, &UserSave::SetLastVersionRated}});
        // These two were kept in UTC already, only not marked so.
        CopyWith<DateTime>(data, Key::LastTimeAVideoForKeysWasSeen, &TryLoadDateTime, [](DateTime date) {
            // Only the mark changes, not the time: 12:00 stays 12:00. `LocalToUtc` would shift it
            // by the device's offset.
            UserSave::SetLastTimeAVideoForKeysWasSeen(date.WithKind(DateKind::Utc));
        });
        CopyWith<DateTime>(data, Key::LastKnownServerTime, &TryLoadDateTime,
                           [](DateTime date) { UserSave::SetLastKnownServerTime(date.WithKind(DateKind::Utc)); });
        CopyWith<DateTime>(data, Key::LastTimeAppWasUpdatedOrInstalled, &TryLoadDateTime,
                           [](DateTime date) { UserSave::SetLastTimeAppWasUpdatedOrInstalled(LocalToUtc(date)); });
        CopyInts(data, {
                           {Key::BreadCrumbsShownOnFrontPage, &UserSave::SetNumberOfBreadCrumbsShownOnFrontPage},
                           {Key::AgeRestrictionInputVersion, &UserSave::SetAgeRestrictionInputVersion},
                           {Key::AgeRestrictionInputMonth, &UserSave::SetAgeRestrictionInputMonth},
                           {Key::AgeRestrictionInputYear, &UserSave::SetAgeRestrictionInputYear},
                       });
    });
}

void PlayerInfoMigrator::PaySocialLoginBonus(const PlayerInfoData& data) {
    // Comparing the optional with true treats a missing flag like false, so without a clear yes
    // nothing is paid.
    if (TryLoadBool(data, Key::PayBonusFacebook) != true) {
        return;
    }
    // Here a missing flag lets the character through: only a stored true skips the reward and the
    // unlocking.
    if (TryLoadBool(data, Key::PayBonusFacebookCharacter) != true) {
        RewardManager::AddRewardToUnlock(CelebrationReward::CharacterUnlock(SOCIAL_LOGIN_CHARACTER, 0));
        CharacterManager::UnlockCharacter(SOCIAL_LOGIN_CHARACTER, false);
    }
    // Reached in both cases, so the bonus is marked as paid even if the character was skipped.
    UserSave::SetHasPaidOutFacebookReward(true);
}

bool PlayerInfoMigrator::MigrateOnboardingSave(const PlayerInfoData& data) {
    return Step([&] {
        CopyInts(data, {
                           {Key::LastShownTopRunIntroPopupVersionNumber,
                            &OnboardingSave::SetLastShownTopRunIntroPopupVersionNumber},
                           {Key::NumberOfRunsSinceLastGuideline, &OnboardingSave::SetNumberOfRunsSinceLastGuideline},
                       });
        // The old names and the new ones part ways here: the popups of mission 1 are now those of
        // the mission intro, and the popups of mission 2 those of the end of the game. The pairs
        // go by this list, not by likeness of name.
        CopyFlags(data, {
                            {Key::AllowSellHeadstartDuringRun, &OnboardingSave::SetAllowSellHeadstartDuringRun},
                            {Key::AllowSellScoreboosterDuringRun, &OnboardingSave::SetAllowSellScoreboosterDuringRun},
                            {Key::HasCollectedFromFriends, &OnboardingSave::SetHasCollectedFromFriends},
                            {Key::HasShownCollectPopup, &OnboardingSave::SetHasShownCollectPopup},
                            {Key::HasShownFacebookPopup, &OnboardingSave::SetHasShownFacebookPopup},
                            {Key::HasShownHoverboardPopup, &OnboardingSave::SetHasShownHoverboardPopup},
                            {Key::TutorialCompleted, &OnboardingSave::SetIsTutorialCompleted},
                            {Key::ShouldShowCollectPopup, &OnboardingSave::SetShouldShowCollectPopup},
                            {Key::ShouldShowFacebookPopup, &OnboardingSave::SetShouldShowFacebookPopup},
                            {Key::ShouldShowHoverboardPopup, &OnboardingSave::SetShouldShowHoverboardPopup},
                            {Key::HasShownMission1Popup, &OnboardingSave::SetHasShownMissionIntroPopup},
                            {Key::ShouldShowMission1Popup, &OnboardingSave::SetShouldShowMissionIntroPopup},
                            {Key::HasShownMission2Popup, &OnboardingSave::SetHasShownEndGameMissionPopup},
                            {Key::ShouldShowMission2Popup, &OnboardingSave::SetShouldShowEndGameMissionPopup},
                        });
    });
}

// Catches its own exceptions, so `Step` never hears of a damaged event and no failure is reported
// for it.
Shared<CharacterNameEventData> PlayerInfoMigrator::DeserializeCharacterEventDataFromJson(const std::string& json) {
    try {
        const Value tree = TarvoJson::Deserialize(json);
        // The reader below takes the tree as a map without asking, so any other kind of value has
        // to be turned away here.
        return tree.IsMap() ? ReadCharacterNameEventData(tree) : MakeShared<CharacterNameEventData>();
    } catch (const std::exception&) {
        // An exception halfway through also drops the fields that were already read. The event is
        // either read to its end or entirely fresh.
        return MakeShared<CharacterNameEventData>();
    }
}

Shared<CharacterNameEventData> PlayerInfoMigrator::ReadCharacterNameEventData(const Value& json) {
    // Gives null for a missing key and for a null value alike, so in both cases the field keeps
    // its default. The pointer leads into the tree and holds only as long as the tree does.
    const auto present = [&](std::string_view key) {
        const Value* value = json.AsMap().Find(key);
        return value && !value->IsNull() ? value : nullptr;
    };
    auto event = MakeShared<CharacterNameEventData>();
    if (const Value* characters = present("charactersList"); characters && !characters->AsList().empty()) {
        std::vector<CharacterId> ids;
        for (const Value& id : characters->AsList()) {
            // Drops the numbers that name no character now, so that no invalid enum value gets
            // into the list.
            if (IsEnumMember(static_cast<CharacterId>(id.AsInt()))) {
                ids.push_back(static_cast<CharacterId>(id.AsInt()));
            }
        }
        // If no id is left, the default list stays and is not replaced by an empty one.
        if (!ids.empty()) {
            event->charactersList = std::move(ids);
        }
    }
    if (const Value* current = present("currentCharacter");
        current && IsEnumMember(static_cast<CharacterId>(current->AsInt()))) {
        event->currentCharacter = static_cast<CharacterId>(current->AsInt());
    }
    // Set while the words are read but acted on only after the saved letter index was, since that
    // would otherwise overwrite the reset.
    bool resetLetters = false;
    if (const Value* words = present("categoryWordsList")) {
        // Needs the characters and the current one, so both must be read before the words. If the
        // current character is not in the list, this is the length of the list.
        const auto currentAt =
            std::ranges::find(event->charactersList, event->currentCharacter) - event->charactersList.begin();
        std::vector<std::string> keys;
        for (const Value& word : words->AsList()) {
            if (word.IsText() && Strings::IsMapped(word.AsText())) {
                keys.push_back(word.AsText());
                continue;
            }
            // The word is gone from the texts, so the character's own name stands in, from its first letter.
            QuexDebug::LogError("Invalid CharacterNameEvent progress StringID, using character name instead");
            // The length of `keys` is the position of the word being replaced. With the second of
            // three characters current, `currentAt` is 1, so only losing the second word resets
            // the letters. A word lost by another character leaves the progress alone.
            resetLetters = resetLetters || std::ssize(keys) == currentAt;
            // An empty key holds the place, so that the later words keep their positions beside
            // the characters.
            keys.emplace_back();
        }
        // An empty list becomes none, so a list that is set has at least one word.
        event->categoryWordsList = keys.empty() ? std::nullopt : std::optional(std::move(keys));
    }
    if (const Value* category = present("eventCategory")) {
        // A category that is not a number is read as 0, then checked like the others. A number
        // outside the enum becomes `None`.
        const auto number = static_cast<ZTEventCategory>(category->IsNumber() ? category->AsInt() : 0);
        event->eventCategory = IsEnumMember(number) ? number : ZTEventCategory::None;
    }
    if (const Value* letter = present("collectedLetterIndex")) {
        event->collectedLetterIndex = letter->AsInt();
    }
    // Comes after the saved index on purpose. The letters collected belonged to a word that is
    // gone, so they do not count towards the name that replaces it.
    if (resetLetters) {
        event->collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
    }
    if (const Value* completed = present("completedCharacters")) {
        event->completedCharacters = completed->AsInt();
    }
    if (const Value* skipped = present("skippedCharacters")) {
        event->skippedCharacters = skipped->AsInt();
    }
    if (const Value* wasCompleted = present("wasLastCharacterCompleted")) {
        event->wasLastCharacterCompleted = wasCompleted->AsBool();
    }
    if (const Value* id = present("eventID")) {
        event->eventID = id->AsInt64();
    }
    return event;
}

bool PlayerInfoMigrator::MigrateTopRunSave(const PlayerInfoData& data) {
    // The key is shared by all `JsonObjectWrapper` reads, so it is cleared first. Otherwise a
    // failure before the first tournament file could be reported with a key from earlier reading.
    JsonObjectWrapper::lastLoadedKey.clear();
    return Step(
        [&] {
            CopyTexts(data, {
                                {Key::LastTopRunResultsAwardedID, &TopRunSave::SetLastTopRunResultAwardedID},
                                {Key::PendingTopRunResultsID, &TopRunSave::SetPendingTopRunResultID},
                            });
            CopyInts(data, {
                               {Key::PendingTopRunResultScore, &TopRunSave::SetPendingTopRunResultsScore},
                               {Key::PendingTopRunResultRank, &TopRunSave::SetPendingTopRunResultsRank},
                               {Key::PendingTopRunResultWeek, &TopRunSave::SetPendingTopRunResultsWeek},
                               {Key::LastWeekMedalWasShown, &TopRunSave::SetLastWeekMedalWasShown},
                           });
            // Each of the three files has its own entry, so a failure in the ranks does not bring
            // the manager data over a second time. A file that gave no map is skipped without
            // failing the step.
            if (data.topRunManager.IsMap()) {
                Ledger().Once(TOPRUN_MANAGER_FILE, [&] {
                    TopRunSave::SetManagerData(ReadManagerData(JsonObjectWrapper(data.topRunManager)));
                });
            }
            if (data.topRunPlayerIds.IsMap()) {
                Ledger().Once(TOPRUN_PLAYER_IDS_FILE,
                              [&] { TopRunSave::SetPlayerIdsData(ReadPlayerIds(data.topRunPlayerIds.AsMap())); });
            }
            if (data.topRunRanks.IsMap()) {
                Ledger().Once(TOPRUN_RANKS_FILE, [&] { TopRunSave::SetRanksData(ReadRanks(data.topRunRanks)); });
            }
        },
        [] { return JsonObjectWrapper::lastLoadedKey; });
}

bool PlayerInfoMigrator::MigrateSocialSave(const PlayerInfoData& data) {
    return Step(
        [&] {
            // Empty when there was no readable file of friends. The friends in the save then stay
            // as they are, and no entry is noted. An empty map, on the other hand, is written.
            if (data.socialData) {
                Ledger().Once(SOCIAL_DATA_FILE, [&] { SocialSave::SetFriendStatus(*data.socialData); });
            }
        },
        [] { return std::string(FRIENDS_KEY); });
}

}  // namespace zemlin
