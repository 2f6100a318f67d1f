#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Frame.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "powerups/PowerupYard.h"
#include "powerups/coins/Coin.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "presentation/character/CharacterAnimationControl.h"
#include "presentation/character/CharacterFXController.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRenderingEffects.h"
#include "presentation/character/CharacterRig.h"
#include "presentation/effects/DizzyStarsHeightControl.h"
#include "presentation/effects/FallingSnowThemeEffect.h"
#include "presentation/effects/ParticleFollow.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/character/RunnerYard.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/TrackObject.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

using Hit = Character::StumbleHorizontalHit;
using Height = Character::StumbleVerticalHit;
using Type = Character::StumbleType;

/// The runner as the game has it, with its authored effects, warp and collision effects, and a board controller.
class Runner {
public:
    Runner() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Globals::InstallHooks();
        hoverboard = Scene::Create("Board").Add<Hoverboard>();
        rendering = scene.Spawn<CharacterRendering>("Runners/Slick");
        character = rendering->Owner().Add<Character>();
        game = rendering->Owner().Add<Game>();
        game->SetEnabled(false);  // Passive: the test plays the run's part.
        rendering->Initialize();
        model = rendering->CharacterModel();
        model->InitializeCharacter();
        player = rendering->CharacterAnimation();
        scene.Step();
    }

    Ref<Material> BodyMaterial() const { return model->Model()->SharedMaterial(); }
    Ref<Material> Glow() const { return rendering->teleboardFXMaterial; }

    /// A board whose base model wears the given material, mounted as the runner's.
    Ref<HoverboardBundle> Board(const std::string& name, Ref<Material> material) {
        SceneObject& object = Scene::Create(name);
        const Ref<MeshRenderer> base = object.Add<MeshRenderer>();
        base->SetSharedMaterial(material);
        model->SetCurrentHoverboadBasemodel(base);
        return object.Add<HoverboardBundle>();
    }

    TestScene scene;
    Ref<Hoverboard> hoverboard;
    Ref<CharacterRendering> rendering;
    Ref<Game> game;
    Ref<Character> character;
    Ref<CharacterModel> model;
    Ref<ClipPlayer> player;
};

constexpr float HOP = 0.3f;  // Seconds of each half of a teleport.
constexpr float SPEED = 150;

Ref<Material> AnyMaterial() {
    return Asset::Create<Material>();
}

// A row of coins flashes at every coin, and a power-up flashes as a flight lifts the runner toward the camera. Each
// flash stays smaller than the runner, who is 10 high, and rests behind her middle by more than her body's half depth,
// so that it never covers her.
TEST(PickupEffects, EachFlashStaysSmallerThanTheRunnerAndBehindHer) {
    TestScene scene;
    const Ref<SceneObject> effects = Resources::Load<SceneObject>("Prefabs/Game/PickupEffects");
    ASSERT_TRUE(effects);
    const Ref<CharacterPickupParticles> particles = effects->Get<CharacterPickupParticles>();
    ASSERT_TRUE(particles && particles->CoinEFX && particles->PowerUpEFX);
    const struct {
        const char* name;
        const CharacterPickupParticles::EffectDetails& effect;
    } cases[] = {{"coin", particles->coinEffect}, {"power-up", particles->powerupEffect}};
    for (const auto& [name, effect] : cases) {
        ASSERT_TRUE(effect.target) << name;
        float largest = 0;
        for (float t = 0; t <= 1; t += 0.05f) {
            largest = std::max(largest, effect.scaleCurve.Evaluate(t));
        }
        const Transform& flash = *effect.target;
        const Vec3 size = flash.Owner().Get<MeshRenderer>()->SharedMesh()->LocalBounds().Size() * largest;
        EXPECT_LT(std::max(size.x, size.y), 7) << name;

        const float behind =
            effects->Node().LocalPosition().z + flash.Parent()->LocalPosition().z + flash.LocalPosition().z;
        EXPECT_GT(behind, 2) << name;
    }
}

TEST(TeleportWarp, GlowsStretchesAndComesBackAfterBothHalves) {
    Runner runner;
    const Ref<Material> own = runner.BodyMaterial();
    ASSERT_TRUE(own);
    int restored = 0;
    runner.rendering->OnResetCharacterTeleportFX.Add(Unowned([&restored] { ++restored; }));

    runner.character->OnTeleboardStart.Raise(HOP, Vec3(0), SPEED);
    EXPECT_EQ(runner.BodyMaterial(), runner.Glow());
    EXPECT_FALSE(runner.model->Node().IsBelow(runner.rendering->Node()));  // Left behind where the runner was.
    runner.scene.Step(9);                                                  // Half way through the first half.
    const Vec3 stretched = runner.model->Node().LocalScale();
    EXPECT_LT(stretched.x, 1);
    EXPECT_GT(stretched.y, 1);
    EXPECT_LT(stretched.z, stretched.x);

    runner.scene.Step(12);  // Into the second half: hidden on the runner while the warp closes up.
    EXPECT_TRUE(runner.model->Node().IsBelow(runner.rendering->Node()));
    EXPECT_EQ(runner.model->Node().LocalScale(), Vec3(0));
    EXPECT_EQ(restored, 0);

    runner.scene.Step(20);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(runner.BodyMaterial(), own);
    EXPECT_EQ(runner.model->Node().LocalScale(), Vec3(1));
    EXPECT_FALSE(runner.rendering->IsTeleportFxActive());
}

