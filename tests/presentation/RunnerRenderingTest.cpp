#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/PogostickState.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// The runner as the game scene has it: the authored rendering with the run controller and the runner beside it.
class AuthoredRunner {
public:
    AuthoredRunner() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Globals::InstallHooks();
        rendering = scene.Spawn<CharacterRendering>("Runners/Slick");
        game = rendering->Owner().Add<Game>();
        game->SetEnabled(false);  // Passive: the test plays the run's part.
        character = rendering->Owner().Add<Character>();
        rendering->Initialize();
        rendering->CharacterModel()->InitializeCharacter();  // As the runner's own start does.
        player = rendering->CharacterAnimation();
        // The model's sound player starts in the first frame and places its events on the clips; the game has had
        // that frame long before a run.
        scene.Step();
    }

    const CharacterRendering::Animations& Names() { return rendering->animations(); }

    TestScene scene;
    Ref<CharacterRendering> rendering;
    Ref<Game> game;
    Ref<Character> character;
    Ref<ClipPlayer> player;
};

TEST(AuthoredRunner, HasAClipForEveryNameThatItsRolesList) {
    AuthoredRunner runner;
    ASSERT_TRUE(runner.player);
    const CharacterRendering::Animations& names = runner.Names();
    const struct {
        const char* role;
        const std::vector<std::string>& list;
    } roles[] = {
        {"top menu", names.TOP_MENU},
        {"intro", names.INTRO_RUN},
        {"run", names.RUN},
        {"land", names.LAND},
        {"jump", names.JUMP},
        {"hang-time", names.HANGTIME},
        {"roll", names.ROLL},
        {"dodge left", names.DODGE_LEFT},
        {"dodge right", names.DODGE_RIGHT},
        {"hit mid", names.HIT_MID},
        {"hit upper", names.HIT_UPPER},
        {"hit lower", names.HIT_LOWER},
        {"moving train", names.HIT_MOVING},
        {"stumble", names.STUMBLE},
        {"stumble mix", names.STUMBLE_MIX},
        {"death", names.STUMBLEDEATH},
        {"left side", names.STUMBLE_LEFT_SIDE},
        {"right side", names.STUMBLE_RIGHT_SIDE},
        {"left corner", names.STUMBLE_LEFT_CORNER},
        {"right corner", names.STUMBLE_RIGHT_CORNER},
        {"magnet", names.HOLDMAGNET},
    };
    for (const auto& [role, list] : roles) {
        ASSERT_FALSE(list.empty()) << role;
        for (const std::string& name : list) {
            EXPECT_TRUE(runner.player->FindState(name)) << role << ": " << name;
        }
    }
    EXPECT_EQ(names.TOP_MENU, std::vector<std::string>{"idlePaint"});
    EXPECT_EQ(names.HIT_MOVING, std::vector<std::string>{"death_movingTrain"});
    // The sneakers' stride is added for later, but running starts on foot.
    EXPECT_TRUE(runner.player->FindState("superRun"));
    EXPECT_EQ(names.RUN, (std::vector<std::string>{"run", "run2", "run3", "run4_long"}));
}

TEST(AuthoredRunner, StartsWithHerPowerupPropsMadeAndHidden) {
    // A first jetpack, pogo stick or magnet in a run must not build its prop in the middle of the run.
    AuthoredRunner runner;
    const Ref<CharacterModel> model = runner.rendering->CharacterModel();
    const int before = Scene::ObjectCount();
    for (const Ref<MeshRenderer>& prop : {model->MeshJetpack(), model->MeshPogostick(), model->MeshCoinMagnet()}) {
        ASSERT_TRUE(prop);
        EXPECT_FALSE(prop->Enabled()) << prop->Owner().Name();
    }
    EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST(AuthoredRunner, PaintsInTheMenuWithTheCanInHerHandAndHerShadowUnderHerHip) {
    AuthoredRunner runner;
    runner.rendering->OnStageMenuSequence();
    runner.scene.Step(10);
    EXPECT_TRUE(runner.player->IsPlaying("idlePaint"));
    const Ref<CharacterModel> model = runner.rendering->CharacterModel();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->SprayCanModel());
    EXPECT_TRUE(model->SprayCanModel()->IsActive());
    EXPECT_TRUE(model->SprayCanModel()->Node().IsBelow(*model->RightHand()));

    const Ref<MeshRenderer> shadow = model->MeshBlobShadow();
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->Enabled());
    const Transform& patch = shadow->Node().Parent()->Owner().Node();
    EXPECT_FLOAT_EQ(patch.LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(patch.LocalPosition().x, model->Hip()->LocalPosition().x);
    EXPECT_FLOAT_EQ(patch.LocalPosition().z, model->Hip()->LocalPosition().z);

    runner.rendering->OnIntroRun();
    EXPECT_FALSE(model->SprayCanModel()->IsActive());
}

