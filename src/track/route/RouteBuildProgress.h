#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// How far a builder, or a section, has got with laying: its start, its middle, its end, and nothing left to lay.
ENGINE_ENUM(RouteBuildProgress, Start = 0, Mid = 1, End = 2, Done = 3);

}  // namespace zemlin
