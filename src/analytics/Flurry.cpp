#include "analytics/Flurry.h"

namespace zemlin {

void Flurry::LogEventWithAParameter(const std::string& /*eventName*/, const std::string& /*key*/,
                                    const std::string& /*value*/) {
    // TODO(analytics): send the event unless muted
}

void Flurry::LogEventWithSeveralParameters(const std::string& /*eventName*/,
                                           const OrderedMap<std::string, std::string>& /*parameters*/) {
    // TODO(analytics): send the event
}

}  // namespace zemlin
