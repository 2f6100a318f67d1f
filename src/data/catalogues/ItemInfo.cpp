/*
 * Builds the ids from three sources: fixed constants, enumerator names in lower case, and
 * default-language texts in lower case. Compound ids join such parts with underscores. Some
 * overloads build on others: a themed board starts with the board's own id, and the token deal
 * wraps a character's id. Nearly all of them depend on their arguments and fixed data alone; the
 * token deal also reads the save.
 */
#include "data/catalogues/ItemInfo.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "save/facades/UserSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

std::string DefaultLowerCase(std::string_view key) {
    return Text::ToLower(Strings::GetDefault(key));
}

// The id is the enumerator's spelling, so renaming an enumerator that passes through here changes
// what analytics receives. `doubleMultiplier` becomes "doublemultiplier".
std::string LowerName(auto value) {
    return Text::ToLower(EnumName(value));
}

}  // namespace

std::string ItemInfo::GetItemTitleId(UpgradeType type) {
    using enum UpgradeType;
    switch (type) {
        // These three have ids of their own rather than their enumerators' names: `headstart2000`
        // gives "headstart", without the number.
        case hoverboard:
            return ItemTitleIdHoverboard;
        case headstart2000:
            return ItemTitleIdHeadstart;
        case scorebooster:
            return ItemTitleIdScorebooster;
        // Listed one by one, so an upgrade type added to the enum is logged below until it gets a
        // case here.
        case mysterybox:
        case tokenmysterybox:
        case jetpack:
        case supersneakers:
        case coinmagnet:
        case doubleMultiplier:
            return LowerName(type);
        default:
            QuexDebug::LogErrorFormat(
                "Missing logic for deriving Item Title ID from powerup type '{0}'. Returning empty.", type);
            return "";
    }
}

std::string ItemInfo::GetSkipMissionItemTitleId(int missionIndex) {
    // Slots count from 0 while the ids count from 1: slot 0 gives "skipmission1", and slot 3 is
    // already out of range.
    const bool valid = missionIndex >= 0 && missionIndex < static_cast<int>(SKIP_MISSION_IDS.size());
    return valid ? SKIP_MISSION_IDS[missionIndex] : "";
}

std::string ItemInfo::GetItemTitleId(MysteryBoxType boxType) {
    switch (boxType) {
        case MysteryBoxType::Normal:
            // Normal and token boxes take the names of their upgrade types, so a box has the same
            // id here as in the `UpgradeType` overload.
            return LowerName(UpgradeType::mysterybox);
        case MysteryBoxType::Token:
            return LowerName(UpgradeType::tokenmysterybox);
        case MysteryBoxType::Super:
        case MysteryBoxType::Mini:
            // Gives "mysterybox_super" and "mysterybox_mini".
            return Text::ToLower(Format("{0}_{1}", EnumName(UpgradeType::mysterybox), boxType));
    }
    QuexDebug::LogErrorFormat("Missing logic for deriving Item Title ID from box type '{0}'. Returning empty.",
                              boxType);
    return "";
}

std::string ItemInfo::GetItemTitleId(IngameShopItemType shopItemType) {
    switch (shopItemType) {
        // This yields "mysterybox_Super", while the `MysteryBoxType` overload yields
        // "mysterybox_super". Handing this case to that overload would change the id.
        case IngameShopItemType::fillersupermysterybox:
            // Analytics have always had this one with a capital S.
            return Format("{0}_{1}", EnumName(UpgradeType::mysterybox), MysteryBoxType::Super);
        case IngameShopItemType::fillercharactertokens:
            // The character comes from the deal in the save at this moment, so the id has to be
            // taken before that deal is replaced. The empty braces mean no outfit: a character
            // named "Ana" gives "token_ana".
            return Format("token_{0}", GetItemTitleId(UserSave::currentStoreFillerDeal().fillerDealTokenType, {}));
    }
    QuexDebug::LogErrorFormat("Missing logic for deriving Item Title ID from shop item type '{0}'. Returning empty.",
                              shopItemType);
    return "";
}

std::string ItemInfo::GetItemTitleId(CharacterId character, const std::optional<Outfit>& outfit) {
    // The name and title are text keys, so both are looked up before use. Only the case changes,
    // and spaces stay: "Ana" with the outfit "Red Star" gives "ana_red star".
    const std::string name = DefaultLowerCase(Characters::characterData().at(character).name);
    return outfit ? Format("{0}_{1}", name, DefaultLowerCase(outfit->title)) : name;
}

std::string ItemInfo::GetItemTitleId(BoardId board) {
    return DefaultLowerCase(Boards::boardData().at(board).name);
}

std::string ItemInfo::GetItemTitleId(BoardId board, const HoverboardThemes::HoverboardTheme& theme) {
    // The power stands between the board's name and the theme's title; it is an enumerator's name,
    // not a text.
    return Format("{0}_{1}_{2}", GetItemTitleId(board), LowerName(theme.power), DefaultLowerCase(theme.title));
}

std::string ItemInfo::GetItemTitleId(ItemType itemType) {
    using enum ItemType;
    switch (itemType) {
        case Coins:
        case Keys:
        case DoubleCoins:
        case CharacterSkip:
            return LowerName(itemType);
        // The same constants as in the `UpgradeType` overload, so these items have one id
        // whichever enum names them.
        case Hoverboards:
            return ItemTitleIdHoverboard;
        case Headstarts:
            return ItemTitleIdHeadstart;
        case Scoreboosters:
            return ItemTitleIdScorebooster;
        default:
            QuexDebug::LogErrorFormat("Missing logic for deriving Item Title ID from item type '{0}'. Returning empty.",
                                      itemType);
            return "";
    }
}

}  // namespace zemlin
