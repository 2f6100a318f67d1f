/*
 * Reads the text formats of older saves and turns them into the fields of the active cloud record.
 * Some methods write to the record themselves, while the ones for earned currency, awards and
 * dummies return their result to the caller. Small readers at the top throw FormatError on a bad
 * piece, and the public methods decide how much is lost with it: one board, one award's progress
 * or a whole list. Methods also differ in whether they merge into the record or replace what it
 * holds, so check that before calling one on a record already in use.
 */
#include "save/facades/MigrationSave.h"

#include <algorithm>

#include "data/catalogues/Characters.h"
#include "data/globals/Globals.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/Utils.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "meta/rewards/CelebrationReward.h"
#include "social/friends/CollectCoinsDummy.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr int THREE_PARTS_DUMMY = 3;
constexpr int FOUR_PARTS_DUMMY = 4;  ///< Written by a version that never shipped; such a list is not taken.
constexpr int DUMMY_PROGRESS_WRAP = 25;
constexpr std::size_t FLAGS_OF_A_THEME = 3;
constexpr std::size_t AWARD_PIECES_WITHOUT_DATE = 4;
// Piece positions count from zero, so an entry needs at least six pieces to have an offset and
// seven to have the migrated flag.
constexpr std::size_t AWARD_OFFSET_PIECE = 5;
constexpr std::size_t AWARD_MIGRATED_PIECE = 6;
constexpr char STAT_OFFSET_SEPARATOR = '%';

// For places where an unknown name must stop the parsing. Case is ignored, and the exception names
// both the text and the enum.
template <DescribedEnum E>
E RequireMember(std::string_view text) {
    if (const std::optional<E> member = MigrationSave::MemberNamed<E>(text, /*ignoreCase=*/true)) {
        return *member;
    }
    throw FormatError(Format("'{0}' is no {1}.", text, EnumTableOf(E()).Name()));
}

bool RequireFlag(std::string_view text) {
    if (const std::optional<bool> flag = TryParseBool(text)) {
        return *flag;
    }
    throw FormatError(Format("'{0}' is neither true nor false.", text));
}

// Keeps the existing order and appends at the end, so running a migration again adds no
// duplicates.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(item);
    }
}

/// Keeps the place of each entry that the record already has, so that an unchanged record stays byte for byte the
/// same.
void MergeInto(OrderedMap<UpgradeType, int>& target, const OrderedMap<UpgradeType, int>& values) {
    for (const auto& [type, value] : values) {
        target[type] = value;
    }
}

/// "board=themes", which throws unless it reads whole.
std::pair<BoardId, OrderedMap<ThemeIdentifier, BoardThemeData>> ReadBoardThemes(const std::string& entry) {
    const std::size_t assignation = entry.find(MigrationSave::DATA_ASSIGNATION_SEPARATOR);
    if (assignation == std::string::npos) {
        throw FormatError("The entry has no '='.");
    }
    // Only the first '=' separates, so a later one would stay in the themes' text.
    const BoardId board = RequireMember<BoardId>(entry.substr(0, assignation));
    auto themes = MigrationSave::GetCustomizationValues(std::string_view(entry).substr(assignation + 1));
    // A board with no readable themes, such as one with nothing after the '=', still gets an
    // entry, with an empty map.
    return {board, themes.value_or(OrderedMap<ThemeIdentifier, BoardThemeData>())};
}

/// "stat#n%stat#n"; a statistic given twice keeps its last number.
OrderedMap<Stat, int> ReadStatOffsets(std::string_view text) {
    OrderedMap<Stat, int> offsets;
    for (const std::string& piece : Text::Split(text, STAT_OFFSET_SEPARATOR, EmptyPieces::Drop)) {
        const std::size_t separator = piece.find(MigrationSave::DATA_THEME_IDENTIFIER_SEPARATOR);
        if (separator == std::string::npos) {
            throw FormatError("A statistic's offset has no '#'.");
        }
        offsets[RequireMember<Stat>(piece.substr(0, separator))] = ParseNumber<int>(piece.substr(separator + 1));
    }
    return offsets;
}

