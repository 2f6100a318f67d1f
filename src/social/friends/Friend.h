#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A friend of the player: a backend user joined to its profiles on the social network and the game service, with
/// the best that the backend last told of it.
class Friend : public Object {
public:
    std::int32_t userid = 0;
    std::int32_t score = 0;
    std::int32_t meters = 0;
    std::int32_t games = 0;
    std::int32_t rank = 0;  ///< 0 when not told.

    /// The name to show: the social network's first name, else the game service's alias.
    std::string name;

    /// When something shown of it has changed, such as its picture.
    Event<> updated;
};

}  // namespace zemlin
