#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A tip from a player, shown while the game loads. The newer downloaded settings fill these by their names.
struct UserTip {
    static void Describe(TypeBuilder<UserTip>& type);

    std::string userName;
    std::string city;
    std::string country;
    std::string tip;
};

}  // namespace zemlin