// Reads as much as the entry's length allows. Four pieces or fewer give a default progress, even
// if the states are there; five give the states and the date; the sixth is an offset in one of two
// forms.
PersistentAwardProgress ReadAwardProgress(std::string_view text) {
    const std::vector<std::string> pieces = Text::Split(text, MigrationSave::DATA_VALUE_GROUP_SEPARATOR);
    PersistentAwardProgress progress;
    if (pieces.size() <= AWARD_PIECES_WITHOUT_DATE) {
        return progress;
    }
    progress.activeTierType = RequireMember<AwardTierType>(pieces[0]);
    progress.currentActiveAwardState = RequireMember<AwardState>(pieces[1]);
    progress.progressTierType = RequireMember<AwardTierType>(pieces[2]);
    progress.currentProgressAwardState = RequireMember<AwardState>(pieces[3]);
    progress.lastActiveStateChangeDateTime = Utils::StringToDateTime(pieces[4], DateTime::Min());
    if (pieces.size() <= AWARD_OFFSET_PIECE) {
        return progress;
    }
    // A plain number is the offset itself, and a seventh piece is then ignored. Anything else must
    // be a list of statistics, or ReadStatOffsets throws.
    if (const std::optional<int> offset = TryParseNumber<int>(pieces[AWARD_OFFSET_PIECE])) {
        progress.offset = *offset;
        return progress;
    }
    progress.statOffset = ReadStatOffsets(pieces[AWARD_OFFSET_PIECE]);
    if (pieces.size() > AWARD_MIGRATED_PIECE) {
        progress.hasMigratedToUseStatOffset = RequireFlag(pieces[AWARD_MIGRATED_PIECE]);
    }
    return progress;
}

}  // namespace

std::optional<int> MigrationSave::FindMember(const EnumTable& members, std::string_view text, bool ignoreCase,
                                             bool orNumber) {
    // Not the table's own parser: it would also read "a, b" as both at once, and any number at all.
    for (const EnumTable::Entry& entry : members.Entries()) {
        if (ignoreCase ? Text::EqualsIgnoringCase(entry.name, text) : entry.name == text) {
            return entry.value;
        }
    }
    // Names are tried first, and a number counts only if asked for and defined: with members 1 and
    // 3, "3" is accepted and "7" is not.
    const std::optional<int> number = orNumber ? TryParseNumber<int>(text) : std::nullopt;
    return number && members.IsDefined(*number) ? number : std::nullopt;
}

// Types missing from the argument keep the count they have in the record.
void MigrationSave::SetPowerups(const OrderedMap<UpgradeType, int>& powerups) {
    MergeInto(cloud().powerups, powerups);
}

void MigrationSave::SetUpgrades(const OrderedMap<UpgradeType, int>& upgrades) {
    MergeInto(cloud().upgrades, upgrades);
}

// Replaces the whole map, unlike the two merges above: characters missing from the argument lose
// their outfits.
void MigrationSave::MigrateUnlockedOutfits(const OrderedMap<CharacterId, std::vector<int>>& outfits) {
    cloud().unlockedOutfits = outfits;
}

// The list is indexed by the character's numeric value. It adds unlocked characters but never
// removes one.
void MigrationSave::MigrateCharacters(const std::vector<int>& tokens) {
    CloudData& data = cloud();
    for (const auto& [character, model] : Characters::characterData()) {
        const auto id = static_cast<std::size_t>(character);
        // An older list may be shorter than today's characters; without this check the reads below
        // would run past its end.
        const bool listed = id < tokens.size();
        if (model.unlockType == PurchaseData::UnlockType::Tokens) {
            data.collectedCharacterTokens[character] = listed ? tokens[id] : 0;
        }
        // Reaching the price is enough: at a price of 50, 50 tokens unlock the character and 49 do
        // not. The test applies to every unlock type, not just tokens.
        if (listed && tokens[id] >= model.Price) {
            AddOnce(data.unlockedCharacters, character);
        }
    }
}

