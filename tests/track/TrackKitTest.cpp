#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"
#include "foundation/application/Layers.h"
#include "presentation/rendering/CombineableMesh.h"
#include "presentation/scenery/SnapObject.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/trains/MovingTrain.h"
#include "track/route/RouteChunk.h"
#include "track/selectors/Selector.h"
#include "track/theme/Theme.h"

namespace zemlin {
namespace {

// From the dimensions that the runner is tuned to: 8 units a metre, the ground's top at 0.6.
constexpr float GROUND = 0.6f;
constexpr float OBSTACLE_WIDTH = 17;
constexpr float TOLERANCE = 0.01f;
constexpr float LANES[] = {-20, 0, 20};

Ref<Collider> ColliderAt(const Ref<TrackObject>& piece, std::string_view path) {
    const Ref<Transform> node = piece->Node().Find(path);
    return node ? node->Owner().Get<Collider>() : Ref<Collider>();
}

bool IsRemovable(const Collider& collider) {
    for (Ref<Transform> node = collider.Node(); node; node = node->Parent()) {
        if (node->Owner().Get<SnapObject>()) {
            return true;
        }
    }
    return false;
}

// The running camera is 33 over the ground and 33 behind the runner, so it passes over whatever she has just rolled
// under. A barrier that reached near its height would fill the picture for that moment.
TEST(TrackKit, TheCameraPassesWellClearOverWhatTheRunnerRollsUnder) {
    constexpr float CAMERA_HEIGHT = GROUND + 33;
    constexpr float CLEARANCE = 8;
    TestScene scene;
    for (const char* name : {"Track/Obstacles/BarrierRoll", "Track/Obstacles/BarrierStandard"}) {
        const auto piece = scene.Spawn<TrackObject>(name);
        const auto renderers = piece->Owner().GetAll<MeshRenderer>(Reach::Subtree);
        ASSERT_FALSE(renderers.empty()) << name;
        for (const Ref<MeshRenderer>& renderer : renderers) {
            EXPECT_LE(renderer->WorldBounds().Max().y, CAMERA_HEIGHT - CLEARANCE) << name;
        }
    }
    // Even so, the raised barrier would fill the picture's lower half, hiding her, were it drawn once she is past.
    const auto roll = scene.Spawn<TrackObject>("Track/Obstacles/BarrierRoll");
    for (const Ref<MeshRenderer>& renderer : roll->Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
        if (renderer->Owner().Name() != "ContactShadow") {
            EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Passed") << renderer->Owner().Name();
        }
    }
}

// Whatever the runner rolls under stands in the line from the camera to her just after she is past it, and a raised
// board fills the picture's lower half as the camera passes over it. So each obstacle with a way under it is left out
// once passed, in the look that each shipped theme gives it as well as in its own.
TEST(TrackKit, LeavesOutWhateverTheRunnerRollsUnderOnceSheIsPastItInEveryTheme) {
    TestScene scene;
    DeviceStandIn::Install();
    std::vector<Ref<Theme>> themes;
    for (const char* name : {"Themes/Zemlin", "Themes/Saltmere"}) {
        themes.push_back(Resources::Load<Theme>(name));
        ASSERT_TRUE(themes.back()) << name;
    }
    const auto expectPassed = [](SceneObject& look, const std::string& what) {
        const auto renderers = look.GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include);
        EXPECT_FALSE(renderers.empty()) << what;
        for (const Ref<MeshRenderer>& renderer : renderers) {
            if (renderer->Owner().Name() != "ContactShadow") {
                EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Passed")
                    << what << " " << renderer->Owner().Name();
            }
        }
    };
    std::vector<std::string> rolledUnder;
    for (const Ref<SceneObject>& piece : Resources::LoadAll<SceneObject>("Track/Obstacles")) {
        if (!piece->Node().Find("RollPass")) {
            continue;
        }
        rolledUnder.push_back(piece->Name());
        expectPassed(*piece, piece->Name());
        const Ref<SceneObject> generic = Resources::Load<SceneObject>("Track/Obstacles/Looks/" + piece->Name());
        ASSERT_TRUE(generic) << piece->Name();
        expectPassed(*generic, "the generic look of " + piece->Name());
        for (const Ref<Theme>& theme : themes) {
            const auto [mapped, look] = theme->TryGetThemePrefabFromGeneric(generic);
            if (mapped) {
                ASSERT_TRUE(look) << theme->Name() << " " << piece->Name();
                expectPassed(*look, theme->Name() + "'s look of " + piece->Name());
            }
        }
    }
    std::ranges::sort(rolledUnder);
    EXPECT_EQ(rolledUnder, (std::vector<std::string>{"BarrierRoll", "BarrierStandard"}));
}

// A runner who crashes under an arc of coins, or runs under it, leaves its coins hanging between her and the camera,
// each as big as she is, through the count-down of a revive. Those she has come to or passed in her lane are left out
// of the picture, halo and all, even one whose middle is barely behind hers as she lies under it; those beside her lane
// and those still ahead of her stay. While she runs, those that she is still to take by touch stay until she has them.
TEST(TrackKit, CoinsThatTheRunnerHasComeToInHerLaneLeaveThePicture) {
    Display::SetSize(480, 480);  // Square, so that the picture reaches beside her lane this close.
    TestScene scene;
    const HeadlessContext context;
    const Vec3 runner(0, GROUND, 0);
    // Where the runner's rendering says she is: 4 behind her middle, her x, half a lane to either side, and 5 ahead of
    // her middle, short of her reach.
    ShaderValues::Globals().SetVector("_RunnerPassed", {runner.z - 4, runner.x, 10, runner.z + 5});
    // Where she still takes coins while she runs: from her feet to 14.2 over them, from 8 behind her middle on.
    const Vec4 running(runner.y, 14.2f, runner.z - 8, runner.x);
    const struct {
        Vec3 at;
        bool isRunning;
        bool seen;
    } coins[] = {
        {{0, 18, -12}, false, false},  // Run under.
        {{0, 25, -1}, false, false},   // The top of an arc over the barrier that she crashed into, a little behind her.
        {{0, 25, 3}, false, false},    // Over her head, nearer than she reaches ahead.
        {{12, 18, -12}, false, true},  // Beside her lane.
        {{0, 18, 12}, false, true},    // Ahead.
        {{0, 25, 8}, false, true},     // Ahead, over her head.
        {{0, 8, 3}, false, false},     // At her chest as she lies crashed.
        {{0, 8, 3}, true, true},       // At her chest as she runs: her trigger meets it a frame later.
        {{0, 8, -2}, true, true},      // Just passed by her middle: her trigger hears of it at the next step.
        {{0, 18, 2}, true, false},     // Over her head, out of her reach.
        {{0, 8, -12}, true, false},    // Passed.
    };
    // The running camera, which stays put while she lies crashed.
    SceneObject& eye = Scene::Create("Camera");
    eye.Node().SetPosition(runner + Vec3(0, 33, -33));
    eye.Node().LookAt(runner + Vec3(0, 20, 0));
    const auto camera = eye.Add<Camera>();
    camera->SetFieldOfView(68);
    const Color32 sky = Color32::From(Color(0, 0, 0, 1));
    camera->SetBackgroundColor(Color(0, 0, 0, 1));

    // One at a time, so that no other coin's halo covers the place of one that is left out.
    const Ref<TrackObject> coin = scene.Spawn<TrackObject>("Track/Obstacles/Coin");
    for (const auto& place : coins) {
        ShaderValues::Globals().SetVector("_RunnerReach", place.isRunning ? running : Vec4(0));
        coin->Node().SetPosition(place.at);
        scene.Step();
        const Image picture = Graphics::Screenshot();
        const Vec3 at = camera->WorldToViewport(place.at);
        const int x = static_cast<int>(at.x * static_cast<float>(picture.Width()));
        const int y = static_cast<int>(at.y * static_cast<float>(picture.Height()));
        ASSERT_TRUE(x >= 0 && x < picture.Width() && y >= 0 && y < picture.Height())
            << place.at.x << ", " << place.at.z;
        EXPECT_EQ(picture.At(x, y) != sky, place.seen)
            << place.at.x << ", " << place.at.y << ", " << place.at.z << (place.isRunning ? " running" : " crashed");
    }
}

TEST(TrackKit, ObstacleBodiesBlockTheirLaneAtTheirHeightsWithTheTagsThatTheRunnerReads) {
    const struct {
        const char* piece;
        const char* body;  ///< Missions count a stumble against it by this name.
        const char* tag;
        float bottom, top, front, back;
    } cases[] = {
        {"Track/Obstacles/Train", "Body", "HitTrain", GROUND, 29.8f, 0, 60},
        {"Track/Obstacles/TrainBlue", "Body", "HitTrain", GROUND, 29.8f, 0, 60},
        {"Track/Obstacles/TrainGreen", "Body", "HitTrain", GROUND, 29.8f, 0, 60},
        {"Track/Obstacles/TrainPurple", "Body", "HitTrain", GROUND, 29.8f, 0, 60},
        {"Track/Obstacles/BarrierJump", "blocker_jump", "HitBarrierJump", GROUND, 12, -1, 1},
        {"Track/Obstacles/BarrierRoll", "blocker_roll", "HitBarrierRoll", 8, 24, -1, 1},
        {"Track/Obstacles/BarrierStandard", "blocker_standard", "HitBarrierStandard", 8, 13, -1, 1},
        // Too high to jump: only a lane change gets by these.
        {"Track/Obstacles/Pillar", "pillar", "HitPillar", GROUND, 76, 0, 8},
        {"Track/Obstacles/Blocker", "bufferStop", "HitBlocker", GROUND, 24.6f, 0, 4},
        {"Track/Obstacles/Gate", "gates", "HitGates", GROUND, 74.6f, 0, 3},  // Just under the lintel, at 76.
    };
    TestScene scene;
    for (const auto& row : cases) {
        const auto piece = scene.Spawn<TrackObject>(row.piece);
        EXPECT_TRUE(piece->Owner().Get<SnapObject>()) << row.piece;
        const auto body = ColliderAt(piece, row.body);
        ASSERT_TRUE(body) << row.piece;
        EXPECT_EQ(body->Owner().Tag(), row.tag) << row.piece;
        EXPECT_EQ(body->Owner().Layer(), Layers::Instance().Hit) << row.piece;
        EXPECT_FALSE(body->IsTrigger()) << row.piece;
        const Bounds bounds = body->WorldBounds();
        EXPECT_NEAR(bounds.Size().x, OBSTACLE_WIDTH, TOLERANCE) << row.piece;
        EXPECT_NEAR(bounds.Min().y, row.bottom, TOLERANCE) << row.piece;
        EXPECT_NEAR(bounds.Max().y, row.top, TOLERANCE) << row.piece;
        EXPECT_NEAR(bounds.Min().z, row.front, TOLERANCE) << row.piece;
        EXPECT_NEAR(bounds.Max().z, row.back, TOLERANCE) << row.piece;
    }
}

TEST(TrackKit, SmallHazardsAreStumblesAcrossTheLaneNamedForWhatMissionsCount) {
    const struct {
        const char* piece;
        std::vector<std::string> volumes;
    } cases[] = {
        {"Track/Obstacles/Bush", {"bush"}},
        {"Track/Obstacles/BushMix", {"bush"}},
        {"Track/Obstacles/BushAndPowerbox", {"bush", "powerbox"}},
        {"Track/Obstacles/LightSignal", {"lightSignal"}},
    };
    TestScene scene;
    for (const auto& row : cases) {
        const auto piece = scene.Spawn<TrackObject>(row.piece);
        EXPECT_TRUE(piece->Owner().Get<SnapObject>()) << row.piece;
        std::vector<std::string> names;
        float left = 1e9f;
        float right = -1e9f;
        for (const Ref<Collider>& collider : piece->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include)) {
            names.push_back(collider->Owner().Name());
            // A trigger on the obstacle layer, tagged so that the runner stumbles rather than crashes.
            EXPECT_TRUE(collider->IsTrigger()) << row.piece;
            EXPECT_EQ(collider->Owner().Layer(), Layers::Instance().Hit) << row.piece;
            EXPECT_EQ(collider->Owner().Tag(), "Stumble") << row.piece;
            const Bounds bounds = collider->WorldBounds();
            EXPECT_NEAR(bounds.Min().y, GROUND, TOLERANCE) << row.piece;
            EXPECT_GT(bounds.Max().y, 6) << row.piece << ": the runner's trigger starts 2 above its feet.";
            left = std::min(left, bounds.Min().x);
            right = std::max(right, bounds.Max().x);
        }
        EXPECT_EQ(names, row.volumes) << row.piece;
        // Wider than the runner's sway in its lane.
        EXPECT_LT(left, -4) << row.piece;
        EXPECT_GT(right, 4) << row.piece;
    }
}

