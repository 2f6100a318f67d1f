#pragma once

#include <string>

namespace zemlin {

/// The game's events for the Flurry analytics service.
class Flurry {
public:
    static void LogEventWithAParameter(const std::string& eventName, const std::string& key, const std::string& value);
};

}  // namespace zemlin
