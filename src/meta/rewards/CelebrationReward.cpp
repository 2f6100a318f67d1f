/*
 * Builds prize records for the celebration and converts them to and from a single comma-separated
 * line. The factories all start from `Of` and add the few fields that their kind of prize needs.
 * `ToString` and `PopulateFromString` both walk `ForEachGroup`, so that one list fixes the order
 * for writing and reading alike, while the `Write` and `Read` overloads handle each field by its
 * type. The reflected description is a separate list and must be kept up by hand.
 */
#include "meta/rewards/CelebrationReward.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

using Themes = std::vector<ThemeIdentifier>;

/// The reward, shown with that character in that outfit.
Shared<CelebrationReward> Wearing(Shared<CelebrationReward> reward, CharacterId character, int outfitIndex) {
    // Changes the record it was given and hands the same one back, so it can wrap a call to `Of`.
    reward->characterId = character;
    reward->characterOutfitIndex = outfitIndex;
    return reward;
}

/// The fields of the text form, in groups: a line holds each group whole, or ends before it.
void ForEachGroup(auto& reward, const auto& visit) {
    // A field is known only by its position, so moving or inserting one would misread lines
    // already saved; a new field belongs in a new group at the end. The groups end after 9, 11,
    // 14, 15, 17, 20, 21 and 22 texts.
    visit(reward.CelebrationRewardOrigin, reward.rewardType, reward.amount, reward.characterId,
          reward.characterOutfitIndex, reward.boardId, reward.trophyType, reward.upgradeType, reward.Uid);
    visit(reward.awardTierType, reward.awardTitle);
    visit(reward.rank, reward.score, reward.weekNumber);
    visit(reward.boardPower);
    visit(reward.characterEventCompleted, reward.description);
    visit(reward.quexAnalyticsSource, reward.quexAnalyticsSourceId, reward.quexAnalyticsSourceMetaOrNull);
    visit(reward.tarvoAnalyticsSourceId);
    visit(reward.bundledThemes);
}

// Enums are stored by name, so renaming an enumerator breaks the reading of lines that hold it.
std::string Write(DescribedEnum auto value) {
    return EnumName(value);
}

// The `int` fields widen to this overload as well.
std::string Write(std::int64_t number) {
    return std::to_string(number);
}

// Plain strings convert to this overload too. An unset text is written like an empty one, and
// reads back as set but empty.
std::string Write(const std::optional<std::string>& text) {
    return text.value_or("");
}

std::string Write(const Themes& themes) {
    std::vector<std::string> names;
    for (const ThemeIdentifier theme : themes) {
        names.push_back(EnumName(theme));
    }
    // Joined with semicolons, since a comma would split the list into separate fields.
    return Text::Join(names, ";");
}

template <class T>
void Read(const std::string& text, T& field) {
    if constexpr (DescribedEnum<T>) {
        field = ParseEnum<T>(text);
    } else if constexpr (std::is_integral_v<T>) {
        field = ParseNumber<T>(text);
    } else {
        field = text;
    }
}

// Chosen over the template above because a plain function wins when both match equally well.
void Read(const std::string& text, Themes& themes) {
    // `ResetToDefaultValues` does not touch the themes, so old ones would otherwise stay in front
    // of the new.
    themes.clear();
    for (const std::string& name : Text::Split(text, ';')) {
        // An empty list is written as an empty text, which holds no name to parse.
        if (!name.empty()) {
            themes.push_back(ParseEnum<ThemeIdentifier>(name));
        }
    }
}

}  // namespace

// `unlockItemSource` is listed here but not in `ForEachGroup`, so it is lost on the way through
// the text form.
void CelebrationReward::Describe(TypeBuilder<CelebrationReward>& type) {
    type.Namespace("UI.Screens.RewardManagement")
        .Field("CelebrationRewardOrigin", &CelebrationReward::CelebrationRewardOrigin)
        .Field("rewardType", &CelebrationReward::rewardType)
        .Field("unlockItemSource", &CelebrationReward::unlockItemSource)
        .Field("amount", &CelebrationReward::amount)
        .Field("characterId", &CelebrationReward::characterId)
        .Field("characterOutfitIndex", &CelebrationReward::characterOutfitIndex)
        .Field("boardId", &CelebrationReward::boardId)
        .Field("trophyType", &CelebrationReward::trophyType)
        .Field("upgradeType", &CelebrationReward::upgradeType)
        .Field("Uid", &CelebrationReward::Uid)
        .Field("awardTierType", &CelebrationReward::awardTierType)
        .Field("awardTitle", &CelebrationReward::awardTitle)
        .Field("rank", &CelebrationReward::rank)
        .Field("score", &CelebrationReward::score)
        .Field("weekNumber", &CelebrationReward::weekNumber)
        .Field("boardPower", &CelebrationReward::boardPower)
        .Field("characterEventCompleted", &CelebrationReward::characterEventCompleted)
        .Field("description", &CelebrationReward::description)
        .Field("bundledThemes", &CelebrationReward::bundledThemes)
        .Field("tarvoAnalyticsSourceId", &CelebrationReward::tarvoAnalyticsSourceId)
        .Field("quexAnalyticsSource", &CelebrationReward::quexAnalyticsSource)
        .Field("quexAnalyticsSourceId", &CelebrationReward::quexAnalyticsSourceId)
        .Field("quexAnalyticsSourceMetaOrNull", &CelebrationReward::quexAnalyticsSourceMetaOrNull);
}

