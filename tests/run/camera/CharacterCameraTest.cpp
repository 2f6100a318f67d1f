#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "foundation/text/Utils.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CharacterModifierCollectionChangedEventArgs.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "run/PassiveGame.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"

namespace zemlin {
namespace {

using testing::FloatNear;

constexpr float NEAR = 0.01f;

MATCHER_P2(IsNear, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.z - expected.z) <= tolerance;
}

/// A runner and the game camera with a running record of the code's defaults, switched on.
class FollowCamera {
public:
    FollowCamera() {
        SceneObject& holder = Scene::Create("Camera");
        engineCamera = holder.Add<Camera>();
        camera = holder.Add<CharacterCamera>();
        CameraData running;
        running.SetCameraDataMode(CameraDataMode::CameraUpdateEnabled_UseMyCameraData);
        SetField(*camera, "_defaultCameraData", running);
        // No run state moves the runner here: it stands where the test puts it.
        runner->IsGrounded.SetValue(true);
        scene.Step();
    }

    void RunnerAt(Vec3 gamePosition) { runner->SetGamePosition(gamePosition); }
    Vec3 Placed() const { return engineCamera->Node().Position(); }

    TestScene scene;
    Ref<Game> game = AddPassiveGame();
    Ref<Character> runner = scene.Add<Character>();
    Ref<Camera> engineCamera;
    Ref<CharacterCamera> camera;
};

TEST(CharacterCamera, SettlesBehindAndAboveTheRunnerAndFollowsTheLookTargetSideways) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.RunnerAt({20, 0, 500});
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(2s);
        EXPECT_THAT(rig.camera->Target(), IsNear(Vec3(15, 20, 500), NEAR));
        EXPECT_THAT(rig.camera->Position(), IsNear(Vec3(15, 33, 467), NEAR));
        EXPECT_THAT(rig.Placed(), IsNear(Vec3(15, 33, 467), NEAR));
        const Vec3 looking = rig.engineCamera->Node().Forward();
        EXPECT_THAT(looking, IsNear(Normalized(Vec3(0, -13, 33)), 0.001f));
        EXPECT_TRUE(rig.engineCamera->BendsWorld());
    });
}

// Which of the runner's x the camera stands over: hers once it has settled, one between while it lags her across, as
// much beside her as over its aim; none away from the running view.
TEST(CharacterCamera, TellsWhichOfTheRunnersXItStandsOver) {
    for (const float besideHer : {0.0f, 6.0f}) {
        InFreshProcess([&] {
            FollowCamera rig;
            CameraData running;
            running.SetCameraDataMode(CameraDataMode::CameraUpdateEnabled_UseMyCameraData);
            running.SetCameraPositionOffset({besideHer, 33, -33});
            SetField(running, "_cameraPositionOffsetSmoothTime", Vec3(0.08f, 0.12f, 0));  // As the game's.
            SetField(*rig.camera, "_defaultCameraData", running);
            rig.RunnerAt({20, 0, 500});
            rig.scene.Step();
            EXPECT_FALSE(rig.camera->RunnerXInView()) << "in the menu, beside her by " << besideHer;

            rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
            rig.scene.Run(2s);
            EXPECT_THAT(rig.camera->RunnerXInView(), testing::Optional(FloatNear(20, NEAR))) << besideHer;
            rig.RunnerAt({0, 0, 500});
            rig.scene.Step(3);
            const float lagging = rig.camera->RunnerXInView().value_or(-1);
            EXPECT_GT(lagging, 1) << besideHer;
            EXPECT_LT(lagging, 19) << besideHer;
            rig.scene.Run(2s);
            EXPECT_THAT(rig.camera->RunnerXInView(), testing::Optional(FloatNear(0, NEAR))) << besideHer;

            rig.camera->SetCameraState(CharacterCamera::CameraState::Custom);
            EXPECT_FALSE(rig.camera->RunnerXInView()) << "in a flight, beside her by " << besideHer;
        });
    }
}

TEST(CharacterCamera, BlendsItsHeightFromWhereItStoodOverHalfASecond) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.camera->Node().SetPosition({0, 100, -50});
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Step();
        EXPECT_GT(rig.Placed().y, 99);
        rig.scene.Step(14);
        EXPECT_GT(rig.Placed().y, 40);
        EXPECT_LT(rig.Placed().y, 99);
        rig.scene.Run(0.5s);
        EXPECT_THAT(rig.Placed().y, FloatNear(33, NEAR));
    });
}

