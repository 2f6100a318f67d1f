/*
 * Polls the reachability and raises an event when it differs from the last reading.
 */
#include "foundation/application/NetworkReachabilityMonitor.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(NetworkReachabilityMonitor);

Routine NetworkReachabilityMonitor::CheckNetworkReachability() {
    // Read before the loop, so that the state at start-up does not itself count as a change.
    Reachability previous = NetworkReachability();
    while (true) {
        if (NetworkReachability() != previous) {
            Console::Message("CheckNetworkReachability() Ping!");
            OnNetworkReachabilityChanged.Raise();
        }
        previous = NetworkReachability();
        co_await RealSeconds(TimeDelayBetweenPolling);
    }
}

}  // namespace zemlin
