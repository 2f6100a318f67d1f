/*
 * Builds the triangles of each form from its measures. A Build checks the measures, lays out rows
 * of vertices from one end of the form to the other, and has Joined put a band between each row
 * and the next; solid forms then get their ends closed. Within a form the rows have equal lengths
 * and run the same way, so that vertices with the same index belong together.
 */
#include "bake/meshes/Forms.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/meshes/Outline.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

using Row = std::vector<ShapeVertex>;

constexpr int MOST_SIDES = 256;
constexpr int MOST_STEPS = 16;

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw ArgumentError(complaint);
    }
}

/// Exact at quarter turns, so that what should meet does.
Vec2 OnCircle(int step, int steps) {
    constexpr Vec2 QUARTERS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Step 3 of 12 gives 12 % 12 = 0 and picks quarter 1, which is (0, 1). Step 12 of 12 wraps to
    // quarter 0, so a ring's last point equals its first to the bit. Steps must not be negative,
    // as they index the table.
    if (step * 4 % steps == 0) {
        return QUARTERS[step * 4 / steps % 4];
    }
    return {std::cos(2 * PI * step / steps), std::sin(2 * PI * step / steps)};
}

Shape Joined(const std::vector<Row>& rows) {
    Shape shape;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        shape.AddBand(rows[row - 1], rows[row]);
    }
    return shape;
}

void SpanTextureOverFront(Shape& shape) {
    // Uses the extent of the finished shape, so it must run after the last triangle is added. With
    // a width of 2 around the origin, x = -1 gets u = 0 and x = 0 gets 0.5. Depth plays no part,
    // so faces along z stretch the texture's edge.
    const Bounds extent = shape.Extent();
    shape.ForEachVertex(
        [&](ShapeVertex& vertex) { vertex.uv = Vec2(vertex.position - extent.Min()) / Vec2(extent.Size()); });
}

/// A closed ring of a rounded box. `lift` is the cosine and sine of the normal's angle above the horizon.
Row BoxRing(const BoxForm& box, float bevel, float side, Vec2 lift) {
    constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Row ring;
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner is a quarter circle around a centre set in by the bevel, and the flat sides
        // are the gaps between corners. With 2 steps, corner 1 covers steps 2 to 4 of 8, from 90
        // to 180 degrees. With a bevel of 0 a corner's vertices share one place but keep their own
        // normals, so the sides still shade flat.
        const Vec3 centre = Vec3(CORNERS[corner].x, side, CORNERS[corner].y) * (box.size / 2.0f - bevel);
        for (int step = 0; step <= box.steps; ++step) {
            const Vec2 around = OnCircle(corner * box.steps + step, 4 * box.steps) * lift.x;
            const Vec3 normal(around.x, lift.y * side, around.y);
            ring.push_back({centre + normal * bevel, normal});
        }
    }
    // Joined does not wrap around, so the first vertex is repeated to close the last side.
    ring.push_back(ring.front());
    return ring;
}

// Takes a copy of the ring, since the flat end needs its own normals while the band beside it
// keeps the old ones. The ring must be convex, as all triangles start at its first vertex.
void AddFan(Shape& shape, Row ring, Vec3 normal) {
    for (ShapeVertex& vertex : ring) {
        vertex.normal = normal;
    }
    for (std::size_t index = 2; index < ring.size(); ++index) {
        shape.AddTriangle(ring[0], ring[index - 1], ring[index]);
    }
}

}  // namespace

void BoxForm::Describe(TypeBuilder<BoxForm>& type) {
    type.Field("size", &BoxForm::size).Field("bevel", &BoxForm::bevel).Field("steps", &BoxForm::steps);
}

