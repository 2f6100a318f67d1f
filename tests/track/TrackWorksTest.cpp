#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/random/QuexRandom.h"
#include "presentation/bundles/AssetManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/environment/EnvironmentBaseInfo.h"
#include "track/environment/EnvironmentInfo.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

// From the dimensions that the runner is tuned to.
constexpr float GROUND = 0.6f;
constexpr float TRACK_EDGE = 30;
/// Where an obstacle in a side lane ends, 17 wide around x = 20, and how high a train's roof is.
constexpr float TRAIN_SIDE = 28.5f;
constexpr float TRAIN_ROOF = 29.8f;
/// A runner in a side lane, 1.5 around x = 20, jumping 20 off a roof with a head 10 above its feet; and the camera, 33
/// over that roof.
constexpr float RUNNER_SIDE = 21.5f;
constexpr float RUNNER_TOP = TRAIN_ROOF + 20 + 10;
constexpr float CAMERA_OVER_ROOF = TRAIN_ROOF + 33;
/// What rails and boards may stand above the ground's top.
constexpr float TRACK_RELIEF = 1.4f;
/// How far a piece of scenery may stand proud of its ends: far less than a block.
constexpr float PROUD = 8;
constexpr float TOLERANCE = 0.01f;

/// The city's theme as the game loads it, in a scene of its own.
class CityWorks : public testing::Test {
protected:
    CityWorks() {
        DeviceStandIn::Install();
        theme = Resources::Load<Theme>("Themes/Zemlin");
        manager = scene.Add<ThemeManager>();
        manager->SetTheme(theme);
    }

    Ref<Transform> Model(const EnvironmentKind& kind, EnvironmentSequence sequence, int variation) const {
        return manager->GetEnvironmentSegmentModel(RouteCategory::Default, kind, sequence, EnvironmentSide::None,
                                                   variation);
    }

    /// A few draws of the tunnel's entrance, where the runner comes from the open, and of its exit into a station.
    std::vector<std::pair<Ref<Transform>, Ref<Transform>>> TunnelMouths() const {
        theme->InitializeEnvironmentTransitions();
        QuexRandom random;
        for (TransitionConfig& config : theme->EnvironmentTransitionConfigs()) {
            if (!(config.EnvironmentKind() == EnvironmentKind::Tube)) {
                continue;
            }
            std::vector<std::pair<Ref<Transform>, Ref<Transform>>> mouths;
            for (int draw = 0; draw < 8; ++draw) {
                Ref<Transform> entrance;
                Ref<Transform> exit;
                EXPECT_TRUE(config.TryGetStartPrefab(EnvironmentKind::FillersMedium, random, entrance));
                EXPECT_TRUE(config.TryGetEndPrefab(EnvironmentKind::Station, random, exit));
                if (entrance && exit) {
                    mouths.emplace_back(entrance, exit);
                }
            }
            return mouths;
        }
        ADD_FAILURE() << "no transitions for tunnels";
        return {};
    }

    TestScene scene;
    Ref<Theme> theme;
    Ref<ThemeManager> manager;
};

const Mesh& MeshOf(const Transform& piece) {
    const Ref<MeshRenderer> renderer = piece.Owner().Get<MeshRenderer>();
    EXPECT_TRUE(renderer && renderer->SharedMesh()) << piece.Owner().Name();
    return *renderer->SharedMesh();
}

/// The vertices that reach into the room that trains, runners and the camera need over the track.
int Intrusions(const Mesh& mesh) {
    int count = 0;
    for (const Vec3& point : mesh.Positions()) {
        const float across = std::abs(point.x);
        const bool inTrain = across < TRAIN_SIDE && point.y > GROUND + TRACK_RELIEF && point.y < TRAIN_ROOF;
        const bool inJump = across < RUNNER_SIDE && point.y > GROUND + TRACK_RELIEF && point.y < RUNNER_TOP;
        count += inTrain || inJump ? 1 : 0;
    }
    return count;
}

