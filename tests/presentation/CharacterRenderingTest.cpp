/*
 * Raises the run's events by hand on a passive game and checks which clips, names and props the
 * runner's model shows in answer. MakeModel authors the templates, Runner builds a character from
 * them and fetches its clip player, and a test then raises an event and asks Plays about the
 * outcome. Time moves when a test steps or runs the scene, so a check directly after a raise sees
 * what the handler did at once, and a check after a step sees what the next frame left of it.
 * Tables build a new Runner for each row, so one row's clips and names don't reach the next.
 */
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinRenderer.h"
#include "foundation/application/Layers.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRig.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/AlternateRoute.h"
#include "track/route/RouteManager.h"

namespace zemlin {
namespace {

using Hit = Character::StumbleHorizontalHit;
using Height = Character::StumbleVerticalHit;
using Type = Character::StumbleType;

// The name set on the asset is the one that AddClip registers when it gets no name of its own, as
// the catch tests rely on. Lengths are in seconds, which the timed tests count on.
Ref<MotionClip> Clip(std::string name, float length = 1, ClipWrap wrap = ClipWrap::Once) {
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(length, wrap);
    clip->SetName(std::move(name));
    return clip;
}

/// A rig template with a body, a hip, a spine, a right hand and two attach points; its names match the hierarchy
/// except for the left foot's, which matches nothing.
SceneObject& MakeRig() {
    SceneObject& rig = Scene::CreateTemplate("Rig");
    rig.Add<ClipPlayer>();
    SceneObject& body = rig.AddChild("Body");
    body.Add<SkinRenderer>();
    SceneObject& hip = rig.AddChild("Hip");
    SceneObject& spine = hip.AddChild("Spine");
    spine.AddChild("Hand_R");
    hip.AddChild("BoardPoint");
    spine.AddChild("HeadPoint");
    // The model finds its parts through these names rather than through the hierarchy's shape, so
    // a renamed child above needs the same change here. Attach points 1 and 4 are named and 2 is
    // not, which is what makes AttachPoint(2) come back null.
    const Ref<CharacterRig> names = rig.Add<CharacterRig>();
    names->modelName = "Body";
    names->hipName = "Hip";
    names->spineTransformName = "Spine";
    names->rightHandName = "Hand_R";
    names->attachPoint1Name = "BoardPoint";
    names->attachPoint4Name = "HeadPoint";
    names->leftFootName = "NoSuchFoot";
    return rig;
}

// Authors a model template with a rig, a shadow, a spray can and a jetpack, but no pogostick,
// whose absence MakesItsPropsHiddenAndOnce checks.
SceneObject& MakeModel() {
    SceneObject& model = Scene::CreateTemplate("Model");
    const Ref<CharacterModel> component = model.Add<CharacterModel>();
    SceneObject& shadow = Scene::CreateTemplate("Shadow");
    shadow.Add<MeshRenderer>();
    SceneObject& sprayCan = Scene::CreateTemplate("SprayCan");
    sprayCan.Add<MeshRenderer>();
    SceneObject& jetpack = Scene::CreateTemplate("Jetpack");
    jetpack.Add<MeshRenderer>();
    // SetField deduces the member's type from the value, so each template is wrapped in a Ref
    // first; a bare pointer would ask for the field as another type. The name has to match the
    // described member exactly, because SetField dereferences what it finds without a check.
    SetField(*component, "_rigTemplate", Ref<SceneObject>(&MakeRig()));
    SetField(*component, "_shadowTemplate", Ref<SceneObject>(&shadow));
    SetField(*component, "_sprayCanTemplate", Ref<SceneObject>(&sprayCan));
    SetField(*component, "_jetpackTemplate", Ref<SceneObject>(&jetpack));
    return model;
}

/// The runner's object with the run controller beside it, its rendering set up with one clip a role under the names
/// that the runner's content uses.
class Runner {
public:
    /// A camera, when given, is the run's, standing there. With `routes` the scene has a route manager, and with
    /// `board` a board controller.
    explicit Runner(std::optional<Vec3> camera = std::nullopt, bool routes = false, bool board = false) {
        // The device, the save and the global hooks come before the first object, so that they are
        // in place by the time components are added and the model is built.
        DeviceStandIn::Install();
        SaveManager::Init();
        Globals::InstallHooks();
        // Without a camera position the scene gets neither a Camera nor a CharacterCamera. The
        // moving-train test is the one that passes a position, since the runner's path there ends
        // relative to it.
        if (camera) {
            SceneObject& view = Scene::Create("Camera");
            view.Node().SetPosition(*camera);
            view.Add<Camera>();
            view.Add<CharacterCamera>();
        }
        // Set before the rendering is initialized, so that the manager it listens to is the one
        // whose events the route tests raise. A Runner without this still ends up with an
        // instance, as GoesAwayQuietlyAfterTheRouteManager asserts.
        if (routes) {
            RouteManager::SetInstance(Scene::Create("Routes").Add<RouteManager>());
        }
        if (board) {
            hoverboard = Scene::Create("Hoverboard").Add<Hoverboard>();
        }
        SceneObject& object = Scene::Create("Character");
        game = object.Add<Game>();
        game->SetEnabled(false);  // Passive: it never enters the menu, so the test plays the run's part itself.
        character = object.Add<Character>();
        rendering = object.Add<CharacterRendering>();
        rendering->characterModelTemplate = &MakeModel();
        AnimationClipLists& clips = rendering->defaultAnimations;
        // The lists hold clips, while the roles in animations() hold names; Initialize turns the
        // first into the second. With a single clip in a list the random pick has one outcome, so
        // a test can expect an exact name.
        clips.topMenu = {Clip("idlePaint", 2, ClipWrap::Loop)};
        clips.introRun = {Clip("introRun", 1)};
        clips.run = {Clip("run", 0.8f, ClipWrap::Loop)};
        clips.jump = {Clip("jump", 0.5f)};
        clips.hangtime = {Clip("hangtime", 1, ClipWrap::Loop)};
        // This one list feeds LAND, BIG_LAND and SMALL_LAND, so "landing" answers for all three
        // until a test gives the roles names of their own.
        clips.landing = {Clip("landing", 0.3f)};
        clips.dodgeLeft = {Clip("dodgeLeft", 0.4f)};
        clips.dodgeRight = {Clip("dodgeRight", 0.4f)};
        // TheRollEndsWithItsClip depends on this length: 0.3 s into the roll it still plays, and
        // 0.7 s later it is over.
        clips.roll = {Clip("roll", 0.6f)};
        clips.hitMid = {Clip("death_bounce")};
        clips.hitUpper = {Clip("death_upper")};
        clips.hitLower = {Clip("death_lower")};
        clips.hitMoving = {Clip("death_movingTrain")};
        clips.stumble = {Clip("stumble")};
        clips.stumbleMix = {Clip("stumbleMix")};
        clips.stumbleDeath = {Clip("stumbleFall")};
        clips.stumbleLeftSide = {Clip("stumbleLeftSide")};
        clips.stumbleRightSide = {Clip("stumbleRightSide")};
        clips.stumbleLeftCorner = {Clip("stumbleCornerLeft")};
        clips.stumbleRightCorner = {Clip("stumbleCornerRight")};
        clips.holdMagnet = {Clip("hold_magnet")};
        // Has to follow the template and the lists, since it builds the model from the one and
        // fills the player and the names from the other. A test that needs a further clip adds it
        // to the player itself and, where the role's list lacks the name, writes it there too.
        rendering->Initialize();
        player = rendering->CharacterAnimation();
    }

