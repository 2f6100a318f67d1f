#pragma once

#include <string>

namespace zemlin {

/// One week's tournament of one country.
// TODO(tournaments): times, ranks and players
class ITournament {
public:
    virtual ~ITournament() = default;

    virtual std::string country() const = 0;
};

}  // namespace zemlin
