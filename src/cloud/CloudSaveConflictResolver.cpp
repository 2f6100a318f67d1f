/*
 * Compares the summaries of the two sides of a cloud conflict and either settles it or leaves it
 * to the player. The constructor reads both summaries, weighs them into one signed score, positive
 * for the device and negative for the cloud, and on request tries to settle at once. That attempt
 * ignores the score and goes by a figure-by-figure comparison, so a clear recommendation can still
 * end with the player choosing. Automatic and explicit settling share `ResolveToMine` and
 * `ResolveToTheirs`. The summaries are snapshots: after the game changes, `RefreshLocalUserData`
 * has to run before the score and the comparison rows reflect it.
 */
#include "cloud/CloudSaveConflictResolver.h"

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"

namespace zemlin {

namespace {

/// How much one unit of each figure weighs in the recommendation. A character outweighs three upgrade tiers; 100,000
/// points of high score alone just fail to tip it.
constexpr float MULTIPLIER_WEIGHT = 1;
constexpr float HIGHSCORE_WEIGHT = 0.00002f;
// With all else equal, a lead of about forty keys only reaches the threshold of 2, which must be
// exceeded.
constexpr float KEYS_WEIGHT = 0.05f;
// A weight above the threshold lets a single unit tip the recommendation when nothing offsets it:
// one more tier gives 3, past 2.
constexpr float UPGRADES_WEIGHT = 3;
constexpr float AWARDS_WEIGHT = 1;
constexpr float CHARACTERS_WEIGHT = 10;
constexpr float BOARDS_WEIGHT = 8;
constexpr float OUTFITS_WEIGHT = 5;
constexpr float BOARDTHEMES_WEIGHT = 5;

// A missing key counts as 0, but text that is present and does not parse throws, so a damaged
// summary is not mistaken for an empty one. The exception also leaves the resolver's constructor.
template <class T>
T ReadValue(const CloudUserDataMap& map, std::string_view key) {
    const std::string* text = FindUserDataValue(map, key);
    const std::optional<T> value = TryParseNumber<T>(text ? *text : "0", Culture::Current());
    if (!value) {
        throw FormatError("The cloud save's summary holds no number under \"" + std::string(key) + "\".");
    }
    return *value;
}

DateTime OrEarliest(std::optional<DateTime> time) {
    return time.value_or(DateTime::Min());
}

}  // namespace

// The flags are set from the integers, before any conversion: 16,777,217 against 16,777,216 is
// still an improvement, though as floats the two would be equal. Equal values set neither flag.
CloudSaveComparisonRow CloudSaveComparisonRow::Of(CloudSaveComparisonElement id, std::int32_t local,
                                                  std::int32_t online) {
    return {.id = id,
            .localValue = static_cast<double>(local),
            .onlineValue = static_cast<double>(online),
            .isLocalImprovement = local > online,
            .isOnlineImprovement = local < online};
}

CloudSaveComparisonRow CloudSaveComparisonRow::Of(CloudSaveComparisonElement id, float local, float online) {
    return {.id = id,
            .localValue = local,
            .onlineValue = online,
            .isLocalImprovement = local > online,
            .isOnlineImprovement = local < online};
}

CloudSaveConflictResolver::UserData CloudSaveConflictResolver::UserData::From(const Shared<ICloudUserData>& userData) {
    if (!userData) {
        // A side without user data therefore loses to, or ties with, any side whose figures are
        // zero or more.
        return {};
    }
    const CloudUserDataMap map = ToCaseInsensitive(userData->Entries());
    return {.multiplier = ReadValue<std::int32_t>(map, MULTIPLIER_KEY),
            .highScore = ReadValue<std::int32_t>(map, HIGHSCORE_KEY),
            .keys = ReadValue<std::int32_t>(map, KEYS_KEY),
            .upgradeTiers = ReadValue<std::int32_t>(map, UPGRADES_KEY),
            .awardsPercentage = ReadValue<float>(map, AWARDS_KEY),
            .characters = ReadValue<std::int32_t>(map, CHARACTERS_KEY),
            .boards = ReadValue<std::int32_t>(map, BOARD_KEY),
            .outfits = ReadValue<std::int32_t>(map, OUTFITS_KEY),
            .boardThemes = ReadValue<std::int32_t>(map, BOARDTHEMES_KEY)};
}

// Ties count as better, despite the name, so two equal summaries are each better than the other.
// Callers use that: the test passing in both directions means that all eight whole-number figures
// match.
bool CloudSaveConflictResolver::UserData::StrictlyBetterThan(const UserData& other) const {
    return highScore >= other.highScore && multiplier >= other.multiplier && keys >= other.keys &&
           upgradeTiers >= other.upgradeTiers && characters >= other.characters && outfits >= other.outfits &&
           boards >= other.boards && boardThemes >= other.boardThemes;
}

// Puts the other side's keys into a copy of this one and checks that nothing else is ahead. With
// 50 keys against 20 and the rest equal it is true; with one more character as well it is false,
// as the other side no longer matches the copy.
bool CloudSaveConflictResolver::UserData::LeadsOnlyInSpendable(const UserData& other) const {
    UserData unspent = *this;
    unspent.keys = other.keys;
    unspent.awardsPercentage = other.awardsPercentage;
    return keys > other.keys && StrictlyBetterThan(other) && other.StrictlyBetterThan(unspent);
}

std::string CloudSaveConflictResolver::UserData::AsString() const {
    return Format(
        "multiplier: {0} | highscore: {1} | keys: {2} | upgradeTiers: {3} | awardsPercentage: {4} | "
        "characters: {5} | boards: {6} | outfits: {7} | boardThemes: {8}",
        multiplier, highScore, keys, upgradeTiers, awardsPercentage, characters, boards, outfits, boardThemes);
}

// `_conflict` must stay declared before the two summaries, because members are initialised in
// declaration order and the summaries read from it once the parameter has been moved away. Neither
// the conflict nor its two sides may be null.
CloudSaveConflictResolver::CloudSaveConflictResolver(Shared<ICloudConflict> conflict, bool shouldAttemptAutoResolution)
    : _conflict(std::move(conflict)),
      _localData(UserData::From(_conflict->mine()->userData())),
      _cloudData(UserData::From(_conflict->theirs()->userData())) {
    ComputeRecommendation();
    // With this set, the conflict may already be settled when the constructor returns, so
    // `resolution` has to be looked at before asking the player.
    if (shouldAttemptAutoResolution) {
        TryAutoResolve();
    }
}

void CloudSaveConflictResolver::ComputeRecommendation() {
    const UserData& local = _localData;
    const UserData& cloud = _cloudData;
    const auto weigh = [](auto mine, auto theirs, float weight) {
        return Evaluate(static_cast<float>(mine), static_cast<float>(theirs), weight);
    };
    // Leads on opposite sides cancel out: one more character here (+10) against three more upgrade
    // tiers in the cloud (-9) leaves 1, too little to recommend either. Awards count here,
    // although the automatic settling ignores them.
    _recommendationEvaluation =
        weigh(local.multiplier, cloud.multiplier, MULTIPLIER_WEIGHT) +
        weigh(local.highScore, cloud.highScore, HIGHSCORE_WEIGHT) + weigh(local.keys, cloud.keys, KEYS_WEIGHT) +
        weigh(local.upgradeTiers, cloud.upgradeTiers, UPGRADES_WEIGHT) +
        weigh(local.awardsPercentage, cloud.awardsPercentage, AWARDS_WEIGHT) +
        weigh(local.characters, cloud.characters, CHARACTERS_WEIGHT) +
        weigh(local.boards, cloud.boards, BOARDS_WEIGHT) + weigh(local.outfits, cloud.outfits, OUTFITS_WEIGHT) +
        weigh(local.boardThemes, cloud.boardThemes, BOARDTHEMES_WEIGHT);
}

CloudSaveConflictResolver::Recommendation CloudSaveConflictResolver::recommendation() const {
    // Both bounds are exclusive, so a score of exactly 2 or -2 recommends neither copy.
    if (_recommendationEvaluation > RECOMMENDATION_THRESHOLD) {
        return Recommendation::Mine;
    }
    if (_recommendationEvaluation < -RECOMMENDATION_THRESHOLD) {
        return Recommendation::Theirs;
    }
    return Recommendation::None;
}

void CloudSaveConflictResolver::TryAutoResolve() {
    const char* outcome = nullptr;
    // More keys alone proves no more progress, for the other side may have spent them: the player chooses. A phone
    // that holds no more than a new player's has nothing to lose, though.
    const UserData fresh = UserData::From(CloudSave::MakeNewUserData());
    // Better in both directions means equal to a new player's summary, awards aside.
    const bool localIsFresh = fresh.StrictlyBetterThan(_localData) && _localData.StrictlyBetterThan(fresh);
    // The exception works one way only: a fresh phone gives way to a cloud copy that has just more
    // keys, but a phone leading just in keys is left to the player whatever the cloud holds.
    if ((_cloudData.LeadsOnlyInSpendable(_localData) && !localIsFresh) || _localData.LeadsOnlyInSpendable(_cloudData)) {
        return;
    }
    // The cloud is tested first, so equal summaries settle on the cloud's copy. When each side
    // leads somewhere, say the phone in high score and the cloud in characters, neither test
    // passes and the conflict stays open.
    if (_cloudData.StrictlyBetterThan(_localData)) {
        ResolveToTheirs();
        outcome = "UsingTheirs";
    } else if (_localData.StrictlyBetterThan(_cloudData)) {
        ResolveToMine();
        outcome = "UsingMine";
    } else {
        return;
    }
    Flurry::LogEventWithSeveralParameters("CloudSave Conflict Resolved",
                                          {{"Source", "AutoResolved"}, {"AutoResolved", outcome}});
}

DateTime CloudSaveConflictResolver::lastModifiedMine() const {
    return OrEarliest(_conflict->mine()->lastModified());
}

DateTime CloudSaveConflictResolver::lastModifiedTheirs() const {
    return OrEarliest(_conflict->theirs()->lastModified());
}

// Only the device's side is read again. The score is recomputed with it, but no new attempt at
// settling is made.
void CloudSaveConflictResolver::RefreshLocalUserData() {
    _localData = UserData::From(CloudSave::MakeUserData());
    ComputeRecommendation();
}

void CloudSaveConflictResolver::ResolveToMine() {
    // Cleared before the save, so that the save is made with the flag already off, and both come
    // before the conflict is settled.
    UserSave::SetCloudSaveEnabledByPeekRoutine(false);
    SaveManager::Save();
    _conflict->ResolveUsingMine();
}

void CloudSaveConflictResolver::ResolveToTheirs() {
    UserSave::SetCloudSaveEnabledByPeekRoutine(false);
    SaveManager::Save();
    _conflict->ResolveUsingTheirs();
}

// Gives one row for each figure in the summary, in a fixed order; the time and device elements get
// no row here. Adding 1 to both board counts leaves the improvement flags as they were: 3 against
// 2 shows as 4 against 3.
std::vector<CloudSaveComparisonRow> CloudSaveConflictResolver::GetComparisonRows() const {
    using Element = CloudSaveComparisonElement;
    const UserData& local = _localData;
    const UserData& cloud = _cloudData;
    // A save always holds the starting board, which the count leaves out.
    return {
        CloudSaveComparisonRow::Of(Element::Multiplier, local.multiplier, cloud.multiplier),
        CloudSaveComparisonRow::Of(Element::Highscore, local.highScore, cloud.highScore),
        CloudSaveComparisonRow::Of(Element::Keys, local.keys, cloud.keys),
        CloudSaveComparisonRow::Of(Element::Upgrades, local.upgradeTiers, cloud.upgradeTiers),
        CloudSaveComparisonRow::Of(Element::Awards, local.awardsPercentage, cloud.awardsPercentage),
        CloudSaveComparisonRow::Of(Element::Characters, local.characters, cloud.characters),
        CloudSaveComparisonRow::Of(Element::Boards, local.boards + 1, cloud.boards + 1),
        CloudSaveComparisonRow::Of(Element::Outfits, local.outfits, cloud.outfits),
        CloudSaveComparisonRow::Of(Element::BoardThemes, local.boardThemes, cloud.boardThemes),
    };
}

}  // namespace zemlin
