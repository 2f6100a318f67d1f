#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace engine {

/// Thin lines in world space that last for the frame they are added in, drawn over the scene by each camera that sees
/// their layer. They do not follow the bend.
class DebugLines {
public:
    static void Add(Vec3 from, Vec3 to, Color color, int layer = 0);
    static void Add(Vec3 from, Vec3 to) { Add(from, to, PenColor()); }

    /// The colour of lines that are given none; white at first.
    static Color PenColor();
    static void SetPenColor(Color color);
};

}  // namespace engine
