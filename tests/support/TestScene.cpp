/*
 * Drives the engine frame by frame at a fixed rate, and compares the exceptions that escaped
 * during the scene's life with those expected. The count at construction is the baseline, so
 * earlier ones are not blamed on this scene.
 */
#include "support/TestScene.h"

#include <gtest/gtest.h>

#include "engine/app/Frame.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Guarded.h"

namespace engine {

TestScene::TestScene(int framesPerSecond)
    : _framesPerSecond(framesPerSecond), _expectedExceptions(EscapedExceptionCount()) {
    // The clocks belong to the process, so a second scene in it carries on with them as they are.
    if (!RealClock::IsStepped()) {
        RealClock::MakeStepped();
        WallClock::Set(WallClock::Utc());
    }
}

TestScene::~TestScene() {
    // Shutting down first lets the check below include exceptions that escape meanwhile.
    Frame::ShutDown();
    EXPECT_EQ(EscapedExceptionCount(), _expectedExceptions) << "Exceptions that escaped a callback; see the log.";
}

SceneObject& TestScene::SpawnBody(std::string tag, Vec3 position) {
    SceneObject& body = Scene::Create("Body");
    body.SetTag(std::move(tag));
    body.Node().SetPosition(position);
    body.Add<SphereCollider>();
    return body;
}

void TestScene::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Frame::Step(1.0 / _framesPerSecond);
    }
}

void TestScene::Run(std::chrono::duration<double> realTime) {
    Step(FramesIn(realTime));
}

}  // namespace engine
