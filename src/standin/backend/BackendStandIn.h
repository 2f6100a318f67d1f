#pragma once

namespace zemlin {

/// The game's servers, inside its own process. They answer at the services' default hosts, so a service whose address
/// is configured otherwise is reached over the network.
class BackendStandIn {
public:
    static void Install();
};

}  // namespace zemlin