void MigrationSave::MigrateBoards(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Two boards were renamed; an older list may hold the new name too, and then the old one is no board any more.
    std::string renamed(text);
    if (!Text::Contains(renamed, "kitty")) {
        renamed = Text::Replace(renamed, "fortune", "kitty");
    }
    if (!Text::Contains(renamed, "flamingo")) {
        renamed = Text::Replace(renamed, "miaminewboard", "flamingo");
    }
    // Boards marked as not owned are skipped, not removed, so a board already unlocked stays
    // unlocked.
    for (const auto& [board, owned] : Globals::convertStringToEnumBoolDictionary<BoardId>(renamed)) {
        if (owned) {
            AddOnce(cloud().unlockedBoards, board);
        }
    }
}

void MigrationSave::MigratePendingRewards(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Built aside and stored at the end, so that an exception while reading a line leaves the
    // saved queue as it was. The queue keeps the order of the text and is not sorted by priority
    // here.
    std::vector<Shared<CelebrationReward>> rewards;
    for (const std::string& line : Text::Split(text, DATA_CHUNK_SEPARATOR, EmptyPieces::Drop)) {
        auto reward = MakeShared<CelebrationReward>();
        reward->PopulateFromString(line);
        rewards.push_back(std::move(reward));
    }
    cloud().pendingRewards = std::move(rewards);
}

// Replaces all theme data. Empty text therefore clears it, whereas MigrateBoards and
// MigratePendingRewards leave the record alone.
void MigrationSave::MigrateBoardThemeData(std::string_view text) {
    OrderedMap<BoardId, OrderedMap<ThemeIdentifier, BoardThemeData>> boards;
    for (const std::string& entry :
         text.empty() ? std::vector<std::string>() : Text::Split(text, DATA_CHUNK_SEPARATOR)) {
        // The try block covers one entry, so a bad board is logged and left out while the others
        // are still read. Of a board given twice, the first stays.
        try {
            auto [board, themes] = ReadBoardThemes(entry);
            if (boards.contains(board)) {
                throw FormatError(Format("The board {0} is given twice.", EnumName(board)));
            }
            boards[board] = std::move(themes);
        } catch (const std::exception& error) {
            QuexDebug::LogError(std::string("HoverboardCustomizationData parse failed for item ERROR = ") +
                                error.what());
        }
    }
    cloud().boardThemeData = std::move(boards);
}

// Returns nothing for empty text or for more than two themes. A theme with the wrong number of
// flags is skipped, but a bad name, a repeated theme or an unreadable flag throws, and
// MigrateBoardThemeData then drops the whole board.
std::optional<OrderedMap<ThemeIdentifier, BoardThemeData>> MigrationSave::GetCustomizationValues(
    std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> pieces = Text::Split(text, DATA_VALUE_GROUP_SEPARATOR);
    if (pieces.size() != 1 && pieces.size() != 2) {
        QuexDebug::LogError("Incorrect number of themes for a specific board.");
        return std::nullopt;
    }
    OrderedMap<ThemeIdentifier, BoardThemeData> themes;
    for (const std::string& piece : pieces) {
        const std::vector<std::string> parts = Text::Split(piece, DATA_THEME_IDENTIFIER_SEPARATOR);
        const std::optional<ThemeIdentifier> theme =
            MigrationSave::MemberNamed<ThemeIdentifier>(parts[0], /*ignoreCase=*/false);
        if (!theme || parts.size() < 2) {
            throw FormatError(Format("'{0}' is no theme of a board.", piece));
        }
        const std::vector<std::string> flags = Text::Split(parts[1], DATA_VALUE_SEPARATOR);
        if (flags.size() != FLAGS_OF_A_THEME) {
            QuexDebug::LogError("Incorrect number of values for a specific theme.");
            continue;
        }
        if (themes.contains(*theme)) {
            throw FormatError(Format("The theme {0} is given twice.", EnumName(*theme)));
        }
        // The flags are positional and fill the members of BoardThemeData in their declared order,
        // so reordering those members would change what old saves mean.
        themes[*theme] = {RequireFlag(flags[0]), RequireFlag(flags[1]), RequireFlag(flags[2])};
    }
    return themes;
}

