#pragma once

#include <any>
#include <string>
#include <vector>

#include "track/route/log/RoutesLogType.h"

namespace zemlin {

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

}  // namespace zemlin
