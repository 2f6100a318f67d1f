#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "foundation/singletons/SingletonComponent.h"
#include "save/purchase/PurchaseHandler.h"

namespace zemlin {

class SessionTracker;

/// A few running totals about a player who is not yet in the analytics sample: days played, sessions, coins and keys
/// received, how often either ran short, and what was bought with them. They live in the synced save and are
/// reported once, when the player joins the sample; tracking then stops for good.
class AggregatedDataTracking : public SingletonComponent<AggregatedDataTracking> {
public:
    static void Describe(TypeBuilder<AggregatedDataTracking>& type);

    /// Days are numbered as year × this + day of the year, so that no two days share a number.
    static constexpr int MaxDaysInYear = 366;
    /// The keys that a new player starts with, counted as received.
    static constexpr int InitialKeysOfANewPlayer = 5;

    ENGINE_NESTED_ENUM(DataCompleteness, Undefined = 0, Full = 1, Partial = 2, None = 3);

    struct UnsampledPurchaseData {
        static void Describe(TypeBuilder<UnsampledPurchaseData>& type);
        std::string ItemTitleId;
        int Count = 0;
    };

    /// The totals, as the save keeps them: Base64 of the JSON, whose keys are the field names.
    struct DataContainer {
        static void Describe(TypeBuilder<DataContainer>& type);

        DataContainer() = default;
        DataContainer(DataCompleteness completeness, int initialKeysAmount)
            : KeysReceived(initialKeysAmount), _dataCompleteness(completeness) {}

        std::string Serialize() const;
        /// Throws `FormatError` for a text that is not a container.
        static DataContainer Deserialize(const std::string& text);

        std::vector<UnsampledPurchaseData>& UnsampledPurchases() { return _unsampledPurchases; }
        DataCompleteness GetDataCompleteness() const { return _dataCompleteness; }

        int KeysReceived = 0;
        int CoinsReceived = 0;
        int LastDayPlayed = 0;
        int UniqueDaysPlayed = 0;
        int SessionCount = 0;
        int MissingKeysCount = 0;
        int MissingCoinsCount = 0;

    private:
        std::vector<UnsampledPurchaseData> _unsampledPurchases;
        DataCompleteness _dataCompleteness = DataCompleteness::Undefined;
    };

    ~AggregatedDataTracking() override;

    /// Once: starts counting. `hadUserInPlayerInfo` when the player already had an analytics id; seconds away after
    /// which a return is a new session.
    void Initialize(bool hadUserInPlayerInfo, int sessionTimeoutSeconds);
    /// For good: stores nothing more and takes its object away.
    void StopAggregatedDataTracking();

    const DataContainer& Data() const { return _dataContainer; }

private:
    void WhenFocused(bool focused) override;

    void Store();
    void CountDay();
    void OnKeysChanged();
    void OnCoinsChanged();
    void CountReceived(int balance, int& remembered, int& received);
    void OnScreenControllerAwake();
    void OnPopupShown(const std::string& popup);
    void OnPurchaseCompleted(const PurchaseHandler* handler, PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs args);
    void Subscribe(bool subscribe);

    bool _initialized = false;
    bool _stoppedTracking = false;
    bool _subscribedToScreens = false;
    DataContainer _dataContainer;
    int _currentKeysAmount = 0;
    int _currentCoinsAmount = 0;
    std::unique_ptr<SessionTracker> _sessionTracker;
};

}  // namespace zemlin
