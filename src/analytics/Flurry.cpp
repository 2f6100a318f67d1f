#include "analytics/Flurry.h"

#include "save/facades/AnalyticsSave.h"
#include "save/store/SaveManager.h"

namespace zemlin {

void Flurry::LogEventWithAParameter(const std::string& /*eventName*/, const std::string& /*key*/,
                                    const std::string& /*value*/) {
    // TODO(analytics): send the event unless muted
}

void Flurry::LogEventWithSeveralParameters(const std::string& /*eventName*/,
                                           const OrderedMap<std::string, std::string>& /*parameters*/) {
    // TODO(analytics): send the event
}

std::string Flurry::flurryUserId() {
    return AnalyticsSave::flurryUserId();
}

void Flurry::SetFlurryUserId(std::string value) {
    AnalyticsSave::SetFlurryUserId(std::move(value));
    SaveManager::Save();
}

void Flurry::SetUserId() {
    // TODO(analytics): hand flurryUserId() to the service
}

}  // namespace zemlin
