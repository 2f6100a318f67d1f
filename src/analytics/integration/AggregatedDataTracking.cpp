/*
 * Counts what happens to a player outside the analytics sample by listening to balance, popup and
 * purchase signals, and writes the whole container back to the save at each change. Initialize
 * must come first: it loads or creates the totals, remembers the current balances and then
 * subscribes. The balance signals carry no amounts, so gains are worked out against the remembered
 * balance. AnalyticsIntegration starts the counting, and StopAggregatedDataTracking ends it once
 * PostJoinedSampleEvent has read the totals.
 */
#include "analytics/integration/AggregatedDataTracking.h"

#include "analytics/integration/SessionTracker.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/InventorySave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "storage/json/JsonApi.h"
#include "storage/logging/Log.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/popups/NotEnoughCurrencyPopup.h"

namespace zemlin {

ENGINE_REGISTER(AggregatedDataTracking);

namespace {

constexpr const char* NOT_ENOUGH_CURRENCY_POPUP = "NotEnoughCurrencyPopup";

}  // namespace

void AggregatedDataTracking::Describe(TypeBuilder<AggregatedDataTracking>& type) {
    type.Base<SingletonComponentBase>();
}

void AggregatedDataTracking::UnsampledPurchaseData::Describe(TypeBuilder<UnsampledPurchaseData>& type) {
    type.Field("ItemTitleId", &UnsampledPurchaseData::ItemTitleId).Field("Count", &UnsampledPurchaseData::Count);
}

void AggregatedDataTracking::DataContainer::Describe(TypeBuilder<DataContainer>& type) {
    type.Field("KeysReceived", &DataContainer::KeysReceived)
        .Field("CoinsReceived", &DataContainer::CoinsReceived)
        .Field("LastDayPlayed", &DataContainer::LastDayPlayed)
        .Field("UniqueDaysPlayed", &DataContainer::UniqueDaysPlayed)
        .Field("SessionCount", &DataContainer::SessionCount)
        .Field("MissingKeysCount", &DataContainer::MissingKeysCount)
        .Field("MissingCoinsCount", &DataContainer::MissingCoinsCount)
        .Field("_unsampledPurchases", &DataContainer::_unsampledPurchases, SerializeField())
        .Field("_dataCompleteness", &DataContainer::_dataCompleteness, SerializeField());
}

std::string AggregatedDataTracking::DataContainer::Serialize() const {
    return EncodeBase64(AsBytes(JsonApi::Serialize(*this).value_or("")));
}

// Undoes Serialize, from Base64 to JSON to object. JSON that yields no object gives a null
// pointer, which becomes an exception here; Initialize and PostJoinedSampleEvent both call this
// inside a try.
AggregatedDataTracking::DataContainer AggregatedDataTracking::DataContainer::Deserialize(const std::string& text) {
    const Bytes json = DecodeBase64(text);
    const Shared<DataContainer> container = JsonApi::Deserialize<Shared<DataContainer>>(AsText(json));
    if (!container) {
        throw FormatError("The aggregated analytics data is no container.");
    }
    return *container;
}

// Defined here, where SessionTracker is a complete type: the header only declares it, and the
// unique_ptr could not delete it there.
AggregatedDataTracking::~AggregatedDataTracking() = default;

void AggregatedDataTracking::Initialize(bool hadUserInPlayerInfo, int sessionTimeoutSeconds) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    _sessionTracker = std::make_unique<SessionTracker>(sessionTimeoutSeconds);
    const std::string stored = QuexAnalyticsSave::quexAggregatedDataString();
    if (stored.empty()) {
        // A player who already had an analytics id has played uncounted before, so the totals are
        // Partial and start with no keys; a new player's are Full and include the starting 5.
        _dataContainer = hadUserInPlayerInfo ? DataContainer(DataCompleteness::Partial, 0)
                                             : DataContainer(DataCompleteness::Full, InitialKeysOfANewPlayer);
        Store();
    } else {
        try {
            _dataContainer = DataContainer::Deserialize(stored);
        } catch (const std::exception&) {
            Log::Analytics().LogErrorFormat(
                "The stored aggregated analytics data could not be read, and starts again.");
            // Unreadable totals are replaced at once, and marked Partial because the earlier
            // counts are lost.
            _dataContainer = DataContainer(DataCompleteness::Partial, 0);
            Store();
        }
    }
    // The balances are taken before the handlers are added. With 50 keys and a remembered 0, the
    // first key gained would count as 51 received.
    _currentKeysAmount = InventorySave::keys();
    _currentCoinsAmount = InventorySave::coins();
    InventorySave::keysChanged.Add(this, &AggregatedDataTracking::OnKeysChanged);
    InventorySave::coinsChanged.Add(this, &AggregatedDataTracking::OnCoinsChanged);
    CountDay();
    // Starting up is itself a session, so a new container goes from 0 to 1 here; WhenFocused adds
    // only later ones.
    ++_dataContainer.SessionCount;
    Store();
    if (Navigation::IsInstanced()) {
        OnScreenControllerAwake();
    } else {
        UIScreenEvents::OnAwake.Add(this, &AggregatedDataTracking::OnScreenControllerAwake);
    }
}