OrderedMap<EarnCoinsId, std::string> MigrationSave::MigrateEarnCurrencyData(std::string_view text) {
    OrderedMap<EarnCoinsId, std::string> states;
    if (text.empty()) {
        return states;
    }
    const std::vector<std::string> pieces = Text::SplitAtAny(text, "=;");
    // "A=1;B=2" is cut into A, 1, B, 2, and each piece that names a member takes the next piece as
    // its state. Unknown names are passed over, and the bound leaves out a last name with nothing
    // after it.
    for (std::size_t index = 0; index + 1 < pieces.size(); ++index) {
        if (const auto id = MigrationSave::MemberNamed<EarnCoinsId>(pieces[index], /*ignoreCase=*/false)) {
            states[*id] = pieces[index + 1];
        }
    }
    return states;
}

OrderedMap<AwardId, Shared<PersistentAwardProgress>> MigrationSave::MigrateAwardProgress(std::string_view text) {
    OrderedMap<AwardId, Shared<PersistentAwardProgress>> awards;
    for (const std::string& entry :
         text.empty() ? std::vector<std::string>() : Text::Split(text, DATA_CHUNK_SEPARATOR)) {
        const std::size_t assignation = entry.find(DATA_ASSIGNATION_SEPARATOR);
        const std::optional<AwardId> award =
            assignation == std::string::npos ? std::nullopt
                                             : MigrationSave::MemberNamed<AwardId>(entry.substr(0, assignation), true);
        // The first entry for an award wins. Entries without '=' or with an unknown name are
        // dropped silently.
        if (award && !awards.contains(*award)) {
            awards[*award] = ParseAwardProgress(std::string_view(entry).substr(assignation + 1));
        }
    }
    return awards;
}

// Never passes on a parsing error: progress read halfway is thrown away and a default one
// returned, so the award still gets an entry.
Shared<PersistentAwardProgress> MigrationSave::ParseAwardProgress(std::string_view text) {
    try {
        return MakeShared<PersistentAwardProgress>(ReadAwardProgress(text));
    } catch (const std::exception&) {
        return MakeShared<PersistentAwardProgress>();
    }
}

// All or nothing: one piece that TryParseDummy refuses discards the list. An unreadable flag is
// not refused but throws out of this method, so the caller must be ready for both.
std::optional<std::vector<CollectCoinsDummy>> MigrationSave::ParseDummyData(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<CollectCoinsDummy> dummies;
    for (const std::string& piece : Text::Split(text, DATA_CHUNK_SEPARATOR)) {
        CollectCoinsDummy dummy;
        if (!TryParseDummy(piece, dummy)) {
            return std::nullopt;
        }
        dummies.push_back(std::move(dummy));
    }
    const std::vector<CollectCoinsDummy> defaults = CollectCoinsDummyData::GetDefaultDummyList();
    // Names come from the default list by position, never from the text, so they are filled in
    // only when both lists have the same length.
    if (dummies.size() == defaults.size()) {
        for (std::size_t index = 0; index < dummies.size(); ++index) {
            dummies[index].name = defaults[index].name;
        }
    }
    return dummies;
}

bool MigrationSave::TryParseDummy(std::string_view text, CollectCoinsDummy& dummy) {
    const std::vector<std::string> parts = Text::Split(text, DATA_VALUE_SEPARATOR);
    if (parts.size() == FOUR_PARTS_DUMMY) {
        return false;
    }
    if (parts.size() != THREE_PARTS_DUMMY) {
        QuexDebug::LogError(Format("Unexpected number of parameters: {0}. Aborting parsing.", text));
        return false;
    }
    dummy.hasBeenCollected = RequireFlag(parts[1]);
    dummy.fakeProgress = ParseNumber<int>(parts[2]);
    // Subtracted once, and only above the limit: 30 becomes 5, while 25 stays 25.
    if (dummy.fakeProgress > DUMMY_PROGRESS_WRAP) {
        dummy.fakeProgress -= DUMMY_PROGRESS_WRAP;
    }
    return true;
}

}  // namespace zemlin
