#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"

namespace zemlin {

/// The facade of the migration from the previous version of the game, and the decoders of the little text forms in
/// which that version packed its values. Unlike the everyday facades it writes whole fields, without their events.
class MigrationSave : DataManager {
public:
    static constexpr char DATA_CHUNK_SEPARATOR = ';';
    static constexpr char DATA_ASSIGNATION_SEPARATOR = '=';
    static constexpr char DATA_VALUE_GROUP_SEPARATOR = ',';
    static constexpr char DATA_VALUE_SEPARATOR = ':';
    static constexpr char DATA_THEME_IDENTIFIER_SEPARATOR = '#';

    /// A member of the enumeration by its name. Old texts may name what is gone, and a value that is no member must
    /// never reach a record.
    template <DescribedEnum E>
    static std::optional<E> MemberNamed(std::string_view text, bool ignoreCase = false) {
        return AsMember<E>(FindMember(EnumTableOf(E()), text, ignoreCase, /*orNumber=*/false));
    }
    /// Also by its number.
    template <DescribedEnum E>
    static std::optional<E> MemberNamedOrNumbered(std::string_view text) {
        return AsMember<E>(FindMember(EnumTableOf(E()), text, /*ignoreCase=*/false, /*orNumber=*/true));
    }

    /// Over the amounts that the record has: a type that the old game lacked keeps its amount, and so can still be
    /// bought.
    static void SetPowerups(const OrderedMap<UpgradeType, int>& powerups);
    /// Likewise over the tiers.
    static void SetUpgrades(const OrderedMap<UpgradeType, int>& upgrades);
    static void MigrateUnlockedOutfits(const OrderedMap<CharacterId, std::vector<int>>& outfits);
    /// By character id. A count that reaches a character's price also unlocks it, whatever its unlock type.
    static void MigrateCharacters(const std::vector<int>& tokens);
    /// "normal,true,kitty,false". Boards already owned stay owned.
    static void MigrateBoards(std::string_view text);
    /// One reward line for each, separated by ";".
    static void MigratePendingRewards(std::string_view text);
    /// "miami=miamiTheme1#true:true:false,miamiTheme2#false:false:true;...". An entry that does not read is skipped.
    static void MigrateBoardThemeData(std::string_view text);

    /// One board's themes. None for an empty text or a count other than one or two; throws for a bad name or flag.
    static std::optional<OrderedMap<ThemeIdentifier, BoardThemeData>> GetCustomizationValues(std::string_view text);
    /// "name=value;name=value"
    static OrderedMap<EarnCoinsId, std::string> MigrateEarnCurrencyData(std::string_view text);
    /// "award=progress;...". An entry that does not read is skipped.
    static OrderedMap<AwardId, Shared<PersistentAwardProgress>> MigrateAwardProgress(std::string_view text);
    /// "tier,state,tier,state,date[,offset | ,stat#n%stat#n[,migrated]]". Anything that does not read gives a fresh
    /// one.
    static Shared<PersistentAwardProgress> ParseAwardProgress(std::string_view text);
    /// "x:collected:progress;..." None when any of them does not read.
    static std::optional<std::vector<CollectCoinsDummy>> ParseDummyData(std::string_view text);
    /// Throws for a flag or number that does not read.
    static bool TryParseDummy(std::string_view text, CollectCoinsDummy& dummy);

private:
    static std::optional<int> FindMember(const EnumTable& members, std::string_view text, bool ignoreCase,
                                         bool orNumber);
    template <DescribedEnum E>
    static std::optional<E> AsMember(std::optional<int> value) {
        return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
    }
};

}  // namespace zemlin
