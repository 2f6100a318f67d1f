/*
 * Compares the leading number of the system's version with a minimum.
 */
#include "ads/networks/PlatformVersion.h"

#include <string>

#include "engine/runtime/text/Numbers.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

bool IsOSMajorVersionAtLeast(int minimum) {
    const std::string version = DeviceUtility::GetOSVersion();
    // "10.3.1" gives 10; without a dot, the whole text is parsed.
    const std::optional<int> major = TryParseNumber<int>(std::string_view(version).substr(0, version.find('.')));
    return !major || *major >= minimum;
}

}  // namespace zemlin