    // Several clips can play at once, during a cross-fade or on different layers, so true for one
    // name says nothing about the others. Tests that need a clip to be absent ask for that
    // separately.
    bool Plays(const std::string& name) const { return player->IsPlaying(name); }

    // Declared first, so the scene exists before the constructor's body creates objects in it and
    // outlives the references below, which are released before it.
    TestScene scene;
    Ref<Game> game;
    // Null unless the constructor was given `board`.
    Ref<Hoverboard> hoverboard;
    Ref<Character> character;
    Ref<CharacterRendering> rendering;
    // The player of the model that Initialize built. It doesn't follow RecreateCharacterModel;
    // after that, ask the rendering for the new one.
    Ref<ClipPlayer> player;
};

// Puts the runner into the run, raises one event per row and expects its clip both at once and a
// frame later. The second look catches a clip that starts properly but is replaced by the next
// update.
TEST(CharacterRendering, PlaysTheClipOfEachRunEvent) {
    const struct {
        const char* event;
        void (*raise)(Runner&);
        const char* clip;
    } cases[] = {
        {"jump", [](Runner& r) { r.character->OnJump.Raise(20, false); }, "jump"},
        {"jump over a train", [](Runner& r) { r.character->OnJumpIfHitByTrain.Raise(); }, "jump"},
        {"soft landing",
         [](Runner& r) {
             // The handler reads the speed from the character, so it is set before the raise. At
             // exactly -20 the landing is still soft and goes straight to the run clip.
             r.character->verticalSpeed = -20;
             r.character->OnLanding.Raise(*r.character);
         },
         "run"},
        {"hard landing",
         [](Runner& r) {
             // Half a unit past the soft bound picks the small landing, whose role is filled from
             // the shared landing list here, hence "landing".
             r.character->verticalSpeed = -20.5f;
             r.character->OnLanding.Raise(*r.character);
         },
         "landing"},
        {"roll", [](Runner& r) { r.character->OnRoll.Raise(); }, "roll"},
        {"dodge left",
         [](Runner& r) {
             // Sets the ground state outright, so that the row doesn't lean on the value the
             // character starts with.
             r.character->IsGrounded.SetValue(true);
             r.character->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Left);
         },
         "dodgeLeft"},
        {"dodge right",
         [](Runner& r) {
             r.character->IsGrounded.SetValue(true);
             r.character->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Right);
         },
         "dodgeRight"},
        {"side wall on the left",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Side, Hit::LeftCorner, Height::Middle, "Wall", false); },
         "stumbleLeftSide"},
        {"side wall on the right",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Side, Hit::Right, Height::Middle, "Wall", false); },
         "stumbleRightSide"},
        {"bush", [](Runner& r) { r.character->OnStumble.Raise(Type::Bush, Hit::Center, Height::Lower, "Bush", false); },
         "stumbleMix"},
        {"left edge",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::Left, Height::Middle, "Train", false); },
         "stumbleLeftSide"},
        {"left corner",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::LeftCorner, Height::Middle, "Train", false); },
         "stumbleCornerLeft"},
        {"right corner",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::RightCorner, Height::Upper, "Train", false); },
         "stumbleCornerRight"},
        {"right edge",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::Right, Height::Lower, "Train", false); },
         "stumbleRightSide"},
        {"head-on, high",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::Center, Height::Upper, "Train", false); },
         "death_upper"},
        {"head-on, middle",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::Center, Height::Middle, "Train", false); },
         "death_bounce"},
        {"head-on, low",
         [](Runner& r) { r.character->OnStumble.Raise(Type::Normal, Hit::Center, Height::Lower, "Barrier", false); },
         "stumble"},
        {"moving train", [](Runner& r) { r.character->OnHitByTrain.Raise(); }, "death_movingTrain"},
        {"death fall", [](Runner& r) { r.game->OnEndStumbleDeathSequence.Raise(); }, "stumbleFall"},
        {"revive", [](Runner& r) { r.character->OnRevive.Raise(); }, "jump"},
        // Until a flight gives the runner its own, the turbo clips are the constructor's.
        {"turbo head start", [](Runner& r) { r.game->OnTurboHeadstartInput.Raise(1); }, "dodgeRight"},
    };
    for (const auto& [event, raise, clip] : cases) {
        InFreshProcess([&] {
            Runner runner;
            // Starts the run first, so that each event interrupts a runner already under way, and
            // the step lets that start take effect before the event comes.
            runner.game->OnIntroRun.Raise();
            runner.scene.Step();
            raise(runner);
            EXPECT_TRUE(runner.Plays(clip)) << event;
            runner.scene.Step();
            EXPECT_TRUE(runner.Plays(clip)) << event << ", a frame later";
        });
    }
}

