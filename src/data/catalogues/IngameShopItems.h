#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/IngameShopItemType.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/assets/Asset.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The two filler deals of the store's event area, as authored in "Info/IngameShopItems". Main thread only.
class IngameShopItems : public Asset {
public:
    using IngameShopItemType = zemlin::IngameShopItemType;

    struct IngameShopItem {
        static void Describe(TypeBuilder<IngameShopItem>& type);

        const std::vector<int>& prices() const { return _prices; }
        const std::vector<int>& payoutAmounts() const { return _payoutAmounts; }

        std::string nameStringID;  ///< A text key, as are the next two.
        std::string descriptionStringID;
        std::string mysteryBoxDescriptionStringID;
        std::vector<int> _prices;                                              ///< By deal tier.
        std::vector<int> _payoutAmounts;                                       ///< Tokens or boxes, by deal tier.
        PurchaseData::UnlockType priceType = PurchaseData::UnlockType::Coins;  ///< Or `Keys`.
        std::string iconNameMenu;
        int weight = 0;  ///< Authored, and read by nothing.
    };

    static void Describe(TypeBuilder<IngameShopItems>& type);

    /// Loaded again if the one loaded before has been destroyed.
    static Ref<IngameShopItems> instance();

    /// None for a value that is no deal.
    std::optional<IngameShopItem> GetItem(IngameShopItemType type) const;

private:
    IngameShopItem _fillerCharacterTokens;
    IngameShopItem _fillerSuperMysteryBox;
};

}  // namespace zemlin
