/*
 * Builds a theme out of coloured boxes and checks that AssetManager merges its lane pieces, three
 * side by side, into one model for each stretch of track. MakeTheme turns the rows of PIECES into
 * templates and hands them to a ThemeManager; it must run before the first
 * AssetManager::Instance(), which builds the models from that theme. Most tests give each piece a
 * material of its own name, so that a merged mesh still tells which piece went where. The drawing
 * test gives all pieces one material instead, and a last test covers the flags of AssetTag.
 */
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "Authoring.h"
#include "GroundPicture.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/bundles/AssetManager.h"
#include "presentation/bundles/AssetTag.h"
#include "presentation/rendering/CombineableMesh.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/theme/GroundAssetGroup.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

using G = GroundAssetGroup;
using I = EnvironmentBaseInfo;
using Piece = Ref<Transform> GroundAssetGroup::*;

// The size is the full extent, so a box 20 wide reaches 10 to either side of its centre.
struct Box {
    Vec3 centre;
    Vec3 size;
    Color32 color;
};

/// Boxes in one mesh, their faces turned outward, with their colours in the vertices.
Ref<Mesh> MeshOfBoxes(const std::vector<Box>& boxes) {
    // No vertex is shared between faces, because each face needs its own normal and shade. A box
    // therefore takes 24 vertices and 36 indices.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<VertexIndex> triangles;
    const Vec3 faces[] = {axis::UP, -axis::UP, axis::RIGHT, -axis::RIGHT, axis::FORWARD, -axis::FORWARD};
    for (const Box& box : boxes) {
        for (const Vec3& normal : faces) {
            // The up direction must not be parallel to the normal, or the cross product below
            // would be zero and the face would shrink to a line. The top and bottom faces
            // therefore take FORWARD. For the top face, right then comes out as +x.
            const Vec3 up = std::abs(normal.y) > 0.5f ? axis::FORWARD : axis::UP;
            const Vec3 right = glm::cross(up, -normal);  // As seen from the front, so that corners run clockwise.
            // Taken before the four corners are added, since the triangles below count from this
            // face's first vertex.
            const auto first = static_cast<VertexIndex>(positions.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
                // The normal and the two directions lie along different axes, so their sum has 1
                // or -1 in each component, and half the size scales it to a corner of the box.
                positions.push_back(box.centre + 0.5f * box.size * (normal + corner.x * right + corner.y * up));
                normals.push_back(normal);
                // A little shade on what faces away from the sun.
                const float light = normal.y > 0.5f ? 1.0f : 0.8f;
                colors.push_back({static_cast<std::uint8_t>(box.color.r * light),
                                  static_cast<std::uint8_t>(box.color.g * light),
                                  static_cast<std::uint8_t>(box.color.b * light), 255});
            }
            // Two triangles that share the diagonal from corner 0 to corner 2 and keep the
            // clockwise order.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                triangles.push_back(static_cast<VertexIndex>(first + corner));
            }
        }
    }
    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetPositions(positions);
    mesh->SetNormals(normals);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

// Three lanes side by side reach from -30 to 30, which the tests below check.
constexpr float LANE_WIDTH = 20;
constexpr float GROUND_TOP = 0.6f;

// Darkens the colour itself, as the shadow is part of the piece's vertices. Fractions are cut off:
// a green of 110 times 0.55 is 60.5 and becomes 60.
Color32 Shaded(Color32 color, bool shadowed) {
    const float dim = shadowed ? 0.55f : 1.0f;
    return {static_cast<std::uint8_t>(color.r * dim), static_cast<std::uint8_t>(color.g * dim),
            static_cast<std::uint8_t>(color.b * dim), 255};
}