TEST(CharacterRendering, LandingClipFollowsTheTouchDownSpeed) {
    // Each landing is followed by the run clip, except the softest, which goes straight to it. Each bound belongs to
    // the softer landing.
    const struct {
        // Downward speeds are negative. The rows stand on both sides of the bounds -20, -40 and
        // -150: -40 still gives "smallLand" and -40.5 gives "land", while -150 gives "land" and
        // -150.5 gives "bigLand".
        float verticalSpeed;
        const char* clip;
    } cases[] = {{-10, "run"},     {-20, "run"},   {-20.5f, "smallLand"}, {-40, "smallLand"},
                 {-40.5f, "land"}, {-150, "land"}, {-150.5f, "bigLand"},  {-400, "bigLand"}};
    for (const auto& [speed, clip] : cases) {
        InFreshProcess([&] {
            Runner runner;
            // The content feeds all three roles from one list; here each has its own clip, to tell them apart.
            CharacterRendering::Animations& names = runner.rendering->animations();
            for (const auto& [list, name] : {std::pair{&names.SMALL_LAND, "smallLand"}, std::pair{&names.LAND, "land"},
                                             std::pair{&names.BIG_LAND, "bigLand"}}) {
                // Both halves are needed: the role's list holds names alone, and the player needs
                // a clip under that name to play it. Assigning the list also drops "landing",
                // which Initialize had put there.
                runner.player->AddClip(Clip(name, 0.3f), name);
                *list = {name};
            }
            runner.character->verticalSpeed = speed;
            runner.character->OnLanding.Raise(*runner.character);
            EXPECT_TRUE(runner.Plays(clip)) << speed;
            // The landing clips last 0.3 s, so a second is ample for the run clip to follow. For
            // the two softest rows the run clip already plays and the wait is over at once.
            EXPECT_TRUE(runner.scene.RunUntil([&] { return runner.Plays("run"); }, 1s)) << speed;
        });
    }
}

TEST(CharacterRendering, JumpClipFollowsTheJumpHeight) {
    // Up to half the normal height is a small jump; a height of 0 stands for a normal one.
    const struct {
        // A share of the character's normal jump height, so the rows hold whatever that height is.
        // A share of 0.5 is still small and 0.51 is normal, and a share of 0 passes a height of 0.
        float share;
        const char* clip;
    } cases[] = {{0, "jump"}, {0.25f, "smallJump"}, {0.5f, "smallJump"}, {0.51f, "jump"}, {1, "jump"}};
    for (const auto& [share, clip] : cases) {
        InFreshProcess([&] {
            Runner runner;
            runner.player->AddClip(Clip("smallJump", 0.5f), "smallJump");
            // Initialize got no small-jump clip, so the role is filled by hand; otherwise the
            // small rows would have no clip of their own to show.
            runner.rendering->animations().SMALL_JUMP = {"smallJump"};
            runner.character->OnJump.Raise(share * runner.character->jumpHeightNormal, false);
            EXPECT_TRUE(runner.Plays(clip)) << share;
            // The chosen name is also kept in jumpAnimation, and it has to agree with what the
            // player shows.
            EXPECT_EQ(runner.rendering->jumpAnimation, clip) << share;
        });
    }
}