// A second hop, or a pause, cuts the warp short and stops every routine of the rendering, the roll's among them.
TEST(TeleportWarp, ACutShortWarpRestoresTheLookAndEndsTheRoll) {
    const struct {
        const char* cut;
        void (*apply)(Runner&);
    } cases[] = {
        {"second hop", [](Runner& r) { r.character->OnTeleboardStart.Raise(HOP, Vec3(0), SPEED); }},
        {"pause", [](Runner&) { Frame::SetPaused(true); }},
    };
    for (const auto& [cut, apply] : cases) {
        Runner runner;
        const Ref<Material> own = runner.BodyMaterial();
        runner.character->IsGrounded.SetValue(true);
        runner.character->OnTeleboardStart.Raise(HOP, Vec3(0), SPEED);
        runner.scene.Step(3);
        runner.character->Roll();  // Under a barrier mid-hop.
        runner.scene.Step(2);
        ASSERT_TRUE(runner.character->IsRolling()) << cut;
        apply(runner);
        EXPECT_FALSE(runner.character->IsRolling()) << cut;
        EXPECT_FALSE(runner.rendering->IsRolling()) << cut;
        Frame::SetPaused(false);
        runner.scene.Step(60);
        // The glow was never taken for the runner's own material.
        EXPECT_EQ(runner.BodyMaterial(), own) << cut;
        EXPECT_EQ(runner.model->Node().LocalScale(), Vec3(1)) << cut;
    }
}

TEST(TeleportWarp, ANewBoardKeepsItsOwnMaterialWhenTheLookIsRestored) {
    Runner runner;
    runner.hoverboard->isActive = true;
    const Ref<Material> first = AnyMaterial();
    const Ref<Material> second = AnyMaterial();
    const Ref<HoverboardBundle> boardA = runner.Board("A", first);
    runner.rendering->ToggleCustomHoverboard(boardA, {BoardAbility::Teleport});
    runner.character->OnTeleboardStart.Raise(HOP, Vec3(0), SPEED);
    runner.scene.Step(60);
    ASSERT_EQ(runner.model->CurrentHoverboadBasemodel()->SharedMaterial(), first);

    // Riding the same board again keeps its bundle; another board's takes its place.
    runner.rendering->ToggleCustomHoverboard(boardA, {BoardAbility::Teleport});
    EXPECT_TRUE(boardA);
    const Ref<HoverboardBundle> boardB = runner.Board("B", second);
    runner.rendering->ToggleCustomHoverboard(boardB, {BoardAbility::Teleport});
    runner.scene.Step();
    EXPECT_FALSE(boardA);

    // A teleport board's absorbed hit restores the look without a warp having run.
    runner.character->OnResetTeleportFX.Raise();
    EXPECT_EQ(runner.model->CurrentHoverboadBasemodel()->SharedMaterial(), second);
}

TEST(BoardModes, GetsOnTheBoardWithPairedMovesAndBackOnItAfterAFlight) {
    Runner runner;
    runner.hoverboard->isActive = true;
    SceneObject& board = Scene::Create("Ridden");
    const Ref<ClipPlayer> boardPlayer = board.Add<ClipPlayer>();
    const Ref<HoverboardBundle> bundle = board.Add<HoverboardBundle>();
    runner.character->IsGrounded.SetValue(true);
    runner.hoverboard->OnSwitchToHoverboard.Raise(*bundle, {});
    // The plain board's pairs serve a board with none of its own, and the board mirrors the rider.
    EXPECT_EQ(runner.rendering->animations().RUN, std::vector<std::string>{"h_run"});
    EXPECT_TRUE(runner.player->IsPlaying("h_getOn"));
    EXPECT_TRUE(boardPlayer->IsPlaying("h_getOn"));
    runner.scene.Step(30);
    EXPECT_TRUE(runner.player->IsPlaying("h_run"));
    EXPECT_TRUE(boardPlayer->IsPlaying("h_run"));

    const Shared<FlyingState> jetpack =
        GameStateMachine::Instance().GetState<FlyingState>(GameStateMachine::JetpackStateId);
    jetpack->OnStart.Raise();
    EXPECT_TRUE(runner.player->IsPlaying("jetpackFly"));
    jetpack->OnStop.Raise();
    EXPECT_TRUE(runner.player->IsPlaying("h_getOn"));  // Straight back onto the board, with no hang-time.
    EXPECT_FALSE(runner.player->IsPlaying("h_hangtime"));

    // The board's end takes its presentation off: running on foot, the board no longer mirrored.
    runner.hoverboard->isActive = false;
    runner.hoverboard->OnEndHoverboard.Raise();
    EXPECT_EQ(runner.rendering->animations().RUN.front(), "run");
    EXPECT_FALSE(runner.rendering->HoverboardSafeAnimation().HasAnimation());
}

