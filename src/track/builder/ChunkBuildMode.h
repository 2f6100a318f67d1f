#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// What becomes of a chunk within building distance: left unbuilt, built and then prepared, or built for the eye only,
/// with no content chosen and no track object switched on.
ENGINE_ENUM(ChunkBuildMode, None = 0, Normal = 1, VisualsOnly = 2);

}  // namespace zemlin
