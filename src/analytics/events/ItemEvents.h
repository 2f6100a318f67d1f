#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/events/ZemlinSessionEvents.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "save/facades/ItemType.h"
#include "save/purchase/InGameCurrencyType.h"

namespace zemlin {

/// A purchase, with the menus that led to it.
class ZemlinPurchaseEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<ZemlinPurchaseEvent>& type);
    static constexpr int ITEM_ID_SIZE_LIMIT = 64;  ///< A longer id keeps the event from being written.

    std::int64_t PurchaseNo = 0;
    std::string MenusBefore;
    std::optional<std::int32_t> GameNo;  ///< Only for a purchase during a run.
    std::string ItemId;
    std::int32_t ItemType = 0;
};

/// A purchase with coins or keys.
class ZemlinIngameCurrencyPurchaseEvent : public ZemlinPurchaseEvent {
public:
    static void Describe(TypeBuilder<ZemlinIngameCurrencyPurchaseEvent>& type);

    ZemlinIngameCurrencyPurchaseEvent() = default;
    ZemlinIngameCurrencyPurchaseEvent(std::string itemId, zemlin::ItemType itemType, std::int64_t purchaseNo,
                                      std::string menusBefore, std::optional<std::int32_t> gameNo,
                                      InGameCurrencyType currency, std::int64_t currencyDelta,
                                      std::int64_t currencyBalanceAfter);

    std::string EventName() const override { return "ingame_currency_purchase"; }
    std::string ToString() const override;

    std::string CurrencyType;  ///< "coins" or "keys".
    std::int64_t CurrencyDelta = 0;
    std::int64_t CurrencyBalanceAfter = 0;
};

/// Something that the player received, and where it came from.
class ZemlinItemAddedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<ZemlinItemAddedEvent>& type);

    std::string EventName() const override { return "item_added"; }

    std::int32_t Source = 0;
    std::int64_t SourceId = -1;
    std::optional<std::string> SourceMeta;
    std::string ItemId;
    std::int32_t ItemType = 0;
    std::int64_t ItemBalanceAfter = 0;  ///< 1 for what is had once; -1 when not known.
    std::int64_t ItemDelta = 0;
    std::int64_t InstanceId = 0;
};

/// How often an item was bought before the player joined the sample.
class UnsampledIngameCurrencyPurchasesEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<UnsampledIngameCurrencyPurchasesEvent>& type);

    UnsampledIngameCurrencyPurchasesEvent() = default;
    UnsampledIngameCurrencyPurchasesEvent(std::string itemId, std::int32_t amount)
        : ItemId(std::move(itemId)), Amount(amount) {}

    std::string EventName() const override { return "unsampled_ingame_currency_purchases"; }

    std::string ItemId;
    std::int32_t Amount = 0;
};

class MissionCompletedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<MissionCompletedEvent>& type);

    std::string EventName() const override { return "mission_completed"; }

    std::string MissionSet;
    std::int16_t MissionIndex = 0;  ///< From 1.
    std::int64_t SourceId = -1;     ///< The skip that completed it, or -1.
};

/// An offer that the player opened.
class OfferInitiatedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<OfferInitiatedEvent>& type);

    std::string EventName() const override { return "offer_initiated"; }

    std::int64_t OfferId = 0;
    std::string OfferType;
    std::string OfferTitle;
    std::int32_t ItemAmount = 0;
    std::string ItemId;
    std::int32_t ItemType = 0;
};

/// A step of cloud saving, with the device it happened on, for the account that it concerns.
class CloudSaveEvent : public Integration::DeviceInfoEvent {
public:
    static void Describe(TypeBuilder<CloudSaveEvent>& type);
    static constexpr int TARGET_UID_SIZE_LIMIT = 36;

    /// The user id of these events; the manager's unless set.
    static inline constinit Delegate<std::string()> GetUserID;

    CloudSaveEvent();
    CloudSaveEvent(std::int32_t actionType, std::string targetUid);

    std::string EventName() const override { return "cloud_save"; }
    std::string ToString() const override;

    std::int32_t ActionType = 0;
    std::string TargetUid;
};

}  // namespace zemlin
