#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/application/SafeArea.h"
#include "foundation/states/StateMachine.h"
#include "net/backend/ScriptedService.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "presentation/Authoring.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "presentation/loading/MergeLevelStartHelp.h"
#include "run/game/Game.h"
#include "run/states/EnterPlayState.h"
#include "run/states/GameStateMachine.h"
#include "save/facades/OnboardingSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "startup/Startup.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

void Answer(const char* method, int answer) {
    NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, method,
                            Unowned([answer](const ValueList&) { return Value(answer); }));
}

int StateId() {
    return GameStateMachine::Instance().CurrentState()->Id();
}

/// The game as `./run` starts it, on stepped clocks: the first scene, its keeper and its loading screen.
struct StartedGame {
    explicit StartedGame(std::string backend = {}, bool phoneSignedIn = true) {
        startup.dataFolder = data.Path();
        startup.backend = std::move(backend);
        LaunchTheGame(startup, [&] {
            if (!phoneSignedIn) {
                PhoneAccounts::SignInToGoogle(std::nullopt);
            }
        });
    }

    /// On the front screen's play button, once it takes taps.
    void Tap() {
        TapPlay(scene, [this] { scene.Step(); });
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

            const Ref<ClipPlayer> rig = EnterPlayState::CameraRigAnimation();
            ASSERT_TRUE(rig) << "the game camera hangs on its rig";
            EXPECT_TRUE(rig->FindState("menuIdle"));
            EXPECT_FALSE(rig->Enabled()) << "the menu's pose is sampled once";

            OnboardingSave::SetIsTutorialCompleted(true);  // Past the tutorial, where a crash ends the run.
            game.Tap();
            EXPECT_TRUE(rig->IsPlaying("startPan")) << "the camera swoops in as the run starts";
            EXPECT_FALSE(Game::Instance()->IsRunningOnTutorialTrack);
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

// A cut-out at the bottom of an Android phone pushes the background's top down by as much of the interface's height
// as it takes of the screen's. Either cut-out keeps the screen from turning upside down.
TEST(LoadLevelCtrl, MakesRoomForTheScreensCutouts) {
    const struct {
        int bottom, top;
        bool upsideDownAllowed;
    } cases[] = {{96, 0, false}, {0, 80, false}, {0, 0, true}};
    for (const auto& [bottom, top, upsideDownAllowed] : cases) {
        InFreshProcess([&] {
            ScratchFolder data;
            TestScene scene;
            Startup startup;
            startup.dataFolder = data.Path();
            startup.Prepare();
            Answer("getBottomInset", bottom);
            Answer("getTopInset", top);
            startup.OpenFirstScene();

            const Ref<SceneObject> splash = Scene::Find("LoadingScreen/Splash");
            ASSERT_TRUE(splash);
            const Ref<WidgetRoot> root = Scene::Find("LoadingScreen")->Get<WidgetRoot>();
            const int shift =
                static_cast<int>(std::nearbyint(static_cast<float>(bottom) / static_cast<float>(Display::Height()) *
                                                static_cast<float>(root->Height())));
            EXPECT_EQ(splash->Get<Widget>()->AnchorAt(Edge::Top).offset, shift) << bottom << " " << top;
            EXPECT_EQ(SafeArea::PortraitUpsideDownIsAllowed, upsideDownAllowed) << bottom << " " << top;
            const AutoRotations uprightOnly{
                .portraitUpsideDown = false, .landscapeLeft = false, .landscapeRight = false};
            EXPECT_EQ(Display::AllowedRotations() == uprightOnly, !upsideDownAllowed) << bottom << " " << top;
        });
    }
}

// The menu must not show a save that a cloud copy is about to replace: the game scene waits for the refresh.
TEST(LoadLevelCtrl, WaitsForARunningRefreshBeforeTheGameScene) {
    InFreshProcess([] {
        // Signed in, the start would move the save to the account and run a refresh of its own, which ends this one.
        AppRefreshHandler::SetRefreshInProgress(true);
        StartedGame game({}, /*phoneSignedIn=*/false);
        game.scene.Run(3s);
        EXPECT_FALSE(Game::IsInstantiated());
        EXPECT_FALSE(LoadLevelCtrl::startupFinished());
        EXPECT_TRUE(Scene::Find("LoadingScreen"));

        AppRefreshHandler::SetRefreshInProgress(false);
        EXPECT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s));
        EXPECT_TRUE(Game::IsInstantiated());
    });
}

// A tip that a player sent in shows with its sender; one that lacks any part gives way to one of the game's own, under
// the game's own title.
TEST(LoadLevelCtrl, ShowsAPlayersTipOnlyWhenItIsWhole) {
    const struct {
        const char* city;
        bool players;
    } cases[] = {{"Turku", true}, {"", false}};
    for (const auto& [city, players] : cases) {
        InFreshProcess([&] {
            ScriptedService service;
            Strings::Init(*LocaleData::instance());
            Strings::SetLanguage(Strings::DetermineBestLanguage());
            Configuration::Set(OnlineSettingsManager::BASE_URL.name, "https://service.example/");
            service.Queue(200,
                          std::string(R"({"result":{"allowLoadScreenUserTips":true,)") +
                              R"("loadScreenTitle":{"en":"From our runners"},"userTips":{"en":[{"userName":"Ada",)" +
                              R"("city":")" + city + R"(","country":"Finland","tip":"Roll under the bars"}]}}})");
            OnlineSettingsManager::Initialize();
            service.scene.Step(3);

            SceneObject& object = Scene::Create("LoadingScreen");
            const Ref<Label> title = object.AddChild("Title").Add<Label>();
            const Ref<Label> tip = object.AddChild("Tip").Add<Label>();
            SceneObject& sender = object.AddChild("Sender");
            sender.SetActive(false);
            const Ref<Label> userName = sender.Add<Label>();
            const Ref<LoadLevelCtrl> screen = object.Add<LoadLevelCtrl>();
            SetField(*screen, "_titleTipLabel", title);
            SetField(*screen, "_tipLabel", tip);
            SetField(*screen, "_userNameLabel", userName);
            service.scene.Step();

            if (players) {
                EXPECT_EQ(title->Text(), "From our runners");
                EXPECT_EQ(userName->Text(), "- Ada, Turku, Finland -");
                EXPECT_TRUE(sender.ActiveSelf());
                EXPECT_EQ(tip->Text(), "\"Roll under the bars\"");
            } else {
                EXPECT_EQ(title->Text(), "Tip");
                EXPECT_FALSE(userName->Enabled());
                // The game's own tips are 1 to 37, but for 9 and 24.
                std::set<std::string> shown;
                for (int number = 1; number <= 37; ++number) {
                    if (number != 9 && number != 24) {
                        shown.insert(Strings::Get(fmt::format("LOADING_TIP_{:02}", number)));
                    }
                }
                EXPECT_TRUE(shown.contains(tip->Text())) << tip->Text();
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