TEST(TrackKit, BarriersOfferPassVolumesWhereTheRunnerGetsBy) {
    const struct {
        const char* piece;
        const char* pass;
        const char* tag;
        float bottom, top;
    } cases[] = {
        {"Track/Obstacles/BarrierJump", "JumpPass", "JumpBarrier", 12, 40},
        {"Track/Obstacles/BarrierRoll", "RollPass", "RollBarrier", GROUND, 8},
        {"Track/Obstacles/BarrierStandard", "RollPass", "RollBarrier", GROUND, 8},
        {"Track/Obstacles/BarrierStandard", "JumpPass", "JumpBarrier", 13, 40},
    };
    TestScene scene;
    for (const auto& row : cases) {
        const auto piece = scene.Spawn<TrackObject>(row.piece);
        const auto pass = ColliderAt(piece, row.pass);
        ASSERT_TRUE(pass) << row.piece << " " << row.pass;
        EXPECT_TRUE(pass->IsTrigger()) << row.piece;
        EXPECT_EQ(pass->Owner().Tag(), row.tag) << row.piece;
        EXPECT_EQ(pass->Owner().Layer(), Layers::Instance().Default) << row.piece;
        EXPECT_NEAR(pass->WorldBounds().Min().y, row.bottom, TOLERANCE) << row.piece;
        EXPECT_NEAR(pass->WorldBounds().Max().y, row.top, TOLERANCE) << row.piece;
    }
}