TEST(CharacterCamera, FollowsOnlyTheShareOfAJumpThatItsPowerUpsAllow) {
    // Ground at 0, runner 10 up in the air: the look target aims at the ground plus the share of 10, plus 20.
    enum class Boost { None, LipFlight, SuperSneakers, SuperSneakersEnded };
    const struct {
        Boost boost;
        float targetY;
    } cases[] = {
        {Boost::None, 20}, {Boost::LipFlight, 25}, {Boost::SuperSneakers, 25}, {Boost::SuperSneakersEnded, 20}};
    for (const auto& [boost, targetY] : cases) {
        InFreshProcess([&] {
            FollowCamera rig;
            rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
            const auto sneakers = rig.scene.Add<SuperSneakers>();
            const auto collection = MakeShared<CharacterModifierCollection>();
            const auto change = [&](CharacterModifierCollectionChangeType type) {
                Game::OnCharacterModifierCollectionChanged.Raise(*collection, {type, sneakers});
            };
            // Leaving the ground ends a lip flight, so the flight begins after it.
            rig.runner->IsGrounded.SetValue(false);
            rig.runner->SetIsInLipFlight(boost == Boost::LipFlight);
            if (boost == Boost::SuperSneakers || boost == Boost::SuperSneakersEnded) {
                change(CharacterModifierCollectionChangeType::Added);
                change(CharacterModifierCollectionChangeType::Paused);
            }
            if (boost == Boost::SuperSneakersEnded) {
                change(CharacterModifierCollectionChangeType::Removed);
            }
            rig.RunnerAt({0, 10, 0});
            rig.scene.Step();
            // The share moves toward its new value by twice the frame time, so it is still near zero.
            EXPECT_LT(rig.camera->Target().y, 20.5f);
            rig.scene.Run(4s);
            EXPECT_THAT(rig.camera->Target().y, FloatNear(targetY, 0.05f)) << static_cast<int>(boost);
        });
    }
}

TEST(CharacterCamera, KeepsTheLookTargetWithinFiveBelowAndTwentyFiveAboveTheRunner) {
    // The target settles 20 over a runner standing on the ground, then smooths its height over a tenth of a second
    // while the runner jumps 30 up, or drops 40 onto lower ground.
    const struct {
        float standingY;
        float runnerY;
        float groundY;
        int frames;
        float targetY;
    } cases[] = {
        {0, 30, 0, 1, 25}, {0, 30, 0, 120, 25}, {100, 60, 60, 1, 85}, {100, 60, 60, 120, 80}, {5, 5, 5, 120, 25}};
    for (const auto& [standingY, runnerY, groundY, frames, targetY] : cases) {
        InFreshProcess([&] {
            FollowCamera rig;
            rig.runner->LastGroundedY = standingY;
            rig.RunnerAt({0, standingY, 0});
            rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
            rig.scene.Run(2s);
            rig.runner->LastGroundedY = groundY;
            rig.RunnerAt({0, runnerY, 0});
            rig.scene.Step(frames);
            EXPECT_THAT(rig.camera->Target().y, FloatNear(targetY, NEAR)) << standingY << " to " << runnerY;
        });
    }
}

TEST(CharacterCamera, WithItsHeightHeldKeepsTheLookTargetLevelAsTheRunnerClimbs) {
    InFreshProcess([] {
        FollowCamera rig;
        CameraData level;
        level.SetCameraDataMode(CameraDataMode::CameraUpdateEnabled_UseMyCameraData);
        *TypeOf<CameraData>().FindMember("_dontMoveInY")->Get(TypedPointer::To(level)).As<bool>() = true;
        SetField(*rig.camera, "_defaultCameraData", level);
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(1s);
        EXPECT_THAT(rig.camera->Target().y, FloatNear(20, NEAR));

        // Onto a step 10 high: the target would rise to 30 if it followed.
        rig.runner->LastGroundedY = 10;
        rig.RunnerAt({0, 10, 100});
        rig.scene.Run(1s);
        EXPECT_THAT(rig.camera->Target(), IsNear(Vec3(0, 20, 100), NEAR));
        EXPECT_THAT(rig.camera->Position(), IsNear(Vec3(0, 33, 67), NEAR));
    });
}

