#pragma once

#include <string>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// A player's division in a tournament. Divisions count from 0, the top; 0 to 3 win diamond, gold, silver and
/// bronze medals.
class IRank {
public:
    virtual ~IRank() = default;

    virtual int rank() const = 0;
    /// The id of the country where the division was reached.
    virtual std::string country() const = 0;
};

}  // namespace zemlin