TEST(TrackKit, RampRisesEvenlyFromTheGroundToTheRoofOfACar) {
    TestScene scene;
    const auto ramp = scene.Spawn<TrackObject>("Track/Obstacles/TrainRamp");
    EXPECT_TRUE(ramp->Owner().Get<SnapObject>());
    const auto slope = ColliderAt(ramp, "ramp_side");
    ASSERT_TRUE(slope);
    EXPECT_EQ(slope->Owner().Tag(), "HitTrainRamp");
    EXPECT_EQ(slope->Owner().Layer(), Layers::Instance().Ramp);
    EXPECT_FALSE(slope->IsTrigger());
    EXPECT_NEAR(slope->WorldBounds().Size().x, OBSTACLE_WIDTH, TOLERANCE);
    // 29.2 up over 60 along, so the roof of a car that starts at 60 carries straight on.
    for (const float z : {1.0f, 15.0f, 30.0f, 45.0f, 59.0f}) {
        const auto hit = slope->CastRay({{0, 100, z}, {0, -1, 0}}, 200);
        ASSERT_TRUE(hit) << z;
        EXPECT_NEAR(hit->point.y, GROUND + 29.2f * z / 60, 0.05f) << z;
    }
}

TEST(TrackKit, MovingTrainBlocksOnItsAnchorWhileItsCarsOnlyShowIt) {
    TestScene scene;
    const auto train = scene.Spawn<MovingTrain>("Track/Obstacles/MovingTrain");
    EXPECT_TRUE(train->Owner().Get<SnapObject>());
    EXPECT_TRUE(train->Owner().Get<TrackObject>());
    EXPECT_EQ(train->Owner().Tag(), "HitMovingTrain");
    EXPECT_EQ(train->Owner().Layer(), Layers::Instance().Hit);
    const auto box = train->Owner().Get<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_NEAR(box->Size().x, OBSTACLE_WIDTH, TOLERANCE);
    EXPECT_NEAR(box->Size().z, 3 * 60, TOLERANCE);
    // The first child is the model that the train drives about, three cars long.
    const Ref<Transform> model = train->Node().Child(0);
    EXPECT_EQ(model->ChildCount(), 3);
    EXPECT_TRUE(model->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include).empty());
    // Only the places where the cars show their looks come into play and leave it.
    const auto trackObjects = model->Owner().GetAll<TrackObject>(Reach::Subtree, Inactive::Include);
    EXPECT_EQ(trackObjects.size(), 3u);
    for (const Ref<TrackObject>& trackObject : trackObjects) {
        EXPECT_EQ(trackObject->Node().Name(), "Look");
        EXPECT_TRUE(trackObject->Owner().Get<Placeholder>());
    }
}

