#pragma once

namespace zemlin {

/// The ad networks that this game can show ads from.
class AdNetworks {
public:
    /// Gives the ad system each network's provider class, once, in the order in which it makes and starts them.
    static void RegisterProviderClasses();
};

}  // namespace zemlin
