/*
 * Keeps one table of pauses per host name behind a single mutex. An entry outlives its pause,
 * because its length is the base of the next doubling; only `DontBackOff` removes it.
 */
#include "net/http/request/Hosts.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/time/WallClock.h"

namespace zemlin {
namespace {

struct HostData {
    DateTime backOffUntil = DateTime::Min();
    double lastBackOffDuration = 0;  ///< Seconds.
};

struct HostTable {
    std::mutex mutex;
    std::map<std::string, HostData> hostData;
};

constinit FirstUse<HostTable> table;

double SecondsUntil(DateTime instant) {
    return std::max((instant - WallClock::Utc()).InSeconds(), 0.0);
}

}  // namespace

void Hosts::BackOff(const std::string& host, double minTime, double maxTime) {
    const std::lock_guard lock(table->mutex);
    HostData& data = table->hostData[host];
    // With a range of 1 to 10 seconds, failures in a row pause the host for 1, 2, 4, 8 and then 10
    // seconds.
    data.lastBackOffDuration = std::min(std::max(2 * data.lastBackOffDuration, minTime), maxTime);
    data.backOffUntil = WallClock::Utc() + Duration::Seconds(data.lastBackOffDuration);
}

void Hosts::BackOff(const std::string& host, DateTime until) {
    const std::lock_guard lock(table->mutex);
    table->hostData[host] = {.backOffUntil = until.ToUtc(), .lastBackOffDuration = SecondsUntil(until.ToUtc())};
}

void Hosts::BackOff(const std::string& host, double seconds) {
    // Takes no lock itself: the overload it calls locks the same mutex, which is not recursive.
    BackOff(host, WallClock::Utc() + Duration::Seconds(seconds));
}

void Hosts::DontBackOff(const std::string& host) {
    const std::lock_guard lock(table->mutex);
    table->hostData.erase(host);
}

double Hosts::GetBackOffSeconds(const std::string& host) {
    const std::lock_guard lock(table->mutex);
    const auto found = table->hostData.find(host);
    // An expired pause counts as 0 but is not erased here.
    return found == table->hostData.end() ? 0 : SecondsUntil(found->second.backOffUntil);
}

}  // namespace zemlin
