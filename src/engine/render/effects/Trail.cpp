/*
 * Records where the object has been and draws that path as a ribbon of quads. Each frame ages the
 * points, drops the expired ones and leaves a new one once the object has gone far enough. Submit
 * then joins the object's present position to the points, newest to oldest.
 */
#include "engine/render/effects/Trail.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_REGISTER(Trail);

void Trail::Describe(TypeBuilder<Trail>& type) {
    type.Base<EffectRenderer>()
        .Field("lifetime", &Trail::lifetime)
        .Field("spacing", &Trail::spacing)
        .Field("startWidth", &Trail::startWidth)
        .Field("endWidth", &Trail::endWidth)
        .Field("colors", &Trail::colors)
        .Field("unscaledTime", &Trail::unscaledTime);
}

void Trail::Shift(Vec3 offset) {
    for (Point& point : _points) {
        point.position += offset;
    }
}

Bounds Trail::WorldBounds() const {
    Vec3 low = Position();
    Vec3 high = low;
    for (const Point& point : _points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    // The ribbon reaches half its width to either side of the path, so the wider end sets the
    // margin.
    const float margin = std::max(startWidth, endWidth) / 2;
    return Bounds::Between(low - margin, high + margin);
}

void Trail::WhenDisabled() {
    EffectRenderer::WhenDisabled();
    Clear();
}

void Trail::AdvanceOneFrame() {
    for (Point& point : _points) {
        point.age += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    }
    std::erase_if(_points, [this](const Point& point) { return point.age >= lifetime; });

    const Vec3 position = Position();
    // Testing for emptiness first keeps back() valid. It also means that every frame ends with at
    // least one point, even when the object stands still.
    if (_points.empty() || glm::distance(_points.back().position, position) > spacing) {
        _points.push_back({position});
    }
}

Trail::Point Trail::PointFromHead(int index) const {
    const int count = static_cast<int>(_points.size());
    // With three points, 1 is the newest (_points[2]) and 3 the oldest (_points[0]). Indices past
    // either end are clamped, so Submit can ask for neighbours of the first and last edges.
    return index <= 0 ? Point{Position()} : _points[count - std::min(index, count)];
}

void Trail::Submit(DrawList& list) {
    if (lifetime <= 0) {
        return;
    }
    const int count = static_cast<int>(_points.size());
    const std::span<QuadVertex> vertices = SubmitQuads(list, count);
    if (vertices.empty()) {
        return;
    }

    // Each point gives an edge that the quads before and after it share.
    for (int index = 0; index <= count; ++index) {
        const auto [position, age] = PointFromHead(index);
        // Runs from the older neighbour to the newer, which gives a bend one averaged direction.
        const Vec3 along = PointFromHead(index - 1).position - PointFromHead(index + 1).position;
        const Vec3 across = glm::cross(along, list.From().DirectionTo(position));
        const float length = glm::length(across);
        const float faded = age / lifetime;
        // There is no sideways direction if the neighbours coincide or the path points straight at
        // the viewer; the edge then shrinks to a point.
        const Vec3 half = length > 0 ? across * (glm::mix(startWidth, endWidth, faded) / 2 / length) : Vec3();
        const Color32 color = Color32::From(colors.At(faded));

        const QuadVertex left{position - half, {faded, 0}, color};
        const QuadVertex right{position + half, {faded, 1}, color};
        // Edge 1 fills vertices 4 and 5 of the second quad and, reversed, 2 and 3 of the first, so
        // each quad's corners go round its outline. The first and last edges belong to one quad
        // only.
        if (index < count) {
            vertices[index * 4] = left;
            vertices[index * 4 + 1] = right;
        }
        if (index > 0) {
            vertices[index * 4 - 2] = right;
            vertices[index * 4 - 1] = left;
        }
    }
}

}  // namespace engine
