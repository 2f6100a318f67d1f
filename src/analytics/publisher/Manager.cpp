#include "analytics/publisher/Manager.h"

namespace zemlin::Analytics {

void Manager::Initialize(bool /*overrideSample*/) {
    // TODO(analytics): start the pipeline's worker and decide the sample
}

void Manager::LogEvent(EventType /*eventType*/, bool /*overrideSample*/, const std::string& /*extra*/) {
    // TODO(analytics): build and log the event if this player is in the sample
}

}  // namespace zemlin::Analytics
