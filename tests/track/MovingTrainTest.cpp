/*
 * Checks how oncoming trains are placed, boxed, driven and heard. A train's model is placed from
 * the distance between its anchor and the runner, so that the two meet at the anchor, until the
 * autopilot takes over and the model drives by time instead. The box is shortened to match that
 * closing speed. The updater then hands its few sound slots to the nearest active trains, once a
 * step.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Hearing.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/TrackObject.h"
#include "track/objects/trains/MovingTrain.h"
#include "track/objects/trains/MovingTrainUpdater.h"

namespace zemlin {
namespace {

// Each test calls this before it builds the run controller and the runner.
void ReadyTheDevice() {
    DeviceStandIn::Install();
    SaveManager::Init();
}

// The length, 180, is that of a standing train; a train of ratio r keeps 180 / (1 + r) of it.
constexpr Vec3 AUTHORED_BOX{17, 29.2f, 180};

/// The run controller and the runner, as the trains look them up.
struct RunnerAndGame {
    Ref<Game> game = AddPassiveGame();
    Ref<Character> runner = Scene::Create("Character").Add<Character>();

    // Sets the world position directly. Activating a train already reads it, so place the runner
    // first.
    void PlaceRunner(float z) { runner->Node().SetPosition({0, 0, z}); }
};

/// An anchor with its track object, its box and the model as its first child.
struct Train {
    SceneObject& anchor = Scene::Create("Train");
    Ref<MovingTrain> train;
    Ref<BoxCollider> box;
    Transform& model;

    // The anchor stays inactive until the box has its size and the train its speed, so the train
    // first becomes active with both in place. The model is made from the anchor, which therefore
    // has to be declared before it.
    explicit Train(float z, float ratio = 1) : model(anchor.AddChild("Model").Node()) {
        anchor.SetActive(false);
        anchor.Node().SetPosition({20, 0, z});
        anchor.Add<TrackObject>();
        box = anchor.Add<BoxCollider>();
        box->SetSize(AUTHORED_BOX);
        train = anchor.Add<MovingTrain>();
        Author(*train, {{"speed", ratio}, {"trainCount", 3.0f}});
        anchor.SetActive(true);
    }

    void Activate() { anchor.Get<TrackObject>()->Activate(); }
    void Deactivate() { anchor.Get<TrackObject>()->Deactivate(); }
};

TEST(MovingTrain, ShortensItsBoxByTheRunnersFasterClosing) {
    TestScene scene;
    ReadyTheDevice();
    RunnerAndGame run;
    const struct {
        float ratio;
        float length;
        // The centre shrinks with the length, 91 / (1 + ratio), so the box begins at 1, 0.5 and
        // 1/3 ahead of the anchor: for ratio 1, 45.5 - 90 / 2 = 0.5.
        float centreZ;
    } cases[] = {{0, 180, 91}, {1, 90, 45.5f}, {2, 60, 91.0f / 3}};
    for (const auto& [ratio, length, centreZ] : cases) {
        Train train(100, ratio);
        EXPECT_EQ(train.box->Size(), Vec3(17, 29.2f, length)) << ratio;
        EXPECT_FLOAT_EQ(train.box->Centre().z, centreZ) << ratio;
        EXPECT_FLOAT_EQ(train.box->Centre().y, 15.2f) << ratio;
    }
    Train later(100, 0);
    // A speed set later resizes the box as an authored one does: 180 / 2 = 90.
    later.train->SetSpeed(1);
    EXPECT_EQ(later.box->Size().z, 90);
}

TEST(MovingTrain, MeetsTheRunnerAtItsAnchorWhateverTheSpeed) {
    TestScene scene;
    ReadyTheDevice();
    RunnerAndGame run;
    run.PlaceRunner(0);
    Train train(100);
    // Until it is activated the model waits far below the track.
    EXPECT_EQ(train.model.LocalPosition(), Vec3(0, -200, 0));
    train.Activate();
    EXPECT_TRUE(train.train->Active());
    EXPECT_EQ(MovingTrain::GetActiveTrainCount(), 1);
    // The model stands at anchor + ratio * (anchor - runner): 100 + 1 * (100 - 0) = 200.
    EXPECT_EQ(train.model.Position().z, 200);

    for (const float runnerZ : {30.0f, 75.0f, 100.0f}) {
        train.train->UpdateMovingTrain(220, runnerZ, runnerZ - 33);
        // With the runner at 30 the model is at 170, a gap of 140 = 2 * 70; at 100 the gap is 0.
        // The speed of 220 plays no part while the train follows the runner.
        EXPECT_EQ(train.model.Position().z - runnerZ, 2 * (100 - runnerZ)) << runnerZ;
    }
    // In the last round the train has come to 100 and the camera is at 67.
    EXPECT_EQ(train.train->DistanceToCameraZ(), 33);

    Train parked(300, 0);
    parked.Activate();
    parked.train->UpdateMovingTrain(220, 0, 0);
    EXPECT_EQ(parked.model.Position().z, 300);

    train.Deactivate();
    EXPECT_EQ(train.model.LocalPosition(), Vec3(0, -100, 0));
    // The count had risen to two with the parked train, which is the one left.
    EXPECT_EQ(MovingTrain::GetActiveTrainCount(), 1);
}

TEST(MovingTrain, DrivesOnByItselfOnlyWhenCloseAheadOfTheDeadRunner) {
    TestScene scene;
    ReadyTheDevice();
    RunnerAndGame run;
    run.PlaceRunner(1000);
    // The box of a train with ratio 1 begins half a unit ahead of its anchor.
    Train close(1000 + 150 - 0.5f);
    Train far(1000 + 250 - 0.5f);
    close.Activate();
    far.Activate();
    scene.Step();

    MovingTrain::ActivateAutoPilot();
    EXPECT_TRUE(close.train->AutoPilot());
    // A train on autopilot gives up its box, while one that was left out keeps it.
    EXPECT_FALSE(close.box->Enabled());
    EXPECT_FALSE(far.train->AutoPilot());
    EXPECT_TRUE(far.box->Enabled());

    const float before = close.model.Position().z;
    close.train->UpdateMovingTrain(200, 1000, 967);
    // The runner has not moved, so a model still following her would stay where it was; this one
    // covers the speed times the frame's time.
    EXPECT_NEAR(close.model.Position().z, before - Time::Delta() * 200, 1e-3f);
    far.train->UpdateMovingTrain(200, 1000, 967);
    EXPECT_EQ(far.model.Position().z, 1000 + 2 * (250 - 0.5f));

    // A train laid again must start afresh, following the runner and with its box back.
    close.Deactivate();
    close.Activate();
    EXPECT_FALSE(close.train->AutoPilot());
    EXPECT_TRUE(close.box->Enabled());
}

TEST(MovingTrainUpdater, LetsOnlyTheThreeNearestTrainsSound) {
    TestScene scene;
    ReadyTheDevice();
    RunnerAndGame run;
    SceneObject& eye = Scene::Create("Camera");
    eye.SetTag("MainCamera");
    eye.Add<Camera>();
    run.PlaceRunner(0);
    std::vector<std::unique_ptr<Train>> trains;
    // Out of order, so that the three nearest are not simply the first three added. With ratio 0
    // each model stays at its anchor, and its z tells which train it is.
    for (const float z : {60.0f, 120.0f, 90.0f, 140.0f, 400.0f}) {
        trains.push_back(std::make_unique<Train>(z, 0));
        trains.back()->Activate();
    }
    const auto sounding = [&] {
        const auto updater = Scene::FindFirst<MovingTrainUpdater>();
        std::vector<float> z;
        for (int slot = 0; slot < MovingTrainUpdater::MaxNumberOfTrainAudios; ++slot) {
            if (const auto train = updater->AudioWrapper(slot).CurrentPassingTrain()) {
                z.push_back(train->Position().z);
            }
        }
        // Which slot holds which train does not matter here, so the list is sorted before it is
        // compared.
        std::ranges::sort(z);
        return z;
    };
    scene.Step();
    EXPECT_THAT(sounding(), testing::ElementsAre(60, 90, 120));

    trains[0]->Deactivate();
    // The slot falls free at once, without a step; the train at 140 gets it only in the next one.
    EXPECT_THAT(sounding(), testing::ElementsAre(90, 120));
    scene.Step();
    EXPECT_THAT(sounding(), testing::ElementsAre(90, 120, 140));

    trains[0]->Activate();
    scene.Step();
    // A nearer train takes a slot away from a farther one that is already sounding.
    EXPECT_THAT(sounding(), testing::ElementsAre(60, 90, 120));
}

// The shipped train sounds from the moment it is laid, 300 ahead, to the ears on the game's camera: beyond 50 its sound
// fades no further, so at any distance it is heard at 20 / 50 of its volume.
TEST(MovingTrainUpdater, TheShippedTrainIsHeardFromFarAhead) {
    // Declared before the scene, so that it outlives the sources and the listener in it.
    SoundDevice device(SoundOutput::Memory);
    TestScene scene;
    ReadyTheDevice();
    RunnerAndGame run;
    SceneObject& eye = Scene::Create("Camera");
    eye.SetTag("MainCamera");
    eye.Add<Camera>();
    eye.Add<SoundListener>();
    eye.Node().SetPosition({0, 33, -33});
    run.PlaceRunner(0);
    const Ref<SceneObject> shipped = Resources::Load<SceneObject>("Track/Obstacles/MovingTrain");
    ASSERT_TRUE(shipped);
    const Ref<SceneObject> train = Instantiate(shipped);
    // At a ratio of 1 and with the runner at 0, an anchor at 150 puts the model at 300.
    train->Node().SetPosition({0, 0, 150});
    train->Get<TrackObject>()->Activate();

    // Each over a round of the loop, which is 2 s long.
    const auto listen = [&] {
        std::vector<float> stereo;
        // 150 parts of a sixtieth of a second make 2.5 s. Without the first 0.2 s, 2.3 s remain,
        // more than one round, so the loudest moment is caught wherever the loop stands.
        for (int frame = 0; frame < 150; ++frame) {
            scene.Step();
            const std::vector<float> part = device.Render(Hearing::RATE / 60);
            stereo.insert(stereo.end(), part.begin(), part.end());
        }
        return Hearing::Of(stereo, 2).Between(0.2, 2.5).Peak();
    };
    const float heard = listen();
    const Ref<SoundSource> slot = Scene::FindFirst<MovingTrainUpdater>()->AudioWrapper(0).Source();
    ASSERT_TRUE(slot->IsPlaying());
    // The same slot without distance gives the full volume. The quotient of the two peaks leaves
    // only the fading, whatever the clip's own loudness.
    slot->SetSpatial(false);
    EXPECT_NEAR(heard / listen(), 20.0 / 50, 0.04);

    // The listener above was put on a camera made for this test, so the shipped rig is checked for
    // one of its own.
    const Ref<SceneObject> rig = Resources::Load<SceneObject>("Prefabs/Game/CameraRig");
    EXPECT_TRUE(rig->Node().Find("Main Camera")->Owner().Get<SoundListener>()) << "the game's camera has the ears";
}

}  // namespace
}  // namespace zemlin
