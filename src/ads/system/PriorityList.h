#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdCacheSlots.h"
#include "ads/system/AdProviderInfo.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IAdSettingsProvider;

/// One waterfall and the choice of its current entry, shared by every cache slot that follows it.
///
/// It serves one priority level at a time, lowest value first, drawing among that level's entries by weight and
/// leaving out the tiers already tried there; it falls to the next level when a level runs out, and comes back to the
/// top when the last level runs out or one entry has been current for longer than its time limit.
class PriorityList {
public:
    PriorityList(std::string waterfallID, AdType adType, IAdSettingsProvider& settings, const AdCacheSlotInfo& slot);

    /// After every choice of an entry.
    Event<> changedProvider;
    /// When the list comes back to its top, except at the first choice.
    Event<> resetToTop;

    const std::optional<AdProviderInfo>& currentProvider() const { return _currentProvider; }
    std::string currentProviderID() const { return _currentProvider ? _currentProvider->providerID : std::string(); }
    std::string currentProviderTier() const {
        return _currentProvider ? _currentProvider->providerTier : std::string();
    }
    bool hasProviders() const { return !_priorityList.empty(); }
    int maxPriorityInList() const;
    bool reachedLastProvider() const;
    const std::string& waterfallID() const { return _waterfallID; }

    /// Makes the first choice, and returns to the top once the current entry's time is up. Ask it before reading.
    void CheckIfProviderExpired();
    void ChangeToNextProvider();
    /// True when the failure made the list move on.
    bool IncrementNumberOfFails();
    void ResetToTop();
    void MarkCurrentProviderAsExhausted();
    void ClearExhaustedProviders() { _exhaustedProviders.clear(); }
    /// The weighted draw, with `r` uniform in [0, 1]: the first whose running sum of weights passes total times r.
    void ChooseProvider(const std::vector<AdProviderInfo>& possibleProviders);
    void ChooseProvider(const std::vector<AdProviderInfo>& possibleProviders, float r);
    /// A copy in the settings' order.
    std::vector<AdProviderInfo> GetProviderList() const { return _priorityList; }

    bool wrapped = false;  ///< Has come back to its top since the owner last cleared this.

private:
    bool IsExhausted(const std::string& tier) const;
    std::vector<AdProviderInfo> EntriesAt(int priority, bool skipExhausted) const;

    std::string _waterfallID;
    AdType _adType;
    IAdSettingsProvider* _settings;
    std::vector<AdProviderInfo> _priorityList;
    int _currentPriority = -1;
    std::optional<AdProviderInfo> _currentProvider;
    std::vector<std::string> _exhaustedProviders;
    int _numberOfFails = 0;
    DateTime _timeOfProviderChange;  ///< UTC.
};

}  // namespace zemlin
