/*
 * Gives the purchase, item, mission, offer and cloud save events their serialized form, and builds
 * the ones that need more than default values. Each Describe names its base and then adds its own
 * members with their keys and size limits, so a record holds the fields of its whole base chain.
 * Most of the events rest on ZemlinBaseSessionEvent; the cloud save event rests on the device
 * record instead. The constructors run after the base has been built, and only then fill in or
 * override what the base left.
 */
#include "analytics/events/ItemEvents.h"

#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "storage/json/JsonAttributes.h"

namespace zemlin {

ENGINE_REGISTER(ZemlinPurchaseEvent);
ENGINE_REGISTER(ZemlinIngameCurrencyPurchaseEvent);
ENGINE_REGISTER(ZemlinItemAddedEvent);
ENGINE_REGISTER(UnsampledIngameCurrencyPurchasesEvent);
ENGINE_REGISTER(MissionCompletedEvent);
ENGINE_REGISTER(OfferInitiatedEvent);
ENGINE_REGISTER(CloudSaveEvent);

namespace {

// The name under which the types are described, which differs from the C++ namespace. Every
// Describe in this file uses it, so a change renames them all together.
constexpr const char* NAMESPACE = "Quex.Components.Analytics.Integration";
constexpr int MENUS_BEFORE_SIZE_LIMIT = 150;
// Just fits the longer of the two currency names: "coins" has 5 characters, "keys" has 4. A
// currency with a longer name needs a higher limit.
constexpr int CURRENCY_TYPE_SIZE_LIMIT = 5;
constexpr int SOURCE_META_SIZE_LIMIT = 64;
constexpr int MISSION_SET_SIZE_LIMIT = 64;
constexpr int OFFER_TYPE_SIZE_LIMIT = 15;
constexpr int OFFER_TITLE_SIZE_LIMIT = 80;

// Shared by the four events that declare an ItemId, so that an id is accepted or refused alike in
// each. An id of 64 characters passes; one of 65 keeps its event from being written.
const SerializedSizeLimitAttribute ITEM_ID_LIMIT{ZemlinPurchaseEvent::ITEM_ID_SIZE_LIMIT, true};

}  // namespace

void ZemlinPurchaseEvent::Describe(TypeBuilder<ZemlinPurchaseEvent>& type) {
    using E = ZemlinPurchaseEvent;
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("PurchaseNo", &E::PurchaseNo, SerializedAsAttribute{"purchase_no"})
        .Field("MenusBefore", &E::MenusBefore, SerializedAsAttribute{"menus_before"},
               SerializedSizeLimitAttribute{MENUS_BEFORE_SIZE_LIMIT})
        .Field("GameNo", &E::GameNo, SerializedAsAttribute{"game_no"})
        .Field("ItemId", &E::ItemId, SerializedAsAttribute{"item_id"}, ITEM_ID_LIMIT)
        .Field("ItemType", &E::ItemType, SerializedAsAttribute{"item_type"});
}

void ZemlinIngameCurrencyPurchaseEvent::Describe(TypeBuilder<ZemlinIngameCurrencyPurchaseEvent>& type) {
    using E = ZemlinIngameCurrencyPurchaseEvent;
    // The base brings the purchase number, menus, game number and item, so only the currency
    // members are added here. Naming another base would drop those from the record.
    type.Namespace(NAMESPACE)
        .Base<ZemlinPurchaseEvent>()
        .Field("CurrencyType", &E::CurrencyType, SerializedAsAttribute{"currency_type"},
               SerializedSizeLimitAttribute{CURRENCY_TYPE_SIZE_LIMIT})
        .Field("CurrencyDelta", &E::CurrencyDelta, SerializedAsAttribute{"currency_delta"})
        .Field("CurrencyBalanceAfter", &E::CurrencyBalanceAfter, SerializedAsAttribute{"currency_balance_after"});
}

// The parameter type is written zemlin::ItemType because the inherited member ItemType hides the
// enum's name inside this class. The currency is stored as the enumerator's name in lower case, so
// renaming an enumerator of InGameCurrencyType changes the recorded text.
ZemlinIngameCurrencyPurchaseEvent::ZemlinIngameCurrencyPurchaseEvent(std::string itemId, zemlin::ItemType itemType,
                                                                     std::int64_t purchaseNo, std::string menusBefore,
                                                                     std::optional<std::int32_t> gameNo,
                                                                     InGameCurrencyType currency,
                                                                     std::int64_t currencyDelta,
                                                                     std::int64_t currencyBalanceAfter)
    : CurrencyType(Text::ToLower(EnumName(currency))),
      CurrencyDelta(currencyDelta),
      CurrencyBalanceAfter(currencyBalanceAfter) {
    // These members belong to ZemlinPurchaseEvent, and C++ lets an initializer list name only a
    // class's own members and bases. They are therefore assigned once the base exists.
    PurchaseNo = purchaseNo;
    MenusBefore = std::move(menusBefore);
    GameNo = gameNo;
    ItemId = std::move(itemId);
    // The number of the enumerator is recorded, not its name, so renumbering ItemType would change
    // the meaning of new records against old ones.
    ItemType = static_cast<std::int32_t>(itemType);
}

std::string ZemlinIngameCurrencyPurchaseEvent::ToString() const {
    // Names the user alone: two purchases by the same user give the same text, whatever was
    // bought.
    return Format("\n Purchase by user {0}", UserId());
}

void ZemlinItemAddedEvent::Describe(TypeBuilder<ZemlinItemAddedEvent>& type) {
    using E = ZemlinItemAddedEvent;
    // SourceMeta and ItemId are both limited to 64, but only the item's limit is made with true as
    // its second argument. Keep the two constants apart even though their numbers agree.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("Source", &E::Source, SerializedAsAttribute{"source"})
        .Field("SourceId", &E::SourceId, SerializedAsAttribute{"source_id"})
        .Field("SourceMeta", &E::SourceMeta, SerializedAsAttribute{"source_meta"},
               SerializedSizeLimitAttribute{SOURCE_META_SIZE_LIMIT})
        .Field("ItemId", &E::ItemId, SerializedAsAttribute{"item_id"}, ITEM_ID_LIMIT)
        .Field("ItemType", &E::ItemType, SerializedAsAttribute{"item_type"})
        .Field("ItemBalanceAfter", &E::ItemBalanceAfter, SerializedAsAttribute{"item_balance_after"})
        .Field("ItemDelta", &E::ItemDelta, SerializedAsAttribute{"item_delta"})
        .Field("InstanceId", &E::InstanceId, SerializedAsAttribute{"instance_id"});
}

void UnsampledIngameCurrencyPurchasesEvent::Describe(TypeBuilder<UnsampledIngameCurrencyPurchasesEvent>& type) {
    using E = UnsampledIngameCurrencyPurchasesEvent;
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("ItemId", &E::ItemId, SerializedAsAttribute{"item_id"}, ITEM_ID_LIMIT)
        .Field("Amount", &E::Amount, SerializedAsAttribute{"amount"});
}

void MissionCompletedEvent::Describe(TypeBuilder<MissionCompletedEvent>& type) {
    using E = MissionCompletedEvent;
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("MissionSet", &E::MissionSet, SerializedAsAttribute{"mission_set"},
               SerializedSizeLimitAttribute{MISSION_SET_SIZE_LIMIT})
        .Field("MissionIndex", &E::MissionIndex, SerializedAsAttribute{"mission_index"})
        .Field("SourceId", &E::SourceId, SerializedAsAttribute{"source_id"});
}

void OfferInitiatedEvent::Describe(TypeBuilder<OfferInitiatedEvent>& type) {
    using E = OfferInitiatedEvent;
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("OfferId", &E::OfferId, SerializedAsAttribute{"offer_id"})
        .Field("OfferType", &E::OfferType, SerializedAsAttribute{"offer_type"},
               SerializedSizeLimitAttribute{OFFER_TYPE_SIZE_LIMIT})
        .Field("OfferTitle", &E::OfferTitle, SerializedAsAttribute{"offer_title"},
               SerializedSizeLimitAttribute{OFFER_TITLE_SIZE_LIMIT})
        .Field("ItemAmount", &E::ItemAmount, SerializedAsAttribute{"item_amount"})
        .Field("ItemId", &E::ItemId, SerializedAsAttribute{"item_id"}, ITEM_ID_LIMIT)
        .Field("ItemType", &E::ItemType, SerializedAsAttribute{"item_type"});
}

void CloudSaveEvent::Describe(TypeBuilder<CloudSaveEvent>& type) {
    using E = CloudSaveEvent;
    // With the device record as base, each cloud save step also carries the device fields and the
    // session stamps. TargetUid's limit passes true, as the item id's does.
    type.Namespace(NAMESPACE)
        .Base<Integration::DeviceInfoEvent>()
        .Field("ActionType", &E::ActionType, SerializedAsAttribute{"action_type"})
        .Field("TargetUid", &E::TargetUid, SerializedAsAttribute{"target_uid"},
               SerializedSizeLimitAttribute{TARGET_UID_SIZE_LIMIT, true});
}

CloudSaveEvent::CloudSaveEvent() {
    // By now the base constructor has run, so this replaces the user id rather than supplying the
    // first one. With the hook unset the id stays as it was. The hook is read once per event:
    // setting it later doesn't alter events already made.
    if (GetUserID) {
        SetUserId(GetUserID());
    }
}

// Delegates so that the user id hook applies here too. A delegating constructor can't initialize
// members in its list, hence the assignments in the body.
CloudSaveEvent::CloudSaveEvent(std::int32_t actionType, std::string targetUid) : CloudSaveEvent() {
    ActionType = actionType;
    TargetUid = std::move(targetUid);
}

std::string CloudSaveEvent::ToString() const {
    return Format("\n uid: {0} \n action: {1}\n target_uid: {2} \n client_version: {3}", UserId(), ActionType,
                  TargetUid, GameVersion());
}

}  // namespace zemlin
