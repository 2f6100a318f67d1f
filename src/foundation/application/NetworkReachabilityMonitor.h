/*
 * A singleton that answers the current reachability directly, and starts a polling routine when it
 * is initialized for those who want to hear of changes.
 */
#pragma once

#include "engine/platform/web/Web.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class NetworkReachabilityMonitor : public SingletonComponent<NetworkReachabilityMonitor> {
public:
    static constexpr int TimeDelayBetweenPolling = 1;  ///< Real seconds.

    // Carries no value; a handler asks `NetworkReachability` for the new state.
    Event<> OnNetworkReachabilityChanged;

    Reachability NetworkReachability() const { return Web::CurrentReachability(); }
    bool IsNetworkReachable() const { return NetworkReachability() != Reachability::None; }

private:
    void SubclassInitialize() override { StartRoutine(CheckNetworkReachability()); }

    Routine CheckNetworkReachability();
};

}  // namespace zemlin