// On a board, a landing on a train's roof starts a grind, through the grind's own landing where the runner has one.
TEST(CharacterRendering, ABoardLandingOnATrainGrinds) {
    const struct {
        Character::RunPositions where;
        bool grindLanding;
        // Null where the row has no landing clip to expect before `then`, in which case the check
        // right after the raise is skipped.
        const char* first;
        const char* then;
    } cases[] = {
        {Character::RunPositions::train, true, "grind_land", "grind"},
        {Character::RunPositions::movingTrain, false, nullptr, "grind"},
        {Character::RunPositions::ground, true, "landing", "run"},
    };
    for (const auto& [where, grindLanding, first, then] : cases) {
        InFreshProcess([&] {
            Runner runner(std::nullopt, false, true);
            // The clips go to the player and no name list is touched, so the rendering knows
            // "grind" and "grind_land" by itself. Leaving out "grind_land" is what makes the
            // second row a runner without the grind's own landing.
            runner.player->AddClip(Clip("grind", 1, ClipWrap::Loop), "grind");
            if (grindLanding) {
                runner.player->AddClip(Clip("grind_land", 0.3f), "grind_land");
            }
            runner.hoverboard->isActive = true;
            runner.character->CurrentRunPosition = where;
            // Lies between the bounds -40 and -150, so the ground row takes the LAND role, which
            // is "landing" here, and then runs on.
            runner.character->verticalSpeed = -60;
            runner.character->OnLanding.Raise(*runner.character);
            if (first) {
                EXPECT_TRUE(runner.Plays(first)) << then;
            }
            EXPECT_TRUE(runner.scene.RunUntil([&] { return runner.Plays(then); }, 1s)) << then;
            EXPECT_EQ(runner.character->CurrentRunPosition, where) << "nothing below to say otherwise";
        });
    }
}

TEST(CharacterRendering, ALaneChangeKeepsThePlayingJumpClip) {
    InFreshProcess([] {
        Runner runner;
        // Grounded on purpose: being in the air can't be why the dodge is missing, which leaves
        // the jump clip still playing as the reason.
        runner.character->IsGrounded.SetValue(true);
        runner.character->OnJump.Raise(20, false);
        runner.scene.Step();
        runner.character->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Left);
        EXPECT_TRUE(runner.Plays("jump"));
        EXPECT_FALSE(runner.Plays("dodgeLeft"));
    });
}

TEST(CharacterRendering, TheBlobShadowShowsOnlyOnTheGround) {
    InFreshProcess([] {
        Runner runner;
        const Ref<CharacterModel> model = runner.rendering->CharacterModel();
        // The shadow follows the change of the value itself, so both checks hold without a step in
        // between.
        runner.character->IsGrounded.SetValue(true);
        EXPECT_TRUE(model->IsVisibleShadow());
        runner.character->IsGrounded.SetValue(false);
        EXPECT_FALSE(model->IsVisibleShadow());
    });
}

TEST(CharacterRendering, StumblesOnTheUpperBodyOverTheRunningLegs) {
    InFreshProcess([] {
        Runner runner;
        const Ref<ClipState> stumble = runner.player->FindState("stumble");
        ASSERT_TRUE(stumble);
        // Layer 2 lets the head-on and corner stumbles play without ending the run clip beneath.
        // The side stumbles stay on layer 0 and use the whole body.
        EXPECT_EQ(stumble->Layer(), 2);
        EXPECT_EQ(runner.player->FindState("stumbleCornerLeft")->Layer(), 2);
        EXPECT_EQ(runner.player->FindState("stumbleLeftSide")->Layer(), 0);
        runner.game->OnIntroRun.Raise();
        // Longer than the 1 s intro clip, so the run is well under way before the stumble.
        runner.scene.Run(1.2s);
        runner.character->OnStumble.Raise(Type::Normal, Hit::Center, Height::Lower, "Barrier", false);
        runner.scene.Step();
        EXPECT_TRUE(runner.Plays("stumble"));
        EXPECT_TRUE(runner.Plays("run"));
    });
}

TEST(CharacterRendering, TheIntroEndsInTheRunClip) {
    InFreshProcess([] {
        Runner runner;
        runner.player->CrossFade("introRun", 0.2f);  // as the run's intro starts it
        runner.game->OnIntroRun.Raise();
        runner.scene.Step();
        EXPECT_TRUE(runner.Plays("introRun"));
        // Waits for the frame in which the intro's state is switched off, then expects the run
        // clip in that same frame, so the runner is not left without a pose between the two. The 2
        // s limit leaves room for the 1 s clip.
        ASSERT_TRUE(runner.scene.RunUntil([&] { return !runner.player->FindState("introRun")->Enabled(); }, 2s));
        EXPECT_TRUE(runner.Plays("run"));
    });
}

