#include "debug/benchmark/metrics/MemoryMetric.h"

#include <algorithm>
#include <limits>

#include "net/device/DeviceUtility.h"

namespace zemlin {

void MemoryMetric::Sample() {
    _samples.push_back(DeviceUtility::GetCurrentMemoryUsage());
}

std::vector<std::string> MemoryMetric::Serialize() const {
    int smallest = std::numeric_limits<int>::max();
    int largest = 0;
    for (const int sample : _samples) {
        smallest = std::min(smallest, sample);
        largest = std::max(largest, sample);
    }
    if (_samples.empty()) {
        return {JoinSamples(), "", ""};  // Cells left empty, rather than the bounds that a search starts from.
    }
    return {JoinSamples(), ToText(smallest), ToText(largest)};
}

}  // namespace zemlin
