/*
 * Sets up a scene with a touch camera, a widget root and a panel, and turns places in units into
 * simulated touches. Press, Drag and Lift each feed the input and then step the scene, so their
 * effects can be checked as soon as they return. Drag leaves the finger down, and a test ends the
 * gesture with Lift.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/WidgetInput.h"
#include "support/TestScene.h"

namespace engine {

/// An empty interface on a screen of 2 pixels a unit. Places are in units from its middle.
class Stage : public testing::Test {
protected:
    Stage() {
        Display::SetSize(640, 960);
        const auto camera = scene.Add<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1);
        camera->SetNearPlane(-10);
        camera->Owner().Add<TouchCamera>();
        root.Add<WidgetRoot>();
        root.Add<Panel>();
    }

    static SceneObject& AddBox(SceneObject& parent, Vec2 place, int width = 100, int height = 100) {
        SceneObject& box = parent.AddChild("Box");
        box.Node().SetLocalPosition(Vec3(place, 0));
        box.Add<Widget>()->SetSize(width, height);
        box.Add<BoxCollider>()->SetSize(Vec3(width, height, 0));
        return box;
    }

    // The screen's middle is pixel (320, 480), so the place (20, 50) becomes (360, 580).
    static Vec2 OnScreen(Vec2 place) { return place * 2.0f + Vec2(320, 480); }

    void Press(Vec2 place) {
        InputFeed::Press(OnScreen(place));
        scene.Step();
    }

    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // Frames count from 1, so the last move lands exactly on the end. The press takes one
            // more frame before them.
            InputFeed::Move(OnScreen(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
            scene.Step();
        }
    }

    void Lift(Vec2 place) {
        InputFeed::Lift(OnScreen(place));
        scene.Step();
    }

    TestScene scene;
    SceneObject& root = Scene::Create("Root");
};

}  // namespace engine
