/*
 * Drives track events and the vehicles they send through authored scenes, and checks when an event
 * fires, what it puts on the road and how that vehicle slows, turns and stops. A test builds its
 * scene first, readies the device, then places an event that stays switched off until its fields
 * are set. Activating the event's track object begins a round, in which an event without a trigger
 * draws its chance and one with a trigger waits for the runner. Vehicles come from a template and
 * are found again by looking for activities that are running. The car tests skip the event and
 * hand a car its starting place directly.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"
#include "foundation/scene/CollisionNotifier.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/character/CharacterPassTrigger.h"
#include "run/game/Game.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/TrackObject.h"
#include "track/objects/moving/DeceleratedLerpedTurn.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"
#include "track/objects/moving/MovingCarActivity.h"
#include "track/objects/moving/MovingCarDirectionChange.h"
#include "track/objects/moving/MovingCarTrackEvent.h"
#include "track/objects/moving/MovingObjectActivity.h"
#include "track/objects/moving/MovingObjectTrackEvent.h"
#include "track/route/RouteChunk.h"

namespace zemlin {
namespace {

void ReadyTheDevice() {
    DeviceStandIn::Install();
    SaveManager::Init();
}

/// An event on its own track object, on an object that starts switched off so that its fields can be authored.
template <class T>
struct Placed {
    SceneObject& object;
    Ref<TrackObject> trackObject;
    Ref<T> event;

    // The object is switched off before either component is added, and the fields are authored
    // after both. A test that sets more fields with SetField does so between this constructor and
    // Start, while the event is still off.
    explicit Placed(SceneObject& owner, const ValueMap& fields = {}) : object(owner) {
        object.SetActive(false);
        trackObject = object.Add<TrackObject>();
        event = object.Add<T>();
        Author(*event, fields);
    }
    explicit Placed(const ValueMap& fields = {}) : Placed(Scene::Create("Event"), fields) {}

    // The single step lets the newly switched on components come up before the test activates the
    // track object or records signals.
    void Start(TestScene& scene) {
        object.SetActive(true);
        scene.Step();
    }
};

TEST(TrackEvent, FiresWithItsProbabilityOncePerActivation) {
    TestScene scene;
    ReadyTheDevice();
    // A fixed seed makes the 2000 draws the same in each run, so the count checked at the end
    // can't drift in and out of its tolerance.
    Entropy::Fix(21);
    Placed<MovingObjectTrackEvent> placed({{"_probability", 0.3f}});
    placed.Start(scene);
    const auto launches = scene.Record(placed.event->Launching);
    const auto stops = scene.Record(placed.event->Stopped);

    constexpr int ACTIVATIONS = 2000;
    for (int activation = 0; activation < ACTIVATIONS; ++activation) {
        const int before = launches.Count();
        placed.trackObject->Activate();
        // The flag and the signal have to agree in both outcomes: launched with one more signal,
        // or not launched with none.
        ASSERT_EQ(placed.event->Launched(), launches.Count() > before);
        if (placed.event->Launched()) {
            // Asking again within the same activation must not fire a second time, whatever the
            // chance would say, so the difference stays at 1.
            placed.event->EvaluateAndLaunchEvent();
            ASSERT_EQ(launches.Count() - before, 1);
        }
        placed.trackObject->Deactivate();
        ASSERT_FALSE(placed.event->Launched());
    }
    // The expected count is 0.3 * 2000 = 600. The spread of such a draw is about 20 (the root of
    // 2000 * 0.3 * 0.7), so 60 allows roughly three times that.
    EXPECT_NEAR(launches.Count(), 0.3 * ACTIVATIONS, 60);
    // Stopped is raised by each deactivation, including those of rounds in which nothing was
    // launched.
    EXPECT_EQ(stops.Count(), ACTIVATIONS);
}

TEST(TrackEvent, ARunnerTriggeredEventFiresWhenTheRunnerPassesOnce) {
    TestScene scene;
    ReadyTheDevice();
    const auto trigger = Scene::Create("Trigger").Add<CharacterPassTrigger>();
    Placed<MovingCarTrackEvent> placed;
    SetField(*placed.event, "_trigger", trigger);
    placed.Start(scene);
    const auto launches = scene.Record(placed.event->Launching);

    placed.trackObject->Activate();
    // Activation only arms the event. Of the two passes that follow, the first fires it and the
    // second finds it already launched; a deactivation and a new activation arm it again, which
    // brings the total to 2.
    EXPECT_EQ(launches.Count(), 0);
    trigger->Triggered.Raise(*trigger);
    trigger->Triggered.Raise(*trigger);
    EXPECT_EQ(launches.Count(), 1);

    placed.trackObject->Deactivate();
    placed.trackObject->Activate();
    trigger->Triggered.Raise(*trigger);
    EXPECT_EQ(launches.Count(), 2);
}

/// A car or object template in the pools, and a chunk for the event to lie in.
template <class Activity>
struct Street {
    Ref<Game> game = AddPassiveGame();
    SceneObject& chunk = Scene::Create("Chunk");
    SceneObject& prefab = Scene::CreateTemplate("Vehicle");
    Ref<Activity> activityPrefab;

    Street() {
        chunk.Add<RouteChunk>();
        prefab.Add<BoxCollider>()->SetSize({10, 8, 20});
        activityPrefab = prefab.Add<Activity>();
    }

    // Goes by the running state and not by mere existence, so an activity that is present but idle
    // isn't counted as a car on the road.
    std::vector<Ref<Activity>> Running() const {
        std::vector<Ref<Activity>> running;
        for (const auto& activity : Scene::FindAll<Activity>()) {
            if (activity->Running()) {
                running.push_back(activity);
            }
        }
        return running;
    }
};

TEST(MovingCarTrackEvent, SpawnsNoCarWhileSomethingStandsWhereItWouldAppear) {
    for (const bool blocked : {false, true}) {
        TestScene scene;
        ReadyTheDevice();
        Street<MovingCarActivity> street;
        Placed<MovingCarTrackEvent> placed(street.chunk.AddChild("Event"));
        placed.object.Node().SetPosition({0, 0, 100});
        SetField(*placed.event, "_activityPrefab", street.activityPrefab);
        // A curve that is flat at 1 takes chance out of the test, so only the obstacle decides
        // whether a car appears.
        SetField(*placed.event, "spawnProbability", HermiteCurve::Linear(0, 1, 1, 1));
        const auto area = placed.object.Add<BoxCollider>();
        area->SetIsTrigger(true);
        area->SetSize({20, 20, 40});
        // With a height of 20 around 12, the area reaches from 2 to 22, and along the track from
        // 80 to 120. The obstacle at height 5 and z 100 therefore lies inside it.
        area->SetCentre({0, 12, 0});  // clear of the chunk's own ground
        placed.Start(scene);
        placed.trackObject->Activate();
        // The obstacle arrives after the activation, so expecting no car in the blocked case also
        // means that activating alone has sent none. The short run that follows gives physics time
        // to notice the overlap before the event is asked to launch.
        if (blocked) {
            scene.SpawnBody("Obstacle", {0, 5, 100});
        }
        scene.Run(0.1s);

        placed.event->EvaluateAndLaunchEvent();
        EXPECT_EQ(static_cast<int>(placed.event->CollidersInSpawnArea().size()), blocked ? 1 : 0);
        EXPECT_EQ(static_cast<int>(street.Running().size()), blocked ? 0 : 1) << blocked;
    }
}

TEST(MovingCarTrackEvent, SendsItsCarAtOnceWhenItsChunkComesWithTheRunnerPastTheTrigger) {
    for (const float runnerZ : {108.0f, 112.0f}) {
        TestScene scene;
        ReadyTheDevice();
        Street<MovingCarActivity> street;
        const auto runner = Scene::Create("Character").Add<Character>();
        runner->Node().SetPosition({0, 0, runnerZ});
        SceneObject& triggerObject = street.chunk.AddChild("Trigger");
        triggerObject.Node().SetPosition({0, 0, 100});
        const auto box = triggerObject.Add<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({60, 20, 10});
        // A depth of 10 centred 5 ahead of the object puts the box from 100 to 110, so the runner
        // at 108 is still within it and the one at 112 has left it behind.
        box->SetCentre({0, 0, 5});
        const auto trigger = triggerObject.Add<CharacterPassTrigger>();
        Placed<MovingCarTrackEvent> placed(street.chunk.AddChild("Event"));
        SetField(*placed.event, "_trigger", trigger);
        SetField(*placed.event, "_activityPrefab", street.activityPrefab);
        SetField(*placed.event, "spawnProbability", HermiteCurve::Linear(0, 1, 1, 1));
        placed.Start(scene);
        const auto launches = scene.Record(placed.event->Launching);

        placed.trackObject->Activate();
        // The trigger ends at 110: a runner beyond it gets the car without the event counting as fired.
        const bool past = runnerZ > 110;
        EXPECT_EQ(static_cast<int>(street.Running().size()), past ? 1 : 0) << runnerZ;
        EXPECT_EQ(launches.Count(), 0);
        EXPECT_FALSE(placed.event->Launched());
    }
}

TEST(MovingObjectTrackEvent, SetsItsObjectDrivingAlongItsOwnForward) {
    TestScene scene;
    ReadyTheDevice();
    Street<MovingObjectActivity> street;
    Placed<MovingObjectTrackEvent> placed(street.chunk.AddChild("Event"), {{"_speed", 120.0f}});
    placed.object.Node().SetPosition({20, 0, 30});
    SetField(*placed.event, "_activityPrefab", street.activityPrefab);
    placed.Start(scene);

    placed.trackObject->Activate();
    const auto running = street.Running();
    ASSERT_EQ(running.size(), 1u);
    const Ref<MovingObjectActivity> activity = running[0];
    EXPECT_EQ(activity->Speed(), 120);
    EXPECT_EQ(activity->Position(), Vec3(20, 0, 30));
    // Thirty steps make half a second, so at 120 a second the object covers 60 and ends at z 90.
    scene.Step(30);
    EXPECT_NEAR(activity->Position().z, 30 + 120 * 0.5f, 1e-2f);

    activity->Stop();
    EXPECT_FALSE(activity->Owner().IsActive());
}

TEST(MovingObjectTrackEvent, ItsObjectGoesBackToThePoolWhenItsChunkGoesOrTheNextIsNotBuilt) {
    for (const bool chunkLetsGo : {false, true}) {
        TestScene scene;
        ReadyTheDevice();
        Street<MovingObjectActivity> street;
        SceneObject& next = Scene::Create("Next");
        next.Add<RouteChunk>();
        // The next chunk begins at 180, which is where the event's own chunk ends for this test.
        // It is linked but never activated, so it counts as not built.
        next.Node().SetPosition({0, 0, 180});
        const Ref<RouteChunk> chunk = street.chunk.Get<RouteChunk>();
        chunk->Next = next.Get<RouteChunk>();
        Placed<MovingObjectTrackEvent> placed(street.chunk.AddChild("Event"), {{"_speed", 120.0f}});
        placed.object.Node().SetPosition({20, 0, 150});
        SetField(*placed.event, "_activityPrefab", street.activityPrefab);
        placed.Start(scene);
        placed.trackObject->Activate();
        const auto running = street.Running();
        ASSERT_EQ(running.size(), 1u);
        const Ref<Activity> activity = running[0];

        if (chunkLetsGo) {
            // No step follows the signal, so the object has to stop within the call itself.
            chunk->OnDeactivate.Raise();
        } else {
            // Still inside its own chunk, it drives on.
            scene.Step(6);
            EXPECT_TRUE(activity->Running());
            // From 150, the first 6 steps bring the object to 162, inside its chunk. Another 30
            // would take it to 222, past the border at 180, so it must have stopped by then.
            scene.Step(30);
        }
        EXPECT_FALSE(activity->Running()) << chunkLetsGo;
        EXPECT_FALSE(activity->Owner().IsActive()) << chunkLetsGo;
    }
}

/// Where a car is set going from.
struct Start : Object, IMoveObjectActivityInitializer {
    Ref<Transform> place;
    float speed;

    Start(Vec3 position, float carSpeed) : place(Scene::Create("Start").Node()), speed(carSpeed) {
        place->SetPosition(position);
    }
    Transform& ActivityTransform() override { return *place; }
    float Speed() override { return speed; }
    // The method's name hides the type's within this struct, hence the qualified return type. Null
    // means that the car is tied to no chunk.
    Ref<zemlin::RouteChunk> RouteChunk() override { return nullptr; }
};

// The car stays switched off until its braking trigger is wired, then gets one step to start up
// before Prepare places it and Run sets it going. The Start is a local, gone once this function
// returns, so it serves only those two calls.
Ref<MovingCarActivity> DriveCar(TestScene& scene, Vec3 position, float speed) {
    SceneObject& car = Scene::Create("Car");
    car.SetActive(false);
    car.Add<BoxCollider>()->SetSize({10, 8, 20});
    const auto notifier = car.AddChild("Braking").Add<CollisionNotifier>();
    const auto activity = car.Add<MovingCarActivity>();
    SetField(*activity, "_brakingTrigger", notifier);
    car.SetActive(true);
    scene.Step();
    Start start(position, speed);
    activity->Prepare(start);
    activity->Run();
    return activity;
}

TEST(MovingCarActivity, SlowsToTheCarAheadAsTheGapCloses) {
    for (const float aheadSpeed : {50.0f, 0.0f}) {
        TestScene scene;
        ReadyTheDevice();
        const auto car = DriveCar(scene, {0, 0, 0}, 100);
        const auto ahead = DriveCar(scene, {0, 0, 70}, aheadSpeed);
        // The signal is raised by hand, so braking begins at a known gap: 70 between the middles,
        // or 50 between the bodies, each 20 long.
        car->Owner().GetInChildren<CollisionNotifier>()->TriggerEnter.Raise(*ahead->Owner().Get<BoxCollider>());
        ASSERT_TRUE(car->Braking());

        float previous = car->Speed();
        // The loop ends when braking does, and the cap of 240 steps, four seconds, keeps a car
        // that never settles from hanging the test. In each step the speed may neither rise nor
        // drop below that of the car ahead.
        for (int frame = 0; frame < 240 && car->Braking(); ++frame) {
            scene.Step();
            ASSERT_LE(car->Speed(), previous) << frame;
            ASSERT_GE(car->Speed(), aheadSpeed) << frame;
            previous = car->Speed();
        }
        // The comparison is exact: the car has to settle on the speed ahead, not merely come near
        // it.
        EXPECT_EQ(car->Speed(), aheadSpeed) << aheadSpeed;
        EXPECT_LT(car->Position().z, ahead->Position().z);
    }
}

TEST(LerpedTurn, ReachesTheHalfwayAndTheTargetRotationOnTheWay) {
    TestScene scene;
    ReadyTheDevice();
    const auto car = DriveCar(scene, {0, 0, 0}, 0);
    SceneObject& marker = Scene::Create("Marker");
    marker.SetTag("TrackEventTrigger");
    const auto markerBox = marker.Add<BoxCollider>();
    markerBox->SetIsTrigger(true);
    Transform& target = Scene::Create("Target").Node();
    target.SetPosition({20, 0, 40});
    target.SetRotation(FromEuler({0, 90, 0}));
    marker.Add<MovingCarDirectionChange>()->SetTargetDirection(target);

    // DriveCar adds no turn component, so the activity must supply a LerpedTurn by itself. A cast
    // to a reference throws if it is another kind, which fails the test here.
    auto& turn = dynamic_cast<LerpedTurn&>(*car->TurnableBehaviour());
    turn.StartTurning(*markerBox);
    ASSERT_TRUE(turn.Turning());
    const auto expectRotation = [](Quat actual, Quat expected) {
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1,
        // and its size is what counts.
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5f);
    };

    Transform& node = car->Node();
    // The turn follows the car's position, not time: the car has speed 0 and is moved by hand.
    // (10, 0, 20) is the midpoint between the origin and the target.
    node.SetPosition(Vec3(10, 0, 20));
    turn.Turn();
    expectRotation(node.Rotation(), turn.HalfWayRotation());
    // At 0.995 of the way the car is still about 0.22 short of the target, yet the turn must take
    // the full target rotation and finish.
    node.SetPosition(Vec3(20, 0, 40) * 0.995f);
    turn.Turn();
    expectRotation(node.Rotation(), target.Rotation());
    EXPECT_FALSE(turn.Turning());
}

TEST(DeceleratedLerpedTurn, HalvesTheCarsSpeedHalfway) {
    TestScene scene;
    ReadyTheDevice();
    SceneObject& carObject = Scene::Create("Car");
    carObject.Add<BoxCollider>();
    carObject.Add<DeceleratedLerpedTurn>();
    const auto car = carObject.Add<MovingCarActivity>();
    scene.Step();
    SceneObject& marker = Scene::Create("Marker");
    const auto markerBox = marker.Add<BoxCollider>();
    Transform& target = Scene::Create("Target").Node();
    target.SetPosition({0, 0, 100});
    target.SetRotation(FromEuler({0, 30, 0}));
    marker.Add<MovingCarDirectionChange>()->SetTargetDirection(target);

    car->TurnableBehaviour()->StartTurning(*markerBox);
    // The rows run in order on one car, so each starts from the state that the one before left. Up
    // to the middle the factor falls as 1 - z / 100, giving 0.75 at 25 and 0.5 at 50, then climbs
    // back to 0.75 at 75. At 100 it is expected to stay at 0.75 and not to reach 1.
    const struct {
        float z;
        float acceleration;
    } path[] = {{0, 1}, {25, 0.75f}, {50, 0.5f}, {75, 0.75f}, {100, 0.75f}};
    for (const auto& [z, acceleration] : path) {
        carObject.Node().SetPosition({0, 0, z});
        car->TurnableBehaviour()->Turn();
        EXPECT_FLOAT_EQ(car->Acceleration, acceleration) << z;
    }
}

}  // namespace
}  // namespace zemlin