std::vector<EnvironmentSequence> SequencesOf(const EnvironmentInfo& info) {
    if (!info.HasStartEnd()) {
        return {EnvironmentSequence::Mid};
    }
    return {EnvironmentSequence::Start, EnvironmentSequence::Mid, EnvironmentSequence::End};
}

TEST_F(CityWorks, EveryKindOverTheTrackHasItsPiecesAtTheirLengthsLeavingTheLanesClear) {
    const struct {
        const EnvironmentKind& kind;
        int variations;
    } cases[] = {
        {EnvironmentKind::Tube, 3},  {EnvironmentKind::Pillars, 3}, {EnvironmentKind::Station, 3},
        {EnvironmentKind::Gates, 3}, {EnvironmentKind::Epic, 2},
    };
    for (const auto& row : cases) {
        const EnvironmentInfo& info = EnvironmentInfo::GetByKind(row.kind);
        ASSERT_EQ(manager->GetEnvironmentModelVariationCount(RouteCategory::Default, row.kind), row.variations)
            << row.kind.ToString();
        for (int variation = 1; variation <= row.variations; ++variation) {
            for (const EnvironmentSequence sequence : SequencesOf(info)) {
                const Ref<Transform> model = Model(row.kind, sequence, variation);
                const std::string name = row.kind.ToString() + " " + ToText(sequence) + " " + std::to_string(variation);
                ASSERT_TRUE(model) << name;
                const Mesh& mesh = MeshOf(*model);
                const float length =
                    static_cast<float>(info.GetSequenceLengthInBlocks(sequence) * RouteChunk::BlockLength);
                EXPECT_NEAR(mesh.LocalBounds().Min().z, 0, PROUD) << name;
                EXPECT_NEAR(mesh.LocalBounds().Max().z, length, PROUD) << name;
                EXPECT_EQ(Intrusions(mesh), 0) << name;
                // A flight's climb passes through what spans the track, which that shader leaves out meanwhile.
                EXPECT_EQ(model->Owner().Get<MeshRenderer>()->SharedMaterial()->GetShader()->Name(), "Structure")
                    << name;
            }
        }
    }
}

TEST_F(CityWorks, TunnelsAndStationsKeepTheCameraUnderTheirRoofsButNotLowerThanOverATrain) {
    const struct {
        const EnvironmentKind& kind;
        EnvironmentSequence sequence;
        float from, to;
    } cases[] = {
        {EnvironmentKind::Tube, EnvironmentSequence::Mid, 0, 180},
        {EnvironmentKind::Station, EnvironmentSequence::Start, 15, 90},
        {EnvironmentKind::Station, EnvironmentSequence::Mid, 0, 180},
        {EnvironmentKind::Station, EnvironmentSequence::End, 0, 75},
    };
    for (const auto& row : cases) {
        for (const int variation : {1, 2}) {
            const Ref<Transform> model = Model(row.kind, row.sequence, variation);
            ASSERT_TRUE(model);
            const Ref<Transform> cover = model->Find("UnderCover");
            ASSERT_TRUE(cover) << row.kind.ToString();
            EXPECT_EQ(cover->Owner().Tag(), "Zemlin");
            const Ref<Collider> box = cover->Owner().Get<Collider>();
            ASSERT_TRUE(box && box->IsTrigger());
            const Bounds bounds = box->WorldBounds();
            EXPECT_NEAR(bounds.Min().x, -TRACK_EDGE, TOLERANCE);
            EXPECT_NEAR(bounds.Max().x, TRACK_EDGE, TOLERANCE);
            EXPECT_NEAR(bounds.Min().y, GROUND, TOLERANCE);
            EXPECT_NEAR(bounds.Min().z, row.from, TOLERANCE);
            EXPECT_NEAR(bounds.Max().z, row.to, TOLERANCE);
            // The camera keeps 3 under the cover's top.
            EXPECT_GE(bounds.Max().y - 3, CAMERA_OVER_ROOF) << row.kind.ToString();
            float lowestOverTrack = 1e9f;
            for (const Vec3& point : MeshOf(*model).Positions()) {
                if (std::abs(point.x) < RUNNER_SIDE && point.y > GROUND + TRACK_RELIEF) {
                    lowestOverTrack = std::min(lowestOverTrack, point.y);
                }
            }
            EXPECT_GT(lowestOverTrack, bounds.Max().y - 3) << "the camera stays under the roof";
        }
    }
    for (const auto& open : {EnvironmentKind::Pillars, EnvironmentKind::Gates, EnvironmentKind::Epic}) {
        EXPECT_FALSE(Model(open, EnvironmentSequence::Mid, 1)->Find("UnderCover")) << open.ToString();
    }
}