/// One lane's piece: grass, or ballast with sleepers and two rails.
std::vector<Box> LaneBoxes(bool rails, bool shadowed, float length) {
    const float bedHeight = 2.6f;
    // The bed's top lies exactly at GROUND_TOP and its bottom at -2. It is centred on x = 0, so
    // that a merge can move it to any lane, and runs from z = 0 to its length.
    std::vector<Box> boxes{{{0, GROUND_TOP - bedHeight / 2, length / 2},
                            {LANE_WIDTH, bedHeight, length},
                            Shaded(rails ? Color32{168, 150, 128, 255} : Color32{110, 196, 82, 255}, shadowed)}};
    if (rails) {
        // One sleeper every 6 units, each lying on the bed: 30 of them on a piece 180 long, 15 on
        // one of 90. Vertex counts thus depend on the length, and pieces are comparable only at
        // equal length.
        for (float z = 3; z < length; z += 6) {
            boxes.push_back({{0, GROUND_TOP + 0.3f, z}, {14, 0.6f, 2}, Shaded({126, 84, 52, 255}, shadowed)});
        }
        for (const float x : {-5.0f, 5.0f}) {
            // The rails rest on the sleepers, from 0.6 to 1.6 above the bed.
            boxes.push_back(
                {{x, GROUND_TOP + 1.1f, length / 2}, {1, 1, length}, Shaded({205, 210, 220, 255}, shadowed)});
        }
    }
    return boxes;
}

struct PieceLook {
    // Points to the member of GroundAssetGroup that this piece fills, so that one loop can set
    // them all and a test can name the one to leave out.
    Piece piece;
    const char* name;
    bool rails;
    bool shadowed;
    float length;
};

const PieceLook PIECES[] = {
    {&G::Ground, "Ground", false, false, 180},
    {&G::GroundShadowMid, "GroundShadowMid", false, true, 180},
    {&G::GroundShortShadowStart, "GroundShortShadowStart", false, true, 90},
    {&G::GroundShortShadowEnd, "GroundShortShadowEnd", false, true, 90},
    {&G::Track, "Track", true, false, 180},
    {&G::TrackShadowStart, "TrackShadowStart", true, true, 180},
    {&G::TrackShadowMid, "TrackShadowMid", true, true, 180},
    {&G::TrackShadowEnd, "TrackShadowEnd", true, true, 180},
    {&G::TrackShortShadowStart, "TrackShortShadowStart", true, true, 90},
    {&G::TrackShortShadowEnd, "TrackShortShadowEnd", true, true, 90},
    {&G::TracksGates, "TracksGates", true, false, 180},
    {&G::TracksGatesShadow, "TracksGatesShadow", true, true, 360},
    {&G::TracksSpecial, "TracksSpecial", true, false, 90},
};

/// A theme in the game scene whose lane pieces are templates, each drawn with the material that `materialOf` gives.
class GroundTheme : public testing::Test {
protected:
    // The default for the missing piece is a null member pointer. It equals no row of PIECES, so
    // the theme is then complete.
    void MakeTheme(const std::function<Ref<Material>(const char*)>& materialOf, Piece missing = nullptr) {
        GroundAssetGroup pieces;
        for (const PieceLook& look : PIECES) {
            if (look.piece == missing) {
                continue;
            }
            SceneObject& piece = Scene::CreateTemplate(look.name);
            const auto renderer = piece.Add<MeshRenderer>();
            renderer->SetSharedMesh(MeshOfBoxes(LaneBoxes(look.rails, look.shadowed, look.length)));
            renderer->SetSharedMaterial(materialOf(look.name));
            piece.Add<CombineableMesh>();
            pieces.*look.piece = piece.Node();
        }
        const Ref<Theme> theme = Asset::Create<Theme>();
        // The pieces are all in the group by now; the theme gets them before the ThemeManager gets
        // the theme.
        SetField(*theme, "_groundAssets", pieces);
        SetField(*scene.Add<ThemeManager>(), "_theme", theme);
        // Kept so that tests can compare the manager's answers and vertex counts with the very
        // pieces they came from.
        _pieces = pieces;
    }

    Ref<Material> MaterialNamed(const char* name) {
        // A reference into the map, so filling it in stores the new material. Asking for a name
        // again gives the same material.
        auto& material = _materials[name];
        if (!material) {
            material = Asset::Create<Material>();
            material->SetName(name);
        }
        return material;
    }

    const GroundAssetGroup& Pieces() const { return _pieces; }

