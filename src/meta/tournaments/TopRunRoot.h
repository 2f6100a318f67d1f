#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IManager;

/// Holds the tournament client.
class TopRunRoot {
public:
    /// None until it has been started.
    static Shared<IManager> manager();
};

}  // namespace zemlin
