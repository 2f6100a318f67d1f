/*
 * Exercises the run's visual effects and a few menu ones by stepping a test scene frame by frame
 * and reading back what the components changed. Most tests build an inactive object, fill its
 * fields, and only then activate it, because components read those fields as they wake. Others
 * spawn shipped prefabs and raise by hand the event that the game would raise. Expected values
 * follow from a step of one sixtieth of a second, so frame counts stand for times throughout.
 */
#include <cmath>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/states/StateMachine.h"
#include "presentation/Authoring.h"
#include "presentation/audio/RunnerAnimPlayer.h"
#include "presentation/character/CharacterFXController.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/effects/BaseCameraFX.h"
#include "presentation/effects/DizzyStarsHeightControl.h"
#include "presentation/effects/EffectPlayer.h"
#include "presentation/effects/FlyingBirdCharacterTrigger.h"
#include "presentation/effects/MaterialAnimationController.h"
#include "presentation/effects/TrainLightTrigger.h"
#include "presentation/effects/animation/AnimationInitializer.h"
#include "presentation/effects/animation/AnimationTransformConstraint.h"
#include "presentation/effects/animation/MeshMorpher.h"
#include "presentation/effects/menus/SplashScaler.h"
#include "presentation/effects/menus/SprayDetectionAwaker.h"
#include "presentation/effects/menus/StarSparkleRandomizer.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ChildProgram.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

/// An object that is made inactive, so that its components' fields can be filled before they are created.
SceneObject& Unborn(std::string name) {
    SceneObject& object = Scene::Create(std::move(name));
    object.SetActive(false);
    return object;
}

/// Which of the effects are showing.
std::vector<bool> Shown(const std::vector<Ref<SceneObject>>& effects) {
    std::vector<bool> shown;
    for (const Ref<SceneObject>& effect : effects) {
        // Reads each effect's own flag, which is separate from whether the player above it is
        // active.
        shown.push_back(effect->ActiveSelf());
    }
    return shown;
}

// Holds a plain reference to an object of the current scene, so it must not be used after that
// scene is gone.
struct Sequence {
    SceneObject& player;
    std::vector<Ref<SceneObject>> effects;
};

// Builds a player with four effects that share the duration equally. A loop frame of -1 lets the
// sequence run to its end; 0 or more names the effect to stay on.
Sequence MakeSequence(float duration, int loopFrame) {
    SceneObject& player = Unborn("Player");
    std::vector<Ref<SceneObject>> effects;
    for (int index = 0; index < 4; ++index) {
        effects.push_back(&player.AddChild("Effect" + std::to_string(index)));
    }
    const auto sequence = player.Add<EffectPlayer>();
    SetField(*sequence, "_effectList", effects);
    SetField(*sequence, "_duration", duration);
    SetField(*sequence, "_loopFrame", loopFrame);
    // Activated last, so that the component starts with its list, duration and loop frame in
    // place.
    player.SetActive(true);
    return {player, effects};
}

// At 60 frames a second a quarter of 2 s is 30 frames.
TEST(EffectPlayer, ShowsEachEffectForItsShareThenSwitchesItselfOff) {
    TestScene scene;
    auto [player, effects] = MakeSequence(2, -1);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{true, false, false, false}));
    // The checks stand just beside each change: after 29 frames the first effect still shows,
    // after 31 the second, after 91 the fourth (91 / 30 is just over 3), and after 121 the whole
    // 120 frames are spent.
    scene.Step(29);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{true, false, false, false}));
    scene.Step(2);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{false, true, false, false}));
    scene.Step(60);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{false, false, false, true}));
    scene.Step(30);
    EXPECT_FALSE(player.ActiveSelf());
    EXPECT_EQ(Shown(effects), (std::vector<bool>{false, false, false, false}));

    player.SetActive(true);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{true, false, false, false})) << "Enabled again, it starts over.";
}

