/*
 * Derives the sprite name from the enumerator, so renaming an AwardId changes the sprite.
 */
#include "ui/menus/awards/AwardIcon.h"

#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

std::string AwardIconName(AwardId id) {
    return "icon_award_" + Text::ToLower(EnumName(id));
}

}  // namespace zemlin
