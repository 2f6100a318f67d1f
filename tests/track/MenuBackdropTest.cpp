#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/bundles/AssetManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/environment/EnvironmentBaseInfo.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

constexpr float GROUND = 0.6f;
/// Where the railway's gravel begins beside the outer lanes: the tracks lie within.
constexpr float VERGE = 28;
constexpr float TOLERANCE = 0.01f;
/// How far back from the start the menu's camera looks along the tracks: to the buffer stops, short of the station.
constexpr float TRACKS_END = -60;

struct Triangle {
    Vec3 corners[3];
    Color color;

    Vec3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
    Vec3 Centre() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
    float Least(int axis) const { return std::min({corners[0][axis], corners[1][axis], corners[2][axis]}); }
    float Most(int axis) const { return std::max({corners[0][axis], corners[1][axis], corners[2][axis]}); }
};

/// Every triangle drawn under `root`, where the scene puts it.
std::vector<Triangle> TrianglesUnder(const SceneObject& root) {
    std::vector<Triangle> all;
    for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>(Reach::Subtree)) {
        const Mesh& mesh = *renderer->SharedMesh();
        const Transform& node = renderer->Owner().Node();
        for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
            const std::vector<VertexIndex>& indices = mesh.Triangles(slot);
            for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
                Triangle triangle;
                Color sum{0, 0, 0, 0};
                for (int corner = 0; corner < 3; ++corner) {
                    const VertexIndex index = indices[first + static_cast<std::size_t>(corner)];
                    triangle.corners[corner] = node.PointToWorld(mesh.Positions()[index]);
                    const Color color = mesh.Colors()[index].ToColor();
                    sum = {sum.r + color.r / 3, sum.g + color.g / 3, sum.b + color.b / 3, 1};
                }
                triangle.color = sum;
                all.push_back(triangle);
            }
        }
    }
    return all;
}

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

/// The vertices under `root` that lie on the plane z, within the verges, where the scene puts them.
std::vector<Vertex> VerticesAt(const SceneObject& root, float z) {
    std::vector<Vertex> found;
    for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>(Reach::Subtree)) {
        const Mesh& mesh = *renderer->SharedMesh();
        const Mat4& toWorld = renderer->Owner().Node().LocalToWorld();
        for (int index = 0; index < mesh.VertexCount(); ++index) {
            const Vec3 position = TransformPoint(toWorld, mesh.Positions()[index]);
            if (std::abs(position.z - z) < TOLERANCE && std::abs(position.x) < VERGE) {
                const Vec3 normal = glm::normalize(Vec3(toWorld * Vec4(mesh.Normals()[index], 0)));
                found.push_back({position, normal, mesh.Colors()[index].ToColor()});
            }
        }
    }
    return found;
}

/// Where edges cross that plane, in hundredths.
std::set<std::tuple<int, int>> CrossSection(const std::vector<Vertex>& vertices) {
    std::set<std::tuple<int, int>> points;
    for (const Vertex& vertex : vertices) {
        points.emplace(std::lround(vertex.position.x * 100), std::lround(vertex.position.y * 100));
    }
    return points;
}

/// The sleepers' tops among the triangles, from above the ballast to below the rails' heads, on the track that the
/// menu's camera sees.
std::vector<Triangle> SleeperTops(const std::vector<Triangle>& triangles) {
    std::vector<Triangle> tops;
    for (const Triangle& triangle : triangles) {
        const Vec3 centre = triangle.Centre();
        if (triangle.Normal().y > 0.9f && centre.y > GROUND + 0.2f && centre.y < GROUND + 1.1f &&
            std::abs(centre.x) < VERGE && centre.z > TRACKS_END) {
            tops.push_back(triangle);
        }
    }
    return tops;
}

/// Whether some triangle faces +z, the way the menu's camera looks from, along the far edge of that top.
bool ShowsItsFaceToTheMenu(const Triangle& top, const std::vector<Triangle>& triangles) {
    const float edge = top.Most(2);
    const float x = top.Centre().x;
    return std::any_of(triangles.begin(), triangles.end(), [&](const Triangle& face) {
        return face.Normal().z > 0.9f && std::abs(face.Centre().z - edge) < 0.05f && face.Least(0) <= x &&
               face.Most(0) >= x && face.Most(1) <= top.Most(1) + TOLERANCE;
    });
}

