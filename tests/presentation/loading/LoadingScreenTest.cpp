#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/states/StateMachine.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "presentation/loading/MergeLevelStartHelp.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "save/facades/OnboardingSave.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "startup/Startup.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

int StateId() {
    return GameStateMachine::Instance().CurrentState()->Id();
}

/// The game as `./run` starts it, on stepped clocks: the first scene, its keeper and its loading screen.
struct StartedGame {
    explicit StartedGame(std::string backend = {}) {
        startup.dataFolder = data.Path();
        startup.backend = std::move(backend);
        startup.Prepare();
        startup.OpenFirstScene();
    }

    void Tap() {
        const Vec2 middle(static_cast<float>(Display::Width()) / 2, static_cast<float>(Display::Height()) / 2);
        InputFeed::Press(middle);
        scene.Step();
        InputFeed::Lift(middle);
        scene.Step(2);
    }

    ScratchFolder data;
    CapturedConsole console;
    TestScene scene;
    Startup startup;
};

// The bar runs through three phases. Each one that ends keeps what it showed, and the next fills a share of the
// rest: a third, then a half, then all. Worked by hand from P = marked + current × (1 − marked) / steps.
TEST(LoadLevelCtrl, BarFillsEachPhaseWithinItsShare) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        BackendStandIn::Install();
        TestScene scene;
        // Bare, with nothing to show: its start-up finds no bundles to copy and then waits for the cloud save.
        const Ref<LoadLevelCtrl> screen = scene.Add<LoadLevelCtrl>();
        LoadLevelCtrl fresh;
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 0);
        fresh.SetCurrentProgress(0.9f, 0.1f);
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 0.1f / 3) << "a slice moves the bar by at most its step";
        fresh.SetCurrentProgress(0.05f, 1);
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 0.1f / 3) << "and never back";
        fresh.SetCurrentProgress(1, 1);
        fresh.MarkProgress();
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 1.0f / 3);
        fresh.SetCurrentProgress(1, 1);
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 2.0f / 3);
        fresh.MarkProgress();
        fresh.SetCurrentProgress(0.25f, 0);
        EXPECT_FLOAT_EQ(fresh.GetProgress(), 2.0f / 3 + 0.25f / 3) << "the last phase takes its progress as it is";

        scene.Step(3);
        EXPECT_FLOAT_EQ(screen->GetProgress(), 0) << "no bundles to copy: the first third is skipped, not filled";
        screen->SetCurrentProgress(1, 1);
        EXPECT_FLOAT_EQ(screen->GetProgress(), 0.5f);
        EXPECT_FALSE(LoadLevelCtrl::startupFinished()) << "it waits for the cloud save's start-up";
    });
}

// From the start of the program to the menu, into a run and, after a crash, back to the menu.
TEST(LoadLevelCtrl, LeadsIntoTheGameWhoseMenuStartsARun) {
    for (const char* backend : {"", "none"}) {
        InFreshProcess([&] {
            StartedGame game(backend);
            ASSERT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s)) << backend;
            game.scene.Step();
            EXPECT_FALSE(Scene::Find("LoadingScreen")) << "the screen takes itself away";
            ASSERT_TRUE(Game::Instance());
            EXPECT_EQ(StateId(), GameStateMachine::MenuStateId);
            EXPECT_TRUE(MergeLevelStartHelp::IsValidLoadedLevelNameForGameplay() == false)
                << "the first scene stays the active one";

            game.Tap();
            EXPECT_TRUE(OnboardingSave::isTutorialCompleted());
            EXPECT_TRUE(Game::Instance()->IsInGame.Value());
            ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::RunningStateId; }, 10s))
                << "the intro ends";

            Game::Instance()->Die();
            ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::MenuStateId; }, 20s))
                << "game over returns to the menu";
            EXPECT_FALSE(Game::Instance()->IsInGame.Value());
        });
    }
}

}  // namespace
}  // namespace zemlin