TEST_F(CityWorks, ATunnelGetsAPortalWhereItBeginsAndWhereItEnds) {
    const auto mouths = TunnelMouths();
    ASSERT_EQ(mouths.size(), 8U);
    for (const auto& [entrance, exit] : mouths) {
        // The entrance faces the runner before the seam, the exit stands beyond it.
        EXPECT_LE(MeshOf(*entrance).LocalBounds().Max().z, TOLERANCE);
        EXPECT_GE(MeshOf(*exit).LocalBounds().Min().z, -TOLERANCE);
        EXPECT_EQ(Intrusions(MeshOf(*entrance)), 0);
        EXPECT_EQ(Intrusions(MeshOf(*exit)), 0);
    }
}

// Behind a mouth lies the hill, and the vault hides the mouth's back from the track: so over the vault the mouth turns
// nothing towards the tunnel but what stands on its top, the coping and the turf. A flight leaving the tunnel, whose
// camera comes over the exit from behind, looks down past it onto the track, not onto a pale wall across the screen.
TEST_F(CityWorks, ATunnelsMouthsTurnNoWallIntoTheTunnelOverItsVault) {
    constexpr float VAULT = 44;  // The vault's inner faces.
    constexpr float CROWN = 70;  // The vault's top inside.
    constexpr float COPING = 6;  // How far the coping may come down towards it.
    constexpr float SEAM = 1;
    const auto mouths = TunnelMouths();
    ASSERT_EQ(mouths.size(), 8U);
    for (const auto& [entrance, exit] : mouths) {
        // The tunnel lies beyond the entrance, at +z, and before the exit.
        for (const auto& [mouth, inwards] : {std::pair{entrance, 1.0f}, std::pair{exit, -1.0f}}) {
            const Mesh& mesh = MeshOf(*mouth);
            float lowest = 1e9f;
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
                const auto& corners = mesh.Triangles(subMesh);
                for (std::size_t index = 0; index + 2 < corners.size(); index += 3) {
                    Vec3 normal{};
                    Vec3 centre{};
                    for (std::size_t corner = 0; corner < 3; ++corner) {
                        normal += mesh.Normals()[corners[index + corner]];
                        centre += mesh.Positions()[corners[index + corner]] / 3.0f;
                    }
                    if (std::abs(centre.x) < VAULT && std::abs(centre.z) < SEAM &&
                        Normalized(normal).z * inwards > 0.9f) {
                        for (std::size_t corner = 0; corner < 3; ++corner) {
                            lowest = std::min(lowest, mesh.Positions()[corners[index + corner]].y);
                        }
                    }
                }
            }
            EXPECT_GT(lowest, CROWN + COPING) << mouth->Owner().Name();
        }
    }
}

