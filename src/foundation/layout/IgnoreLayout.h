#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps its object out of a centred row, and out of the size that a widget takes from its children.
class IgnoreLayout : public Component {};

}  // namespace zemlin
