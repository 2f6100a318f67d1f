#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "foundation/UsingEngine.h"

// What a player could see and reach.

namespace zemlin::drive {

/// Where the middle of its collider is, or else its origin. None if that is off the screen.
std::optional<Vec2> PixelOf(const SceneObject& object);

/// Whether a touch there goes to the object, to a part of it, or to a button that it is part of.
bool TakesTouchAt(const SceneObject& object, Vec2 pixel);

/// Whether a tap there would click the object: it takes the touch, and is no button that is unavailable for now.
bool ClicksAt(const SceneObject& object, Vec2 pixel);

/// Whether its middle is on the screen, unclipped and not faded out. Something may still be drawn over it.
bool IsSeen(const Widget& widget);

}  // namespace zemlin::drive
