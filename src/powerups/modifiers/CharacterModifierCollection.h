#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The power-ups running in this run, and the event that announces each change.
// TODO(powerups): add, step, pause, resume, stop and reset the run's power-ups, and announce each change
class CharacterModifierCollection : public Object {};

}  // namespace zemlin
