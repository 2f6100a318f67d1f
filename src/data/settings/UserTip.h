#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Info {

/// A player's tip that the loading screen shows, as the downloaded settings carry it.
struct UserTip {
    static void Describe(TypeBuilder<UserTip>& type);

    std::string userName;
    std::string city;
    std::string country;
    std::string tip;
};

}  // namespace zemlin::Info
