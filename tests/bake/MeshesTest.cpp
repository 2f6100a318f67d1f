/*
 * Measures meshes and shapes by their geometry: enclosed volume, facing, cuts, slots, texture
 * areas and the shade at chosen vertices. Most tests load a baked resource and walk it with the
 * helpers below, while others hand a description straight to the shape builder to see its
 * triangles or its error. The last two cover previews, one by running the baker as a child program
 * and reading the picture it writes, the other by building a contact sheet directly.
 */
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "bake/meshes/ShapeTree.h"
#include "bake/preview/ContactSheet.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Component.h"
#include "support/ChildProgram.h"

namespace engine {

/// Known to this program and not to the baker, as the game's components are.
struct Wobbler : Component {
    static void Describe(TypeBuilder<Wobbler>& type) { type.Base<Component>().Field("speed", &Wobbler::speed); }

    float speed = 0;
};

ENGINE_REGISTER(Wobbler);

namespace {

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    // Three indices make a triangle, so the count must be a multiple of three or the last visit
    // reads past the end.
    const std::vector<VertexIndex>& indices = mesh.Triangles();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        visit(indices[first], indices[first + 1], indices[first + 2]);
    }
}

/// Comes out right only if the surface is closed and every triangle faces outward.
float VolumeOf(const Mesh& mesh) {
    // On a closed surface the shift changes nothing. Without it, a missing face whose plane passes
    // through the origin would add zero and go unnoticed.
    const auto point = [&](int index) { return mesh.Positions()[index] + Vec3(3, 5, 7); };
    // Each triangle spans a tetrahedron with the origin, of signed volume a · (b × c) / 6. Faces
    // turned away from the origin add and those turned towards it subtract, which leaves the
    // inside.
    double volume = 0;
    ForEachTriangle(mesh,
                    [&](int a, int b, int c) { volume += glm::dot(point(a), glm::cross(point(b), point(c))) / 6.0; });
    return static_cast<float>(volume);
}

Color32 ColorAt(const Mesh& mesh, Vec3 position, Vec3 normal) {
    for (int index = 0; index < mesh.VertexCount(); ++index) {
        // Vertices at one corner can share a position and differ in normal, so both must match;
        // the two distances together stay under 0.01.
        if (glm::distance(mesh.Positions()[index], position) + glm::distance(mesh.Normals()[index], normal) < 0.01f) {
            return mesh.Colors()[index];
        }
    }
    throw Error("The mesh has no such vertex.");
}

TEST(Meshes, EveryFormIsClosedFacesOutwardAndHasItsVolume) {
    // The round volumes are those of simple solids: PI * 32 / 3 is a ball of radius 2, and PI * PI
    // * 6 a ring of radius 3 with a tube of radius 1.
    const struct {
        const char* name;
        float volume;
    } cases[] = {
        {"Box", 24},
        {"Chamfered", 8 + 24 + 12 + 8.0f / 6},  // The core, six slabs, twelve wedges and eight corners.
        {"Sphere", PI * 32 / 3},
        {"Capsule", PI * 3 + PI * 4 / 3},
        {"Cylinder", PI * 2},
        {"Cone", PI},
        {"Torus", PI * PI * 6},
        {"Ell", 10},
        {"Elbow", PI * 10},
        {"Mirrored", 4},
        {"Around", 3},
        {"Long", 100},
    };
    for (const auto& [name, volume] : cases) {
        const Mesh& mesh = *Resources::Load<Mesh>(std::string("Forms/") + name);
        // One percent leaves room for flat facets, which cut a little off a curved surface.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume / 100) << name;

        int inward = 0;
        ForEachTriangle(mesh, [&](int a, int b, int c) {
            const std::vector<Vec3>& points = mesh.Positions();
            // The volume tests only the winding. This tests that the stored normal agrees with it,
            // by adding one for each triangle whose first normal points against its winding.
            inward += glm::dot(glm::cross(points[b] - points[a], points[c] - points[a]), mesh.Normals()[a]) < 0;
        });
        EXPECT_EQ(inward, 0) << name;
    }
}

TEST(Meshes, OnlyLongThingsAreCutSoThatTheyCanBend) {
    // These 108 indices are 36 triangles, as many as three boxes have with two triangles on each
    // side.
    EXPECT_EQ(Resources::Load<Mesh>("Forms/Around")->Triangles().size(), 3u * 12 * 3);

    const Mesh& mesh = *Resources::Load<Mesh>("Forms/Long");
    ForEachTriangle(mesh, [&](int a, int b, int c) {
        // Given a list, minmax returns copies, so both values outlive the temporary list.
        const auto [near, far] = std::minmax({mesh.Positions()[a].z, mesh.Positions()[b].z, mesh.Positions()[c].z});
        EXPECT_LE(far - near, 30);
    });
}

TEST(Meshes, AnExtrusionCanLeaveItsBackOpen) {
    const ValueList square{ValueList{0, 0}, ValueList{4, 0}, ValueList{4, 4}, ValueList{0, 4}};
    for (const bool back : {true, false}) {
        const bake::Shape shape =
            bake::BuildShape(ValueMap{{"extrusion", ValueMap{{"outline", square}, {"depth", 2}, {"back", back}}}});
        int towardsBack = 0;
        int towardsFront = 0;
        for (const bake::ShapeTriangle& triangle : shape.triangles) {
            // At unit length, z is the cosine of the angle to the axis, so 0.99 admits about 8
            // degrees. The back faces negative z.
            const float facing = glm::normalize(triangle.AreaNormal()).z;
            towardsBack += facing < -0.99f;
            towardsFront += facing > 0.99f;
        }
        EXPECT_EQ(towardsBack > 0, back);
        EXPECT_GT(towardsFront, 0);
    }
}