TEST_F(CityWorks, TheGroundOfEveryStretchSpansTheThreeLanesAndItsLengthAndStaysFlat) {
    using I = EnvironmentBaseInfo;
    const EnvironmentBaseInfo* stretches[] = {
        &I::Tracks0,
        &I::Tracks1,
        &I::Tracks1ShadowMid,
        &I::Tracks1ShortShadowStart,
        &I::Tracks1ShortShadowEnd,
        &I::Tracks2,
        &I::Tracks2ShadowMid,
        &I::Tracks2ShortShadowStart,
        &I::Tracks2ShortShadowEnd,
        &I::Tracks3,
        &I::Tracks3ShadowStart,
        &I::Tracks3ShadowMid,
        &I::Tracks3ShadowEnd,
        &I::Tracks3ShortShadowStart,
        &I::Tracks3ShortShadowEnd,
        &I::Tracks3Gates,
        &I::Tracks3GatesShadow,
        &I::Tracks3Special,
    };
    const Ref<AssetManager> assets = AssetManager::Instance();
    for (const EnvironmentBaseInfo* stretch : stretches) {
        const std::string name = EnvironmentBaseInfo::GetName(*stretch);
        const Ref<Transform> model = assets->GetEnvironmentBaseModel(*stretch);
        ASSERT_TRUE(model) << name;
        const Bounds bounds = MeshOf(*model).LocalBounds();
        EXPECT_NEAR(bounds.Min().x, -TRACK_EDGE, TOLERANCE) << name;
        EXPECT_NEAR(bounds.Max().x, TRACK_EDGE, TOLERANCE) << name;
        EXPECT_NEAR(bounds.Min().z, 0, TOLERANCE) << name;
        EXPECT_NEAR(bounds.Max().z, static_cast<float>(stretch->LengthInBlocks() * RouteChunk::BlockLength), TOLERANCE)
            << name;
        EXPECT_LE(bounds.Max().y, GROUND + TRACK_RELIEF) << name;
    }
}

constexpr const char* SHIPPED_THEMES[] = {"Themes/Zemlin", "Themes/Saltmere"};

/// A shipped theme as the game shows it, in `scene`.
Ref<ThemeManager> ShowShippedTheme(TestScene& scene, const char* shipped) {
    DeviceStandIn::Install();
    const Ref<ThemeManager> manager = scene.Add<ThemeManager>();
    manager->SetTheme(Resources::Load<Theme>(shipped));
    return manager;
}

