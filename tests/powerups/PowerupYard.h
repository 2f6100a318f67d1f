#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/LongMagnet.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/character/RunnerYard.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"

namespace zemlin {

/// The shipped runner and a real run controller, with a new run started and its intro over. The run has no route.
inline Ref<Game> StartShippedRun(TestScene& scene) {
    PrepareTheGame();
    OnboardingSave::SetIsTutorialCompleted(true);
    Scene::Create("Main Camera").Add<Camera>()->Owner().SetTag("MainCamera");
    scene.Spawn("Prefabs/Game/Character");
    const Ref<Game> game = scene.Add<Game>();
    scene.Step();
    game->StartNewGame();
    EXPECT_TRUE(scene.RunUntil([] { return GameStateMachine::IsInGame(); })) << "the intro ends";
    return game;
}

/// Does each frame what the run controller does for the power-ups while a run is on.
struct PowerupFrames : Component {
    void EachFrame() override {
        game->Modifiers().Update();
        GameStats::Instance().UpdatePowerupTimes(Time::Delta());
    }
    Ref<Game> game;
};

/// The real runner on flat ground with its magnet volumes and one of each power-up, and a run controller that is in
/// a run and steps the power-ups as a run does. The runner and the power-ups come before the run controller, since it
/// finds them when it is made.
struct PowerupYard {
    explicit PowerupYard(float speed = 110) {
        PrepareTheGame();
        OnboardingSave::SetIsTutorialCompleted(true);
        Scene::Create("Guard").Add<FollowingGuard>();

        controller = RunnerYard::AddBody();
        SceneObject& body = controller->Owner();
        const Ref<CapsuleCollider> trigger = RunnerYard::AddTrigger(body);
        magnetVolume = &Volume(body, "CoinMagnet");
        longMagnetVolume = &Volume(body, "CoinMagnetLong");
        runner = body.Add<Character>();
        runner->CharacterTriggerNotifier = trigger->Owner().Get<CollisionNotifier>();
        runner->CoinMagnetCollider = magnetVolume->Owner().Get<CollisionNotifier>();
        runner->CoinMagnetLongCollider = longMagnetVolume->Owner().Get<CollisionNotifier>();
        RunnerYard::AddModelTemplates(body);
        RunnerYard::AddBox("Ground", "Default", {-40, -20, -100}, {40, GROUND, 3000});

        SceneObject& powerups = Child(body, "Powerups");
        sneakers = powerups.Add<SuperSneakers>();
        longMagnet = powerups.Add<LongMagnet>();
        magnet = powerups.Add<CoinMagnet>();
        doubleJump = powerups.Add<DoubleJump>();
        doubleCoins = powerups.Add<DoubleCoins>();
        doubleScore = powerups.Add<DoubleScoreMultiplier>();
        plusMultiplier = powerups.Add<PlusMultiplier>();
        board = powerups.Add<Hoverboard>();

        game = AddPassiveGame();
        game->IsInGame.SetValue(true);
        game->SetCurrentSpeed(speed);
        runner->Reset();
        Scene::Create("PowerupFrames").Add<PowerupFrames>()->game = game;
        GameStats::Instance().ResetGame();
        scene.Step();
    }

    CharacterModifierCollection& Modifiers() const { return game->Modifiers(); }
    void Step(int frames = 1) { scene.Step(frames); }
    void Run(float seconds) { scene.Run(std::chrono::duration<double>(seconds)); }
    float FeetY() const { return runner->Node().Position().y; }
    void StartRunning() { Scene::Create("Running").Add<RunningFrames>()->runner = runner; }

    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& child = Scene::Create(name);
        child.Node().SetParent(parent.Node());
        child.SetLayer(Layers::Instance().Character);
        return child;
    }

    /// A magnet's trigger box, off as the runner's are until a magnet switches it on.
    static BoxCollider& Volume(SceneObject& body, const std::string& name) {
        SceneObject& object = Child(body, name);
        BoxCollider& box = *object.Add<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({90, 40, 140});
        box.SetEnabled(false);
        object.Add<CollisionNotifier>();
        return box;
    }

    TestScene scene;
    Ref<Game> game;
    Ref<CapsuleController> controller;
    Ref<Character> runner;
    Ref<BoxCollider> magnetVolume;
    Ref<BoxCollider> longMagnetVolume;
    Ref<SuperSneakers> sneakers;
    Ref<LongMagnet> longMagnet;
    Ref<CoinMagnet> magnet;
    Ref<DoubleJump> doubleJump;
    Ref<DoubleCoins> doubleCoins;
    Ref<DoubleScoreMultiplier> doubleScore;
    Ref<PlusMultiplier> plusMultiplier;
    Ref<Hoverboard> board;
};

}  // namespace zemlin
