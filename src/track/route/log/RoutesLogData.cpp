/*
 * Stamps the entry when it is constructed and formats its message once; the arguments are stored
 * but do not appear in that text.
 */
#include "track/route/log/RoutesLogData.h"

#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

RoutesLogData::RoutesLogData(RoutesLogType routesLogType, std::vector<std::any> args)
    : _timeStamp(Time::SinceSceneLoad()), _routesLogType(routesLogType), _args(std::move(args)) {
    _message = Format("[RoutesLogData (RoutesLogType={0},TimeStamp={1})]", EnumName(_routesLogType), _timeStamp);
}

}  // namespace zemlin
