#pragma once

#include <string>

#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game's events for the Flurry analytics service.
class Flurry {
public:
    static void LogEventWithAParameter(const std::string& eventName, const std::string& key, const std::string& value);
    static void LogEventWithSeveralParameters(const std::string& eventName,
                                              const OrderedMap<std::string, std::string>& parameters);

    /// The player's id with the service, kept in the save. Setting it saves at once.
    static std::string flurryUserId();
    static void SetFlurryUserId(std::string value);
    /// Hands the kept id to the service.
    static void SetUserId();
};

}  // namespace zemlin
