#include "analytics/Flurry.h"

namespace zemlin {

void Flurry::LogEventWithAParameter(const std::string& /*eventName*/, const std::string& /*key*/,
                                    const std::string& /*value*/) {
    // TODO(analytics): send the event unless muted
}

}  // namespace zemlin