struct Town {
    const char* theme;
    const char* backdrop;
};

/// A theme's menu backdrop, which the menu's camera sees from ahead of the runner's start, looking back at her, and
/// the first stretch of the run's track, which starts where the backdrop's tracks end.
class MenuBackdrop : public testing::TestWithParam<Town> {
protected:
    MenuBackdrop() {
        DeviceStandIn::Install();
        themes->SetTheme(Resources::Load<Theme>(GetParam().theme));
        scene.Step();
        backdropObject = scene.Spawn(GetParam().backdrop);
        backdrop = TrianglesUnder(*backdropObject);
        const Ref<Transform> stretch = AssetManager::Instance()->GetEnvironmentBaseModel(EnvironmentBaseInfo::Tracks3);
        EXPECT_TRUE(stretch);
        laid = PoolManager::Spawn(stretch);
        laid->SetPosition({0, 0, 0});
        track = TrianglesUnder(laid->Owner());
    }

    TestScene scene;
    Ref<ThemeManager> themes = scene.Add<ThemeManager>();
    Ref<SceneObject> backdropObject;
    Ref<Transform> laid;
    std::vector<Triangle> backdrop;
    std::vector<Triangle> track;
};

TEST_P(MenuBackdrop, TracksRunOnIntoTheRunsTrackWithoutAStepOrAShift) {
    const std::vector<Vertex> ours = VerticesAt(*backdropObject, 0);
    const std::vector<Vertex> theirs = VerticesAt(laid->Owner(), 0);
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(CrossSection(ours), CrossSection(theirs))
        << "The backdrop's rails, sleepers or ballast end where the run's do not begin.";

    // In the town's own colours and in the same light: the ballast's and the rails' tops alike on both sides.
    for (const Vertex& their : theirs) {
        if (their.normal.y < 0.9f) {
            continue;
        }
        const auto same = std::find_if(ours.begin(), ours.end(), [&](const Vertex& our) {
            return our.normal.y > 0.9f && glm::distance(our.position, their.position) < TOLERANCE;
        });
        ASSERT_NE(same, ours.end()) << "Nothing of the backdrop's tops meets the run's at x " << their.position.x
                                    << ", y " << their.position.y;
        const Color a = same->color;
        const Color b = their.color;
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.06f)
            << "at x " << their.position.x << ", y " << their.position.y;
    }
}

TEST_P(MenuBackdrop, EverySleeperThatTheMenusCameraSeesShowsItsNearFace) {
    const struct {
        const char* what;
        const std::vector<Triangle>& triangles;
    } cases[] = {{"the backdrop's tracks", backdrop}, {"the run's first stretch", track}};
    for (const auto& [what, triangles] : cases) {
        const std::vector<Triangle> tops = SleeperTops(triangles);
        EXPECT_GE(tops.size(), 3u * 2 * 4) << what << ": at least four sleepers in each lane.";
        for (const Triangle& top : tops) {
            EXPECT_TRUE(ShowsItsFaceToTheMenu(top, triangles))
                << what << ": the sleeper at x " << top.Centre().x << ", z " << top.Centre().z << " is a flat slab.";
        }
    }
}

/// The city station's name sign, as its drawing places it: 36 by 5, its middle 16 above the street, its face 62.5
/// short of the start once the backdrop is turned to face the menu's camera.
constexpr float SIGN_MIDDLE = GROUND + 16;
constexpr float SIGN_HALF_HEIGHT = 2.5f;
constexpr float SIGN_HALF_WIDTH = 18;
constexpr float SIGN_FACE = -62.5f;
/// Between the lettering and the sign's top and bottom edges.
constexpr float SIGN_MARGIN = 0.5f;
/// How far a letter may reach past the others. A square end that runs past a sharp corner reaches about 0.15 further.
constexpr float PRONG = 0.03f;

struct Extent {
    float left, right, bottom, top;
};

