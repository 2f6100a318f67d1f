#pragma once

#include <string_view>

#include "engine/widgets/Label.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A footer's title in the player's language; a label that the template lacks is skipped.
void SetFooterTitle(const Ref<Label>& label, std::string_view key);

}  // namespace zemlin
