#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IBenchmark;

/// Turns a finished benchmark into a report.
class IBenchmarkProcessor : public Object {
public:
    /// What every metric puts between its samples.
    virtual char SeparatorCharacter() const = 0;
    /// Reads all it needs from the metrics before it returns: they are emptied right after.
    virtual void Process(IBenchmark& benchmark) = 0;
};

}  // namespace zemlin