TEST(CharacterCamera, AForcedRecordPlacesTheCameraAndItsFieldOfViewAtOnce) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.RunnerAt({20, 0, 300});
        CameraData still;
        still.SetCameraDataMode(CameraDataMode::CameraUpdateDisabled);
        still.FieldOfView().Target = 55;
        const Quat turned = AroundAxis(30, axis::RIGHT);
        rig.camera->SetCameraDataForcefully(still, {0, 50, -80}, turned);
        EXPECT_FLOAT_EQ(rig.engineCamera->FieldOfView(), 55);
        EXPECT_THAT(rig.camera->CameraPositionValue(), IsNear(Vec3(20, 33, 267), NEAR));
        rig.scene.Run(0.5s);
        EXPECT_THAT(rig.engineCamera->Node().LocalPosition(), IsNear(Vec3(0, 50, -80), NEAR));
        EXPECT_LT(glm::length(ToEuler(rig.engineCamera->Node().LocalRotation()) - Vec3(30, 0, 0)), 0.01f);
    });
}

TEST(CharacterCamera, DipsUnderATunnelRoofUntilTheTunnelsEnd) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.RunnerAt({0, 0, 1000});
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(1s);
        rig.camera->EnterCameraModifierCollider(200);

        rig.RunnerAt({0, 0, 1100});
        rig.scene.Step();
        // Halfway in, the camera is the whole 20 lower and the look target half of that.
        EXPECT_THAT(rig.camera->Target().y, FloatNear(10, NEAR));
        EXPECT_THAT(rig.camera->Position().y, FloatNear(13, NEAR));
        EXPECT_THAT(rig.Placed().y, FloatNear(13, NEAR));

        rig.RunnerAt({0, 0, 1050});
        rig.scene.Step();
        EXPECT_LT(rig.camera->Target().y, 20);
        EXPECT_GT(rig.camera->Target().y, 10);
        EXPECT_LT(rig.camera->Position().y, 33);
        EXPECT_GT(rig.camera->Position().y, 13);

        rig.RunnerAt({0, 0, 1200});
        rig.scene.Step();
        EXPECT_THAT(rig.camera->Target().y, FloatNear(20, NEAR));
        EXPECT_THAT(rig.camera->Position().y, FloatNear(33, NEAR));

        rig.RunnerAt({0, 0, 1100});
        rig.camera->ExitCameraModifierCollider();
        rig.scene.Step();
        EXPECT_THAT(rig.camera->Position().y, FloatNear(33, NEAR));
    });
}

constexpr float COVER_STEP = 3;  ///< Her travel in a frame, under the covers.

/// A covered station's volume, 60 wide and 400 long, from the ground up to its roof at `top`.
Ref<BoxCollider> Cover(const char* name, float top) {
    const Ref<BoxCollider> volume = Scene::Create(name).Add<BoxCollider>();
    volume->Owner().SetTag("Zemlin");
    volume->SetIsTrigger(true);
    volume->SetSize({60, top, 400});
    volume->SetCentre({0, top / 2, 0});
    return volume;
}

/// Runs her on at the height `y` for `distance` from `z`, which it moves on, and answers the largest change of the
/// camera's height in one frame.
float RunOnUnderCovers(FollowCamera& rig, float& z, float y, float distance) {
    float largestStep = 0;
    float lastY = rig.Placed().y;
    for (const float end = z + distance; z < end;) {
        z += COVER_STEP;
        rig.RunnerAt({0, y, z});
        rig.scene.Step();
        largestStep = std::max(largestStep, std::abs(rig.Placed().y - lastY));
        lastY = rig.Placed().y;
    }
    return largestStep;
}

