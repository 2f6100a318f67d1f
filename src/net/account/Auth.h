#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Signs the player in to the backend.
class Auth {
public:
    /// After each successful login.
    static inline constinit Event<> authenticated;

    /// Empty while nobody is signed in.
    static std::string tarvoTag();
};

}  // namespace zemlin