// What the runner rolls under is left out once she is clear of it, and a coin once she is at it, in her lane only: the
// shaders learn where she is.
TEST(RenderingEffects, TellTheShadersWhereTheRunnerHasPassed) {
    Runner runner;
    ASSERT_TRUE(runner.rendering->RenderingEffects());
    runner.character->Node().SetPosition({20, 0.6f, 1000});
    runner.scene.Step();
    const Vec4 passed = ShaderValues::Globals().GetVector("_RunnerPassed");
    EXPECT_EQ(passed.x, 1000 - 4.0f) << "clear of her body and of the barrier's depth";
    EXPECT_EQ(passed.y, 20);
    EXPECT_EQ(passed.z, 10) << "half a lane";
    EXPECT_EQ(passed.w, 1000 + 5.0f) << "short of her reach ahead: a coin that near she has picked up or is beneath";
}

// Coins that she has come to are left out of the picture, but not those that she is still to take by touch: the space
// of her trigger, grown by a coin's radius, reaching back as far again as she runs in a physics step (contacts are
// heard a step late), and up to her standing height through a roll, which she rises to at its end. Nothing is hers to
// take while she lies crashed or between runs. The yard's trigger spans 2 to 11 over her feet and 1 behind to 3 ahead
// of her middle; she runs at 220, 4.4 a step.
TEST(RenderingEffects, TellTheShadersWhereTheRunnerStillTakesCoins) {
    enum class Moment { Running, Rolling, Crashed, ReturningToCheckpoint, BetweenRuns };
    const struct {
        Moment moment;
        Vec4 reach;  ///< Bottom, height, back, x, from her feet and her middle.
    } cases[] = {
        {Moment::Running, {2 - 2.6f, 9 + 5.2f, -1 - 2.6f - 4.4f, 0}},
        {Moment::Rolling, {2 - 2.6f, 9 + 5.2f, -1 - 2.6f - 4.4f, 0}},
        {Moment::Crashed, Vec4(0)},
        {Moment::ReturningToCheckpoint, Vec4(0)},
        {Moment::BetweenRuns, Vec4(0)},
    };
    for (const auto& [moment, reach] : cases) {
        InFreshProcess([&] {
            RunnerYard yard;
            yard.scene.Step();
            const Vec3 at = yard.runner->Node().Position();
            if (moment == Moment::Rolling) {
                yard.runner->Roll();
                ASSERT_LT(yard.runner->GetBounds().Max().y, at.y + 11 - 1) << "the roll squeezes her trigger";
            }
            if (moment == Moment::Crashed) {
                yard.game->isDead = true;
            }
            if (moment == Moment::ReturningToCheckpoint) {
                yard.runner->StopColliding = true;
            }
            if (moment == Moment::BetweenRuns) {
                yard.game->IsInGame.SetValue(false);
            }
            const Vec4 published = CharacterRenderingEffects::WhereTheRunnerTakesCoins(*yard.runner);
            const Vec4 expected = reach == Vec4(0) ? reach : reach + Vec4(at.y, 0, at.z, at.x);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(published[i], expected[i], 0.01f) << static_cast<int>(moment) << " at " << i;
            }
        });
    }
}