// The camera trails the runner by 33 along z, so it comes under a covered station's roof 33 after she does. Running on
// a train roof, 30 up, the camera stands at 63; under a station roof that keeps it below 50 it sinks that far as it
// comes under the roof, not in the frame in which she enters, and rises again once it has come out after her. Under
// the roof it stands below it and looks where it would from there.
TEST(CharacterCamera, ComesUnderACoveredStationsRoofAndOutAgainWithoutAJump) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.runner->Initialize();  // So that it hears of the roof from its trigger.
        rig.game->IsInGame.SetValue(true);
        const Ref<BoxCollider> volume = Cover("UnderCover", 53);  // The camera stays 3 below its roof.
        rig.runner->LastGroundedY = 30;
        constexpr float STEP = COVER_STEP;
        float z = 1000;
        rig.RunnerAt({0, 30, z});
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(1s);
        ASSERT_THAT(rig.Placed().y, FloatNear(63, NEAR));

        float largestStep = 0;
        const auto run = [&](float distance) {
            largestStep = std::max(largestStep, RunOnUnderCovers(rig, z, 30, distance));
        };
        rig.runner->OnCharacterTriggerEnter(*volume);
        ASSERT_TRUE(rig.runner->IsInsideZemlin());
        run(STEP);
        EXPECT_GT(rig.Placed().y, 61) << "still outside, 33 behind her";
        run(33);
        EXPECT_THAT(rig.Placed().y, FloatNear(50, NEAR));
        EXPECT_THAT(rig.camera->Target(), IsNear(Vec3(0, 37, z), NEAR)) << "where it would look from under the roof";
        run(60);
        EXPECT_THAT(rig.Placed().y, FloatNear(50, NEAR));

        rig.runner->OnCharacterTriggerExit(*volume);
        run(30);
        EXPECT_THAT(rig.Placed().y, FloatNear(50, NEAR)) << "still under the roof, 33 behind her";
        run(36 + 33);
        EXPECT_THAT(rig.Placed().y, FloatNear(63, NEAR));
        EXPECT_LT(largestStep, 13 * STEP / 33 + 0.01f) << "the 13 of the roof's drop, spread over 33 of her travel";
    });
}

// From one cover straight into another whose roof is 2 higher or lower, the camera, held under the first roof 30 over
// a runner on a train, goes to the second roof's height over the 33 by which it trails her, as it came under the first.
TEST(CharacterCamera, GoesFromOneCoversRoofToTheNextsWithoutAJump) {
    for (const auto& [fromTop, toTop] : {std::pair{68.0f, 66.0f}, std::pair{66.0f, 68.0f}}) {
        InFreshProcess([&] {
            FollowCamera rig;
            rig.runner->Initialize();
            rig.game->IsInGame.SetValue(true);
            const Ref<BoxCollider> first = Cover("First", fromTop);
            const Ref<BoxCollider> second = Cover("Second", toTop);
            rig.runner->LastGroundedY = 40;  // Where the camera, 33 over her look target's 20, would stand at 73.
            constexpr float STEP = COVER_STEP;
            float z = 1000;
            rig.RunnerAt({0, 40, z});
            rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
            rig.scene.Run(1s);
            float largestStep = 0;
            const auto run = [&](float distance) {
                largestStep = std::max(largestStep, RunOnUnderCovers(rig, z, 40, distance));
            };
            rig.runner->OnCharacterTriggerEnter(*first);
            run(99);
            ASSERT_THAT(rig.Placed().y, FloatNear(fromTop - 3, NEAR));
            largestStep = 0;

            rig.runner->OnCharacterTriggerExit(*first);
            rig.runner->OnCharacterTriggerEnter(*second);
            run(STEP);
            EXPECT_GT(std::abs(rig.Placed().y - (toTop - 3)), 1.5f) << "still under the first roof, 33 behind her";
            run(33);
            EXPECT_THAT(rig.Placed().y, FloatNear(toTop - 3, NEAR)) << fromTop << " to " << toTop;
            EXPECT_LT(largestStep, 2 * STEP / 33 + 0.01f) << fromTop << " to " << toTop;
        });
    }
}

TEST(CharacterCamera, ChoosesTheMenuFieldOfViewByTheScreensAspectRatio) {
    const struct {
        float aspect;
        float fieldOfView;
    } cases[] = {{1.5f, 71}, {16.0f / 9, 74.571f}, {4.0f / 3, 73.143f}, {2.2f, 80}, {3, 80}, {1, 77.429f}};
    for (const auto& [aspect, fieldOfView] : cases) {
        EXPECT_THAT(CharacterCamera::GetFOVForAspectRatio(aspect), FloatNear(fieldOfView, 0.001f)) << aspect;
    }
}

TEST(CharacterCamera, HoldsStillInTheMenuWithTheMenusFieldOfView) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.camera->Node().SetPosition({5, 40, -60});
        rig.camera->SetCameraState(CharacterCamera::CameraState::Menu);
        EXPECT_THAT(rig.engineCamera->FieldOfView(),
                    FloatNear(CharacterCamera::GetFOVForAspectRatio(Utils::GetAspectRatio()), NEAR));
        rig.RunnerAt({20, 0, 300});
        rig.scene.Run(1s);
        EXPECT_THAT(rig.Placed(), IsNear(Vec3(5, 40, -60), NEAR));
        EXPECT_EQ(rig.camera->CameraData()->CameraDataMode(), CameraDataMode::CameraUpdateDisabled);
    });
}

