#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"

namespace zemlin {

ENGINE_ENUM(RoutesLogType, NONE = 0, ROUTE_CREATED = 1, ROUTE_TRANSITION_STARTED = 2, ROUTE_TRANSITION_SKIPPED = 3,
            CHARACTER_ROUTE_CHANGED = 4, SECTION_ADDED = 5);

/// One line of the routes' history, stamped with the time since the game scene loaded.
class RoutesLogData {
public:
    RoutesLogData(RoutesLogType routesLogType, std::vector<std::any> args);

    float TimeStamp() const { return _timeStamp; }
    RoutesLogType GetRoutesLogType() const { return _routesLogType; }
    const std::vector<std::any>& Args() const { return _args; }
    const std::string& Message() const { return _message; }
    std::string ToString() const { return _message; }

private:
    float _timeStamp = 0;
    RoutesLogType _routesLogType = RoutesLogType::NONE;
    std::vector<std::any> _args;
    std::string _message;
};

/// Switches for a routes log; nothing in the game reads them yet.
class RoutesLogManagerBridge {
public:
    static bool IsLogging() { return _isLogging; }
    static void SetIsLogging(bool logging) { _isLogging = logging; }
    static int ForcedZBuildValue() { return _forcedZBuildValue; }
    static void SetForcedZBuildValue(int value) { _forcedZBuildValue = value; }

private:
    static inline constinit bool _isLogging = false;
    static inline constinit int _forcedZBuildValue = 0;
};

}  // namespace zemlin
