#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Whether a builder lays any more sections: none, without end, or only until its start section is complete.
ENGINE_ENUM(SectionSpawnMode, None = 0, All = 1, OnlyEntry = 2);

}  // namespace zemlin