TEST(Meshes, PartsKeepTheirSlotsAndTextureAreasAndAreTintedByTheirGroup) {
    const Mesh& mesh = *Resources::Load<Mesh>("Slots");
    EXPECT_EQ(mesh.Triangles(0).size(), 6u);
    EXPECT_GE(mesh.Triangles(1).size(), 36u);
    EXPECT_EQ(ColorAt(mesh, {0.5f, 0.5f, 0}, {0, 0, -1}), Color32(255, 128, 0, 255));
    for (const VertexIndex index : mesh.Triangles(0)) {
        const Vec3 position = mesh.Positions()[index];
        // The slot's texture area runs from 0.5 to 1 across and from 0 to 0.25 up, and the sign of
        // the position tells which edge a vertex lies on.
        EXPECT_EQ(mesh.Uvs()[index], Vec2(position.x < 0 ? 0.5f : 1, position.y < 0 ? 0 : 0.25f));
    }
}

TEST(Meshes, CornersAndSidesAreDarkerThanOpenGroundButLampsAreNot) {
    const Mesh& yard = *Resources::Load<Mesh>("Yard");
    // Red stands for the brightness, and the darker places must lie more than 40 of 255 levels
    // below open ground.
    const int open = ColorAt(yard, {16, 0, 0}, {0, 1, 0}).r;
    EXPECT_GT(open, 250);
    EXPECT_LT(ColorAt(yard, {4, 0, 0}, {0, 1, 0}).r, open - 40);
    EXPECT_LT(ColorAt(yard, {3.5f, 10, 0}, {1, 0, 0}).r, open - 40);
    EXPECT_EQ(ColorAt(yard, {4, 0.5f, 11.5f}, {0, -1, 0}), Color32(255, 255, 255, 255));
}

TEST(Meshes, AMistakeNamesThePartThatHasIt) {
    // The first and third sides of this outline cross at (2, 2).
    const ValueList crossed{ValueList{0, 0}, ValueList{4, 4}, ValueList{4, 0}, ValueList{0, 4}};
    const Value mistakes[] = {
        ValueMap{{"box", ValueMap{{"sise", ValueList{1, 1, 1}}}}},
        ValueMap{{"box", ValueMap{{"size", ValueList{1, 0, 1}}}}},
        ValueMap{{"box", ValueMap()}, {"finish", ValueMap{{"scale", ValueList{1, 0, 1}}}}},
        ValueMap{{"lathe", ValueMap()}},
        ValueMap{{"tube", ValueMap{{"path", ValueList{ValueList{0, 0, 0}}}}}},
        ValueMap{{"extrusion", ValueMap{{"outline", crossed}}}},
        "box",
    };
    for (const Value& mistake : mistakes) {
        // A good box goes first, so the message must count parts from one and name the second.
        const Value group = ValueMap{{"group", ValueList{ValueMap{{"box", ValueMap()}}, mistake}}};
        EXPECT_THAT([&] { bake::BuildShape(group); }, testing::ThrowsMessage<Error>(testing::StartsWith("part 2: ")));
    }
}

TEST(Preview, DrawsViewsOfAModelOrASheetOfAFolderWithoutTheGamesTypes) {
    const ScratchFolder folder;
    const std::string file = folder.Path() + "/preview.png";
    const auto preview = [&](std::string resource) {
        // A separate process is needed because this one has registered Wobbler, and the preview
        // has to manage without it.
        return ChildProgram({"zemlin-bake", {"preview", resource, file, "--resources", Resources::SearchFolders()[0]}})
            .Wait();
    };
    const struct {
        const char* resource;
        int tiles;
    } cases[] = {{"Models/Scripted", 3}, {"Models", 2}};
    for (const auto& [resource, tiles] : cases) {
        const ProgramOutcome outcome = preview(resource);
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const Image sheet = *Image::Decode(Files::Read(file));
        // Tiles are square, so width over height gives their number; the factor 1.0 keeps the
        // division from being a whole-number one.
        EXPECT_EQ(RoundToInt(1.0 * sheet.Width() / sheet.Height()), tiles);
        // Half the height, used both ways, is the middle of the first tile, and (10, 10) lies near
        // its corner.
        EXPECT_NE(sheet.At(sheet.Height() / 2, sheet.Height() / 2), sheet.At(10, 10)) << "Only the backdrop shows.";
    }
    EXPECT_NE(preview("Models/Absent").status, 0);
}

TEST(Preview, WidensTheSheetForAFolderOfManyScreens) {
    const Image sheet = bake::ContactSheet(std::vector(40, Image(6, 960)));
    // Forty pictures of 6 by 960 go in 5 columns and 8 rows, with 4 pixels between them and around
    // the edge: 54 by 7716.
    EXPECT_EQ(sheet.Width(), 4 + 5 * 10);
    EXPECT_EQ(sheet.Height(), 4 + 8 * 964);
}

}  // namespace
}  // namespace engine
