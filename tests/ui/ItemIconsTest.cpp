// Every item and country that the game shows by a picture names one that the interface's atlas has: a name that the
// atlas lacks draws nothing, and a player sees an empty button, a blank prize or a missing flag.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/ItemIconSetup.h"
#include "data/catalogues/Upgrades.h"
#include "data/consumables/SellableConsumable.h"
#include "data/countries/CountryData.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/SpriteAtlas.h"
#include "meta/awards/AwardId.h"
#include "meta/awards/AwardsData.h"
#include "meta/awards/display/AwardFinishedCellHelper.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "ui/helpers/RewardToIcon.h"
#include "ui/menus/awards/AwardIcon.h"

namespace zemlin {
namespace {

// The sprite is the name looked up in the atlas; the owner serves only to say in a failure who
// shows it.
struct Named {
    std::string owner;
    std::string sprite;
};

// Collects one entry for each use of a picture, not for each different picture: a name shown in
// two places is listed twice, with two owners.
std::vector<Named> EveryItemsPicture() {
    std::vector<Named> pictures;
    const auto add = [&](std::string owner, std::string_view sprite) {
        // An entry with an empty name adds nothing to the list. The name is copied into a string,
        // so the list does not depend on the text behind the view.
        if (!sprite.empty()) {
            pictures.push_back({std::move(owner), std::string(sprite)});
        }
    };
    for (const auto& [type, upgrade] : Upgrades::upgrades()) {
        add("upgrade " + std::string(EnumName(type)) + " in a run", upgrade.iconNameIngame);
        add("upgrade " + std::string(EnumName(type)) + " in the menus", upgrade.iconNameMenu);
    }
    for (const auto& [board, themes] : HoverboardThemes::hoverboardCustomThemes()) {
        for (const auto& theme : themes) {
            add("a theme of board " + std::string(EnumName(board)), theme.iconName);
        }
    }
    for (const auto& [character, model] : Characters::characterData()) {
        add("the token of character " + std::string(EnumName(character)), model.tokenSprite2dName);
    }
    for (const auto& [board, data] : Boards::boardData()) {
        add("the token of board " + std::string(EnumName(board)), data.tokenSprite2dName);
    }
    for (const auto& icon : RewardToIcon::Icons()) {
        add("a reward", icon.SpriteName);
    }
    // These kinds get their picture through a lookup by type, so they are asked for apart from the
    // icon list above.
    for (const CelebrationRewardType kind : {CelebrationRewardType::coins, CelebrationRewardType::keys}) {
        add("a reward of " + std::string(EnumName(kind)), RewardToIcon::GetSpriteNameFromType(kind, {}));
    }
    // These names are constants without a catalogue to walk through, so the list is kept by hand:
    // a new constant is checked only once it is added here.
    for (const std::string_view trophy :
         {AwardsData::ICON_NAME_DIAMOND, AwardsData::ICON_NAME_GOLDBAR, AwardsData::ICON_NAME_CLOCK,
          AwardsData::ICON_NAME_DOLLAR, AwardsData::ICON_NAME_SKULL, AwardsData::ICON_NAME_HEADPHONES,
          AwardsData::ICON_NAME_PLATINUMRECORD, AwardsData::ICON_NAME_CASSETTE,
          AwardFinishedCellHelper::COMPLETED_ITEM_BACKGROUND_SPRITE_NAME,
          AwardFinishedCellHelper::COMPLETED_ITEM_ICON}) {
        add("an award", trophy);
    }
    // Walks the enum itself, so a new award is covered without a change here.
    for (const AwardId award : EnumValues<AwardId>()) {
        add("award " + std::string(EnumName(award)), AwardIconName(award));
    }
    for (const std::string_view prize :
         {ItemIconSetup::ICON_NAME_COINS, ItemIconSetup::ICON_NAME_KEYS, ItemIconSetup::ICON_NAME_HOVERBOARD,
          ItemIconSetup::ICON_NAME_SCOREBOOSTER, ItemIconSetup::ICON_NAME_HEADSTART}) {
        add("a welcome-back prize", prize);
    }
    // Also listed by hand, so a further consumable has to be added to be checked.
    for (const SellableConsumable* consumable :
         {&SellableConsumable::headstart(), &SellableConsumable::scorebooster(), &SellableConsumable::hoverboard()}) {
        add("a consumable for sale", consumable->spriteName);
    }
    for (const Country& country : CountryData::GetListOfCountries()) {
        add("the flag of " + country.countryCode, country.flag);
    }
    return pictures;
}

TEST(ItemIcons, EveryItemsPictureIsInTheAtlas) {
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Interface/Atlas");
    // Stops the test here, since the loop below calls the atlas for each name.
    ASSERT_TRUE(atlas);
    const std::vector<Named> pictures = EveryItemsPicture();
    // With an empty list the loop below would check nothing and still pass. The limit lies far
    // above zero, so that a large catalogue that comes back empty is likely to be noticed.
    EXPECT_GT(pictures.size(), 200u) << "every catalogue was read";
    for (const auto& [owner, sprite] : pictures) {
        // A missing picture does not end the loop, so one run names all that the atlas lacks.
        EXPECT_NE(atlas->Find(sprite), nullptr) << owner << " shows '" << sprite << "', which the atlas lacks";
    }
}

}  // namespace
}  // namespace zemlin