    // Declared before the materials and the pieces, so that it is destroyed after them.
    TestScene scene;

private:
    std::map<std::string, Ref<Material>, std::less<>> _materials;
    GroundAssetGroup _pieces;
};

/// The mean x of the vertices of each sub-mesh, by its material's name.
std::map<std::string, float> CentresByMaterial(const MeshRenderer& model) {
    // Goes by triangle indices, so the two corners on a face's diagonal count twice. They lie
    // opposite each other, and the mean stays at the centre of the face.
    std::map<std::string, float> centres;
    const Mesh& mesh = *model.SharedMesh();
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        float sum = 0;
        for (const VertexIndex index : mesh.Triangles(slot)) {
            sum += mesh.Positions()[index].x;
        }
        centres[model.SharedMaterials()[slot]->Name()] = sum / static_cast<float>(mesh.Triangles(slot).size());
    }
    return centres;
}

TEST_F(GroundTheme, BuildsEachStretchOnceFromItsThreeLanePiecesSideBySide) {
    MakeTheme([this](const char* name) { return MaterialNamed(name); });
    const Ref<AssetManager> manager = AssetManager::Instance();
    EXPECT_EQ(manager->Owner().Path(), "_Root/Dynamic/Managers/AssetManager");

    // A material used in two or three lanes is listed once, at the first lane that has it: Track,
    // Ground, Track gives "Track", "Ground".
    const struct {
        const EnvironmentBaseInfo& info;
        const char* name;
        std::vector<std::string> materials;  ///< Left to right.
        int preload;
    } cases[] = {
        {I::Tracks0, "tracks_0", {"Ground"}, 2},
        {I::Tracks1, "tracks_1", {"Ground", "Track"}, 2},
        {I::Tracks1ShadowMid, "tracks_1_shadow_mid", {"GroundShadowMid", "TrackShadowMid"}, 2},
        {I::Tracks1ShortShadowStart,
         "tracks_1_short_shadow_start",
         {"GroundShortShadowStart", "TrackShortShadowStart"},
         2},
        {I::Tracks1ShortShadowEnd, "tracks_1_short_shadow_end", {"GroundShortShadowEnd", "TrackShortShadowEnd"}, 2},
        {I::Tracks2, "tracks_2", {"Track", "Ground"}, 4},
        {I::Tracks2ShadowMid, "tracks_2_shadow_mid", {"TrackShadowMid", "GroundShadowMid"}, 8},
        {I::Tracks2ShortShadowStart,
         "tracks_2_short_shadow_start",
         {"TrackShortShadowStart", "GroundShortShadowStart"},
         4},
        {I::Tracks2ShortShadowEnd, "tracks_2_short_shadow_end", {"TrackShortShadowEnd", "GroundShortShadowEnd"}, 4},
        {I::Tracks3, "tracks_3", {"Track"}, 18},
        {I::Tracks3ShadowStart, "tracks_3_shadow_start", {"TrackShadowStart"}, 4},
        {I::Tracks3ShadowMid, "tracks_3_shadow_mid", {"TrackShadowMid"}, 15},
        {I::Tracks3ShadowEnd, "tracks_3_shadow_end", {"TrackShadowEnd"}, 2},
        {I::Tracks3ShortShadowStart, "tracks_3_short_shadow_start", {"TrackShortShadowStart"}, 4},
        {I::Tracks3ShortShadowEnd, "tracks_3_short_shadow_end", {"TrackShortShadowEnd"}, 4},
        {I::Tracks3Gates, "tracks_3_gates", {"TracksGates"}, 2},
        {I::Tracks3GatesShadow, "tracks_3_gates_shadow", {"TracksGatesShadow"}, 2},
        {I::Tracks3Special, "tracks_3_special", {"TracksSpecial"}, 2},
    };
    for (const auto& row : cases) {
        const Ref<Transform> model = manager->GetEnvironmentBaseModel(row.info);
        ASSERT_TRUE(model) << row.name;
        EXPECT_EQ(model->Owner().Name(), row.name);
        EXPECT_EQ(model->Parent(), Ref<Transform>(manager->Node()));
        // The models are patterns for the pool, parked 500 below the track, out of the way of the
        // run.
        EXPECT_EQ(model->LocalPosition(), Vec3(0, -500, 0)) << row.name;
        EXPECT_EQ(PoolManager::FindPrefabPool(model)->preloadAmount, row.preload) << row.name;
        const Ref<MeshRenderer> renderer = model->Owner().Get<MeshRenderer>();
        EXPECT_EQ(renderer->SharedMesh()->Name(), row.name);
        std::vector<std::string> materials;
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            materials.push_back(material->Name());
        }
        EXPECT_EQ(materials, row.materials) << row.name;
        // The lanes live in the merged mesh alone and leave no child objects under the model.
        EXPECT_EQ(model->ChildCount(), 0) << row.name;
    }
}

