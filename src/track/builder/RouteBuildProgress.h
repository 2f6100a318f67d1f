#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How far a builder, or a section, has got with laying: its start, its middle, its end, and nothing left to lay.
ENGINE_ENUM(RouteBuildProgress, Start = 0, Mid = 1, End = 2, Done = 3);

/// Whether a builder lays any more sections: none, without end, or only until its start section is complete.
ENGINE_ENUM(SectionSpawnMode, None = 0, All = 1, OnlyEntry = 2);

/// What becomes of a chunk within building distance: left unbuilt, built and then prepared, or built for the eye only,
/// with no content chosen and no track object switched on.
ENGINE_ENUM(ChunkBuildMode, None = 0, Normal = 1, VisualsOnly = 2);

/// Where a route runs relative to its neighbours. The chunks of a route above are destroyed rather than pooled.
ENGINE_ENUM(RouteHeight, None = 0, Neg1 = 1, Pos0 = 2, Pos1 = 3);

}  // namespace zemlin
