#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Shows a board in the menus and plays its signature moves, telling the board's add-ons when to fire.
// TODO(presentation): build and animate the menu board previews
class HoverboardModelPreviewFactory : public Component {
public:
    Event<> OnJump;
    Event<> OnOpenGlider;
    Event<> OnCloseGlider;
};

}  // namespace zemlin