TEST(CharacterRendering, TheSpeedEventIsAddedToEachRunClipOnce) {
    InFreshProcess([] {
        Runner runner;
        runner.game->OnIntroRun.Raise();
        // The event is stored in the clip itself, so a second start of the run would add another
        // unless the rendering checks for one; two would call the handler twice per loop.
        runner.game->OnIntroRun.Raise();
        const Ref<MotionClip> run = runner.player->FindClip("run");
        // Asserted rather than expected, because front() on an empty list is undefined.
        ASSERT_EQ(run->Events().size(), 1u);
        EXPECT_EQ(run->Events().front().handler, "SetAnimationSpeedEvent");
        EXPECT_FLOAT_EQ(run->Events().front().time, 0.1f);
    });
}

TEST(CharacterRendering, TheRollEndsWithItsClip) {
    // While the roll lasts, the top of a jump shows no hang-time; once it has ended, it does.
    const struct {
        const char* how;
        void (*interrupt)(Runner&);
    } cases[] = {
        {"played out", [](Runner& r) { r.scene.Run(0.7s); }},
        {"stopped by another clip",
         [](Runner& r) {
             // Stopping the clip raises no event here, so a frame has to pass for the roll to be
             // seen as over.
             r.player->Stop("roll");
             r.scene.Step();
         }},
    };
    for (const auto& [how, interrupt] : cases) {
        InFreshProcess([&] {
            Runner runner;
            runner.character->OnRoll.Raise();
            // Halfway through the 0.6 s roll. The apex that follows must leave "hangtime"
            // unplayed, or the second check would prove nothing.
            runner.scene.Run(0.3s);
            runner.character->OnHangtime.Raise();
            EXPECT_FALSE(runner.Plays("hangtime")) << how;
            interrupt(runner);
            runner.character->OnHangtime.Raise();
            EXPECT_TRUE(runner.Plays("hangtime")) << how;
        });
    }
}

TEST(CharacterRendering, AMovingTrainCarriesTheRunnerBelowTheCamera) {
    InFreshProcess([] {
        Runner runner(Vec3(12, 40, -30));
        // Starts to the left of the camera and far ahead of it, so that movement in x and y shows
        // up while z can be seen to stay.
        runner.character->SetGamePosition({-20, 0, 500});
        runner.character->OnHitByTrain.Raise();
        EXPECT_TRUE(runner.Plays("death_movingTrain"));
        runner.scene.Run(0.25s);
        const Vec3 halfway = runner.character->GamePosition();
        // A quarter of a second in, x lies strictly between -20 and the camera's 12, which shows a
        // glide and not a jump to the end.
        EXPECT_GT(halfway.x, -20);
        EXPECT_LT(halfway.x, 12);
        runner.scene.Run(0.4s);
        const Vec3 end = runner.character->GamePosition();
        // After 0.65 s in all the glide is over: x is the camera's 12, y is 33 below its 40, so 7,
        // and z is still 500.
        EXPECT_NEAR(end.x, 12, 1e-3f);
        EXPECT_NEAR(end.y, 40 - 33, 1e-3f);
        EXPECT_NEAR(end.z, 500, 1e-3f);
    });
}

TEST(CharacterRendering, ACatchFadesInItsClipAfterTheCatchUp) {
    InFreshProcess([] {
        Runner runner;
        const Ref<ClipState> caught = runner.player->AddClip(Clip("caught_left", 3));
        // Keeps the catch apart from the run's clips on layer 0 and the stumbles on layer 2, so
        // that their fades don't touch its weight.
        caught->SetLayer(4);
        // The state is enabled at once but held at weight 0 for the 0.5 s catch-up. One step and
        // 0.4 s later it is still 0; another 0.4 s later, a little past 0.8 s, the fade is
        // complete and the weight is 1.
        runner.rendering->OnCatchPlayer("caught_left", 0.5f, 2.5f);
        runner.scene.Step();
        EXPECT_TRUE(caught->Enabled());
        EXPECT_FLOAT_EQ(caught->Weight(), 0);
        runner.scene.Run(0.4s);
        EXPECT_FLOAT_EQ(caught->Weight(), 0);
        runner.scene.Run(0.4s);
        EXPECT_FLOAT_EQ(caught->Weight(), 1);
        // Going back to the menu switches the caught clip off within the raise; no frame is
        // needed.
        runner.game->OnStageMenuSequence.Raise();
        EXPECT_FALSE(caught->Enabled());
        EXPECT_TRUE(runner.Plays("idlePaint"));
    });
}

TEST(CharacterRendering, ARevivePartWayThroughACatchStopsItsFadeIn) {
    InFreshProcess([] {
        Runner runner;
        const Ref<ClipState> caught = runner.player->AddClip(Clip("caught_left", 3));
        runner.rendering->OnCatchPlayer("caught_left", 0.5f, 2.5f);
        // Past the 0.5 s catch-up but not yet through the fade, so the weight is partial.
        runner.scene.Run(0.6s);
        const float weight = caught->Weight();
        // A weight of 0 or 1 would stay put without any help, so the test goes on just when the
        // fade is truly under way.
        ASSERT_GT(weight, 0);
        ASSERT_LT(weight, 1);
        runner.character->OnRevive.Raise();
        EXPECT_TRUE(runner.Plays("jump"));
        runner.scene.Run(0.5s);
        // The fade is stopped where it stands and not wound back: half a second later the weight
        // is what it was before the revive.
        EXPECT_FLOAT_EQ(caught->Weight(), weight);
    });
}

