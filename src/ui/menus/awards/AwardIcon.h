#pragma once

#include <string>

#include "meta/awards/AwardId.h"

namespace zemlin {

/// The sprite of an award's own picture, which its cells lay over the item of its tier, so that each award shows what
/// it is for: "icon_award_" and the award's name in lower case, such as "icon_award_own_x_boards".
std::string AwardIconName(AwardId id);

}  // namespace zemlin
