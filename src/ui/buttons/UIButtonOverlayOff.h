#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Colours a button for its look and state.
// TODO(ui): apply the colour scheme
class UIButtonOverlayOff : public Component {
public:
    ENGINE_NESTED_ENUM(ButtonType, Custom, Primary, Secondary, Tertiary, Facebook, Footer_back = 8, Footer_me,
                       Footer_friends, Footer_shop, Seasonal, SocialGrey, Exit = 17);
};

}  // namespace zemlin
