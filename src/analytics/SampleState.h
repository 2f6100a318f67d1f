#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Whether a player's events are collected: the last two are in the sample. Saves use these, so none may change.
ENGINE_ENUM(SampleState, Undefined = 0, Unsampled = 1, SampleKeyIncluded = 2, ExplicitIncluded = 3);

}  // namespace zemlin
