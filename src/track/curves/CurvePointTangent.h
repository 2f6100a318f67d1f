#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A handle below a curve point: where it stands, relative to the point, sets the direction of one tangent.
class CurvePointTangent : public Component {};

}  // namespace zemlin