// A coin that a magnet pulls in flies from where it was when the magnet caught it, slowly at first, so that she can
// run past it and it comes at her hand, or her shoes, from behind, from beside her lane: it stays in the picture
// however far behind her it is, up to where a coin leaves play. Without a magnet the space ends just behind her
// trigger.
TEST(RenderingEffects, KeepsInThePictureWhatAMagnetPullsInFromBehindHer) {
    for (const bool sneakers : {false, true}) {
        InFreshProcess([&] {
            PowerupYard yard(220);
            // Her trigger's back, grown by a coin's radius and by her run in a physics step.
            const auto behindHerTrigger = [&] {
                return yard.runner->GetBounds().Min().z - 2.6f - 220 * Time::FIXED_STEP;
            };
            EXPECT_NEAR(CharacterRenderingEffects::WhereTheRunnerTakesCoins(*yard.runner).z, behindHerTrigger(), 0.01f);

            if (sneakers) {
                yard.Modifiers().Add(yard.sneakers);
            } else {
                yard.Modifiers().Add(yard.magnet);
            }
            yard.Step();
            ASSERT_TRUE(sneakers ? yard.longMagnet->LongMagnetSuction().Value() : yard.magnet->IsActive());
            const Vec4 pulling = CharacterRenderingEffects::WhereTheRunnerTakesCoins(*yard.runner);
            EXPECT_NEAR(pulling.z, yard.runner->Node().Position().z - Coin::PassedDistance, 0.01f)
                << (sneakers ? "super sneakers" : "coin magnet") << ": back to where a coin leaves play";
            EXPECT_GT(pulling.y, 0);

            yard.Modifiers().Stop();
            yard.Step();
            EXPECT_NEAR(CharacterRenderingEffects::WhereTheRunnerTakesCoins(*yard.runner).z, behindHerTrigger(), 0.01f)
                << (sneakers ? "super sneakers" : "coin magnet") << ": once it has stopped";
        });
    }
}

/// The running camera, smoothed as the game's, over a black sky.
Ref<Camera> RunningCamera() {
    SceneObject& view = Scene::Create("Camera");
    const Ref<Camera> lens = view.Add<Camera>();
    lens->SetFieldOfView(CharacterCamera::DefaultFieldOfView);
    lens->SetBackgroundColor(Color(0, 0, 0, 1));
    const Ref<CharacterCamera> camera = view.Add<CharacterCamera>();
    CameraData running;
    running.SetCameraDataMode(CameraDataMode::CameraUpdateEnabled_UseMyCameraData);
    SetField(running, "_cameraPositionOffsetSmoothTime", Vec3(0.08f, 0.12f, 0));
    SetField(*camera, "_defaultCameraData", running);
    camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
    return lens;
}

// Changing lanes just after rolling under a sign, the runner is soon more than half a lane aside from it while the
// camera, which lags her, is still over it: the sign stays out of the picture until the camera is past it too. What she
// passed in a lane beside both of them stays whole in the picture, as does the next lane's sign once the camera has
// caught up with her in the left lane, where it stands a little towards the middle.
TEST(RenderingEffects, WhatTheRunnerHasPassedStaysOutWhileTheCameraIsStillOverIt) {
    struct Look {
        float x, z;  ///< On a sign's board, 16 over the ground.
        bool seen;
    };
    const struct {
        const char* when;
        float from, to;           ///< Her x for a second, then at the last frame.
        std::vector<Vec2> signs;  ///< x and z from her.
        std::vector<Look> looks;
    } cases[] = {
        {"just after a lane change", 0, 12, {{0, -12}, {-20, -8}}, {{0, -12, false}, {-20, -8, true}}},
        {"settled in the left lane", -20, -20, {{0, -8}}, {{-7, -8, true}, {0, -8, true}}},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Display::SetSize(960, 480);  // Wide enough to see the far lane this close.
            const HeadlessContext context;
            Runner runner;
            constexpr float Z = 1000;
            runner.character->Node().SetPosition({row.from, 0.6f, Z});
            const Ref<Camera> lens = RunningCamera();
            runner.scene.Run(1s);
            for (const Vec2& sign : row.signs) {
                runner.scene.Spawn<TrackObject>("Track/Obstacles/BarrierRoll")
                    ->Node()
                    .SetPosition({sign.x, 0.6f, Z + sign.y});
            }
            runner.character->Node().SetPosition({row.to, 0.6f, Z});
            runner.scene.Step();

            const Color32 sky = Color32::From(Color(0, 0, 0, 1));
            const Image picture = Graphics::Screenshot();
            for (const Look& look : row.looks) {
                const Vec3 at = lens->WorldToViewport({look.x, 16, Z + look.z});
                const int x = static_cast<int>(at.x * static_cast<float>(picture.Width()));
                const int y = static_cast<int>(at.y * static_cast<float>(picture.Height()));
                ASSERT_TRUE(x >= 0 && x < picture.Width() && y >= 0 && y < picture.Height())
                    << row.when << ", at " << look.x;
                EXPECT_EQ(picture.At(x, y) != sky, look.seen) << row.when << ", at " << look.x;
            }
        });
    }
}