Shape BoxForm::Build() const {
    const float shortest = std::min({size.x, size.y, size.z});
    Require(shortest > 0, "A box needs a size above 0 along each axis.");
    Require(bevel >= 0 && steps >= 1 && steps <= MOST_STEPS,
            "A box's bevel cannot be negative, and takes 1 to 16 steps.");
    // A larger radius would push the corner centres past the middle of the box. Size (4, 1, 2)
    // with a bevel of 0.8 gets 0.5.
    const float radius = std::min(bevel, shortest / 2);

    std::vector<Row> rings;
    // The rings climb from straight down to the horizon, then from the horizon to straight up. The
    // horizon comes twice, once at each height, and the band between those two rings is the
    // upright sides. One step makes 4 rings.
    for (int step = steps; step >= 0; --step) {
        rings.push_back(BoxRing(*this, radius, -1, OnCircle(step, 4 * steps)));
    }
    for (int step = 0; step <= steps; ++step) {
        rings.push_back(BoxRing(*this, radius, 1, OnCircle(step, 4 * steps)));
    }
    Shape shape = Joined(rings);
    AddFan(shape, rings.front(), axis::DOWN);
    AddFan(shape, rings.back(), axis::UP);
    SpanTextureOverFront(shape);
    return shape;
}

void QuadForm::Describe(TypeBuilder<QuadForm>& type) {
    type.Field("size", &QuadForm::size);
}

Shape QuadForm::Build() const {
    Require(size.x > 0 && size.y > 0, "A quad needs a width and a height above 0.");
    const auto corner = [&](float u, float v) {
        return ShapeVertex{Vec3((Vec2(u, v) - 0.5f) * size, 0), -axis::FORWARD, {u, v}};
    };
    return Joined({{corner(0, 0), corner(1, 0)}, {corner(0, 1), corner(1, 1)}});
}

void LatheForm::Describe(TypeBuilder<LatheForm>& type) {
    type.Field("profile", &LatheForm::profile).Field("sides", &LatheForm::sides).Field("crease", &LatheForm::crease);
}

Shape LatheForm::Build() const {
    Require(sides >= 3 && sides <= MOST_SIDES, "A lathe takes 3 to 256 sides.");
    const std::vector<OutlinePoint> points = Trace(profile, crease);
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const Vec2& point) { return point.y; });

    std::vector<Row> rings;
    for (const auto& [point, normal, inward] : points) {
        // A dome's pole looks along the axis, whatever the slope of the faces around it.
        const bool isPole = point.x == 0 && std::abs(normal.y) > std::cos(crease / 2 * RADIANS_PER_DEGREE);
        // With a crease of 50 the bound is the cosine of 25 degrees, about 0.91. A normal closer
        // to the axis than that is turned onto it, while the tip of a steep cone keeps its slanted
        // normals.
        const Vec2 facing = isPole ? Vec2(0, Sign(normal.y)) : normal;
        Row& ring = rings.emplace_back();
        // One vertex more than there are sides: the last lies on the first but has u = 1, so the
        // texture does not run backwards across the last side.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 around = OnCircle(side, sides);
            ring.push_back({{around.x * point.x, point.y, around.y * point.x},
                            {around.x * facing.x, facing.y, around.y * facing.x},
                            {static_cast<float>(side) / sides, InverseLerp(lowest.y, highest.y, point.y)}});
        }
    }
    return Joined(rings);
}

void ExtrusionForm::Describe(TypeBuilder<ExtrusionForm>& type) {
    type.Field("outline", &ExtrusionForm::outline)
        .Field("depth", &ExtrusionForm::depth)
        .Field("bevel", &ExtrusionForm::bevel)
        .Field("crease", &ExtrusionForm::crease)
        .Field("back", &ExtrusionForm::back);
}

