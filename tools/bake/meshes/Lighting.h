#pragma once

#include <optional>

#include "bake/meshes/Occluders.h"
#include "engine/reflect/Described.h"

namespace bake {

/// The light that is baked into a mesh's vertex colours: a high, warm sun from the left of the run's camera, with cool
/// shade that deepens in corners. The sun casts no shadows.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);

    /// The colour of a vertex in this light.
    Color Shade(const ShapeVertex& vertex, const Occluders& occluders) const;

    float sun = 1;                ///< 0 for things that turn, whose shader lights them.
    float occlusion = 1;          ///< How far corners darken; 0 skips the rays.
    float reach = 8;              ///< How near something must be to darken a vertex.
    std::optional<float> ground;  ///< The height of a floor that is not part of the mesh.

private:
    float Hidden(const ShapeVertex& vertex, const Occluders& occluders) const;
};

}  // namespace bake
