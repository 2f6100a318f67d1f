/*
 * Takes the digits before the first dot, so "12.4.1" gives 12; a text without a dot, such as "9",
 * is parsed whole.
 */
#include "ads/networks/bridge/NetworkPlatforms.h"

#include <string>

#include "engine/runtime/text/Numbers.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

bool IosMajorVersionAtLeast(int minimumMajor) {
    const std::string version = DeviceUtility::GetOSVersion();
    const std::optional<int> major = TryParseNumber<int>(version.substr(0, version.find('.')));
    return !major || *major >= minimumMajor;
}

}  // namespace zemlin
