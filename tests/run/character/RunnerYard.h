#pragma once

#include <functional>
#include <utility>

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "foundation/scene/CollisionNotifier.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/Authoring.h"

namespace zemlin {

inline constexpr float GROUND = 0.6f;
inline constexpr float SKIN = 0.2f;
/// Where the runner's feet stand on flat ground.
inline constexpr float FEET = GROUND + SKIN;

/// What the game needs before a run's statistics can count, and before the runner puts on the saved character.
/// Once a process: opening the save again would drop what a test has changed in it.
inline void PrepareTheGame() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) {
        return;
    }
    DeviceStandIn::Install();
    SaveManager::Init();
}

/// Steps the runner each frame as the running state does.
struct RunningFrames : Component {
    void EachFrame() override {
        runner->ApplyGravity();
        runner->MoveForward();
        runner->CheckInAirJump();
        runner->UpdateInAirRunPosition();
    }
    Ref<Character> runner;
    Ref<CharacterModel> model;
};

/// A flat stretch of track with the runner on its middle lane, its controller and trigger sized as the game's are,
/// a run controller that is in a run, and a guard to run the stumble decay on. `beforeSetUp` adds what the runner
/// should find when it sets itself up.
struct RunnerYard {
    explicit RunnerYard(int framesPerSecond = 60, float speed = 220, const std::function<void()>& beforeSetUp = {})
        : scene(framesPerSecond) {
        game = AddGameInARun(speed);
        controller = AddBody();
        SceneObject& body = controller->Owner();
        trigger = AddTrigger(body);
        runner = body.Add<Character>();
        AddCrashEffect(*runner);
        AddModelTemplates(body);

        AddBox("Ground", "Default", {-40, -20, -100}, {40, GROUND, 3000});
        if (beforeSetUp) {
            beforeSetUp();
        }
        runner->Initialize();
        model = CharacterRendering::Instance()->CharacterModel();
        // The yard tests the runner alone: its clips, which would end a roll that has no clip to play, stay out.
        DestroyNow(CharacterRendering::Instance());
        runner->Reset();
        runner->SetKillSwitchEnabled(true);
    }

    /// A run controller in a run at that speed, with the guard that the runner's stumbles tell.
    static Ref<Game> AddGameInARun(float speed) {
        PrepareTheGame();
        const Ref<Game> game = AddPassiveGame();
        game->IsInGame.SetValue(true);
        game->SetCurrentSpeed(speed);
        Scene::Create("Guard").Add<FollowingGuard>();
        return game;
    }

    /// The runner's object, on the character layer, with its controller sized as the game's is.
    static Ref<CapsuleController> AddBody() {
        SceneObject& body = Scene::Create("Character");
        body.SetLayer(Layers::Instance().Character);
        const Ref<CapsuleController> controller = body.Add<CapsuleController>();
        controller->SetRadius(1.5f);
        controller->SetHeight(10);
        controller->SetCentre({0, 5, 0});
        return controller;
    }

    /// The runner's trigger, sized as the game's is, on a child of its body with a notifier for its contacts.
    static Ref<CapsuleCollider> AddTrigger(SceneObject& body) {
        SceneObject& triggerObject = Scene::Create("Trigger");
        triggerObject.Node().SetParent(body.Node());
        triggerObject.SetTag("Player");
        triggerObject.SetLayer(Layers::Instance().Character);
        const Ref<CapsuleCollider> trigger = triggerObject.Add<CapsuleCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(2);
        trigger->SetHeight(9);
        trigger->SetCentre({0, 6.5f, 1});
        triggerObject.Add<CollisionNotifier>();
        return trigger;
    }

    /// What the runner shows when a board takes a crash for it.
    static SceneObject& AddCrashEffect(Character& runner) {
        SceneObject& crash = Scene::Create("HoverboardCrash");
        crash.Add<MeshRenderer>()->SetSharedMaterial(Asset::Create<Material>());
        runner.HoverboardCrashParticleSystem = crash;
        return crash;
    }

    /// The rendering that the runner makes its model with, from a model template that has a shadow.
    static void AddModelTemplates(SceneObject& body) {
        SceneObject& shadowTemplate = Scene::CreateTemplate("Shadow");
        shadowTemplate.Add<MeshRenderer>();
        SceneObject& modelTemplate = Scene::CreateTemplate("Model");
        SetField(*modelTemplate.Add<CharacterModel>(), "_shadowTemplate", Ref<SceneObject>(shadowTemplate));
        body.Add<CharacterRendering>()->characterModelTemplate = modelTemplate;
    }

    static BoxCollider& AddBox(const std::string& tag, const std::string& layer, Vec3 min, Vec3 max,
                               bool isTrigger = false) {
        SceneObject& object = Scene::Create(tag + "Box");
        object.SetTag(tag);
        object.SetLayer(Layers::FindLayer(layer));
        object.Node().SetPosition((min + max) / 2.0f);
        BoxCollider& box = *object.Add<BoxCollider>();
        box.SetSize(max - min);
        box.SetIsTrigger(isTrigger);
        return box;
    }

    void Step(int frames = 1) { scene.Step(frames); }
    void Run(float seconds) { scene.Run(std::chrono::duration<double>(seconds)); }

    void StartRunning() { Scene::Create("Running").Add<RunningFrames>()->runner = runner; }

    float FeetY() const { return runner->Node().Position().y; }

    TestScene scene;
    Ref<Game> game;
    Ref<CapsuleController> controller;
    Ref<CapsuleCollider> trigger;
    Ref<Character> runner;
    Ref<CharacterModel> model;
};

}  // namespace zemlin
