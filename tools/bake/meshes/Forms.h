#pragma once

#include "bake/meshes/Shape.h"
#include "engine/reflect/Described.h"

// The forms that every shape is made of. Each `Build` throws `ArgumentError` for measures that make no sense.

namespace bake {

/// Around the origin. Texture space spans its x and y.
struct BoxForm {
    static void Describe(TypeBuilder<BoxForm>& type);
    Shape Build() const;

    Vec3 size{1};
    float bevel = 0;  ///< The radius of its edges, held to half the shortest side.
    int steps = 1;    ///< Faces around an edge. One is shaded as if round, for 44 triangles; two take 108.
};

/// Flat in the x-y plane, facing -z, with the whole of texture space.
struct QuadForm {
    static void Describe(TypeBuilder<QuadForm>& type);
    Shape Build() const;

    Vec2 size{1};
};

/// A profile spun around the y axis. Texture space runs around it and up.
struct LatheForm {
    static void Describe(TypeBuilder<LatheForm>& type);
    Shape Build() const;

    std::vector<Vec2> profile;  ///< Radius and height, from the bottom up. A radius of 0 closes an end.
    int sides = 12;
    float crease = 50;  ///< Degrees. Sharper corners of the profile stay sharp.
};

/// An outline in the x-y plane, given thickness along z around the origin. Texture space spans its x and y.
struct ExtrusionForm {
    static void Describe(TypeBuilder<ExtrusionForm>& type);
    Shape Build() const;

    std::vector<Vec2> outline;  ///< Either way round. It may have hollows, but must not cross itself.
    float depth = 1;
    float bevel = 0;  ///< Of the front and back edges. Keep it under half the narrowest part.
    float crease = 50;
    bool back = true;  ///< Whether its end towards -z is closed: leave it open where nothing can see it.
};

/// A round pipe through points, with flat ends; or a loop, if the last point is the first.
struct TubeForm {
    static void Describe(TypeBuilder<TubeForm>& type);
    Shape Build() const;

    std::vector<Vec3> path;
    float radius = 0.5f;
    float taper = 1;  ///< The radius at the end, as a fraction of that at the start.
    int sides = 6;
};

}  // namespace bake
