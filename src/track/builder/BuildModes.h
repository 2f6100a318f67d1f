#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "track/route/RouteBuildProgress.h"
#include "track/route/RouteHeight.h"

namespace zemlin {

/// Whether a builder lays any more sections: none, without end, or only until its start section is complete.
ENGINE_ENUM(SectionSpawnMode, None = 0, All = 1, OnlyEntry = 2);

/// What becomes of a chunk within building distance: left unbuilt, built and then prepared, or built for the eye only,
/// with no content chosen and no track object switched on.
ENGINE_ENUM(ChunkBuildMode, None = 0, Normal = 1, VisualsOnly = 2);

}  // namespace zemlin