TEST(CharacterRendering, EachClipIsAddedOnceAndNamedInEveryRole) {
    InFreshProcess([] {
        Runner runner;
        CharacterRendering::Animations& names = runner.rendering->animations();
        // All three roles must name the one clip, although they are filled from the same list in
        // three passes.
        for (const auto* list : {&names.LAND, &names.BIG_LAND, &names.SMALL_LAND}) {
            EXPECT_EQ(*list, std::vector<std::string>{"landing"});
        }
        // Counts the states by name, since a clip added again for each role would show up as
        // several states.
        int landings = 0;
        for (const Ref<ClipState>& state : runner.player->States()) {
            landings += state->Name() == "landing" ? 1 : 0;
        }
        EXPECT_EQ(landings, 1);
        const std::vector<std::string> excluded{"hop2"};
        // Returns the names in the order of the clips, leaves out the excluded one and doesn't add
        // that clip to the player either: "hop2" is missing from both.
        const auto hangtimes = runner.rendering->InitializeClips({Clip("hop1"), Clip("hop2"), Clip("hop3")}, &excluded);
        EXPECT_EQ(hangtimes, (std::vector<std::string>{"hop1", "hop3"}));
        EXPECT_TRUE(runner.player->FindClip("hop1"));
        EXPECT_FALSE(runner.player->FindClip("hop2"));
    });
}

TEST(CharacterRendering, PicksHonourTheirExclusionsAndPairs) {
    InFreshProcess([] {
        CharacterRendering::Animations names;
        names.GRIND = {"grindA", "grindB"};
        std::set<std::string> pairs;
        // The picks are random, so one draw proves little. Over 200 draws the set gathers each
        // pair that turns up, and a pair missing by chance is next to impossible if both are about
        // equally likely.
        for (int pick = 0; pick < 200; ++pick) {
            // The argument is the name to avoid, so with two names the other is certain.
            EXPECT_EQ(names.Grind("grindA"), "grindB");
            // A jump goes with the hang-time of the same index. The lists have 3 and 2 entries, so
            // "j2" has no partner and must not be drawn, leaving "j0h0" and "j1h1".
            const auto [jump, hangtime] =
                CharacterRendering::Animations::GetRandomHoverJumps({"j0", "j1", "j2"}, {"h0", "h1"});
            pairs.insert(jump + hangtime);
        }
        EXPECT_EQ(pairs, (std::set<std::string>{"j0h0", "j1h1"}));
        // With a single name the exclusion would leave nothing to pick, so the excluded name is
        // given after all.
        names.GRIND = {"grindA"};
        EXPECT_EQ(names.Grind("grindA"), "grindA");
    });
}

TEST(CharacterRendering, ARebuiltModelGetsEveryClipAgainAndThePoseOfTheMenu) {
    InFreshProcess([] {
        Runner runner;
        const Ref<CharacterModel> old = runner.rendering->CharacterModel();
        // The old model is destroyed first, and the step lets that take effect before the new one
        // is made.
        Destroy(Ref<SceneObject>(&old->Owner()));
        runner.scene.Step();
        const Ref<CharacterModel> fresh = runner.rendering->RecreateCharacterModel();
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh, old);
        // Fetched anew, because runner.player still refers to the destroyed model's player.
        const Ref<ClipPlayer> player = runner.rendering->CharacterAnimation();
        for (const char* clip : {"run", "jump", "roll", "stumble", "death_movingTrain"}) {
            EXPECT_TRUE(player->FindClip(clip)) << clip;
        }
        EXPECT_TRUE(player->IsPlaying("idlePaint"));
    });
}

/// A side route that the runner can enter and leave.
class SideRoute : public AlternateRoute {
public:
    RouteType Type() const override { return RouteType::None; }
    RouteBuilder& Builder() const override { return *_builder; }
    // The list is handed out as a bare pointer that the route doesn't own, so a test keeps it
    // alive for as long as the route may be asked. Null, the default, is a route with no clips of
    // its own.
    CharacterRendering::ICustomAnimationClipList* AlternateRouteAnimationClipList() const override { return clips; }

    CharacterRendering::ICustomAnimationClipList* clips = nullptr;

private:
    Shared<DefaultRouteBuilder> _builder = MakeShared<DefaultRouteBuilder>();
};

/// Runs the route's own way while the runner is in it.
struct RouteRunClips : CharacterRendering::ICustomAnimationClipList {
    // Replaces just the RUN names. No clip called "routeRun" exists in the player, so a test using
    // this can check names but not playback.
    void Initialize(CharacterRendering::Animations& animations, CharacterRendering&) override {
        animations.RUN = {"routeRun"};
    }
};

TEST(CharacterRendering, ARouteWithItsOwnClipsRewritesTheNamesOnEntry) {
    Runner runner(std::nullopt, true);
    const Ref<RouteManager> routes = RouteManager::Instance();
    ASSERT_TRUE(routes);
    RouteRunClips clips;
    const Ref<SideRoute> route = Scene::Create("Side").Add<SideRoute>();
    route->clips = &clips;
    // The rendering starts to listen to a route when the manager announces it, so this has to come
    // before any event of the route itself.
    routes->OnRouteCreated.Raise(*routes, {route});
    route->OnCharacterEntryStarted.Raise(*route, {nullptr, route});
    EXPECT_EQ(runner.rendering->animations().RUN, std::vector<std::string>{"routeRun"});
}