// As the build worker prepares a chunk: each selector chooses, and the placeholders on them spawn what they show.
void Prepare(RouteChunk& chunk) {
    std::vector<Ref<SceneObject>> visits;
    for (const Ref<Selector>& selector : chunk.Selectors()) {
        std::vector<Ref<Selector>> subSelectors;
        selector->PerformSelection(visits, subSelectors);
    }
}

TEST(TrackKit, ATrainDrawsItsRampAndCarsAsOneWhileInPlay) {
    DeviceStandIn::Install();
    TestScene scene;
    const auto chunk = scene.Spawn<RouteChunk>("Track/Chunks/RampOverTheDepot");
    const auto train = chunk->Node().Find("LongTrain")->Owner().Get<TrackObject>();
    ASSERT_TRUE(train);
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<MeshRenderer>> shadows;
    const auto sort = [&] {
        renderers.clear();
        shadows.clear();
        for (const Ref<MeshRenderer>& renderer : train->Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
            (renderer->Owner().Get<CombineableMesh>() ? renderers : shadows).push_back(renderer);
        }
    };
    sort();
    EXPECT_EQ(renderers.size(), 1u);  // the ramp, until the cars' looks come
    Prepare(*chunk);
    sort();
    ASSERT_EQ(renderers.size(), 4u);  // the ramp and three cars
    ASSERT_EQ(shadows.size(), 4u);    // one on the ground under each of them

    train->Activate();
    const Ref<Transform> merged = train->Node().Find("combinedMeshes");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Owner().GetAll<MeshRenderer>(Reach::Subtree).size(), 1u);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        EXPECT_FALSE(renderer->Enabled()) << renderer->Node().Name();
    }
    // The shadows are see-through, so they stay apart, where every shadow of a size shares one draw.
    for (const Ref<MeshRenderer>& shadow : shadows) {
        EXPECT_TRUE(shadow->Enabled()) << shadow->Node().Name();
    }

    train->Deactivate();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        EXPECT_TRUE(renderer->Enabled()) << renderer->Node().Name();
    }
}