// A flight over a tunnel looks down on the hill or the cliff over it, beyond the tunnel's walls (44 and 46 out in the
// two themes), and over a viaduct, the depot's gateway or a station on the yards beside the track, beyond the piers,
// decks, towers and walls (70 at most). That ground and those slopes are sheets drawn out along the piece, so the
// lowest point at each distance out is the ground itself: what stands well above it is a tree, a bush, a rock or a
// stack, and a stretch of a third of a block without any shows the flight a bare slab.
TEST(FlightsLookDownOn, SomethingAlongBothSidesOfTunnelsViaductsGatewaysAndStations) {
    constexpr float OUT_TO = 130;
    constexpr float BIN = 2;  // Across x. The steepest slope, 1.2 a unit, climbs 2.4 across one.
    constexpr float STANDS = 4;
    constexpr float STRETCH = 60;
    constexpr int BINS = static_cast<int>(OUT_TO / BIN) + 1;
    const struct {
        const EnvironmentKind& kind;
        EnvironmentSequence sequence;
        float beyond;
    } cases[] = {
        {EnvironmentKind::Tube, EnvironmentSequence::Mid, 47},
        {EnvironmentKind::Pillars, EnvironmentSequence::Start, 72},
        {EnvironmentKind::Pillars, EnvironmentSequence::Mid, 72},
        {EnvironmentKind::Pillars, EnvironmentSequence::End, 72},
        {EnvironmentKind::Gates, EnvironmentSequence::Mid, 72},
        {EnvironmentKind::Station, EnvironmentSequence::Start, 72},
        {EnvironmentKind::Station, EnvironmentSequence::Mid, 72},
        {EnvironmentKind::Station, EnvironmentSequence::End, 72},
    };
    for (const char* shipped : SHIPPED_THEMES) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<ThemeManager> manager = ShowShippedTheme(scene, shipped);
            for (const auto& row : cases) {
                const int variations = manager->GetEnvironmentModelVariationCount(RouteCategory::Default, row.kind);
                ASSERT_GT(variations, 0) << shipped << " " << row.kind.ToString();
                const int length = EnvironmentInfo::GetByKind(row.kind).GetSequenceLengthInBlocks(row.sequence) *
                                   static_cast<int>(RouteChunk::BlockLength);
                const int stretches = static_cast<int>(std::ceil(static_cast<float>(length) / STRETCH));
                for (int variation = 1; variation <= variations; ++variation) {
                    const std::string name = std::string(shipped) + " " + row.kind.ToString() + " " +
                                             ToText(row.sequence) + " " + std::to_string(variation);
                    const Ref<Transform> model = manager->GetEnvironmentSegmentModel(
                        RouteCategory::Default, row.kind, row.sequence, EnvironmentSide::None, variation);
                    ASSERT_TRUE(model) << name;
                    std::vector<Vec3> beside;
                    for (const Vec3& point : MeshOf(*model).Positions()) {
                        if (std::abs(point.x) > row.beyond && std::abs(point.x) <= OUT_TO && point.z >= 0 &&
                            point.z < static_cast<float>(length)) {
                            beside.push_back(point);
                        }
                    }
                    // The ground's height in each bin, per side.
                    std::vector<float> lowest(2 * BINS, 1e9f);
                    const auto bin = [&](const Vec3& point) {
                        return (point.x > 0 ? BINS : 0) + static_cast<int>(std::abs(point.x) / BIN);
                    };
                    for (const Vec3& point : beside) {
                        lowest[bin(point)] = std::min(lowest[bin(point)], point.y);
                    }
                    std::vector<int> standing(2 * stretches, 0);
                    for (const Vec3& point : beside) {
                        if (point.y > lowest[bin(point)] + STANDS) {
                            ++standing[(point.x > 0 ? stretches : 0) + static_cast<int>(point.z / STRETCH)];
                        }
                    }
                    for (int side = 0; side < 2; ++side) {
                        for (int stretch = 0; stretch < stretches; ++stretch) {
                            EXPECT_GT(standing[side * stretches + stretch], 0)
                                << name << (side ? " right " : " left ") << stretch * STRETCH;
                        }
                    }
                }
            }
        });
    }
}

/// The highest point over the track of a piece of scenery: of every triangle, the part that lies over it, whose top is
/// one of its corners there or where one of its edges crosses the track's edge.
float HighestOverTrack(const Transform& piece) {
    const Mesh& mesh = MeshOf(piece);
    const std::vector<Vec3>& points = mesh.Positions();
    float highest = -1e9f;
    const auto over = [&](const Vec3& a, const Vec3& b) {
        if (std::abs(a.x) <= TRACK_EDGE) {
            highest = std::max(highest, a.y);
        }
        for (const float edge : {-TRACK_EDGE, TRACK_EDGE}) {
            if ((a.x - edge) * (b.x - edge) < 0) {
                highest = std::max(highest, a.y + (b.y - a.y) * (edge - a.x) / (b.x - a.x));
            }
        }
    };
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto& corners = mesh.Triangles(subMesh);
        for (std::size_t index = 0; index + 2 < corners.size(); index += 3) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                over(points[corners[index + corner]], points[corners[index + (corner + 1) % 3]]);
            }
        }
    }
    return highest;
}

