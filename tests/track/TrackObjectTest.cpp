/*
 * Checks how switching a track object on and off reaches its listeners, the track objects below it
 * and the components beside it, then how a few other track components behave. The activation tests
 * call Activate and Deactivate directly and read the effect straight after, with no scene step
 * between. The blocker, bouncer and checkpoint tests work through time instead, so they run the
 * scene before looking. Every test builds its own scene and calls ReadyTheDevice before it adds
 * any component.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Time.h"
#include "run/character/Character.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/BlockerFixer.h"
#include "track/objects/BouncerRotater.h"
#include "track/objects/CharacterCollisionTrigger.h"
#include "track/objects/CheckpointTrigger.h"
#include "track/objects/Mirror.h"
#include "track/objects/PickupDefault.h"
#include "track/objects/RendererActivator.h"
#include "track/objects/TrackObject.h"
#include "track/objects/trains/TrainRendererActivator.h"

namespace zemlin {
namespace {

void ReadyTheDevice() {
    DeviceStandIn::Install();
    SaveManager::Init();
}

using testing::ElementsAre;

// The listeners note what Active() says while they run. The plain "on" means activation is
// announced before the object counts as active, and the plain "off" means deactivation is
// announced once it no longer does. Code that listens must not expect Active() to be true inside
// OnActivate.
TEST(TrackObject, TellsItsListenersWhileInactiveAndOnlyOnChange) {
    TestScene scene;
    ReadyTheDevice();
    const auto trackObject = scene.Add<TrackObject>();
    std::vector<std::string> seen;
    trackObject->OnActivate.Add(Unowned([&] { seen.push_back(trackObject->Active() ? "on+active" : "on"); }));
    trackObject->OnDeactivate.Add(Unowned([&] { seen.push_back(trackObject->Active() ? "off+active" : "off"); }));

    // A new object is already inactive, so this call must stay silent, as must the repeated
    // Activate and Deactivate below: five calls leave two entries.
    trackObject->Deactivate();
    trackObject->Activate();
    trackObject->Activate();
    EXPECT_TRUE(trackObject->Active());
    trackObject->Deactivate();
    trackObject->Deactivate();
    EXPECT_THAT(seen, ElementsAre("on", "off"));
}

/// A track object with two below it, one of them on a switched-off object.
struct Nest {
    Ref<TrackObject> parent;
    Ref<TrackObject> child;
    Ref<TrackObject> hidden;

    Nest() {
        SceneObject& root = Scene::Create("Root");
        parent = root.Add<TrackObject>();
        child = root.AddChild("Child").Add<TrackObject>();
        SceneObject& off = root.AddChild("Off");
        // Switched off before the deep track object is added below it, so the tests show that
        // propagation also reaches objects on an inactive branch.
        off.SetActive(false);
        hidden = off.AddChild("Deep").Add<TrackObject>();
    }

    // In the order parent, child, hidden, which the expected triples below follow.
    std::vector<bool> Active() const { return {parent->Active(), child->Active(), hidden->Active()}; }
};

TEST(TrackObject, PassesItsStateDownOnlyWhenAsked) {
    TestScene scene;
    ReadyTheDevice();
    Nest nest;
    nest.parent->Activate();
    EXPECT_THAT(nest.Active(), ElementsAre(true, false, false));

    // Turning propagation on while the parent is active hands its state down at once, without
    // another Activate.
    nest.parent->SetPropagateActivationStateToChildren(true);
    EXPECT_THAT(nest.Active(), ElementsAre(true, true, true));

    // With propagation off again the children keep what they had: only the parent goes inactive.
    nest.parent->SetPropagateActivationStateToChildren(false);
    nest.parent->Deactivate();
    EXPECT_THAT(nest.Active(), ElementsAre(false, true, true));

    nest.parent->SetPropagateActivationStateToChildren(true);
    // The parent is inactive here while its children are still active. It has to be activated
    // first, since deactivating an inactive object changes nothing and would pass nothing down.
    nest.parent->Activate();
    nest.parent->Deactivate();
    EXPECT_THAT(nest.Active(), ElementsAre(false, false, false));
}

TEST(TrackObject, ImmediatePropagationActivatesTheChildrenOfAnActiveObject) {
    TestScene scene;
    ReadyTheDevice();
    Nest nest;
    // On an inactive parent this activates nothing, the parent included.
    nest.parent->Hack_PropagateActivationStateToChildrenImmediately();
    EXPECT_THAT(nest.Active(), ElementsAre(false, false, false));
    // Cleared so that the last expectation proves that the immediate call itself turns the setting
    // on.
    nest.parent->SetPropagateActivationStateToChildren(false);
    nest.parent->Activate();
    nest.parent->Hack_PropagateActivationStateToChildrenImmediately();
    EXPECT_THAT(nest.Active(), ElementsAre(true, true, true));
    EXPECT_TRUE(nest.parent->PropagateActivationStateToChildren());
}

TEST(Mirror, FlipsItsLayoutAcrossTheTrackAtRandom) {
    TestScene scene;
    ReadyTheDevice();
    Entropy::Fix(5);
    SceneObject& layout = Scene::Create("Layout");
    Transform& train = layout.AddChild("Train").Node();
    train.SetLocalPosition({-20, 3, 40});
    layout.Add<Mirror>();
    // Only the Mirror was added, so the track object found here came with it.
    const auto trackObject = layout.Get<TrackObject>();
    ASSERT_TRUE(trackObject);

    int flipped = 0;
    for (int activation = 0; activation < 400; ++activation) {
        // Read anew each round because a flip carries over into the next: after -20 has become 20,
        // staying at 20 is no flip.
        const float before = train.LocalPosition().x;
        trackObject->Activate();
        trackObject->Deactivate();
        const Vec3 after = train.LocalPosition();
        ASSERT_EQ(std::abs(after.x), 20);
        ASSERT_EQ(after.y, 3);
        ASSERT_EQ(after.z, 40);
        flipped += after.x != before ? 1 : 0;
    }
    // Even odds over 400 rounds give 200 flips with a standard deviation of 10, so the margin is
    // four deviations wide.
    EXPECT_NEAR(flipped, 200, 40);
}

TEST(PickupDefault, TellsThePowerUpByTheModelsName) {
    TestScene scene;
    ReadyTheDevice();
    // The name may hold the key word anywhere, as in "Model_jumpBooster_2". With two key words the
    // jetpack wins although the magnet is written first, and an unknown name falls back to the
    // jetpack with one error logged.
    const struct {
        const char* name;
        PickupType type;
        int errors;
    } cases[] = {
        {"jetpackPickup", PickupType::JetPack, 0},
        {"Model_jumpBooster_2", PickupType::SuperSneakers, 0},
        {"doubleScoreMultiplier", PickupType::MultiplierScore2x, 0},
        {"magnetBooster", PickupType::CoinMagnet, 0},
        {"magnetBooster_jetpackPickup", PickupType::JetPack, 0},
        {"hoverboard", PickupType::JetPack, 1},
    };
    for (const auto& [name, type, errors] : cases) {
        // A new console for each case, so that errors are counted per name.
        CapturedConsole console;
        const auto pickup = Scene::Create(name).Add<PickupDefault>();
        EXPECT_EQ(PickupDefault::ConvertSubclassInstanceToPickupType(*pickup), type) << name;
        EXPECT_EQ(static_cast<int>(console.Texts(ConsoleKind::Error).size()), errors) << name;
    }
}

TEST(PickupDefault, ShowsItselfOnActivationWithOrWithoutAParentCollider) {
    TestScene scene;
    ReadyTheDevice();
    for (const bool withCollider : {true, false}) {
        SceneObject& spawnPoint = Scene::Create("SpawnPoint");
        Ref<BoxCollider> collider;
        if (withCollider) {
            collider = spawnPoint.Add<BoxCollider>();
            // Off beforehand, so that finding it enabled later shows that the activation did it.
            collider->SetEnabled(false);
        }
        SceneObject& model = spawnPoint.AddChild("jetpackPickup");
        const auto renderer = model.Add<MeshRenderer>();
        const auto pickup = model.Add<PickupDefault>();
        SetField(*pickup, "meshRenderer", renderer);
        int activations = 0;
        pickup->ActivatePickup = Unowned([&] { ++activations; });
        // Hidden first, or the visibility checked below could be left over from before the
        // activation.
        pickup->SetVisible(false);

        model.Get<TrackObject>()->Activate();
        EXPECT_TRUE(pickup->IsVisible());
        EXPECT_TRUE(pickup->IsActive());
        EXPECT_EQ(activations, 1);
        if (withCollider) {
            EXPECT_TRUE(collider->Enabled());
        }
        model.Get<TrackObject>()->Deactivate();
        EXPECT_FALSE(pickup->IsVisible());
    }
}

TEST(RendererActivator, ShowsRenderersOnlyWhileTheTrackObjectIsActive) {
    TestScene scene;
    ReadyTheDevice();
    SceneObject& sign = Scene::Create("Sign");
    const auto signRenderer = sign.Add<MeshRenderer>();
    sign.Add<RendererActivator>();
    SceneObject& train = Scene::Create("Train");
    const auto body = train.Add<MeshRenderer>();
    // On a child, since the train's activator has to reach renderers below its own object too.
    const auto bogie = train.AddChild("Bogie").Add<MeshRenderer>();
    train.Add<TrainRendererActivator>();
    const auto shown = [&] { return std::vector<bool>{signRenderer->Enabled(), body->Enabled(), bogie->Enabled()}; };
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    sign.Get<TrackObject>()->Activate();
    train.Get<TrackObject>()->Activate();
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    sign.Get<TrackObject>()->Deactivate();
    train.Get<TrackObject>()->Deactivate();
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST(BlockerFixer, StraightensTheNearestRotatedAncestorOneAStep) {
    TestScene scene;
    ReadyTheDevice();
    SceneObject& far = Scene::Create("Far");
    SceneObject& near = far.AddChild("Near");
    SceneObject& blocker = near.AddChild("Blocker");
    far.Node().SetLocalEuler({0, 30, 0});
    near.Node().SetLocalEuler({0, 0, 10});
    blocker.Node().SetLocalEuler({0, 45, 0});
    blocker.Add<BlockerFixer>();

    // Caught at the moment the nearer ancestor is straight while the farther one is still turned.
    // Were both straightened in one step, the next expectation would fail.
    ASSERT_TRUE(scene.RunUntil([&] { return near.Node().LocalRotation() == Quat(); }, 1s));
    EXPECT_NE(far.Node().LocalRotation(), Quat());
    ASSERT_TRUE(scene.RunUntil([&] { return far.Node().LocalRotation() == Quat(); }, 1s));
    // The blocker's own turn of 45 is left alone; only what is above it is straightened.
    EXPECT_NE(blocker.Node().LocalRotation(), Quat());
}

TEST(BouncerRotater, BobsAboutWhereItWasPlacedAndTurnsAtItsSpeed) {
    TestScene scene;
    ReadyTheDevice();
    SceneObject& decoration = Scene::Create("Decoration");
    // Kept inactive until it is placed and its fields are set, so that the bouncer starts from
    // height 2 and these speeds rather than from defaults.
    decoration.SetActive(false);
    decoration.Node().SetLocalPosition({1, 2, 3});
    const auto bouncer = decoration.Add<BouncerRotater>();
    Author(*bouncer, {{"yRotateSpeed", 90.0f}, {"yBounceAmp", 2.0f}, {"yBounceSpeed", 3.0f}, {"timeOffset", 0.5f}});
    decoration.SetActive(true);
    const float start = Time::Scaled();

    scene.Step(20);
    const float now = Time::Scaled();
    const Vec3 position = decoration.Node().LocalPosition();
    // The offset is added to the time before the speed multiplies it: at time 1 the angle is (1 +
    // 0.5) * 3 = 4.5. With amplitude 2 the height stays between 0 and 4.
    EXPECT_NEAR(position.y, 2 + std::sin((now + 0.5f) * 3) * 2, 1e-3f);
    EXPECT_FLOAT_EQ(position.x, 1);
    EXPECT_FLOAT_EQ(position.z, 3);
    EXPECT_NEAR(ToEuler(decoration.Node().LocalRotation()).y, (now - start) * 90, 0.5f);
}

TEST(CheckpointTrigger, RemembersWhereTheRunnerLastPassedOne) {
    for (const std::string tag : {"Player", "Untagged"}) {
        TestScene scene;
        ReadyTheDevice();
        const auto runner = Scene::Create("Character").Add<Character>();
        // A value the checkpoint at 300 cannot produce, so an untouched runner can be told from
        // one that passed it.
        runner->SetLastCheckpointGamePositionZ(-1);
        SceneObject& checkpoint = Scene::Create("Checkpoint");
        checkpoint.Node().SetPosition({0, 0, 300});
        const auto box = checkpoint.Add<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({60, 20, 10});
        checkpoint.Add<CharacterCollisionTrigger>();
        checkpoint.Add<CheckpointTrigger>();

        // The tag sits on this body, not on the object with the Character, yet the position is
        // recorded on the Character. The untagged body enters the same trigger and must leave the
        // -1 in place.
        scene.SpawnBody(tag, {0, 5, 300});
        scene.Run(0.1s);
        EXPECT_EQ(runner->LastCheckpointGamePositionZ(), tag == "Player" ? 300 : -1) << tag;
    }
}

}  // namespace
}  // namespace zemlin