// While the runner is in the route, an apex waits for the jump clip to finish; she leaves it from the air with a
// trick, and the apex after that one cross-fades again.
TEST(CharacterRendering, LeavesAnAlternateRouteFromTheAirWithATrick) {
    Runner runner(std::nullopt, true);
    runner.player->AddClip(Clip("routeEnter", 0.3f), "routeEnter");
    runner.player->AddClip(Clip("bigAirTrick", 0.5f), "bigAirTrick");
    const Ref<RouteManager> routes = RouteManager::Instance();
    ASSERT_TRUE(routes);
    const Ref<SideRoute> route = Scene::Create("Side").Add<SideRoute>();
    routes->OnRouteCreated.Raise(*routes, {route});

    route->OnCharacterEntryStarted.Raise(*route, {nullptr, route});
    EXPECT_TRUE(runner.Plays("routeEnter"));
    runner.character->OnJump.Raise(20, false);
    // The apex doesn't cut the jump short while the runner is in the route, hence "jump" still
    // plays and "hangtime" does not yet.
    runner.character->OnHangtime.Raise();
    EXPECT_TRUE(runner.Plays("jump"));
    EXPECT_FALSE(runner.Plays("hangtime"));

    // The test has not put the runner on the ground, so the exit takes the airborne way with the
    // trick; ARouteLeftOnFootGoesBackToRunning covers the other ways out.
    route->OnCharacterExited.Raise(*route, {});
    EXPECT_TRUE(runner.Plays("bigAirTrick"));
    runner.character->OnHangtime.Raise();
    EXPECT_FALSE(runner.Plays("hangtime"));  // Queued behind the trick.
    runner.character->OnHangtime.Raise();
    EXPECT_TRUE(runner.Plays("hangtime"));

    runner.scene.Step(30);  // The trick fades out.
    // If the trick were still playing, the last check could not tell a leftover from a new start.
    ASSERT_FALSE(runner.Plays("bigAirTrick"));
    route->OnCharacterExited.Raise(*route, {});  // No longer listened to.
    EXPECT_FALSE(runner.Plays("bigAirTrick"));
}

TEST(CharacterRendering, ARouteLeftOnFootGoesBackToRunning) {
    Runner runner(std::nullopt, true);
    const Ref<RouteManager> routes = RouteManager::Instance();
    ASSERT_TRUE(routes);
    const Ref<SideRoute> route = Scene::Create("Side").Add<SideRoute>();
    routes->OnRouteCreated.Raise(*routes, {route});
    auto& names = runner.rendering->animations();
    // Puts a route's name in by hand, so that a return to "run" shows the names were restored. It
    // is set again further down, because the restore in between wipes it.
    names.RUN = {"routeRun"};
    route->OnCharacterEntrySkipped.Raise(*route, {false});
    EXPECT_EQ(names.RUN, std::vector<std::string>{"routeRun"});  // Skipped before the transition began.
    route->OnCharacterEntrySkipped.Raise(*route, {true});
    EXPECT_EQ(names.RUN, std::vector<std::string>{"run"});
    names.RUN = {"routeRun"};
    runner.character->OnRouteDone.Raise(true);  // The route is going: its own end says nothing.
    EXPECT_EQ(names.RUN, std::vector<std::string>{"routeRun"});
    runner.character->OnRouteDone.Raise(false);
    EXPECT_EQ(names.RUN, std::vector<std::string>{"run"});
}

// Going away after the route manager, as the game does when it quits, it makes no new one to let go of.
TEST(CharacterRendering, GoesAwayQuietlyAfterTheRouteManager) {
    Runner runner;
    ASSERT_TRUE(RouteManager::IsInstantiated());
    // Destroys the manager's whole object; the step carries it out, so that the rendering later
    // goes away with no manager around.
    Destroy(Ref<SceneObject>(&RouteManager::Instance()->Owner()));
    runner.scene.Step();
    ASSERT_FALSE(RouteManager::IsInstantiated());
    // Capturing starts after the manager has gone, so that what is collected comes from the
    // rendering's own end.
    const CapturedConsole console;
    Destroy(runner.rendering);
    runner.scene.Step();
    // Reaching for the instance while letting go of its events could create a new manager, so its
    // absence is checked after the rendering is gone.
    EXPECT_FALSE(RouteManager::IsInstantiated());
    EXPECT_TRUE(console.Texts(ConsoleKind::Error).empty());
    EXPECT_TRUE(console.Texts(ConsoleKind::Exception).empty());
}

