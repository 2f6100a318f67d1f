#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/character/Character.h"
#include "run/character/RunnerYard.h"
#include "run/game/Game.h"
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
        game = RunnerYard::AddGameInARun(110);
        SceneObject& body = RunnerYard::AddBody()->Owner();
        runner = body.Add<Character>();
        RunnerYard::AddCrashEffect(*runner).SetActive(false);
        RunnerYard::AddModelTemplates(body);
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
