/*
 * Every choice of an entry ends in ChooseProvider, which also restarts the time limit and the
 * failure count and raises changedProvider. Failures lead there through IncrementNumberOfFails and
 * ChangeToNextProvider, expiry through CheckIfProviderExpired and ResetToTop. The exhausted tiers
 * count for the current level only, so both ways to another level clear them. A new list starts at
 * level -1 with no current entry.
 */
#include "ads/system/PriorityList.h"

#include <algorithm>
#include <limits>

#include "ads/system/IAdSettingsProvider.h"
#include "analytics/Flurry.h"
#include "engine/runtime/Random.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

PriorityList::PriorityList(std::string waterfallID, AdType adType, IAdSettingsProvider& settings,
                           const AdCacheSlotInfo& slot)
    : _waterfallID(std::move(waterfallID)), _adType(adType), _settings(&settings) {
    // Reads the member because the parameter has been moved from. The list is fetched only here.
    _priorityList = _settings->GetPriorityList(_waterfallID, _adType, slot);
}

int PriorityList::maxPriorityInList() const {
    // An empty list gives the lowest int, which makes reachedLastProvider true for it.
    int highest = std::numeric_limits<int>::min();
    for (const AdProviderInfo& entry : _priorityList) {
        highest = std::max(highest, entry.priority);
    }
    return highest;
}

bool PriorityList::IsExhausted(const std::string& tier) const {
    return std::ranges::find(_exhaustedProviders, tier) != _exhaustedProviders.end();
}

bool PriorityList::reachedLastProvider() const {
    const int last = maxPriorityInList();
    if (_currentPriority < last) {
        return false;
    }
    const std::string current = currentProviderTier();
    return std::ranges::none_of(_priorityList, [&](const AdProviderInfo& entry) {
        // The current tier is left out because it joins the exhausted ones only when the list
        // moves on.
        return entry.priority == last && !IsExhausted(entry.providerTier) && entry.providerTier != current;
    });
}

std::vector<AdProviderInfo> PriorityList::EntriesAt(int priority, bool skipExhausted) const {
    std::vector<AdProviderInfo> entries;
    for (const AdProviderInfo& entry : _priorityList) {
        if (entry.priority == priority && !(skipExhausted && IsExhausted(entry.providerTier))) {
            entries.push_back(entry);
        }
    }
    return entries;
}

void PriorityList::ChooseProvider(const std::vector<AdProviderInfo>& possibleProviders) {
    ChooseProvider(possibleProviders, SharedRandom().Unit());
}

void PriorityList::ChooseProvider(const std::vector<AdProviderInfo>& possibleProviders, float r) {
    // A lone entry is taken whatever its weight, even 0.
    if (possibleProviders.size() == 1) {
        _currentProvider = possibleProviders.front();
    } else {
        float total = 0;
        for (const AdProviderInfo& entry : possibleProviders) {
            total += entry.weight;
        }
        const float threshold = total * r;
        float runningSum = 0;
        for (const AdProviderInfo& entry : possibleProviders) {
            runningSum += entry.weight;
            // With weights 30 and 70 and r = 0.5 the threshold is 50: 30 does not pass it, 100
            // does, so the second is chosen. The strict comparison keeps an entry of weight 0 from
            // being drawn.
            if (runningSum > threshold) {
                _currentProvider = entry;
                break;
            }
        }
    }
    _timeOfProviderChange = CDateTime::UtcNow();
    _numberOfFails = 0;
    changedProvider.Raise();
}

void PriorityList::ChangeToNextProvider() {
    if (_priorityList.empty()) {
        return;
    }
    // Must come before the candidates are gathered, or the entry being left could be drawn again.
    _exhaustedProviders.push_back(currentProviderTier());
    std::vector<AdProviderInfo> candidates = EntriesAt(_currentPriority, true);
    if (candidates.empty()) {
        std::optional<int> next;
        for (const AdProviderInfo& entry : _priorityList) {
            // Finds the nearest higher value, so levels may have gaps: with 1, 3 and 7, level 1 is
            // followed by 3.
            if (entry.priority > _currentPriority && (!next || entry.priority < *next)) {
                next = entry.priority;
            }
        }
        if (!next) {
            ResetToTop();
            return;
        }
        _currentPriority = *next;
        candidates = EntriesAt(_currentPriority, false);
        _exhaustedProviders.clear();
    }
    ChooseProvider(candidates);
}

void PriorityList::ResetToTop() {
    const int previousPriority = _currentPriority;
    _exhaustedProviders.clear();
    int top = std::numeric_limits<int>::max();
    for (const AdProviderInfo& entry : _priorityList) {
        top = std::min(top, entry.priority);
    }
    _currentPriority = top;
    ChooseProvider(EntriesAt(top, false));
    // Level -1 marks the first choice, which is no return to the top.
    if (previousPriority != -1) {
        wrapped = true;
        resetToTop.Raise();
    }
}

void PriorityList::CheckIfProviderExpired() {
    const std::string providerID = currentProviderID();
    // Without a current entry the limit is zero, so the first choice is made at once; no value
    // means that the entry never expires.
    const std::optional<Duration> limit =
        providerID.empty() ? std::optional(Duration()) : _settings->GetTimeLimitForAdProvider(providerID, _adType);
    if (!limit) {
        return;
    }
    if (CDateTime::UtcNow() > _timeOfProviderChange + *limit) {
        if (!providerID.empty()) {
            Flurry::LogEventWithSeveralParameters(
                "Provider Time Limit Reached",
                {{"Provider", providerID}, {"Location", _waterfallID}, {"Type", std::string(EnumName(_adType))}});
        }
        ResetToTop();
    }
}

bool PriorityList::IncrementNumberOfFails() {
    ++_numberOfFails;
    // A tolerance of 3 moves the list on at the third failure.
    if (_numberOfFails >= _settings->GetFailCountTolerance(currentProviderID(), _adType)) {
        ChangeToNextProvider();
        return true;
    }
    return false;
}

// The entry stays current; its tier is only barred from later draws at this level. A tier listed
// twice does no harm.
void PriorityList::MarkCurrentProviderAsExhausted() {
    _exhaustedProviders.push_back(currentProviderTier());
}

}  // namespace zemlin
