#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/Boards.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/IngameShopItemType.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/catalogues/PurchaseData.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/ItemType.h"
#include "save/purchase/InGameCurrencyType.h"

namespace zemlin {

class BoardSelectButton;
class IBuyButton;

/// Spends the player's coins and keys for the screens and popups: on characters and outfits, boards, board themes,
/// upgrades and consumables, the store's filler deals and mission skips. Every purchase runs to its end inside the
/// call, callbacks included. A balance that falls short spends and grants nothing, runs the caller's failure path and
/// asks for the popup that tells how much is missing. Main thread only.
class PurchaseHandler {
public:
    /// What analytics record of a purchase.
    struct QuexInGameCurrencyPurchaseEventArgs {
        std::int64_t PurchaseId = 0;
        std::string ItemTitleId;
        zemlin::ItemType ItemType = zemlin::ItemType::Undefined;
        std::int64_t ItemBalanceAfter = 0;  ///< 1 for what can be had only once.
        std::int64_t AmountReceived = 0;
        ObtainableItemSource ItemSource = ObtainableItemSource::None;
        zemlin::InGameCurrencyType InGameCurrencyType = zemlin::InGameCurrencyType::None;
        std::int64_t CurrencyBalanceAfter = 0;
        std::int64_t Price = 0;
        std::int64_t InstanceId = 0;  ///< -1 where `InstanceIds` holds them.
        std::optional<std::vector<std::int64_t>> InstanceIds;
    };

    static PurchaseHandler& Instance();

    Event<UpgradeType, int /*itemBalanceAfter*/> onUpgradePurchase;
    Event<CharacterId, int /*outfitIndex*/> characterPurchased;
    Event<const PurchaseHandler*, QuexInGameCurrencyPurchaseEventArgs> OnIngameCurrencyPurchaseCompleted;

    /// Outfit 0 is the character itself, whose price `priceOverride` replaces when it is 1 or more.
    void PurchaseCharacter(CharacterId characterId, int outfit, int priceOverride);

    static bool MakeHoverboardPurchase(BoardId boardId, const Boards::Board& board);
    /// `sender` may be empty.
    void PurchaseHoverboard(BoardId boardId, Ref<BoardSelectButton> sender);
    void PurchaseHoverboard(BoardId boardId, const Callback<>& onSuccess, const Callback<>& onFailure);

    /// Also switches the theme on.
    static bool MakeHoverboardThemePurchase(BoardId boardId, const HoverboardThemes::HoverboardTheme& theme);
    /// The theme at that place in the board's list.
    void PurchaseHoverboardTheme(BoardId boardId, int themeIndex, Ref<BoardSelectButton> sender);

    /// One more tier, or one more of a consumable. A mystery box is left to the caller to open.
    void PurchaseUpgrade(UpgradeType upgradeType, IBuyButton& sender);
    void PurchaseUpgrade(UpgradeType upgradeType, const Callback<>& onSuccess, const Callback<>& onFailure);

    /// At the price of the deal's tier. Success receives an id for each reward, under which the caller queues them.
    void PurchaseShopItem(IngameShopItemType itemType, int amount, int tier,
                          const Callback<std::vector<std::int64_t>>& onSuccess, const Callback<>& onFailure);

    /// The caller completes the mission.
    void PurchaseSkipMission(int missionIndex, IBuyButton& sender);
    void PurchaseSkipMission(int missionIndex, const Callback<>& onSuccess, const Callback<>& onFailure);

    /// Asks for the not-enough-currency popup when the player holds fewer keys than that.
    void PurchaseKeysIfNeeded(int keys);

    /// Only with the debug switch of free purchases: raises a balance that is short of the price by the price.
    static void CheckForDebugFreePurchases(PurchaseData::UnlockType unlockType, int price);

    static zemlin::InGameCurrencyType GetIngameCurrencyTypeFromUnlockType(PurchaseData::UnlockType unlockType);
    static int GetIngameCurrencyAmount(zemlin::InGameCurrencyType currency);

    /// For one instance, with a fresh id unless one is given. A price of 0 is recorded as a free unlock.
    void RaiseQuexInGameCurrencyPurchaseEvent(const std::string& itemTitleId, zemlin::ItemType itemType,
                                              std::int64_t itemBalanceAfter, std::int64_t amountReceived,
                                              ObtainableItemSource itemSource, zemlin::InGameCurrencyType currencyType,
                                              std::int64_t currencyBalanceAfter, std::int64_t price,
                                              std::optional<std::int64_t> instanceId = std::nullopt);
    /// For several instances, as given.
    void RaiseQuexInGameCurrencyPurchaseMultiEvent(const std::string& itemTitleId, zemlin::ItemType itemType,
                                                   std::int64_t itemBalanceAfter, std::int64_t amountReceived,
                                                   ObtainableItemSource itemSource,
                                                   zemlin::InGameCurrencyType currencyType,
                                                   std::int64_t currencyBalanceAfter, std::int64_t price,
                                                   std::vector<std::int64_t> instanceIds);
};

}  // namespace zemlin
