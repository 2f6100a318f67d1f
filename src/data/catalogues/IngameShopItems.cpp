/*
 * Loads the store's filler deals from a resource asset and hands them out one at a time. The two
 * `Describe` methods tell the reflection system which members make up the asset, private ones
 * included. `instance()` keeps the loaded asset in a reference shared by the whole file, and
 * `GetItem` picks the member that belongs to a deal type.
 */
#include "data/catalogues/IngameShopItems.h"

#include "engine/assets/ContentMarks.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

constinit Ref<IngameShopItems> _instance;

}  // namespace

ENGINE_REGISTER(IngameShopItems);

void IngameShopItems::IngameShopItem::Describe(TypeBuilder<IngameShopItem>& type) {
    type.QualifiedName("IngameShopItems.IngameShopItem")
        .Field("nameStringID", &IngameShopItem::nameStringID, NameOf{"text key"})
        .Field("descriptionStringID", &IngameShopItem::descriptionStringID, NameOf{"text key"})
        .Field("mysteryBoxDescriptionStringID", &IngameShopItem::mysteryBoxDescriptionStringID, NameOf{"text key"})
        .Field("_prices", &IngameShopItem::_prices)
        .Field("_payoutAmounts", &IngameShopItem::_payoutAmounts)
        .Field("priceType", &IngameShopItem::priceType)
        .Field("iconNameMenu", &IngameShopItem::iconNameMenu)
        .Field("weight", &IngameShopItem::weight);
}

void IngameShopItems::Describe(TypeBuilder<IngameShopItems>& type) {
    type.QualifiedName("IngameShopItems")
        .Base<Asset>()
        .Field("_fillerCharacterTokens", &IngameShopItems::_fillerCharacterTokens)
        .Field("_fillerSuperMysteryBox", &IngameShopItems::_fillerSuperMysteryBox);
}

Ref<IngameShopItems> IngameShopItems::instance() {
    // If the load yields nothing, the reference stays empty, so the caller gets an empty one and
    // the next call tries again.
    if (!_instance) {
        _instance = Resources::Load<IngameShopItems>("Info/IngameShopItems");
    }
    return _instance;
}

// Returns a copy, price and payout lists included, so a caller's changes don't reach the shared
// asset.
std::optional<IngameShopItems::IngameShopItem> IngameShopItems::GetItem(IngameShopItemType type) const {
    switch (type) {
        case IngameShopItemType::fillercharactertokens:
            return _fillerCharacterTokens;
        case IngameShopItemType::fillersupermysterybox:
            return _fillerSuperMysteryBox;
    }
    // Reached only by a number that matches no enumerator, for instance one cast from stored data.
    return std::nullopt;
}

}  // namespace zemlin