// A flight holds the runner 95 over the track's ground, her feet at 95.6 and the camera above and behind her, for as
// long as it lasts: nothing solid that spans the track may reach up into that, where the climb's clearing has ended.
TEST(FlightsPassOver, EveryStationPieceAndEveryTunnelMouthOfBothThemes) {
    constexpr float FLIGHT_FEET = 95 + GROUND;
    constexpr float MARGIN = 2.5f;
    for (const char* shipped : SHIPPED_THEMES) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<ThemeManager> manager = ShowShippedTheme(scene, shipped);
            const EnvironmentInfo& info = EnvironmentInfo::GetByKind(EnvironmentKind::Station);
            const int variations =
                manager->GetEnvironmentModelVariationCount(RouteCategory::Default, EnvironmentKind::Station);
            ASSERT_GT(variations, 0) << shipped;
            for (int variation = 1; variation <= variations; ++variation) {
                for (const EnvironmentSequence sequence : SequencesOf(info)) {
                    const std::string name =
                        std::string(shipped) + " " + ToText(sequence) + " " + std::to_string(variation);
                    const Ref<Transform> model = manager->GetEnvironmentSegmentModel(
                        RouteCategory::Default, EnvironmentKind::Station, sequence, EnvironmentSide::None, variation);
                    ASSERT_TRUE(model) << name;
                    EXPECT_LT(HighestOverTrack(*model), FLIGHT_FEET - MARGIN) << name;
                }
            }
            const std::vector<Ref<SceneObject>> mouths = Resources::LoadAll<SceneObject>(
                std::string(shipped) == "Themes/Zemlin" ? "Themes/Zemlin/Works/Transitions"
                                                        : "Themes/Saltmere/Transitions");
            ASSERT_FALSE(mouths.empty()) << shipped;
            for (const Ref<SceneObject>& mouth : mouths) {
                EXPECT_LT(HighestOverTrack(mouth->Node()), FLIGHT_FEET - MARGIN) << shipped << " " << mouth->Name();
            }
        });
    }
}

// A flight's climb clears what spans the track with the columns, piers and towers that carry it, from the ground up,
// so that no stump of them stands alone. The pieces mark those supports in their texture coordinates, at 2, beyond
// the 0 to 1 that a piece's own coordinates take: every viaduct, gateway and station piece marks something that stands
// on the ground beside the lanes and reaches up towards what it carries, and nothing in the lanes.
TEST(FlightsClear, TheSupportsOfViaductsGatewaysAndStationsFromTheGroundUp) {
    constexpr float SUPPORT_MARK = 1.5f;  // Between a piece's own coordinates and the mark.
    constexpr float CARRIES_FROM = 40;
    const struct {
        const EnvironmentKind& kind;
        EnvironmentSequence sequence;
    } cases[] = {
        {EnvironmentKind::Pillars, EnvironmentSequence::Mid},
        {EnvironmentKind::Gates, EnvironmentSequence::Mid},
        {EnvironmentKind::Station, EnvironmentSequence::Mid},
    };
    for (const char* shipped : SHIPPED_THEMES) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<ThemeManager> manager = ShowShippedTheme(scene, shipped);
            int checked = 0;
            for (const auto& [kind, sequence] : cases) {
                const Ref<Transform> model = manager->GetEnvironmentSegmentModel(RouteCategory::Default, kind, sequence,
                                                                                 EnvironmentSide::None, 1);
                if (!model) {
                    continue;  // Not every theme builds every kind.
                }
                const std::string name = std::string(shipped) + " " + model->Owner().Name();
                const Mesh& mesh = MeshOf(*model);
                float lowest = std::numeric_limits<float>::max();
                float highest = std::numeric_limits<float>::lowest();
                int inLanes = 0;
                for (std::size_t index = 0; index < mesh.Positions().size(); ++index) {
                    if (mesh.Uvs()[index].x < SUPPORT_MARK) {
                        continue;
                    }
                    const Vec3 point = mesh.Positions()[index];
                    lowest = std::min(lowest, point.y);
                    highest = std::max(highest, point.y);
                    inLanes += std::abs(point.x) < TRACK_EDGE ? 1 : 0;
                }
                EXPECT_LT(lowest, GROUND + TRACK_RELIEF + 2) << name << ": from the ground";
                EXPECT_GT(highest, CARRIES_FROM) << name << ": up to what they carry";
                EXPECT_EQ(inLanes, 0) << name;
                ++checked;
            }
            EXPECT_GE(checked, 2) << shipped;
        });
    }
}

}  // namespace
}  // namespace zemlin