TEST(CharacterModel, LogsASavedCharacterThatTheCatalogueLacks) {
    const struct {
        bool known;
        int errors;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& [known, errors] : cases) {
        InFreshProcess([&] {
            Runner runner;
            if (!known) {
                // Saved after the Runner has built its model, so the unknown id first matters in
                // the two calls below.
                PlayerSave::SetCurrentCharacterId(static_cast<CharacterId>(9999));
            }
            const CapturedConsole console;
            // Both calls look the saved character up and each logs one error when it is unknown,
            // so the count is 2 * 1 = 2 for the unknown row and 0 for the known one.
            runner.rendering->CharacterModel()->InitializeCharacter();
            runner.rendering->CharacterModel()->RecreateCharacter();
            EXPECT_EQ(console.CountOf("does not exist on this branch. Stop the scene. In the menu bar press \"Tools -> "
                                      "Data files -> Delete PlayerInfo\" and try play the scene again."),
                      2 * errors)
                << known;
        });
    }
}

TEST(CharacterModel, FindsItsAttachPointsByName) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CharacterModel> model = Instantiate(Ref<SceneObject>(&MakeModel()))->Get<CharacterModel>();
        ASSERT_TRUE(model->CharacterRig());
        EXPECT_EQ(model->AttachPoint1()->Owner().Name(), "BoardPoint");
        EXPECT_EQ(model->AttachPoint(4)->Owner().Name(), "HeadPoint");
        // An attach point that the rig doesn't name gives null rather than an error, and so does
        // the number 10.
        EXPECT_FALSE(model->AttachPoint(2));
        EXPECT_FALSE(model->AttachPoint(10));
        EXPECT_EQ(model->RightHand()->Owner().Name(), "Hand_R");
        EXPECT_EQ(model->SpineTransform()->Owner().Name(), "Spine");
        EXPECT_FALSE(model->LeftFoot());
        EXPECT_EQ(model->Model()->Owner().Name(), "Body");
        EXPECT_TRUE(model->CharacterAnimation());
        // While no board has been set, the hoverboard's object is the first attach point itself.
        EXPECT_EQ(&model->GetHoverboardSceneObject()->Node(), model->AttachPoint1().Get());
    });
}

TEST(CharacterModel, MakesItsPropsHiddenAndOnce) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CharacterModel> model = Instantiate(Ref<SceneObject>(&MakeModel()))->Get<CharacterModel>();
        const Ref<SceneObject> sprayCan = model->SprayCanModel();
        ASSERT_TRUE(sprayCan);
        // The spray can is hidden by deactivating its object, the jetpack further down by
        // disabling its renderer, so showing one takes a different switch from showing the other.
        EXPECT_FALSE(sprayCan->ActiveSelf());
        EXPECT_EQ(sprayCan->Node().Parent(), model->RightHand());
        const Ref<MeshRenderer> jetpack = model->MeshJetpack();
        ASSERT_TRUE(jetpack);
        // A second call returns the same renderer, so callers may ask again without piling up
        // copies on the spine.
        EXPECT_EQ(model->MeshJetpack(), jetpack);
        EXPECT_FALSE(jetpack->Enabled());
        EXPECT_EQ(jetpack->Node().Parent(), model->SpineTransform());
        EXPECT_FALSE(model->MeshPogostick());  // none authored

        EXPECT_TRUE(model->IsVisibleShadow());
        model->SetIsVisibleShadow(false);
        EXPECT_FALSE(model->IsVisibleShadow());

        // Shown first, so that HideAllPowerups has something to hide.
        sprayCan->SetActive(true);
        model->HideAllPowerups();
        EXPECT_FALSE(sprayCan->ActiveSelf());
    });
}

TEST(CharacterModel, AMenuBoardReplacesTheLastOneAndItsCustomModels) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CharacterModel> model = Instantiate(Ref<SceneObject>(&MakeModel()))->Get<CharacterModel>();
        SceneObject& board = Scene::CreateTemplate("Board");
        board.AddChild("Deck").Add<MeshRenderer>();
        SceneObject& custom = Scene::CreateTemplate("Fins");
        custom.Add<MeshRenderer>();

        const Ref<SceneObject> first = model->SetNewHoverboard(model->AttachPoint1(), &board, "first");
        const Ref<Renderer> fins = model->AddCustomHoverboardModel(&custom, true, &first->Node());
        ASSERT_TRUE(fins);
        EXPECT_EQ(fins->Owner().Layer(), Layers::Instance()._3DGUI);
        // A null template adds nothing and returns null, which is why the count below is 1 after
        // two calls.
        EXPECT_FALSE(model->AddCustomHoverboardModel(nullptr, true, &first->Node()));
        EXPECT_EQ(model->CurrentCustomBoardModels().size(), 1u);

        const Ref<SceneObject> second = model->SetNewHoverboard(model->AttachPoint1(), &board, "second");
        // Destruction takes effect with the step, after which references to the first board and
        // its fins test false.
        scene.Step();
        EXPECT_FALSE(first);
        EXPECT_FALSE(fins);
        EXPECT_TRUE(model->CurrentCustomBoardModels().empty());
        EXPECT_EQ(second->Name(), "second");
        // The layer has to reach the deck, a child of the board, because that is where the
        // renderer sits; setting the root alone would not be enough.
        EXPECT_EQ(second->GetInChildren<MeshRenderer>()->Owner().Layer(), Layers::Instance()._3DGUI);
    });
}

}  // namespace
}  // namespace zemlin