// Changing lanes as she rolls under a sign, or just after, at the slowest speed of a run and the fastest: not a strip
// of it comes back into the picture while the camera catches up with her, on the widest screen, which shows the most
// beside her. Each frame is drawn with and without the sign's board and posts; its shadow on the ground stays.
TEST(RenderingEffects, NoStripOfWhatTheRunnerRolledUnderShowsWhileTheCameraCatchesUpWithHer) {
    constexpr float Z = 1000;     ///< Of the sign.
    constexpr float ACROSS = 30;  ///< Units of forward travel that her lane change takes.
    const struct {
        float speed;
        float swipe;  ///< Where her lane change starts, from the sign.
    } cases[] = {{110, -2}, {110, 3}, {280, -2}, {280, 3}};
    for (const auto& [speed, swipe] : cases) {
        InFreshProcess([&] {
            Display::SetSize(768, 1024);
            const HeadlessContext context;
            Runner runner;
            float z = Z - 40;
            runner.character->Node().SetPosition({0, 0.6f, z});
            RunningCamera();
            runner.scene.Run(1s);
            const Ref<TrackObject> sign = runner.scene.Spawn<TrackObject>("Track/Obstacles/BarrierRoll");
            sign->Node().SetPosition({0, 0.6f, Z});
            std::vector<Ref<MeshRenderer>> body;
            for (const Ref<MeshRenderer>& part : sign->Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
                if (part->SharedMaterial()->GetShader()->Name() == "Passed") {
                    body.push_back(part);
                }
            }
            ASSERT_FALSE(body.empty());

            int frames = 0;
            for (; z < Z + 40; ++frames) {  // Then it is behind the camera.
                z += speed / 60;
                runner.character->Node().SetPosition({std::clamp((z - Z - swipe) * 20 / ACROSS, 0.0f, 20.0f), 0.6f, z});
                runner.scene.Step();
                if (z < Z + 4) {
                    continue;  // Not yet clear of it.
                }
                const Image with = Graphics::Screenshot();
                for (const Ref<MeshRenderer>& part : body) {
                    part->SetEnabled(false);
                }
                const Image without = Graphics::Screenshot();
                for (const Ref<MeshRenderer>& part : body) {
                    part->SetEnabled(true);
                }
                int shown = 0;
                for (int y = 0; y < with.Height(); ++y) {
                    for (int x = 0; x < with.Width(); ++x) {
                        shown += with.At(x, y) != without.At(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(shown, 0) << "pixels at " << speed << " a second, swiping at " << swipe << ", " << z - Z
                                    << " past it";
            }
            EXPECT_GT(frames, 0);
        });
    }
}

TEST(RenderingEffects, BootFlamesBurstOnFootAndStayHiddenOnABoard) {
    Runner runner;
    const Ref<CharacterRenderingEffects> effects = runner.rendering->RenderingEffects();
    ASSERT_TRUE(effects);
    ASSERT_TRUE(effects->leftJumpThruster);
    EXPECT_TRUE(effects->leftJumpThruster->Node().IsBelow(*runner.model->LeftFoot()));
    int boardFlames = 0;
    effects->OnDoubleJump.Add(Unowned([&boardFlames] { ++boardFlames; }));

    runner.character->OnDoubleJump.Raise();
    EXPECT_TRUE(effects->leftJumpThruster->Enabled());
    EXPECT_TRUE(effects->rightJumpThruster->Enabled());
    runner.scene.Step(15);  // Past the 0.2 s burst.
    EXPECT_FALSE(effects->leftJumpThruster->Enabled());

    runner.hoverboard->isActive = true;
    runner.character->OnDoubleJump.Raise();
    EXPECT_FALSE(effects->leftJumpThruster->Enabled());
    EXPECT_EQ(boardFlames, 1);
}

TEST(RenderingEffects, ExhaustComesOnWithItsModeAndDriftsAwayAfter) {
    Runner runner;
    const Ref<CharacterRenderingEffects> effects = runner.rendering->RenderingEffects();
    const Shared<FlyingState> jetpack =
        GameStateMachine::Instance().GetState<FlyingState>(GameStateMachine::JetpackStateId);
    ASSERT_TRUE(jetpack);
    jetpack->OnStart.Raise();
    ASSERT_TRUE(effects->JetpackParticles()->IsActive());
    const Ref<ParticleFollow> cloud = effects->jetpackParticleCloudL;
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->Owner().IsActive());
    EXPECT_TRUE(cloud->Enabled());
    ASSERT_TRUE(runner.model->JetpackCloudPositionL());
    EXPECT_EQ(cloud->Target, runner.model->JetpackCloudPositionL());
    runner.scene.Step();
    // It trails its nozzle at the nozzle's height and z.
    const Vec3 nozzle = runner.model->JetpackCloudPositionL()->Position();
    EXPECT_FLOAT_EQ(cloud->Node().Position().y, nozzle.y);
    EXPECT_FLOAT_EQ(cloud->Node().Position().z, nozzle.z);

    jetpack->OnStop.Raise();
    EXPECT_FALSE(cloud->Enabled());                        // Left behind as it fades.
    EXPECT_TRUE(effects->JetpackParticles()->IsActive());  // Still fading.
    runner.scene.Step(12);
    EXPECT_FALSE(effects->JetpackParticles()->IsActive());
    EXPECT_FALSE(cloud->Owner().IsActive());
}

TEST(RenderingEffects, TheFirstDustSwitchMakesTheDustUnderTheModel) {
    Runner runner;
    runner.character->OnToggleDust.Raise(false);
    // The model also carries the props' own emitters, such as the spray can's mist.
    Ref<ParticleEmitter> dust;
    for (const Ref<ParticleEmitter>& emitter :
         runner.model->Owner().GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include)) {
        if (emitter->Node().Parent() && emitter->Node().Parent()->Owner().Name().starts_with("RunnerDust")) {
            dust = emitter;
        }
    }
    ASSERT_TRUE(dust);
    EXPECT_FALSE(dust->IsPlaying());
    runner.character->OnToggleDust.Raise(true);
    EXPECT_TRUE(dust->IsPlaying());
}

TEST(RenderingEffects, CarryTheThemesSnowAlongWithTheRunner) {
    Runner runner;
    SceneObject& flakes = Scene::Create("Snow");
    flakes.Add<ParticleEmitter>();
    flakes.Node().SetPosition({4, 60, 0});
    const Ref<FallingSnowThemeEffect> snow = Asset::Create<FallingSnowThemeEffect>();
    SetField(*snow, "_snowTemplate", flakes.Get<ParticleEmitter>());
    snow->zOffset = 80;
    const Ref<Theme> theme = Asset::Create<Theme>();
    SetField(*theme, "_effects", std::vector<Ref<ThemeEffect>>{snow});
    SetField(*runner.scene.Add<ThemeManager>(), "_theme", theme);

    // The effects take the theme that is current when they are made.
    const Ref<CharacterRenderingEffects> effects =
        runner.scene.Spawn<CharacterRenderingEffects>("Prefabs/Game/RunnerEffects");
    Ref<ParticleEmitter> falling;
    for (const Transform* child : effects->Node().Children()) {
        if (child->Owner().Name().starts_with("Snow")) {
            falling = child->Owner().Get<ParticleEmitter>();
        }
    }
    ASSERT_TRUE(falling);
    runner.character->SetGamePosition({0, 0, 300});
    runner.scene.Step();
    const Vec3 at = falling->Node().Position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 60);
    EXPECT_FLOAT_EQ(at.z, runner.character->TransformPosition().z + 80);
}

