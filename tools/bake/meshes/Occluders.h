#pragma once

#include <optional>

#include "bake/meshes/Shape.h"

namespace bake {

/// A shape's triangles in a tree of boxes, for casting rays at.
class Occluders {
public:
    struct Hit {
        float distance = 0;
        bool fromBehind = false;
    };

    explicit Occluders(const Shape& shape);

    /// The nearest within reach.
    std::optional<Hit> Cast(const Ray& ray, float reach) const;

private:
    struct Triangle {
        Vec3 corner;
        Vec3 toSecond;
        Vec3 toThird;
    };

    /// Its first child follows it, so a search either steps on or skips to `next`.
    struct Node {
        Vec3 min;
        Vec3 max;
        std::span<const Triangle> triangles;  ///< Empty unless it is a leaf.
        std::size_t next = 0;
    };

    static std::optional<Hit> Meet(const Ray& ray, const Triangle& triangle);
    void AddNode(std::span<Triangle> triangles);

    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
};

}  // namespace bake
