#pragma once

#include <string>

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How foundation and storage reach the game above them. The game installs each at start-up; until then a call does
/// nothing and answers a default value.
struct GameHooks {
    /// The build's debug switch.
    static inline constinit Delegate<bool()> isDebug;

    /// Sends an event to the analytics service.
    static inline constinit Callback<const std::string& /*eventName*/, const std::string& /*key*/,
                                     const std::string& /*value*/>
        logEventWithAParameter;
};

}  // namespace zemlin