/// How many copies of an effect stand under the collision effects now.
int Shown(std::string_view effect) {
    const Ref<CharacterFXController> effects = Scene::FindFirst<CharacterFXController>();
    int count = 0;
    for (const Transform* child : effects->Node().Children()) {
        count += child->Owner().IsActive() && child->Owner().Name().starts_with(effect);
    }
    return count;
}

TEST(CollisionEffects, ShowWhatTheRunnerRanInto) {
    const struct {
        const char* knock;
        Type type;
        Hit hit;
        Height height;
        int stars;
        int leaves;
    } cases[] = {
        {"side wall", Type::Side, Hit::Left, Height::Middle, 1, 0},
        {"corner", Type::Normal, Hit::RightCorner, Height::Upper, 1, 0},
        {"straight on at chest height", Type::Normal, Hit::Center, Height::Middle, 0, 0},
        {"bush", Type::Bush, Hit::Center, Height::Lower, 0, 1},
    };
    for (const auto& [knock, type, hit, height, stars, leaves] : cases) {
        Runner runner;
        runner.scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
        runner.game->IsInGame.SetValue(true);
        GameStateMachine::Instance().EnterInitialState(GameStateMachine::RunningStateId);
        runner.character->OnStumble.Raise(type, hit, height, "Obstacle", false);
        runner.scene.Step();
        EXPECT_EQ(Shown("DizzyStars"), stars) << knock;
        EXPECT_EQ(Shown("BushLeaves"), leaves) << knock;
        // Leaving the run takes them away, with time left.
        runner.game->IsInGame.SetValue(false);
        runner.scene.Step(2);
        EXPECT_EQ(Shown("DizzyStars") + Shown("BushLeaves"), 0) << knock;
    }
}

TEST(CollisionEffects, StarsCircleAsHighAboveTheHeadAsTheControllerAsks) {
    Runner runner;
    const Ref<CharacterFXController> effects = runner.scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
    runner.game->IsInGame.SetValue(true);
    GameStateMachine::Instance().EnterInitialState(GameStateMachine::RunningStateId);
    runner.character->OnStumble.Raise(Type::Side, Hit::Left, Height::Middle, "Wall", false);
    runner.scene.Step(2);
    Ref<DizzyStarsHeightControl> stars;
    for (const Transform* child : effects->Node().Children()) {
        if (child->Owner().IsActive() && child->Owner().Name().starts_with("DizzyStars")) {
            stars = child->Owner().Get<DizzyStarsHeightControl>();
        }
    }
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->HeightOffset(), effects->_starHeightOffset);
    const Vec3 head = runner.model->HeadJoint()->Position();
    EXPECT_NEAR(stars->Node().Position().y, head.y + effects->_starHeightOffset, 1e-3f);
    EXPECT_NEAR(stars->Node().Position().z, head.z, 1e-3f);
}

