#pragma once

#include <vector>

#include "engine/runtime/Shared.h"

namespace zemlin {

class IBenchmarkMetric;

/// What a report is made from.
class IBenchmark {
public:
    virtual ~IBenchmark() = default;

    virtual const std::vector<Shared<IBenchmarkMetric>>& Metrics() const = 0;
};

}  // namespace zemlin
