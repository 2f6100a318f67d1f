/*
 * Tells which of the three saved records a corruption report concerns.
 */
#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

ENGINE_ENUM(DataCorruptionType, LocalDataCorruption = 0, CloudDataCorruption = 1, LocalDebugDataCorruption = 2);

}  // namespace zemlin
