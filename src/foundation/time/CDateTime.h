#pragma once

#include "engine/runtime/time/WallClock.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game's clock, which is the device's. Instants that are stored or compared with the server's are UTC; rules about
/// calendar days go by local time.
class CDateTime {
public:
    static DateTime UtcNow() { return WallClock::Utc(); }
    static DateTime Now() { return WallClock::Local(); }
    static DateTime Today() { return Now().Midnight(); }
};

}  // namespace zemlin
