#pragma once

#include <functional>

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "foundation/states/StateMachine.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "save/facades/OnboardingSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

/// A game scene with the run controller and a runner, in the menu, with the tutorial done.
struct GameScene {
    /// `beforeTheGame` gives the runner what the run controller finds on it as it starts, such as its trigger.
    explicit GameScene(const std::function<void(Character&)>& beforeTheGame = {}) {
        DeviceStandIn::Install();
        SaveManager::Init();
        OnboardingSave::SetIsTutorialCompleted(true);
        SceneObject& cameraObject = Scene::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = cameraObject.Add<Camera>();
        character = scene.Add<Character>();
        if (beforeTheGame) {
            beforeTheGame(*character);
        }
        game = scene.Add<Game>();
        scene.Step();
    }

    static StateMachine& Machine() { return GameStateMachine::Instance(); }
    static int StateId() { return Machine().CurrentState()->Id(); }
    static void Fire(int trigger) { Machine().ActivateTrigger(trigger); }

    /// From the menu into the running state; the intro ends at once, since the runner has no intro clip.
    void StartRunning() {
        game->StartNewGame();
        scene.Step();
    }

    /// A finger on the middle of the screen for one frame; the lift is seen at the next step.
    void TapTheScreen() {
        const Vec2 centre = Display::Size() / 2.0f;
        InputFeed::Press(centre);
        scene.Step();
        InputFeed::Lift(centre);
    }

    TestScene scene;
    Ref<Camera> camera;
    Ref<Character> character;
    Ref<Game> game;
};

}  // namespace zemlin
