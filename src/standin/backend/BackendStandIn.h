#pragma once

#include <string>

namespace zemlin {

/// The game's servers, inside its own process. They answer at the services' default hosts, so a service whose address
/// is configured otherwise is reached over the network.
class BackendStandIn {
public:
    /// Main thread only.
    static void Install();

    /// Replaces or adds a line of the game server's settings script. Throws `ArgumentError` for an empty key, or a
    /// bracket in either.
    static void SetSetting(const std::string& key, const std::string& value);
};

}  // namespace zemlin