TEST(CollisionEffects, ACrashTakesTheStarsAwayAndARollLandingOnlyPuffsOnTheGround) {
    Runner runner;
    runner.scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
    runner.game->IsInGame.SetValue(true);
    GameStateMachine::Instance().EnterInitialState(GameStateMachine::RunningStateId);
    runner.character->OnStumble.Raise(Type::Side, Hit::Right, Height::Middle, "Wall", false);
    runner.scene.Step();
    ASSERT_EQ(Shown("DizzyStars"), 1);
    runner.character->OnCriticalHit.Raise(Character::CriticalHitType::Train);
    EXPECT_EQ(Shown("DizzyStars"), 0);

    runner.character->IsGrounded.SetValue(true);
    runner.character->Roll();
    runner.character->CurrentRunPosition = Character::RunPositions::train;
    Scene::FindFirst<CharacterFXController>()->Character_OnLanding(*runner.character);
    EXPECT_EQ(Shown("RollDust"), 0);
    runner.character->CurrentRunPosition = Character::RunPositions::ground;
    Scene::FindFirst<CharacterFXController>()->Character_OnLanding(*runner.character);
    EXPECT_EQ(Shown("RollDust"), 1);
}

TEST(CollisionEffects, AFallPuffsDustOnlyWhereItLandsHardOnTheGround) {
    const struct {
        const char* landing;
        Character::RunPositions on;
        float speed;
        int puffs;
    } cases[] = {
        {"a jump onto the ballast", Character::RunPositions::ground, -120, 1},
        {"a step down off a kerb", Character::RunPositions::ground, -5, 0},
        {"a jump onto a train's roof", Character::RunPositions::train, -120, 0},
    };
    for (const auto& [landing, on, speed, puffs] : cases) {
        Runner runner;
        const Ref<CharacterFXController> effects =
            runner.scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
        runner.game->IsInGame.SetValue(true);
        GameStateMachine::Instance().EnterInitialState(GameStateMachine::RunningStateId);
        runner.character->CurrentRunPosition = on;
        runner.character->verticalSpeed = speed;
        effects->Character_OnLanding(*runner.character);
        EXPECT_EQ(Shown("LandingDust"), puffs) << landing;
        EXPECT_EQ(Shown("RollDust"), 0) << landing;
        runner.scene.Run(std::chrono::duration<double>(effects->_landingDustSeconds + 0.1));
        EXPECT_EQ(Shown("LandingDust"), 0) << landing;
    }
}

TEST(CollisionEffects, ACrashJoltsTheCameraAndItSettlesSoonAfter) {
    Runner runner;
    SceneObject& view = Scene::Create("Camera");
    const Ref<Camera> lens = view.Add<Camera>();
    const Ref<CharacterCamera> camera = view.Add<CharacterCamera>();
    CameraData running;
    running.SetCameraDataMode(CameraDataMode::CameraUpdateEnabled_UseMyCameraData);
    SetField(*camera, "_defaultCameraData", running);
    camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
    const Ref<CharacterFXController> effects = runner.scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
    runner.scene.Run(1s);
    const auto jolt = [&] { return glm::length(lens->Node().Position() - camera->Position()); };
    ASSERT_LT(jolt(), 1e-4f);

    runner.character->OnCriticalHit.Raise(Character::CriticalHitType::Train);
    float largest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        runner.scene.Step();
        largest = std::max(largest, jolt());
    }
    // A stumble's shake moves the camera by about a unit; a crash's is plainly more.
    EXPECT_GT(largest, 1.0f);
    runner.scene.Run(std::chrono::duration<double>(effects->_crashShakeSeconds + 0.05));
    EXPECT_LT(jolt(), 1e-4f);
}

TEST(Grinds, AlternateRailClipsAndSkipTheStartWhenFallingFast) {
    Runner runner;
    CharacterRendering::Animations& names = runner.rendering->animations();
    names.GRIND = {"grind", "routeExit"};
    names.STARTGRIND = {"routeEnter"};
    runner.character->verticalSpeed = 0;
    runner.rendering->StartGrind(CharacterRendering::GrindIndexOnRail);
    EXPECT_TRUE(runner.player->IsPlaying("routeEnter"));  // Getting onto the rail first.
    runner.player->Stop();
    std::vector<std::string> grinds;
    for (int i = 0; i < 6; ++i) {
        runner.character->verticalSpeed = -10;
        runner.rendering->StartGrind(CharacterRendering::GrindIndexOnRail);
        EXPECT_FALSE(runner.player->IsPlaying("routeEnter"));
        grinds.push_back(runner.player->IsPlaying("grind") ? "grind" : "routeExit");
        runner.player->Stop();
    }
    for (std::size_t i = 1; i < grinds.size(); ++i) {
        EXPECT_NE(grinds[i], grinds[i - 1]) << i;
    }
}