TEST(EffectPlayer, ALoopFrameHoldsThatEffect) {
    TestScene scene;
    auto [player, effects] = MakeSequence(2, 2);
    // 300 frames are 5 s, far beyond the 2 s that the sequence would last without a loop frame.
    scene.Step(300);
    EXPECT_EQ(Shown(effects), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(player.ActiveSelf());
}

// A single triangle whose first vertex has the given x, so that reading one coordinate tells how
// far a morph has come: half way between Flat(0) and Flat(10) reads 5.
Ref<Mesh> Flat(float x) {
    const Ref<Mesh> mesh = Mesh::Create();
    const std::vector<Vec3> positions{{x, 0, 0}, {x, 1, 0}, {x + 1, 0, 0}};
    mesh->SetPositions(positions);
    const std::vector<VertexIndex> triangle{0, 1, 2};
    mesh->SetTriangles(triangle);
    return mesh;
}

Ref<MeshMorpher> MakeMorpher(ClipWrap wrap) {
    SceneObject& object = Unborn("Bird");
    const auto renderer = object.Add<MeshRenderer>();
    const auto morpher = object.Add<MeshMorpher>();
    morpher->_targetMeshFilter = renderer;
    // Three targets over 2 s leave 1 s for each gap, so x moves by 10 a second.
    morpher->_morphTargets = {Flat(0), Flat(10), Flat(20)};
    morpher->_loopDuration = 2;
    morpher->_wrapMode = wrap;
    object.SetActive(true);
    return morpher;
}

TEST(MeshMorpher, PassesThroughEveryTargetInItsLoop) {
    // In the third case 123 frames are 3 past the 2 s loop, or 0.05 s into the next round, which
    // gives 0.5. The loop thus jumps from the last target to the first instead of blending back.
    const struct {
        ClipWrap wrap;
        int frames;
        float x;
    } cases[] = {
        {ClipWrap::Loop, 60, 10},       // 1 s: the second target.
        {ClipWrap::Loop, 90, 15},       // 1.5 s: half way to the third.
        {ClipWrap::Loop, 123, 0.5f},    // Just past 2 s: round to the first again.
        {ClipWrap::Once, 200, 20},      // Stops at the last.
        {ClipWrap::PingPong, 150, 15},  // 2.5 s: on its way back.
    };
    for (const auto& [wrap, frames, x] : cases) {
        DeviceStandIn::Install();
        TestScene scene;
        const auto morpher = MakeMorpher(wrap);
        // The renderer must show the morpher's own mesh, which is the one whose vertices are read
        // below.
        EXPECT_EQ(morpher->Owner().Get<MeshRenderer>()->SharedMesh(), morpher->MorphedMesh());
        scene.Step(frames);
        EXPECT_NEAR(morpher->MorphedMesh()->Positions().front().x, x, 0.01f) << frames;
    }
}

TEST(MeshMorpher, ManualTakesItsPlaceAsGivenAndOnceStartsOverWhenEnabled) {
    DeviceStandIn::Install();
    TestScene scene;
    const auto manual = MakeMorpher(ClipWrap::Loop);
    manual->_animationType = MeshMorpher::AnimationType::Manual;
    // Counted in seconds, not as a share of the loop: 0.25 s at 10 a second gives 2.5, where a
    // quarter of the loop would give 5. The seven steps must not move it on.
    manual->_animTime = 0.25f;
    scene.Step(7);
    EXPECT_NEAR(manual->MorphedMesh()->Positions().front().x, 2.5f, 1e-4f);

    const auto once = MakeMorpher(ClipWrap::Once);
    // Longer than the 2 s clip, so the morph rests on its last target at x 20 before it is
    // switched off.
    scene.Step(200);
    once->SetEnabled(false);
    EXPECT_FALSE(once->Owner().Get<MeshRenderer>()->SharedMesh()) << "Disabled, it shows nothing.";
    once->SetEnabled(true);
    scene.Step();
    // One frame from the start is about 0.17, whereas a morph that resumed would still be at 20.
    EXPECT_LT(once->MorphedMesh()->Positions().front().x, 1.0f);
}

TEST(MaterialAnimationController, DrivesOnlyOnceEveryMaterialSlotIsFilled) {
    TestScene scene;
    const Ref<Shader> shader = *Shader::Find("Solid");
    SceneObject& lights = Unborn("Lights");
    const auto renderer = lights.Add<MeshRenderer>();
    // One of the two slots is empty, so set-up must wait, and no parameter may reach the renderer
    // meanwhile.
    renderer->SetSharedMaterials({Material::Create(shader), nullptr});
    const auto controller = lights.Add<MaterialAnimationController>();
    SetField(*controller, "_targetShader", shader);
    // Set before the set-up can succeed: the value has to be remembered and applied once both
    // materials are there.
    controller->SetColorMultiplier(3);
    lights.SetActive(true);
    scene.Step(5);
    EXPECT_FALSE(controller->IsSetUp());
    EXPECT_FALSE(renderer->Parameters().Find("_ColorMultiplier"));

    renderer->SetSharedMaterials({Material::Create(shader), Material::Create(shader)});
    // A single step is enough, so the controller must keep trying after its earlier attempts
    // failed.
    scene.Step();
    EXPECT_TRUE(controller->IsSetUp());
    EXPECT_EQ(renderer->Parameters().GetVector("_ColorMultiplier").x, 3.0f);
}

TEST(BaseCameraFX, StartsOffAndSwitchesBetweenItsTwoObjects) {
    TestScene scene;
    SceneObject& effect = Unborn("Effect");
    SceneObject& on = effect.AddChild("On");
    SceneObject& off = effect.AddChild("Off");
    // The two objects begin the wrong way round, On active and Off inactive, so the effect has to
    // change both to pass.
    off.SetActive(false);
    const auto camera = effect.Add<BaseCameraFX>();
    SetField(*camera, "_onSceneObject", Ref<SceneObject>(&on));
    SetField(*camera, "_offSceneObject", Ref<SceneObject>(&off));
    effect.SetActive(true);
    scene.Step();
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    camera->SetCameraFXState(CameraFXState::On);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    // A value outside the enumeration must throw instead of leaving both objects as they were.
    EXPECT_ANY_THROW(camera->SetCameraFXState(static_cast<CameraFXState>(7)));
}

TEST(AnimationInitializer, HoldsItsRangeToTheClip) {
    TestScene scene;
    SceneObject& model = Unborn("Model");
    const auto player = model.Add<ClipPlayer>();
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(2.0f, ClipWrap::Loop);
    player->SetDefaultClip(clip);
    const auto initializer = model.Add<AnimationInitializer>();
    model.SetActive(true);
    // Both ends lie beyond the 2 s clip and are held to 2. With equal ends the start time has no
    // room to vary, so it can be compared exactly.
    initializer->InitializeAnimation({5, 5});
    EXPECT_EQ(initializer->CurrentConfig().StartTimeMin, 2.0f);
    EXPECT_EQ(initializer->CurrentConfig().StartTimeMax, 2.0f);
    EXPECT_EQ(player->DefaultState()->Time(), 2.0f);
}

TEST(StarSparkleRandomizer, SparklesOneStarAtATimeNeverTheSameTwiceInARow) {
    TestScene scene;
    SceneObject& stars = Unborn("Stars");
    std::vector<StarSparkler> sparklers;
    std::vector<Ref<ClipPlayer>> players;
    for (int index = 0; index < 3; ++index) {
        SceneObject& star = stars.AddChild("Star" + std::to_string(index));
        const auto player = star.Add<ClipPlayer>();
        // 0.2 s is 12 frames, well under the shortest gap between sparkles, so a star has stopped
        // before the next one starts.
        player->SetDefaultClip(Asset::Create<MotionClip>(0.2f, ClipWrap::Once));
        // Otherwise each star would play by itself on being enabled and be counted as a sparkle.
        player->SetPlaysWhenEnabled(false);
        players.push_back(player);
        sparklers.push_back({nullptr, player});
    }
    const auto sparkle = stars.Add<StarSparkleRandomizer>();
    SetField(*sparkle, "_stars", sparklers);
    stars.SetActive(true);

    std::vector<int> order;
    std::vector<int> startFrames;
    std::vector<bool> wasPlaying(3, false);
    // 2400 frames are 40 s. Even if every gap were the longer one of 2 s there would be about 20
    // sparkles, so the 14 asked for below leaves room.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        for (int index = 0; index < 3; ++index) {
            const bool playing = players[static_cast<std::size_t>(index)]->IsPlaying();
            // Counts only the change from still to playing, so a star that plays for 12 frames is
            // recorded once, at its first frame.
            if (playing && !wasPlaying[static_cast<std::size_t>(index)]) {
                order.push_back(index);
                startFrames.push_back(frame);
            }
            wasPlaying[static_cast<std::size_t>(index)] = playing;
        }
        scene.Step();
    }
    ASSERT_GE(order.size(), 14u);
    EXPECT_NE(order.front(), 0) << "The first sparkle is never the first star.";
    for (std::size_t sparkleIndex = 1; sparkleIndex < order.size(); ++sparkleIndex) {
        EXPECT_NE(order[sparkleIndex], order[sparkleIndex - 1]);
        const int apart = startFrames[sparkleIndex] - startFrames[sparkleIndex - 1];
        // Gaps are either one or two seconds, each allowed to be a frame out.
        EXPECT_TRUE(std::abs(apart - 60) <= 1 || std::abs(apart - 120) <= 1) << apart;
    }

    stars.Get<StarSparkleRandomizer>()->SetEnabled(false);
    const std::size_t before = order.size();
    // 5 s, more than twice the longest gap, so a randomizer that was still running would have had
    // time to start another star.
    scene.Step(300);
    for (const auto& player : players) {
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(order.size(), before);
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

/// What the baker says about one prefab, baked with the game's types and the shipped kit; empty when it takes it.
std::string BakeMistakes(const std::string& source) {
    const ScratchFolder folder;
    // The prefab gets a content folder to itself, so the complaints can only concern this one
    // source.
    Files::CreateFolder(folder / "content");
    Files::WriteText(folder / "content/Sparkle.lua", source);
    return BakerComplaints(folder / "content");
}

TEST(StarSparkleRandomizer, TheBakerRefusesASparklerThatCouldNeverPickItsNextStar) {
    const struct {
        const char* stars;
        bool refused;
    } cases[] = {{"", true}, {"{}", true}, {"{}, {}", false}};
    // No star, one star and two. The entries are empty tables, so what is tested is how many there
    // are, not what they hold.
    for (const auto& [stars, refused] : cases) {
        // Doubled braces come out as single ones and the lone pair takes the stars: the last case
        // bakes "_stars = { {}, {} }".
        const std::string mistakes = BakeMistakes(
            fmt::format("return object 'Sparkle' {{ StarSparkleRandomizer {{ _stars = {{ {} }} }} }}", stars));
        if (refused) {
            EXPECT_THAT(mistakes, testing::HasSubstr("it needs at least two to sparkle")) << stars;
        } else {
            EXPECT_EQ(mistakes, "") << stars;
        }
    }
}

TEST(FlyingBirdCharacterTrigger, TakesOffWhenTheRunnerComesAndFliesAlongTheWorldsAxes) {
    DeviceStandIn::Install();
    TestScene scene;
    SceneObject& piece = Scene::Create("Piece");
    // The piece is turned by 30 degrees so that a bird which merely followed its parent would face
    // 30 degrees away from the world's forward axis.
    piece.Node().SetLocalRotation(FromEuler({0, 30, 0}));
    const auto bird = scene.Spawn<FlyingBirdCharacterTrigger>("Prefabs/Effects/FlyingBird");
    bird->Node().SetParent(&piece.Node(), Keep::LocalPlacement);
    scene.Step();
    EXPECT_NEAR(AngleBetween(bird->Node().Rotation() * axis::FORWARD, axis::FORWARD), 0, 0.01f);
    const Ref<SceneObject> body = bird->Owner().Node().Find("Perch/Flight/Body")->Owner();
    const auto renderer = body->Get<MeshRenderer>();
    EXPECT_FALSE(renderer->Enabled()) << "Hidden on its perch.";
    const Vec3 perched = body->Node().Position();
    // Copied before take-off, to be compared with the same vertex once the wings have moved.
    const Vec3 wingTip = renderer->SharedMesh()->Positions().back();

    // Stands for the runner's entering the trigger; no runner exists in this scene.
    bird->OnCharacterEnter.Raise(*bird, {});
    scene.Step(30);
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_GT(body->Node().Position().y, perched.y + 5) << "It climbs.";
    EXPECT_GT(body->Node().Position().z, perched.z + 20) << "And flies on ahead.";
    EXPECT_NE(renderer->SharedMesh()->Positions().back(), wingTip) << "Its wings beat.";
}

TEST(DizzyStarsHeightControl, HoldsTheStarsOverTheHeadByTheHeightThatTheCollisionEffectsGive) {
    DeviceStandIn::Install();
    SaveManager::Init();
    Globals::InstallHooks();
    TestScene scene;
    const Ref<CharacterRendering> rendering = scene.Spawn<CharacterRendering>("Runners/Slick");
    // The runner is there before the game, as in the game scene, so that the stars find it through the game.
    const Ref<Character> character = rendering->Owner().Add<Character>();
    const Ref<Game> game = rendering->Owner().Add<Game>();
    // The game component is there to be found but does not run; the one thing it has to report,
    // being in a game, is set by hand.
    game->SetEnabled(false);
    game->IsInGame.SetValue(true);
    rendering->Initialize();
    rendering->CharacterModel()->InitializeCharacter();
    // Away from the origin, so that stars which stayed where they were made would fail the
    // position checks.
    character->Node().SetPosition({20, 0, 300});
    scene.Spawn<CharacterFXController>("Effects/CollisionEffects");
    // The running state is entered before the stumble, and the effects are already spawned, so
    // that they are there to hear the event.
    GameStateMachine::Instance().EnterInitialState(GameStateMachine::RunningStateId);
    character->OnStumble.Raise(Character::StumbleType::Side, Character::StumbleHorizontalHit::Left,
                               Character::StumbleVerticalHit::Middle, "Wall", false);
    scene.Step();

    const Ref<DizzyStarsHeightControl> stars = Scene::FindFirst<DizzyStarsHeightControl>();
    ASSERT_TRUE(stars);
    const Vec3 head = rendering->CharacterModel()->HeadJoint()->Position();
    // The offset must arrive from the collision effects; the next checks show it being added to
    // the head's height alone, with x and z left level with the head.
    EXPECT_FLOAT_EQ(stars->HeightOffset(), 10);
    EXPECT_NEAR(stars->Node().Position().x, 20, 1e-3f);
    EXPECT_NEAR(stars->Node().Position().y, head.y + 10, 1e-3f);
    EXPECT_NEAR(stars->Node().Position().z, head.z, 1e-3f);
}

TEST(RollImpactColorControl, ARollLandingKicksUpTheThemesRockAndDust) {
    TestScene scene;
    const Ref<Theme> theme = Asset::Create<Theme>();
    const Color rock{0.3f, 0.3f, 0.4f, 1};
    // The two ends differ in every channel. Red must differ above all, because the share below
    // divides by its difference.
    const Color dustLeast{0.8f, 0.6f, 0.2f, 1};
    const Color dustMost{1, 0.9f, 0.6f, 1};
    SetField(*theme, "_rollImpactRockColor", rock);
    SetField(*theme, "_rollImpactDustColorMin", dustLeast);
    SetField(*theme, "_rollImpactDustColorMax", dustMost);
    // The theme has to be in place before the landing effect is spawned, as the effect takes its
    // colours from it.
    SetField(*scene.Add<ThemeManager>(), "_theme", theme);
    const Ref<SceneObject> landing = scene.Spawn<SceneObject>("Prefabs/Effects/RollDust");
    scene.Step();

    const Ref<ParticleEmitter> pebbles = landing->Node().Find("Pebbles")->Owner().Get<ParticleEmitter>();
    EXPECT_EQ(pebbles->SharedMaterial()->GetColor("_Color"), rock);
    const Color dust = landing->Node().Find("Puff")->Owner().Get<ParticleEmitter>()->Settings().startColor.At(0.5f);
    // One blend of the two: each channel lies between the theme's ends, the same share of the way along.
    const float share = (dust.r - dustLeast.r) / (dustMost.r - dustLeast.r);
    EXPECT_GE(share, -1e-4f);
    EXPECT_LE(share, 1 + 1e-4f);
    EXPECT_NEAR(dust.g, dustLeast.g + share * (dustMost.g - dustLeast.g), 1e-4f);
    EXPECT_NEAR(dust.b, dustLeast.b + share * (dustMost.b - dustLeast.b), 1e-4f);
}

TEST(TrainLightTrigger, AParkedTrainsLampsFlashOnceAsTheRunnerComesNear) {
    TestScene scene;
    const Ref<RouteChunk> chunk = scene.Spawn<RouteChunk>("Track/Chunks/TwinTrains");
    const Ref<Transform> train = chunk->Node().Find("LeftTrain");
    ASSERT_TRUE(train);
    const auto triggers = train->Owner().GetAll<TrainLightTrigger>(Reach::Subtree);
    ASSERT_EQ(triggers.size(), 1u) << "The lead car's lamps are the only ones that show.";
    const Ref<TrainLightTrigger> trigger = triggers.front();
    const Ref<Renderer> lamps = trigger->Owner().Get<Renderer>();
    // Looks the value up anew on each call, so the same expression serves before, during and after
    // the flash.
    const auto brightness = [&] { return lamps->Parameters().GetNumber("_ColorMultiplier"); };
    scene.Step(30);
    EXPECT_FLOAT_EQ(brightness(), 1) << "Steady until the runner comes.";

    trigger->Triggered.Raise(*trigger);
    // Follows the peak over a whole second, since the test does not say in which frame the flash
    // is brightest, only that it passes 2 and is over by the end.
    float brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        scene.Step();
        brightest = std::max(brightest, brightness());
    }
    EXPECT_GT(brightest, 2);
    EXPECT_FLOAT_EQ(brightness(), 1) << "And steady again after.";
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(SplashScaler, FitsThePictureToItsCameraOnceAndAgainWhenAsked) {
    // The orthographic size is half the view's height, so 5 gives 10 units, and a 1080 by 1920
    // screen is 10 × 0.5625 = 5.625 wide. The tall picture fills that width and overshoots the
    // height; the square one fills the height and overshoots the width.
    const struct {
        bool square;
        Vec3 scale;
    } cases[] = {
        {false, {5.625f, 12.18f, 1}},  // 10 units high on a 1080 × 1920 screen, in the tall picture's shape.
        {true, {10, 10, 1}},
    };
    for (const auto& [square, scale] : cases) {
        TestScene scene;
        Display::SetSize(1080, 1920);
        SceneObject& cameraObject = Scene::Create("SplashCamera");
        const auto camera = cameraObject.Add<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        SceneObject& splash = Unborn("Splash");
        // The two branches have different types, so the first is converted to the common base for
        // the conditional to compile.
        const Ref<SplashScaler> scaler =
            square ? Ref<SplashScaler>(splash.Add<SplashScalerNew>()) : splash.Add<SplashScaler>();
        SetField(*scaler, "cam", camera);
        splash.SetActive(true);
        scene.Step();
        EXPECT_NEAR(splash.Node().LocalScale().x, scale.x, 1e-3f) << square;
        EXPECT_NEAR(splash.Node().LocalScale().y, scale.y, 1e-2f) << square;
        EXPECT_EQ(splash.Node().LocalPosition(), Vec3(0, 0, 4));

        // Doubles the view, yet the scale must stay as it was until repositionNow is set; then
        // 5.625 becomes 11.25.
        camera->SetOrthographicSize(10);
        scene.Step();
        EXPECT_NEAR(splash.Node().LocalScale().x, scale.x, 1e-3f) << "It fits once.";
        scaler->repositionNow = true;
        scene.Step();
        EXPECT_NEAR(splash.Node().LocalScale().x, 2 * scale.x, 1e-3f) << "And again when asked.";
    }
}

TEST(SprayDetectionAwaker, LetsTheSprayPaintBeHeardOnlyOnTheFrontScreen) {
    TestScene scene;
    const auto player = scene.Add<RunnerAnimPlayer>();
    scene.Add<SprayDetectionAwaker>();
    // Gives the awaker a frame to start before the first screen change is raised.
    scene.Step();
    // The front screen comes up twice, so the sound must also return after having been shut off.
    // Only the first entry spells out its type, and the list takes it for the rest.
    for (const auto& [screen, heard] :
         {std::pair{"FrontScreen", true}, {"CharacterScreen", false}, {"FrontScreen", true}, {"IngameScreen", false}}) {
        UIScreenEvents::OnChangedScreen.Raise(screen);
        EXPECT_EQ(player->playPaintSound, heard) << screen;
    }
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(AnimationTransformConstraint, PinsItsTargetOnlyBetweenItsFrames) {
    TestScene scene;
    SceneObject& rig = Unborn("Rig");
    const auto player = rig.Add<ClipPlayer>();
    player->AddClip(Asset::Create<MotionClip>(2.0f, ClipWrap::Once), "swing");  // 30 frames a second
    SceneObject& hand = rig.AddChild("Hand");
    SceneObject& rail = rig.AddChild("Rail");
    // A position that the hand would not reach by itself, so finding it there means that the
    // constraint put it there.
    rail.Node().SetLocalPosition({5, 6, 7});
    const auto constraint = rail.Add<AnimationTransformConstraint>();
    SetField(*constraint, "_animationName", std::string("swing"));
    SetField(*constraint, "_targetTransformName", std::string("Hand"));
    SetField(*constraint, "_range", AnimationTransformConstraint::ConstraintRange{10, 20});
    rig.SetActive(true);
    scene.Step();
    player->Play("swing");

    std::vector<int> pinned;
    // 50 steps cover about 25 of the clip's frames, enough to go past the range's end at 20.
    for (int step = 1; step <= 50; ++step) {
        // Cleared before every step, so that a pin left over from the last frame is not mistaken
        // for a new one.
        hand.Node().SetLocalPosition({});
        scene.Step();
        const float seconds = player->FindState("swing")->Time();
        if (hand.Node().LocalPosition() == Vec3(5, 6, 7)) {
            // Turns seconds into the nearest clip frame: 0.5 s × 30 is frame 15.
            pinned.push_back(static_cast<int>(std::lround(seconds * 30)));
        }
    }
    ASSERT_FALSE(pinned.empty());
    // Both ends of the range are left free: with 10 and 20 given, the first pinned frame is 11 and
    // the last is 19.
    EXPECT_EQ(pinned.front(), 11);
    EXPECT_EQ(pinned.back(), 19);
}

}  // namespace
}  // namespace zemlin