TEST(TrackKit, ChunkListsItsSelectorsParentsFirst) {
    TestScene scene;
    const auto chunk = scene.Spawn<RouteChunk>("KitChunk");
    std::vector<std::string> owners;
    for (const Ref<Selector>& selector : chunk->Selectors()) {
        owners.push_back(selector->Node().Name());
    }
    // The barrier's look comes last, in the tree's order.
    EXPECT_EQ(owners, (std::vector<std::string>{"Layouts", "Wide", "Narrow", "Look"}));
}

TEST(TrackKit, ChunksAreWholeBlocksWithEveryObstacleOnALaneInsideAndClearedByARevive) {
    const Layers& layers = Layers::Instance();
    DeviceStandIn::Install();  // Some scenery asks the phone how fast it is.
    TestScene scene;
    const auto templates = Resources::LoadAll<RouteChunk>("Track/Chunks");
    ASSERT_GT(templates.size(), 3u);
    for (const Ref<RouteChunk>& source : templates) {
        const auto chunk = Instantiate(source);
        const std::string name = chunk->Node().Name();
        EXPECT_EQ(chunk->Length() % 180, 0) << name;
        int obstacles = 0;
        for (const Ref<Collider>& collider : chunk->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include)) {
            const int layer = collider->Owner().Layer();
            if (layer != layers.Hit && layer != layers.Ramp) {
                continue;
            }
            ++obstacles;
            // A moving train sizes its box to its speed when it comes into play.
            if (collider->IsTrigger() || collider->Owner().Get<MovingTrain>()) {
                continue;
            }
            const std::string piece = collider->Node().Parent()->Name();
            const Bounds bounds = collider->WorldBounds();
            EXPECT_TRUE(IsRemovable(*collider)) << name << ": " << piece;
            EXPECT_GE(bounds.Min().z, -TOLERANCE) << name << ": " << piece;
            EXPECT_LE(bounds.Max().z, chunk->Length() + TOLERANCE) << name << ": " << piece;
            EXPECT_GE(bounds.Min().y, GROUND - TOLERANCE - (layer == layers.Ramp ? 2 : 0)) << name << ": " << piece;
            const float x = bounds.centre.x;
            EXPECT_TRUE(std::ranges::any_of(LANES, [x](float lane) { return std::abs(lane - x) < TOLERANCE; }))
                << name << ": " << piece << " at x " << x;
        }
        EXPECT_EQ(obstacles > 0, name.rfind("Empty", 0) != 0) << name;
    }
}

}  // namespace
}  // namespace zemlin