TEST(CharacterCamera, InTheCustomStateGoesWhereTheFlightPutsItAndMeasuresItsSpeed) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.camera->SetCameraState(CharacterCamera::CameraState::Custom);
        for (int frame = 1; frame <= 30; ++frame) {
            rig.camera->SetPosition({0, 80, frame * 5.0f});
            rig.camera->SetTarget({0, 60, frame * 5.0f + 100});
            rig.scene.Step();
        }
        EXPECT_THAT(rig.Placed(), IsNear(Vec3(0, 80, 150), NEAR));
        EXPECT_THAT(rig.camera->Speed(), FloatNear(300, 0.1f));
        EXPECT_THAT(rig.camera->CameraPositionValue(), IsNear(Vec3(0, 80, 150), NEAR));
    });
}

TEST(CharacterCamera, AStumbleShakeDiesAwayInAThirdOfASecond) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(1s);
        rig.runner->OnStumble.Raise(Character::StumbleType::Normal, Character::StumbleHorizontalHit::Center,
                                    Character::StumbleVerticalHit::Middle, "", false);
        float largest = 0;
        for (int frame = 0; frame < 15; ++frame) {
            rig.scene.Step();
            largest = std::max(largest, glm::length(rig.Placed() - rig.camera->Position()));
        }
        EXPECT_GT(largest, 0.1f);
        rig.scene.Run(0.2s);
        EXPECT_THAT(rig.Placed(), IsNear(rig.camera->Position(), 0.0001f));
    });
}

TEST(CharacterCamera, ATimedShakeStaysUntilItIsReset) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
        rig.scene.Run(1s);
        rig.camera->Shake(60);
        rig.scene.Run(0.5s);
        const float offset = glm::length(rig.Placed() - rig.camera->Position());
        EXPECT_GT(offset, 0);
        EXPECT_LE(offset, 1.0001f);
        rig.camera->ResetShake();
        rig.scene.Step();
        EXPECT_THAT(rig.Placed(), IsNear(rig.camera->Position(), 0.0001f));
    });
}

TEST(CharacterCamera, AFieldOfViewPunchWidensAndComesBackAndIgnoresASecondOne) {
    InFreshProcess([] {
        FollowCamera rig;
        rig.engineCamera->SetFieldOfView(68);
        rig.camera->FOVGip(1, 1.5f);
        rig.scene.Run(0.25s);
        EXPECT_THAT(rig.engineCamera->FieldOfView(), FloatNear(85, 1));
        rig.camera->FOVGip(1, 3);
        rig.scene.Run(0.25s);
        EXPECT_THAT(rig.engineCamera->FieldOfView(), FloatNear(102, 1.5f));
        rig.scene.Run(0.6s);
        EXPECT_FLOAT_EQ(rig.engineCamera->FieldOfView(), 68);
        rig.camera->FOVGip(1, 2);
        rig.scene.Run(0.5s);
        EXPECT_THAT(rig.engineCamera->FieldOfView(), FloatNear(136, 2));
    });
}

// The menu stands the camera behind the runner; the rig holds it turned round to show her face and the station behind
// the start. The rig's intro move must bring it back behind her, where the running camera takes over.
TEST(CameraRig, InTheMenuFacesTheRunnerAndTheIntroSwingsItBehindHer) {
    InFreshProcess([] {
        TestScene scene;
        AddPassiveGame();  // The follow camera on the rig looks for the run controller.
        const Ref<ClipPlayer> rig = scene.Spawn<ClipPlayer>("Prefabs/Game/CameraRig");
        const Ref<Camera> camera = rig->Owner().GetInChildren<Camera>();
        ASSERT_TRUE(camera);
        rig->Play("menuIdle");
        rig->Sample();
        EXPECT_LT(camera->Node().Forward().z, -0.5f) << "looks back along the track, at the runner's front";

        rig->Play("startPan");
        scene.Run(1.5s);
        EXPECT_GT(camera->Node().Forward().z, 0.5f) << "looks ahead, over the runner's shoulder";
        EXPECT_THAT(rig->Node().LocalPosition(), IsNear(Vec3(0, 0, 0), NEAR));
        EXPECT_THAT(rig->Node().LocalRotation() * axis::FORWARD, IsNear(axis::FORWARD, NEAR));
    });
}

}  // namespace
}  // namespace zemlin
