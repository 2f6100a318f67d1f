/*
 * Splits the test's payload at its first underscore into a group and a number, and answers each
 * question from these. Nothing is kept between calls, so a changed payload or setting takes effect
 * at the next call.
 */
#include "powerups/revive/InfiniteReviveManager.h"

#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/ABTestManager.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/text/Numbers.h"
#include "meta/events/SaveMeManager.h"

namespace zemlin {

namespace {

std::string Payload() {
    return ABTestManager::GetPayloadString(ABTestData::ABTEST_INFINITE_REVIVE);
}

bool KeysBelowCap() {
    // Strictly below: with a cap of 1024, a price of 512 may still rise, but 1024 may not.
    return SaveMeManager::_numberOfKeysNeededToRevive < InfiniteReviveManager::keyCap();
}

}  // namespace

int InfiniteReviveManager::keyCap() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_KEYCAP,
                                                     std::int32_t{ONLINESETTINGS_KEYCAP_DEFAULT_VALUE});
}

std::string InfiniteReviveManager::GetTestGroup(const std::string& defaultGroup) {
    const std::string payload = Payload();
    // Without an underscore the search yields npos and the whole payload is the group, so "B" and
    // "B_3" both give "B".
    std::string group = payload.substr(0, payload.find('_'));
    return group.empty() ? defaultGroup : group;
}

bool InfiniteReviveManager::CanBeOverriddenByOnlineSettings() {
    return GetTestGroup() == "D";
}

int InfiniteReviveManager::GetMaxNumberOfRevives(int defaultValue) {
    const std::string payload = Payload();
    const std::size_t separator = payload.find('_');
    if (separator == std::string::npos) {
        return defaultValue;
    }
    return TryParseNumber<int>(payload.substr(separator + 1)).value_or(defaultValue);
}

bool InfiniteReviveManager::NeedsKeyIncreaseWhenUsingVideos() {
    return GetTestGroup() == "B" && KeysBelowCap();
}

bool InfiniteReviveManager::NeedsKeyIncreaseWhenUsingKeys() {
    // The cap holds back only group "B"; for the others the answer is yes at any price.
    return GetTestGroup() == "B" ? KeysBelowCap() : true;
}

}  // namespace zemlin
