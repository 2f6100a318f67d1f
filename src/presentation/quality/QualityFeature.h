#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// An optional piece of the picture that only some devices draw.
ENGINE_ENUM(QualityFeature, None = 0, EnvironmentFX = 100);

}  // namespace zemlin