/// Set RUNNER_PICTURE to a file name to look at her.
TEST(AuthoredRunner, DrawsHerBodyHeadCanAndShadowInAFewCalls) {
    Display::SetSize(540, 960);
    AuthoredRunner runner;
    const HeadlessContext context;
    runner.rendering->OnStageMenuSequence();
    SceneObject& eye = Scene::Create("Camera");
    eye.Node().SetPosition({9, 10, 16});
    eye.Node().LookAt({0, 6, 0});
    const auto camera = eye.Add<Camera>();
    camera->SetFieldOfView(50);
    camera->SetBackgroundColor({0.71f, 0.89f, 1, 1});
    runner.scene.Step(75);  // 2.5 s into her painting: the can is up.

    const Image picture = Graphics::Screenshot();
    if (const char* file = std::getenv("RUNNER_PICTURE")) {
        std::ofstream(file) << AsText(picture.EncodePng());
    }
    EXPECT_EQ(Graphics::LastFrame().draws,
              6u);  // The body, the head and its eyes, the can, its mist from the last stroke, the shadow.
    EXPECT_LT(Graphics::LastFrame().triangles, 6000u);  // Of 60,000 for a whole frame of a run.
}

// The roll's length is the time that the runner stays low.
TEST(AuthoredRunner, RollsForTheLengthOfTheRollClip) {
    AuthoredRunner runner;
    runner.character->IsGrounded.SetValue(true);
    runner.character->Roll();
    ASSERT_TRUE(runner.character->IsRolling());
    ASSERT_TRUE(runner.player->IsPlaying("roll"));
    runner.scene.Step(34);  // 0.57 s
    EXPECT_TRUE(runner.character->IsRolling());
    runner.scene.Step(4);
    EXPECT_FALSE(runner.character->IsRolling());
}

TEST(AuthoredRunner, FliesOnTheFlightsClipsAndLandsBackOnFoot) {
    AuthoredRunner runner;
    const Shared<FlyingState> jetpack =
        GameStateMachine::Instance().GetState<FlyingState>(GameStateMachine::JetpackStateId);
    ASSERT_TRUE(jetpack);
    jetpack->OnStart.Raise();
    EXPECT_EQ(runner.Names().RUN, std::vector<std::string>{"jetpackFly"});
    EXPECT_TRUE(runner.player->IsPlaying("jetpackFly"));
    jetpack->OnStop.Raise();
    EXPECT_EQ(runner.Names().RUN.front(), "run");
    EXPECT_TRUE(runner.player->IsPlaying(runner.rendering->hangtimeAnimation));  // She comes down from the air.
}

TEST(AuthoredRunner, LeavingTheRunEndsThePogoStick) {
    AuthoredRunner runner;
    const Shared<PogostickState> pogostick =
        GameStateMachine::Instance().GetState<PogostickState>(GameStateMachine::PogostickStateId);
    ASSERT_TRUE(pogostick);
    runner.game->IsInGame.SetValue(true);
    pogostick->OnStart.Raise();
    EXPECT_EQ(runner.Names().DODGE_LEFT, std::vector<std::string>{"pogoDodgeLeft"});
    EXPECT_EQ(runner.Names().RUN, std::vector<std::string>{"pogoBounce"});
    runner.game->IsInGame.SetValue(false);
    EXPECT_EQ(runner.Names().RUN.front(), "run");
}

}  // namespace
}  // namespace zemlin
