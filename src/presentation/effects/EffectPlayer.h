#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Shows a list of effect objects one after another, each switched on when the player's object is.
// TODO(presentation): step through the effects, with the delay, the duration and the loop frame
class EffectPlayer : public Component {};

}  // namespace zemlin