// Both stop the rendering's routines, the roll's among them.
TEST(CharacterRendering, TheMenuAndAReviveEndARollUnderWay) {
    const struct {
        const char* cut;
        void (*apply)(Runner&);
    } cases[] = {
        {"menu", [](Runner& r) { r.game->OnStageMenuSequence.Raise(); }},
        {"revive", [](Runner& r) { r.character->OnRevive.Raise(); }},
    };
    for (const auto& [cut, apply] : cases) {
        Runner runner;
        runner.character->IsGrounded.SetValue(true);
        runner.character->Roll();
        runner.scene.Step(2);
        ASSERT_TRUE(runner.rendering->IsRolling()) << cut;
        apply(runner);
        EXPECT_FALSE(runner.character->IsRolling()) << cut;
        EXPECT_FALSE(runner.rendering->IsRolling()) << cut;
    }
}

/// The runner's model in the outfit that excludes the plain hang-time and brags with "run2".
void WearTheChoosyOutfit(Runner& runner) {
    const Ref<CharacterRig> rig = runner.model->CharacterRig();
    ASSERT_TRUE(rig);
    rig->CharacterCustomization()->Customize("tricky", 4, rig->Model(), nullptr, rig->HeadModel(), rig, false, true,
                                             true, false);
    ASSERT_TRUE(rig->CharacterCustomization()->OutfitInfo());
}

Ref<MotionClip> Clip(const char* name) {
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
    clip->SetName(name);
    return clip;
}

TEST(BoardModes, ThePogoStickLeavesOutTheHangTimesThatTheOutfitExcludes) {
    Runner runner;
    runner.rendering->pogostickClips.hangtime = {Clip("pogoHangtime"), Clip("hangtime"), Clip("pogoSpin")};
    runner.rendering->PogostickOnStart();
    EXPECT_EQ(runner.rendering->animations().HANGTIME,
              (std::vector<std::string>{"pogoHangtime", "hangtime", "pogoSpin"}));

    WearTheChoosyOutfit(runner);
    runner.rendering->PogostickOnStart();
    EXPECT_EQ(runner.rendering->animations().HANGTIME, (std::vector<std::string>{"pogoHangtime", "pogoSpin"}));
}

TEST(CharacterAnimationControl, BragsWithTheRunThatTheOutfitAsksFor) {
    const struct {
        const char* alternates;
        std::vector<const char*> names;
        int played;  // Index into the alternates; -1 for the default run.
    } cases[] = {
        {"the outfit's among others", {"run3", "run2"}, 1},
        {"two of the outfit's", {"run2", "run2"}, 0},
        {"none of the outfit's", {"run3"}, -1},
    };
    for (const auto& [alternates, names, played] : cases) {
        Runner runner;
        WearTheChoosyOutfit(runner);
        SceneObject& menu = runner.model->Owner().AddChild("Brag");
        const Ref<ClipPlayer> player = menu.Add<ClipPlayer>();
        const Ref<CharacterAnimationControl> control = menu.Add<CharacterAnimationControl>();
        control->_runAnimation = Clip("braggingRun");
        for (const char* name : names) {
            control->_alternateRunAnimations.push_back(Clip(name));
        }
        control->Play();
        const Ref<MotionClip> expected =
            played < 0 ? control->_runAnimation : control->_alternateRunAnimations[static_cast<std::size_t>(played)];
        EXPECT_TRUE(player->IsPlaying(expected->Name())) << alternates;
        EXPECT_EQ(player->FindClip(expected->Name()), expected) << alternates;
    }
}

TEST(CharacterAnimationControl, PlaysTheRunClipAtTheSpeedAskedFor) {
    TestScene scene;
    SceneObject& model = Scene::Create("Menu");
    const Ref<ClipPlayer> player = model.Add<ClipPlayer>();
    const Ref<CharacterAnimationControl> control = model.Add<CharacterAnimationControl>();
    const Ref<MotionClip> run = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
    run->SetName("braggingRun");
    control->_runAnimation = run;
    control->Play();
    EXPECT_TRUE(player->IsPlaying("braggingRun"));
    control->Speed(1.7f);
    EXPECT_FLOAT_EQ(player->FindState("braggingRun")->Speed(), 1.7f);
    // An event that nobody listens to is dropped without a word.
    model.Add<AnimationEventBroadcaster>()->PlayKeyframeAnimation(3);
}

}  // namespace
}  // namespace zemlin
