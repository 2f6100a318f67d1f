#pragma once

#include <string>
#include <vector>

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/character/RunnerYard.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "support/TestScene.h"

namespace zemlin {

/// Steps the board's routine as the run's power-ups do, and counts down its timer as the run's statistics do.
struct BoardFrames : Component {
    void EachFrame() override {
        if (board && board->Current() && !board->Paused() && !board->Current().Step()) {
            board->SetCurrent({});
        }
        GameStats::Instance().UpdatePowerupTimes(Time::Delta());
    }
    Ref<Hoverboard> board;
};

/// The runner standing on flat ground with its model, its rendering and the board power-up, in a run, with two
/// boards in the inventory.
struct BoardYard {
    BoardYard() {
        PrepareTheGame();
        OnboardingSave::SetIsTutorialCompleted(true);
        game = AddPassiveGame();
        game->IsInGame.SetValue(true);
        game->SetCurrentSpeed(110);
        Scene::Create("Guard").Add<FollowingGuard>();

        SceneObject& body = Scene::Create("Character");
        body.SetLayer(Layers::Instance().Character);
        const Ref<CapsuleController> controller = body.Add<CapsuleController>();
        controller->SetRadius(1.5f);
        controller->SetHeight(10);
        controller->SetCentre({0, 5, 0});
        runner = body.Add<Character>();
        SceneObject& crash = Scene::Create("HoverboardCrash");
        crash.Add<MeshRenderer>()->SetSharedMaterial(Asset::Create<Material>());
        crash.SetActive(false);
        runner->HoverboardCrashParticleSystem = crash;
        SceneObject& shadowTemplate = Scene::CreateTemplate("Shadow");
        shadowTemplate.Add<MeshRenderer>();
        SceneObject& modelTemplate = Scene::CreateTemplate("Model");
        SetField(*modelTemplate.Add<CharacterModel>(), "_shadowTemplate", Ref<SceneObject>(shadowTemplate));
        body.Add<CharacterRendering>()->characterModelTemplate = modelTemplate;
        SceneObject& powerups = Scene::Create("Powerups");
        powerups.Node().SetParent(body.Node());
        board = powerups.Add<Hoverboard>();
        RunnerYard::AddBox("Ground", "Default", {-40, -20, -100}, {40, GROUND, 3000});

        runner->Initialize();
        runner->Reset();
        GameStats::Instance().ResetGame();
        board->HardReset();
        InventorySave::IncreaseAmount(UpgradeType::hoverboard, 2 - InventorySave::GetAmount(UpgradeType::hoverboard));
        Scene::Create("BoardFrames").Add<BoardFrames>()->board = board;
        board->OnSwitchToHoverboard.Add(
            Unowned([switches = switches](HoverboardBundle& bundle, const std::vector<BoardAbility>& abilities) {
                switches->push_back({&bundle, abilities});
            }));
        scene.Step();
    }

    /// As the run's power-ups add it: its routine takes its first step in the next frame.
    void AddBoard() { board->SetCurrent(board->Begin()); }
    bool IsRiding() const { return static_cast<bool>(board->Current()); }
    Ref<HoverboardBundle> Mounted() const {
        const Ref<CharacterModel> model = CharacterRendering::Instance()->CharacterModel();
        return model->MountedHoverboard() ? model->MountedHoverboard()->Get<HoverboardBundle>() : nullptr;
    }
    void Step(int frames = 1) { scene.Step(frames); }
    void Run(float seconds) { scene.Run(std::chrono::duration<double>(seconds)); }

    struct Switch {
        Ref<HoverboardBundle> board;
        std::vector<BoardAbility> abilities;
    };

    TestScene scene;
    Ref<Game> game;
    Ref<Character> runner;
    Ref<Hoverboard> board;
    Shared<std::vector<Switch>> switches = MakeShared<std::vector<Switch>>();
};

}  // namespace zemlin
