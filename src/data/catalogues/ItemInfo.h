#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/IngameShopItemType.h"
#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/UpgradeType.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/ItemType.h"

namespace zemlin {

struct Outfit;

/// The title ids that analytics and the purchase records name items by. They are part of the analytics vocabulary:
/// ids made from names take them in the default language, so that they never change with the player's. Each one that
/// can't be made is logged and empty.
class ItemInfo {
public:
    static constexpr int ItemAmountReceiveDefault = 1;
    static constexpr char ItemTitleIdHoverboard[] = "hoverboard";
    static constexpr char ItemTitleIdHeadstart[] = "headstart";
    static constexpr char ItemTitleIdScorebooster[] = "scorebooster";
    static constexpr std::array<const char*, 3> SKIP_MISSION_IDS = {"skipmission1", "skipmission2", "skipmission3"};

    static std::string GetItemTitleId(UpgradeType type);
    /// Empty for a slot other than 0 to 2.
    static std::string GetSkipMissionItemTitleId(int missionIndex);
    static std::string GetItemTitleId(MysteryBoxType boxType);
    static std::string GetItemTitleId(IngameShopItemType shopItemType);
    static std::string GetItemTitleId(CharacterId character, const std::optional<Outfit>& outfit);
    static std::string GetItemTitleId(BoardId board);
    static std::string GetItemTitleId(BoardId board, const HoverboardThemes::HoverboardTheme& theme);
    static std::string GetItemTitleId(ItemType itemType);
};

}  // namespace zemlin
