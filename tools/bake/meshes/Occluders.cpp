/*
 * Finds the nearest triangle that a ray meets without testing every one. The constructor stores
 * each triangle as a corner and two edges, and AddNode sorts them in place into a tree of boxes,
 * written parent first into one flat list. Cast walks that list forwards, skips a whole branch
 * when the ray misses its box, and leaves the exact test to Meet. Leaves are views into
 * `_triangles`, so that list must be complete before the tree is built and unchanged afterwards.
 */
#include "bake/meshes/Occluders.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bake {

namespace {

constexpr std::size_t LEAF_SIZE = 4;

}  // namespace

Occluders::Occluders(const Shape& shape) {
    for (const ShapeTriangle& triangle : shape.triangles) {
        const auto& [a, b, c] = triangle.corners;
        _triangles.push_back({a.position, b.position - a.position, c.position - a.position});
    }
    if (!_triangles.empty()) {
        AddNode(_triangles);
    }
}

void Occluders::AddNode(std::span<Triangle> triangles) {
    Node node{triangles[0].corner, triangles[0].corner};
    for (const auto& [corner, toSecond, toThird] : triangles) {
        node.min = glm::min(node.min, corner + glm::min(Vec3(), glm::min(toSecond, toThird)));
        node.max = glm::max(node.max, corner + glm::max(Vec3(), glm::max(toSecond, toThird)));
    }
    // Kept as an index, since adding children may move the nodes in memory. Ten triangles make
    // seven nodes: the root 0, its halves 1 and 4, and the leaves 2, 3, 5 and 6. Node 1 then has 4
    // as its `next`, and the root has 7, which ends a search.
    const std::size_t index = _nodes.size();
    _nodes.push_back(node);

    if (triangles.size() <= LEAF_SIZE) {
        _nodes[index].triangles = triangles;
    } else {
        const Vec3 size = node.max - node.min;
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
        const std::size_t half = triangles.size() / 2;
        // Splits at the median centroid along the longest side. Halving by count leaves neither
        // half empty, so the recursion ends even if all centroids coincide.
        std::ranges::nth_element(triangles, triangles.begin() + half, {}, [axis](const Triangle& triangle) {
            return triangle.corner[axis] + (triangle.toSecond[axis] + triangle.toThird[axis]) / 3;
        });
        AddNode(triangles.first(half));
        AddNode(triangles.subspan(half));
    }
    _nodes[index].next = _nodes.size();
}

std::optional<Occluders::Hit> Occluders::Cast(const Ray& ray, float reach) const {
    const Vec3 perUnit = 1.0f / ray.direction;
    std::optional<Hit> nearest;
    for (std::size_t index = 0; index < _nodes.size();) {
        const Node& node = _nodes[index];
        const Vec3 toMin = (node.min - ray.origin) * perUnit;
        const Vec3 toMax = (node.max - ray.origin) * perUnit;
        const Vec3 entry = glm::min(toMin, toMax);
        const Vec3 exit = glm::max(toMin, toMax);
        // The ray is inside the box from its last entry to its first exit. A box entered at 2 is
        // skipped when `reach` is 1.5.
        if (std::max({0.0f, entry.x, entry.y, entry.z}) > std::min({reach, exit.x, exit.y, exit.z})) {
            index = node.next;
            continue;
        }
        for (const Triangle& triangle : node.triangles) {
            if (const std::optional<Hit> hit = Meet(ray, triangle); hit && hit->distance < reach) {
                nearest = hit;
                // Shrinking the reach rules out boxes beyond this hit. Distances count in lengths
                // of the ray's direction.
                reach = hit->distance;
            }
        }
        ++index;
    }
    return nearest;
}

/// By Möller and Trumbore's method.
std::optional<Occluders::Hit> Occluders::Meet(const Ray& ray, const Triangle& triangle) {
    const Vec3 across = glm::cross(ray.direction, triangle.toThird);
    const float determinant = glm::dot(triangle.toSecond, across);
    // The ray runs parallel to the triangle, or the triangle has no area.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vec3 fromCorner = ray.origin - triangle.corner;
    const Vec3 along = glm::cross(fromCorner, triangle.toSecond);
    const float u = glm::dot(fromCorner, across) / determinant;
    const float v = glm::dot(ray.direction, along) / determinant;
    const float distance = glm::dot(triangle.toThird, along) / determinant;
    // `u` and `v` are the weights of the second and third corners, so a hit on an edge counts. One
    // at distance 0 does not.
    if (u < 0 || v < 0 || u + v > 1 || distance <= 0) {
        return std::nullopt;
    }
    return Hit{distance, determinant < 0};
}

}  // namespace bake
