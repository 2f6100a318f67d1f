#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Does nothing of its own: a place for a plain class to run its routines.
class NewComponent : public Component {};

}  // namespace zemlin
