#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IManager;

/// Holds the tournament client.
class TopRunRoot {
public:
    /// Makes the client. Start-up calls it once.
    static void Init();
    /// None until it has been started.
    static Shared<IManager> manager();
};

}  // namespace zemlin