TEST_F(GroundTheme, PutsTheLeftPieceInTheLeftLaneAndAGateAloneInTheMiddle) {
    MakeTheme([this](const char* name) { return MaterialNamed(name); });
    const Ref<AssetManager> manager = AssetManager::Instance();
    const auto centres = [&](const EnvironmentBaseInfo& info) {
        return CentresByMaterial(*manager->GetEnvironmentBaseModel(info)->Owner().Get<MeshRenderer>());
    };
    using Centres = std::map<std::string, float>;
    EXPECT_EQ(centres(I::Tracks0), (Centres{{"Ground", 0}}));
    // Grass lies in both outer lanes, around -20 and 20, and the two cancel out to the same mean
    // as the track in the middle.
    EXPECT_EQ(centres(I::Tracks1), (Centres{{"Ground", 0}, {"Track", 0}}));
    const Ref<Mesh> oneLane = Pieces().Track->Owner().Get<MeshRenderer>()->SharedMesh();
    const Ref<Mesh> gate = manager->GetEnvironmentBaseModel(I::Tracks3Gates)->Owner().Get<MeshRenderer>()->SharedMesh();
    const Ref<Mesh> threeLanes =
        manager->GetEnvironmentBaseModel(I::Tracks3)->Owner().Get<MeshRenderer>()->SharedMesh();
    // The gate piece has the same boxes as a plain track piece of 180, so equal counts show that
    // it was not repeated in the side lanes.
    EXPECT_EQ(gate->VertexCount(), oneLane->VertexCount());
    EXPECT_EQ(threeLanes->VertexCount(), 3 * oneLane->VertexCount());
    const auto [left, right] = std::ranges::minmax(threeLanes->Positions(), {}, [](Vec3 point) { return point.x; });
    EXPECT_FLOAT_EQ(left.x, -30);
    EXPECT_FLOAT_EQ(right.x, 30);
    const auto [gateLeft, gateRight] = std::ranges::minmax(gate->Positions(), {}, [](Vec3 point) { return point.x; });
    EXPECT_FLOAT_EQ(gateLeft.x, -10);
    EXPECT_FLOAT_EQ(gateRight.x, 10);

    // The grass of a two-track stretch lies only in the middle lane, its rails only at the sides.
    const Mesh& two = *manager->GetEnvironmentBaseModel(I::Tracks2)->Owner().Get<MeshRenderer>()->SharedMesh();
    ASSERT_EQ(two.SubMeshCount(), 2);
    // Sub-mesh 1 is the grass and 0 the rails. Both tests let 10 itself through, because the beds
    // of neighbouring lanes meet there.
    for (const VertexIndex index : two.Triangles(1)) {
        EXPECT_LE(std::abs(two.Positions()[index].x), 10.0f);
    }
    for (const VertexIndex index : two.Triangles(0)) {
        EXPECT_GE(std::abs(two.Positions()[index].x), 10.0f);
    }

    // The merged lane objects go away with the next frame, so the scene must step before the
    // search.
    scene.Step();
    EXPECT_FALSE(Scene::Find("Track")) << "the lane pieces that were merged are gone";
}

