/*
 * Turns a nested table into one shape. BuildShape finds the kind in KINDS, builds it, then runs
 * Paint and Place with its finish; a group calls BuildShape for each part first. Parts are
 * therefore finished before their group, whose own finish then works on top of theirs. Paint must
 * come before Place, so that the blend of colours follows the shape's own height, whichever way it
 * is turned.
 */
#include "bake/meshes/ShapeTree.h"

#include <optional>

#include "bake/Blame.h"
#include "bake/Extension.h"
#include "bake/meshes/Forms.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

// The message in Paint spells this number out, so the two must change together.
constexpr int MOST_SLOTS = 16;

ENGINE_ENUM(MirrorAxis, x, y, z);

/// What can be said of any shape, in the order it is done.
struct Finish {
    static void Describe(TypeBuilder<Finish>& type) {
        type.Field("color", &Finish::color)
            .Field("top", &Finish::top)
            .Field("glows", &Finish::glows)
            .Field("uv", &Finish::uv)
            .Field("slot", &Finish::slot)
            .Field("scale", &Finish::scale)
            .Field("turn", &Finish::turn)
            .Field("at", &Finish::at)
            .Field("mirror", &Finish::mirror)
            .Field("cut", &Finish::cut);
    }

    Color color = Color::WHITE;
    std::optional<Color> top;
    bool glows = false;
    Rect uv{0, 0, 1, 1};
    // Counted from 1, while triangles count from 0. Unset, it leaves the parts of a group their
    // own slots; set, it overrides them all.
    std::optional<int> slot;
    Vec3 scale{1};
    Vec3 turn;
    Vec3 at;
    std::optional<MirrorAxis> mirror;
    Vec3 cut;
};

template <class Form>
Shape BuildForm(const Value& measures) {
    return ReadAs<Form>(measures).Build();
}

Shape BuildGroup(const Value& parts) {
    Shape group;
    for (std::size_t index = 0; index < parts.AsList().size(); ++index) {
        // Numbers parts from 1 in the blame, as Lua does. Nested groups each add their own step.
        Blaming("part " + std::to_string(index + 1), [&] { group.Add(BuildShape(parts.AsList()[index])); });
    }
    return group;
}

// The name is also the field that holds the measures. If a table has several of these fields, the
// first in this order wins.
const struct {
    std::string_view name;
    Shape (*build)(const Value&);
} KINDS[] = {
    {"group", &BuildGroup},           {"box", &BuildForm<BoxForm>},   {"quad", &BuildForm<QuadForm>},
    {"lathe", &BuildForm<LatheForm>}, {"tube", &BuildForm<TubeForm>}, {"extrusion", &BuildForm<ExtrusionForm>},
};

void Paint(Shape& shape, const Finish& finish) {
    const Bounds extent = shape.Extent();
    shape.ForEachVertex([&](ShapeVertex& vertex) {
        const float height = InverseLerp(extent.Min().y, extent.Max().y, vertex.position.y);
        // Multiplies, so a group tints its parts and does not repaint them. In a shape from 0 to 4
        // high, a vertex at 1 is a quarter of the way from `color` to `top`.
        vertex.color = vertex.color * Lerp(finish.color, finish.top.value_or(finish.color), height);
        vertex.glows |= finish.glows;
        vertex.uv = finish.uv.Min() + vertex.uv * finish.uv.Size();
    });
    if (finish.slot && (*finish.slot < 1 || *finish.slot > MOST_SLOTS)) {
        throw ArgumentError("Slots are numbered from 1 to 16.");
    }
    for (ShapeTriangle& triangle : shape.triangles) {
        triangle.slot = finish.slot ? *finish.slot - 1 : triangle.slot;
    }
}

void Place(Shape& shape, const Finish& finish) {
    shape.Transform(Compose(finish.at, FromEuler(finish.turn), finish.scale));
    if (finish.mirror) {
        Vec3 flip(1);
        flip[static_cast<int>(*finish.mirror)] = -1;
        // The original stays and the twin is added, flipped through the origin after placing: a
        // shape at x = 2 gets a partner at x = -2. Transform corrects the winding of the twin.
        Shape twin = shape;
        twin.Transform(Compose({}, {}, flip));
        shape.Add(twin);
    }
    // Comes last, so the cuts lie on the axes that the shape has been placed in, and the twin is
    // cut too.
    if (finish.cut != Vec3()) {
        shape.Cut(finish.cut);
    }
}

}  // namespace

Shape BuildShape(const Value& table) {
    for (const auto& [name, build] : KINDS) {
        if (!table[name].IsNull()) {
            Shape shape = build(table[name]);
            const auto finish = table["finish"].IsNull() ? Finish() : ReadAs<Finish>(table["finish"]);
            Paint(shape, finish);
            Place(shape, finish);
            return shape;
        }
    }
    throw FormatError("This is not a shape.");
}

}  // namespace bake