// The origin's type needs its namespace, because the member of the same name hides it inside the
// struct.
Shared<CelebrationReward> CelebrationReward::Of(zemlin::CelebrationRewardOrigin origin, CelebrationRewardType type,
                                                int amount) {
    auto reward = MakeShared<CelebrationReward>();
    reward->CelebrationRewardOrigin = origin;
    reward->rewardType = type;
    reward->amount = amount;
    return reward;
}

Shared<CelebrationReward> CelebrationReward::UnlockedItem(CelebrationRewardType type, int amount,
                                                          UnlockItemSource source) {
    auto reward = Of(zemlin::CelebrationRewardOrigin::UnlockItem, type, amount);
    reward->unlockItemSource = source;
    return reward;
}

Shared<CelebrationReward> CelebrationReward::CharacterUnlock(CharacterId character, int outfitIndex) {
    return Wearing(Of(zemlin::CelebrationRewardOrigin::CharacterUnlock, CelebrationRewardType::character), character,
                   outfitIndex);
}

Shared<CelebrationReward> CelebrationReward::BoardUnlock(BoardId board, BoardAbility power) {
    auto reward = Of(zemlin::CelebrationRewardOrigin::BoardUnlock, CelebrationRewardType::specialBoard);
    reward->boardId = board;
    reward->boardPower = power;
    return reward;
}

// Fills in who ran it but not the result: `score` stays 0 here.
Shared<CelebrationReward> CelebrationReward::HighScore(CharacterId character, int outfitIndex) {
    return Wearing(Of(zemlin::CelebrationRewardOrigin::NewHighScore, CelebrationRewardType::highscore), character,
                   outfitIndex);
}

// Empty braces give each enum its zero value. The award title becomes a set but empty text,
// whereas a new record has none.
void CelebrationReward::ResetToDefaultValues() {
    CelebrationRewardOrigin = {};
    rewardType = {};
    unlockItemSource = {};
    amount = {};
    characterId = {};
    characterOutfitIndex = {};
    boardId = {};
    trophyType = {};
    upgradeType = {};
    Uid = {};
    awardTierType = {};
    awardTitle = "";
    rank = 1;
    score = 0;
    weekNumber = 1;
    boardPower = {};
}

std::string CelebrationReward::ToString() const {
    std::vector<std::string> texts;
    ForEachGroup(*this, [&](const auto&... fields) { (texts.push_back(Write(fields)), ...); });
    return Text::Join(texts, ",");
}

void CelebrationReward::PopulateFromString(std::string_view rewardAsString) {
    // Done first, so that fields up to `boardPower` that a short line lacks hold defaults, not
    // values from before.
    ResetToDefaultValues();
    const std::vector<std::string> texts = Text::Split(rewardAsString, ',');
    std::size_t groupEnd = 0;
    try {
        ForEachGroup(*this, [&](auto&... fields) {
            std::size_t next = groupEnd;
            // The end moves on even when a group is skipped, so no later group can match either. A
            // line of 12 texts fills the groups that end at 9 and 11; the next needs 14, so it is
            // left alone and the twelfth text is ignored. With fewer than 9 texts nothing is read,
            // and no error is logged.
            groupEnd += sizeof...(fields);
            if (groupEnd <= texts.size()) {
                (Read(texts[next++], fields), ...);
            }
        });
    } catch (const Error& error) {
        // Parsing can fail after earlier fields have been filled, so these are reset a second
        // time.
        ResetToDefaultValues();
        QuexDebug::LogError(std::string("The string could not be converted to a reward!") + error.what());
    }
}

}  // namespace zemlin