void AggregatedDataTracking::Store() {
    QuexAnalyticsSave::SetQuexAggregatedDataString(_dataContainer.Serialize());
}

void AggregatedDataTracking::CountDay() {
    const DateTime today = CDateTime::Now();
    // With days of the year numbered from 1, 31 December 2024 is 2024 × 366 + 366 = 741150 and the
    // next day 2025 × 366 + 1 = 741151. Comparing with > means that a clock set back adds no day.
    const int day = today.Year() * MaxDaysInYear + today.DayInYear();
    if (day > _dataContainer.LastDayPlayed) {
        ++_dataContainer.UniqueDaysPlayed;
        _dataContainer.LastDayPlayed = day;
        Store();
    }
}

void AggregatedDataTracking::OnKeysChanged() {
    CountReceived(InventorySave::keys(), _currentKeysAmount, _dataContainer.KeysReceived);
}

void AggregatedDataTracking::OnCoinsChanged() {
    CountReceived(InventorySave::coins(), _currentCoinsAmount, _dataContainer.CoinsReceived);
}

// From a remembered 10, a balance of 15 adds 5 to received; spending down to 3 adds nothing, and a
// rise to 8 adds another 5.
void AggregatedDataTracking::CountReceived(int balance, int& remembered, int& received) {
    // Spending only lowers what is remembered; a rise after it counts from there.
    if (balance > remembered) {
        received += balance - remembered;
        Store();
    }
    remembered = balance;
}

void AggregatedDataTracking::OnScreenControllerAwake() {
    UIScreenEvents::OnAwake.Remove(this, &AggregatedDataTracking::OnScreenControllerAwake);
    if (!_stoppedTracking && !_subscribedToScreens) {
        UIScreenEvents::OnPopupShown.Add(this, &AggregatedDataTracking::OnPopupShown);
        PurchaseHandler::Instance().OnIngameCurrencyPurchaseCompleted.Add(this,
                                                                          &AggregatedDataTracking::OnPurchaseCompleted);
        _subscribedToScreens = true;
    }
}

void AggregatedDataTracking::OnPopupShown(const std::string& popup) {
    if (popup != NOT_ENOUGH_CURRENCY_POPUP) {
        return;
    }
    const auto& data = NotEnoughCurrencyPopup::popupData;
    // A popup without data, or one that is not for coins, counts as missing keys.
    ++(data && data->isCoinsPack ? _dataContainer.MissingCoinsCount : _dataContainer.MissingKeysCount);
    Store();
}

void AggregatedDataTracking::OnPurchaseCompleted(const PurchaseHandler* /*handler*/,
                                                 PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs args) {
    std::vector<UnsampledPurchaseData>& purchases = _dataContainer.UnsampledPurchases();
    // Keeps one entry per title: buying the same item twice leaves a single entry with Count 2.
    const auto found = std::ranges::find(purchases, args.ItemTitleId, &UnsampledPurchaseData::ItemTitleId);
    if (found != purchases.end()) {
        ++found->Count;
    } else {
        purchases.push_back({args.ItemTitleId, 1});
    }
    Store();
}

void AggregatedDataTracking::WhenFocused(bool focused) {
    // Before Initialize there is no session tracker to ask, and after the stop a Store would write
    // back the cleared totals.
    if (!_initialized || _stoppedTracking) {
        return;
    }
    if (!focused) {
        _sessionTracker->RegisterLastActiveMsTicks();
        return;
    }
    if (_sessionTracker->ShouldStartNewSession()) {
        ++_dataContainer.SessionCount;
        Store();
    }
}

void AggregatedDataTracking::StopAggregatedDataTracking() {
    UIScreenEvents::OnAwake.Remove(this, &AggregatedDataTracking::OnScreenControllerAwake);
    if (std::exchange(_subscribedToScreens, false)) {
        UIScreenEvents::OnPopupShown.Remove(this, &AggregatedDataTracking::OnPopupShown);
        PurchaseHandler::Instance().OnIngameCurrencyPurchaseCompleted.Remove(
            this, &AggregatedDataTracking::OnPurchaseCompleted);
    }
    InventorySave::keysChanged.Remove(this, &AggregatedDataTracking::OnKeysChanged);
    InventorySave::coinsChanged.Remove(this, &AggregatedDataTracking::OnCoinsChanged);
    // Cleared only after the handlers are gone, since any of them would store the totals again.
    QuexAnalyticsSave::SetQuexAggregatedDataString("");
    _stoppedTracking = true;
    Destroy(Owner());
}

}  // namespace zemlin
