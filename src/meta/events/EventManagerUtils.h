#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Turns the text of an event's value into a member of an enumeration. Main thread only.
class EventManagerUtils {
public:
    using ValueDict = OrderedMap<std::string, int>;

    /// Each member's exact name with its value, in the order of the values. Made on first use and kept.
    static const ValueDict& GetCachedEventValueDict(const EnumTable& type);
};

}  // namespace zemlin