Shape ExtrusionForm::Build() const {
    Require(depth > 0 && bevel >= 0, "An extrusion needs a depth above 0, and its bevel cannot be negative.");
    const std::vector<OutlinePoint> points = Trace(ClosedAnticlockwise(outline), crease);
    const float inset = std::min(bevel, depth / 2);

    // From -z to +z: the back face's edge, the outline twice, the front face's edge. Depth 1 and
    // bevel 0.1 put them at -0.5, -0.4, 0.4 and 0.5. With no bevel the outer pairs coincide but
    // differ in normals, which keeps the edge sharp.
    std::vector<Row> rings(4);
    std::vector<Vec2> face;
    for (const auto& [point, normal, inward] : points) {
        face.push_back(point + inward * inset);
        rings[0].push_back({{face.back(), -depth / 2}, -axis::FORWARD});
        rings[1].push_back({{point, inset - depth / 2}, {normal, 0}});
        rings[2].push_back({{point, depth / 2 - inset}, {normal, 0}});
        rings[3].push_back({{face.back(), depth / 2}, axis::FORWARD});
    }
    Shape shape = Joined(rings);
    // The face has one point for each ring vertex, in the same order, so its indices fit the rings
    // too. Both ends pass their corners in the same order; the normals are what tell front from
    // back.
    for (const auto& [a, b, c] : Triangulate(face)) {
        if (back) {
            shape.AddTriangle(rings[0][a], rings[0][b], rings[0][c]);
        }
        shape.AddTriangle(rings[3][a], rings[3][b], rings[3][c]);
    }
    SpanTextureOverFront(shape);
    return shape;
}

void TubeForm::Describe(TypeBuilder<TubeForm>& type) {
    type.Field("path", &TubeForm::path)
        .Field("radius", &TubeForm::radius)
        .Field("taper", &TubeForm::taper)
        .Field("sides", &TubeForm::sides);
}

Shape TubeForm::Build() const {
    Require(path.size() >= 2 && std::ranges::adjacent_find(path) == path.end(),
            "A tube needs two or more points, each apart from the last.");
    Require(radius > 0 && taper >= 0 && sides >= 3 && sides <= MOST_SIDES,
            "A tube needs a radius, and 3 to 256 sides.");
    const int last = static_cast<int>(path.size()) - 1;
    const bool isLoop = path.front() == path.back();
    const auto heading = [&](int leg) {
        // Leg n runs from point n to n + 1. On a loop of 5 points, leg -1 becomes 3 and leg 4
        // becomes 0. On an open path both ends clamp to the nearest leg, so the end rings are cut
        // square.
        leg = isLoop ? (leg + last) % last : std::clamp(leg, 0, last - 1);
        return Normalized(path[leg + 1] - path[leg]);
    };

    // The cross-section is carried along the path without twisting, and widened at bends to keep its thickness.
    std::vector<Row> rings;
    // Looking along the up axis leaves the roll undefined, so a first leg within about 26 degrees
    // of vertical uses another axis.
    Quat frame = LookAlong(heading(-1), std::abs(heading(-1).y) > 0.9f ? axis::RIGHT : axis::UP);
    for (int index = 0; index <= last; ++index) {
        const Vec3 arriving = heading(index - 1);
        const Vec3 mitre = Normalized(arriving + heading(index));
        Require(mitre != Vec3(), "A tube cannot turn straight back.");
        const float along = static_cast<float>(index) / last;
        Row& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const Vec3 outward = frame * Vec3(OnCircle(side, sides), 0);
            // Slides the point along the arriving leg until it lies in the plane between the two
            // legs. On a straight stretch nothing moves. Turning from +x to +y, an outward of (0,
            // 1, 0) becomes (-1, 1, 0), which is 1.41 long but still 1 away from either leg's
            // axis.
            const Vec3 offset = outward - arriving * glm::dot(outward, mitre) / glm::dot(arriving, mitre);
            ring.push_back({path[index] + offset * radius * Lerp(1.0f, taper, along),
                            Normalized(offset),
                            {static_cast<float>(side) / sides, along}});
        }
        // Turned only after the ring is made, because the offset above needs a frame square to the
        // arriving leg. The next point's arriving leg is this one's leaving leg.
        frame = TurnBetween(arriving, heading(index)) * frame;
    }
    Shape shape = Joined(rings);
    if (!isLoop) {
        AddFan(shape, rings.front(), -heading(0));
        AddFan(shape, rings.back(), heading(last));
    }
    return shape;
}

}  // namespace bake
