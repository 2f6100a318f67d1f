#include "analytics/publisher/Manager.h"

namespace zemlin::Analytics {

void Manager::LogEvent(EventType /*eventType*/, bool /*overrideSample*/, const std::string& /*extra*/) {
    // TODO(analytics): build and log the event if this player is in the sample
}

}  // namespace zemlin::Analytics