/// The letters that stand proud of the sign, each as the box around its strokes, from left to right.
std::vector<Extent> LettersOnTheSign(const std::vector<Triangle>& triangles) {
    std::vector<Extent> strokes;
    for (const Triangle& triangle : triangles) {
        const Vec3 centre = triangle.Centre();
        if (std::abs(centre.x) < SIGN_HALF_WIDTH && std::abs(centre.y - SIGN_MIDDLE) < SIGN_HALF_HEIGHT + 1 &&
            triangle.Least(2) > SIGN_FACE + TOLERANCE && triangle.Most(2) < SIGN_FACE + 3) {
            strokes.push_back({triangle.Least(0), triangle.Most(0), triangle.Least(1), triangle.Most(1)});
        }
    }
    std::stable_sort(strokes.begin(), strokes.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });
    std::vector<Extent> letters;
    for (const Extent& stroke : strokes) {
        if (letters.empty() || stroke.left > letters.back().right + TOLERANCE) {
            letters.push_back(stroke);
            continue;
        }
        Extent& letter = letters.back();
        letter = {letter.left, std::max(letter.right, stroke.right), std::min(letter.bottom, stroke.bottom),
                  std::max(letter.top, stroke.top)};
    }
    return letters;
}

/// The station's name is lettered as the logo is, with round ends and joins: a stroke that ran past a corner would
/// show a prong above or below the line that the other letters keep. The letters keep clear of the sign's edges.
TEST(StationSign, SpellsTheNameWithinItsLettersOutlinesAndClearOfTheSignsEdges) {
    TestScene scene;
    const Ref<SceneObject> backdrop = scene.Spawn("Themes/Zemlin/City/MenuBackdrop");
    const std::vector<Extent> letters = LettersOnTheSign(TrianglesUnder(*backdrop));
    ASSERT_EQ(letters.size(), std::string("ZEMLIN").size());
    // Every letter is as high as the others: each of them has a stroke whose end or side reaches the line.
    float top = letters[0].top;
    float bottom = letters[0].bottom;
    for (const Extent& letter : letters) {
        top = std::min(top, letter.top);
        bottom = std::max(bottom, letter.bottom);
    }
    for (std::size_t index = 0; index < letters.size(); ++index) {
        EXPECT_NEAR(letters[index].top, top, PRONG) << "letter " << index << " along x";
        EXPECT_NEAR(letters[index].bottom, bottom, PRONG) << "letter " << index << " along x";
    }
    EXPECT_LE(top, SIGN_MIDDLE + SIGN_HALF_HEIGHT - SIGN_MARGIN);
    EXPECT_GE(bottom, SIGN_MIDDLE - SIGN_HALF_HEIGHT + SIGN_MARGIN);
}

/// Relative luminance, from which the contrast of two colours follows.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// The front screen lays the high score over the station's window, whose glass is pale: both lines need the dark
/// outline that the interface's titles have, since white on its own barely shows there.
TEST(FrontScreenOverTheStation, HighScoreIsOutlinedInADarkColourToReadOnThePaleWindow) {
    const Ref<SceneObject> screen = Resources::Load<SceneObject>("Prefabs/Screens/FrontScreen");
    ASSERT_TRUE(screen);
    int found = 0;
    for (const Ref<Label>& label : screen->GetAll<Label>(Reach::Subtree, Inactive::Include)) {
        const Ref<Transform> parent = label->Owner().Node().Parent();
        if (!parent || parent->Owner().Name() != "Highscore") {
            continue;
        }
        ++found;
        const std::string& name = label->Owner().Name();
        EXPECT_EQ(label->Effect(), TextEffect::Outline) << name;
        const float text = Luminance(label->GetColor());
        const float edge = Luminance(label->EffectColor());
        EXPECT_GE((std::max(text, edge) + 0.05f) / (std::min(text, edge) + 0.05f), 4.5f) << name;
    }
    EXPECT_EQ(found, 2) << "the title and the score";
}

INSTANTIATE_TEST_SUITE_P(Towns, MenuBackdrop,
                         testing::Values(Town{"Themes/Zemlin", "Themes/Zemlin/City/MenuBackdrop"},
                                         Town{"Themes/Saltmere", "Themes/Saltmere/MenuBackdrop"}),
                         [](const testing::TestParamInfo<Town>& info) {
                             return std::string(
                                 std::string_view(info.param.theme).substr(std::string_view("Themes/").size()));
                         });

}  // namespace
}  // namespace zemlin