TEST_F(GroundTheme, LeavesOutAStretchWhoseThemeLacksASidePiece) {
    MakeTheme([this](const char* name) { return MaterialNamed(name); }, &G::GroundShadowMid);
    // The console has to be captured before the manager exists, since the message comes while it
    // builds its models.
    const CapturedConsole console;
    const Ref<AssetManager> manager = AssetManager::Instance();
    EXPECT_EQ(console.CountOf("Can't combine regular track models (not Gates/Special), one of the sides is null, "
                              "left = '' right = ''"),
              1);
    // Grass in shadow is a side piece here, and without it there is no model. In the two-track
    // stretch the same piece is the middle one, so that model is still built, from its two tracks.
    EXPECT_FALSE(manager->GetEnvironmentBaseModel(I::Tracks1ShadowMid));
    const Ref<Transform> withoutMiddle = manager->GetEnvironmentBaseModel(I::Tracks2ShadowMid);
    ASSERT_TRUE(withoutMiddle);
    EXPECT_EQ(withoutMiddle->Owner().Get<MeshRenderer>()->SharedMesh()->VertexCount(),
              2 * Pieces().TrackShadowMid->Owner().Get<MeshRenderer>()->SharedMesh()->VertexCount());
}

TEST_F(GroundTheme, AnswersTheThemesPiecesForAStretch) {
    MakeTheme([this](const char* name) { return MaterialNamed(name); });
    // The answer lists left, middle and right. Gates and special pieces fill just the middle, and
    // an empty stretch has three nulls and no model.
    EXPECT_THAT(AssetManager::GetEnvironmentBaseTemplates(I::Tracks2),
                testing::ElementsAre(Pieces().Track, Pieces().Ground, Pieces().Track));
    EXPECT_THAT(AssetManager::GetEnvironmentBaseTemplates(I::Tracks3Special),
                testing::ElementsAre(nullptr, Pieces().TracksSpecial, nullptr));
    EXPECT_THAT(AssetManager::GetEnvironmentBaseTemplates({EnvironmentBaseKind::Empty, 1}),
                testing::ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_FALSE(AssetManager::Instance()->GetEnvironmentBaseModel({EnvironmentBaseKind::Empty, 1}));
}

/// Set GROUND_PICTURE to a file name to look at it.
TEST_F(GroundTheme, DrawsEachStretchOfGroundInOneCall) {
    Display::SetSize(540, 960);
    const HeadlessContext context;
    // One material for all pieces lets the lanes of a stretch share a single sub-mesh, and so a
    // single draw call.
    const Ref<Material> solid = Material::Create(*Shader::Find("Solid"));
    MakeTheme([&](const char*) { return solid; });

    const EnvironmentBaseInfo* stretches[] = {
        &I::Tracks3, &I::Tracks3ShadowStart, &I::Tracks3ShadowMid, &I::Tracks3ShadowEnd, &I::Tracks2, &I::Tracks1,
        &I::Tracks0};
    LayGround(stretches);
    const Image picture = PhotographGround(scene, {0.55f, 0.78f, 0.96f, 1});
    // Counts the frame that the photograph has just drawn, so it must follow it. Seven stretches
    // make seven draws.
    EXPECT_EQ(Graphics::LastFrame().draws, std::size(stretches));
    // Column 270 is the middle of a picture 540 wide.
    const Color32 nearest = picture.At(270, 40);
    EXPECT_GT(nearest.r, 100) << "ballast in the middle lane, close by";
}

TEST(AssetTag, TellsWhichOfItsFlagsAreSet) {
    TestScene scene;
    const auto tag = scene.Add<AssetTag>();
    tag->AddTags(AssetTagThemeUsage::DontThemeMesh | AssetTagThemeUsage::MeshCanBeMissing);
    tag->ClearTags(AssetTagThemeUsage::MeshCanBeMissing);
    EXPECT_EQ(tag->ThemeUsage(), AssetTagThemeUsage::DontThemeMesh);
    // One matching flag is enough: the mesh flag is set and the materials flag is not, yet asking
    // for both together answers true.
    EXPECT_TRUE(tag->HasTag(AssetTagThemeUsage::DontThemeMaterials | AssetTagThemeUsage::DontThemeMesh));
    EXPECT_FALSE(tag->HasTag(AssetTagThemeUsage::DontThemeMaterials));
}

}  // namespace
}  // namespace zemlin
