/*
 * Writes an error together with the current frame number, or drops it while `isRunningTests` is
 * set.
 */
#include "ads/system/AdSystemLog.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void AdSystemLog::LogError(std::string_view message) {
    if (isRunningTests) {
        return;
    }
    QuexDebug::LogError(fmt::format("[AdSystem] [{}] {}", Time::Frame(), message));
}

}  // namespace zemlin
