#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "data/catalogues/Upgrades.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Random.h"
#include "foundation/application/Layers.h"
#include "foundation/frames/TimeScaleManager.h"
#include "foundation/scene/CollisionNotifier.h"
#include "presentation/rendering/FlightClearing.h"
#include "presentation/scenery/SnapObject.h"
#include "run/camera/CameraData.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/RunnerYard.h"
#include "run/states/DeathState.h"
#include "run/states/EnterPlayState.h"
#include "run/states/GameScene.h"
#include "run/states/HeadstartState.h"
#include "run/states/JetpackState.h"
#include "run/states/PogostickState.h"
#include "run/stats/GameStats.h"
#include "support/Allocations.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/builder/Tracks.h"
#include "track/objects/TrackObject.h"
#include "track/objects/trains/MovingTrain.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

/// The game's route manager, laying a track of one-chunk sections after a start section, from game z 0, whose builder
/// has an empty landing section of two chunks.
Ref<RouteManager> LayTrack(int startChunks = 1) {
    const Ref<RouteManager> routes = RouteManager::Instance();
    const Ref<DefaultRoute> route = Scene::CreateTemplate("Default").Add<DefaultRoute>();
    RouteBuilder& builder = route->Builder();
    SetField(builder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection("Start", startChunks)}});
    SetField(builder, "_fallbackSection", PlainSection("Fallback"));
    SetField(builder, "_jetpackEndSection", PlainSection("Landing", 2));
    Type::Of(builder)
        .FindMember("_midSectionPrefabs")
        ->Get(TypedPointer::ToObject(builder))
        .As<WeightRandomizedRouteSectionContainter>()
        ->Add(MakeShared<WeightedRouteSection>(PlainSection("Mid"), 1));
    SetField(*routes, "_defaultRoute", Ref<Route>(route));
    routes->Reset();
    return routes;
}

/// The stretch over the track that the structures' shader leaves out: start z, end z, half width.
auto Cleared() {
    return ShaderValues::Globals().GetVector(FlightClearing::Keyword);
}

/// The widest that a structure piece reaches from the track's middle: its ground's scrub. Posts and roof edges out
/// there go with the spans that they carry.
constexpr float WIDEST_STRUCTURE = 130;

/// A train car's model on `holder`: 14 wide, 29 high and 60 long, from its near end.
Ref<MeshRenderer> AddTrainCarModel(SceneObject& holder) {
    const Ref<Mesh> mesh = Mesh::Create();
    const Vec3 corners[] = {{-7, 0, 0}, {7, 29, 60}};
    mesh->SetPositions(corners);
    const Ref<MeshRenderer> renderer = holder.Add<MeshRenderer>();
    renderer->SetSharedMesh(mesh);
    return renderer;
}

/// A parked car of a train in the lane at that world x, from that world z: 60 long, 29 high, drawn by a renderer of its
/// own beside the box that the runner meets.
Ref<MeshRenderer> ParkTrainCar(float x, float z) {
    SceneObject& car = Scene::Create("Train");
    car.Node().SetPosition({x, 0, z});
    const Ref<MeshRenderer> renderer = AddTrainCarModel(car);
    SceneObject& body = Scene::Create("Body");
    body.SetTag("HitTrain");
    body.Node().SetParent(Ref<Transform>(&car.Node()));
    body.Node().SetPosition({x, 14.5f, z + 30});
    body.Add<BoxCollider>()->SetSize({14, 29, 60});
    return renderer;
}

/// Makes the pogo stick's bound rise and fall as a thrown ball does, up to its height at the middle: 4 * p * (1 - p) of
/// it.
void BoundLikeAThrownBall() {
    PogostickStateSettings::instance()->_jumpCurve = HermiteCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
}

/// A run at 110 a tenth of a second in, with the camera rig that follows it.
Ref<CharacterCamera> RunWithCamera(GameScene& run) {
    const Ref<CharacterCamera> camera = Scene::Create("Camera Rig").Add<CharacterCamera>();
    run.StartRunning();
    run.game->LockGameSpeedTo(110);
    run.scene.Run(100ms);
    return camera;
}

/// The name of the template of the section laid at that game z, if there is one.
std::string SectionAt(const RouteManager& routes, float gameZ) {
    for (const Ref<RouteSection>& section : routes.MainRoute()->Builder().Sections()) {
        if (GamePositionRoot::Instance()->GetGamePosition(section->Node()).z == gameZ) {
            std::string name = section->Name();
            return name.substr(0, name.find_first_of("0123456789"));
        }
    }
    return "none";
}

/// Crashes the running runner and lets it fall; a runner that never moves down counts as landed on the fourth frame.
void CrashAndFall(GameScene& run) {
    run.game->Die();
    ASSERT_EQ(GameScene::StateId(), Machine::DieWhenGroundedStateId);
    run.scene.Step(3);
    ASSERT_EQ(GameScene::StateId(), Machine::DieWhenGroundedStateId) << "three still frames are not yet a landing";
    run.scene.Step();
    ASSERT_EQ(GameScene::StateId(), Machine::DeathStateId);
}

TEST(EnterPlayState, RunsWhenTheIntroClipEndsZoomingToTheRunningView) {
    InFreshProcess([] {
        GameScene run;
        const Ref<ClipPlayer> animation = run.character->Owner().Add<ClipPlayer>();
        animation->AddClip(Asset::Create<MotionClip>(2.0f, ClipWrap::Once), EnterPlayState::EnterPlayAnimationName);
        run.camera->SetFieldOfView(80);
        run.game->StartNewGame();
        run.scene.Run(0.5s);
        EXPECT_EQ(GameScene::StateId(), Machine::EnterPlayStateId);
        // Half a second into the intro: 0.5 × 0.75 of the way from 80 to 68.
        EXPECT_NEAR(run.camera->FieldOfView(), 80 - 12 * 0.375f, 0.2f);
        EXPECT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 1.6s));
        EXPECT_EQ(run.camera->FieldOfView(), 68);
        EXPECT_TRUE(run.game->isReadyForSlideinPowerups);
    });
}

TEST(DieWhenGroundedState, AStuckRunnerNeverLandsWhileTimeStandsStill) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Die();
        TimeScaleManager::Instance()->SetTimeScale(0);
        run.scene.Step(20);
        EXPECT_EQ(GameScene::StateId(), Machine::DieWhenGroundedStateId);
        TimeScaleManager::Instance()->SetTimeScale(1);
        run.scene.Step(6);
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId);
    });
}

TEST(DeathState, EndsTheGameThreeSecondsAfterTheCrashWithoutAnOffer) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        CrashAndFall(run);
        run.scene.Run(2.9s);
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId);
        run.scene.Run(0.15s);
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId);
    });
}

TEST(DeathState, ATouchEndsTheGameOnTheNextFrameButNotInTheFirstHalfSecond) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        CrashAndFall(run);
        run.TapTheScreen();
        run.scene.Run(0.3s);
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId) << "too soon";

        run.scene.Run(0.3s);
        run.TapTheScreen();
        run.scene.Step();
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId) << "the game over waits a frame";
        run.scene.Step();
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId);
    });
}

TEST(ReturnToCheckpointState, PutsTheRunnerOnTheCentreLaneAtItsCheckpointAfterOneAndAHalfSeconds) {
    InFreshProcess([] {
        GameScene run;
        OnboardingSave::SetIsTutorialCompleted(false);
        run.StartRunning();
        run.character->SetLastCheckpointGamePositionZ(500);
        run.character->SetGamePosition({-20, 0, 900});
        run.game->Die();
        ASSERT_EQ(GameScene::StateId(), Machine::ReturnToCheckpointStateId);
        EXPECT_FALSE(run.character->KillSwitchEnabled());

        run.scene.Run(1.0s);
        EXPECT_EQ(GameScene::StateId(), Machine::ReturnToCheckpointStateId);
        EXPECT_TRUE(run.character->StopColliding);
        const Vec3 halfway = run.character->GamePosition();
        EXPECT_GT(halfway.z, 500);
        EXPECT_LT(halfway.z, 900);

        int frames = 60;
        ASSERT_TRUE(run.scene.RunUntil(
            [&] { return GameScene::StateId() == Machine::RunningStateId || (++frames, false); }, 0.6s));
        EXPECT_NEAR(frames, 90, 1)
            << "one and a half seconds at 60 frames a second, give or take the rounding of the clock";
        EXPECT_EQ(run.character->GamePosition(), Vec3(0, 0, 500)) << "before it runs on";
        EXPECT_EQ(run.character->x, 20);
        EXPECT_TRUE(run.character->KillSwitchEnabled());
        EXPECT_FALSE(run.character->StopColliding);
    });
}

TEST(JetpackState, LandsOnTheNextWholeChunkAtTwiceTheLevelSpeed) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->LockGameSpeedTo(110);
        run.character->SetGamePosition({0, 0, 1000});
        run.game->StartJetpack();
        ASSERT_EQ(GameScene::StateId(), Machine::JetpackStateId);
        const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);

        // The first tier's 8 s, less 1.5 s of climb, at 220: 1000 + 1430 + a climb of 330 = 2760, up to 16 × 180.
        ASSERT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::jetpack), 8);
        EXPECT_EQ(jetpack->TargetGamePositionZ(), 2880);
        EXPECT_EQ(run.game->CurrentSpeed(), 220);

        run.scene.Run(3s);
        EXPECT_EQ(run.character->GamePosition().y, 95) << "level flight";
        // 1880 units at 220 a second take 8.55 s.
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 6s));
        // The run began a frame before the flight.
        EXPECT_NEAR(run.game->ElapsedGameDuration(), 8.55f + 1 / 60.0f, 0.1f);
        EXPECT_GE(run.character->GamePosition().z, 2880);
    });
}

TEST(JetpackState, LandsUnseenByTheTrackOnTheEmptySectionLaidAtItsTarget) {
    const struct {
        float levelSpeed;
        bool pastTheTrack;  ///< Whether the natural end lies beyond the last section laid.
    } rows[] = {{110, false}, {220, true}};
    for (const auto& [levelSpeed, pastTheTrack] : rows) {
        InFreshProcess([&] {
            GameScene run;
            const Ref<CapsuleController> controller = run.character->Owner().Add<CapsuleController>();
            const Ref<RouteManager> routes = LayTrack();
            run.StartRunning();
            run.game->LockGameSpeedTo(levelSpeed);
            run.scene.Run(1s);  // the track is laid a chunk a frame, up to 2000 ahead
            const float z = run.character->GamePosition().z;
            const int edge = routes->MainRoute()->Builder().SpawnedLeadingEdgeGamePositionZ();
            run.game->StartJetpack();
            const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);

            // 6.5 s of level flight and a 1.5 s climb at twice the level speed; the landing lies on a multiple of 180,
            // or where the last section laid ends, if that is further.
            const float naturalEnd = z + 8 * 2 * levelSpeed;
            EXPECT_EQ(naturalEnd > static_cast<float>(edge), pastTheTrack) << levelSpeed;
            const int target = pastTheTrack ? static_cast<int>(std::ceil(naturalEnd / 180)) * 180 : edge;
            ASSERT_EQ(jetpack->TargetGamePositionZ(), target) << levelSpeed;
            EXPECT_FALSE(controller->DetectCollisions());
            EXPECT_TRUE(GamePositionRoot::Instance()->IsLocked());

            ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 13s));
            EXPECT_EQ(SectionAt(*routes, static_cast<float>(target)), "Landing") << levelSpeed;
            EXPECT_GE(run.character->GamePosition().z, static_cast<float>(target));
            EXPECT_LT(run.character->GamePosition().z, static_cast<float>(target + 360)) << "lands inside it";
            EXPECT_TRUE(controller->DetectCollisions());
            EXPECT_FALSE(GamePositionRoot::Instance()->IsLocked());
        });
    }
}

TEST(JetpackState, FliesFasterToALandingFarBeyondItsEndSoAsToTakeAtMostFourSecondsMore) {
    InFreshProcess([] {
        GameScene run;
        const Ref<RouteManager> routes = LayTrack(40);  // the track starts with 7200 units in one section
        run.StartRunning();
        run.game->LockGameSpeedTo(110);
        run.scene.Run(1s);
        run.game->StartJetpack();
        const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);
        ASSERT_EQ(jetpack->TargetGamePositionZ(), 7200) << "where the start section ends";
        EXPECT_GT(run.game->CurrentSpeed(), 3 * 220);

        float elapsed = 0;
        ASSERT_TRUE(run.scene.RunUntil(
            [&] {
                elapsed += Time::Delta();
                return GameScene::StateId() == Machine::RunningStateId;
            },
            15s));
        // The whole flight, climb and all, takes the 6.5 s of level flight of an 8 s jetpack and 4 s more. It aims to
        // be there a few units short of the landing, so it takes a little longer.
        EXPECT_NEAR(elapsed, 6.5f + 4, 0.25f);
        EXPECT_EQ(SectionAt(*routes, 7200), "Landing");
    });
}

TEST(FlyingState, AFlightLeftForTheMenuInItsClimbGivesTheNextRunItsTrigger) {
    InFreshProcess([] {
        GameScene run;
        SceneObject& triggerObject = Scene::Create("Trigger");
        const Ref<CapsuleCollider> trigger = triggerObject.Add<CapsuleCollider>();
        trigger->SetIsTrigger(true);
        run.character->CharacterTriggerNotifier = triggerObject.Add<CollisionNotifier>();
        run.StartRunning();
        run.game->StartJetpack();
        run.scene.Step();
        ASSERT_FALSE(trigger->Enabled()) << "off during the climb";
        GameScene::Fire(Machine::MenuTriggerId);
        ASSERT_EQ(GameScene::StateId(), Machine::MenuStateId);
        EXPECT_TRUE(trigger->Enabled());
    });
}

TEST(FlyingState, ClimbsOutOfATunnelThroughItsRoofInABurst) {
    InFreshProcess([] {
        GameScene run;
        SceneObject& burst = Scene::Create("Turbo Burst");
        const Ref<ParticleEmitter> emitter = burst.Add<ParticleEmitter>();
        emitter->Stop();
        run.character->TurboHeadstartParticleSystem = burst;
        SceneObject& tunnel = Scene::Create("Tunnel");
        tunnel.SetTag("Zemlin");
        const Ref<BoxCollider> roof = tunnel.Add<BoxCollider>();
        roof->SetIsTrigger(true);
        roof->SetSize({60, 40, 400});
        run.StartRunning();
        run.character->OnCharacterTriggerEnter(*roof);
        ASSERT_TRUE(run.character->IsInsideZemlin());
        const float roofY = run.character->ZemlinMaxY;
        ASSERT_FALSE(emitter->IsPlaying());
        run.game->Megaheadstart();
        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->Node().Position().y > roofY; }, 2s));
        run.scene.Step();
        EXPECT_FALSE(run.character->IsInsideZemlin());
        EXPECT_TRUE(emitter->IsPlaying());
    });
}

// The climb's camera blends from where it stood at take-off to its place behind the runner, so a blend that is slow
// to start leaves her to shoot off ahead of it. With the shipped settings it stays close behind her all the way up.
TEST(FlyingState, KeepsTheRunnerCloseInViewThroughTheClimb) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CharacterCamera> camera = RunWithCamera(run);
        // Where the running camera would be at take-off: 33 up and 33 behind.
        camera->SetPosition(run.character->Node().Position() + Vec3(0, 33, -33));

        run.game->StartJetpack();
        const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);
        float farthestBehind = 0;
        while (jetpack->GetRatioRemainingForFlyAhead() < 1) {
            run.scene.Step();
            farthestBehind = std::max(farthestBehind, run.character->Node().Position().z - camera->Position().z);
        }
        // 330 units of climb at 220 a second. At 80 behind and about 33 above her, she is still half the size that she
        // is on screen while running; a blend eased in from the start lets her get 120 ahead.
        EXPECT_LT(farthestBehind, 80);
        EXPECT_GT(run.character->GamePosition().y, 90) << "she has climbed";
    });
}

// The climb rises through the viaduct's deck and past the pillars in the lanes. What spans the track is left out of the
// picture across the whole width of its pieces, from just behind the camera to where the climb ends, from the climb's
// first frame on, so that nothing goes later in view; and shown again once she has landed. A train standing in her lane
// in the climb goes whole with it; one in the next lane, or past the climb, which she flies over, stays.
TEST(FlyingState, ClearsWhatSpansTheTrackAroundItsClimbUntilItHasLanded) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CharacterCamera> camera = RunWithCamera(run);
        camera->SetPosition(run.character->Node().Position() + Vec3(0, 33, -33));
        const float start = run.character->Node().Position().z;
        const float lane = run.character->Node().Position().x;
        const Ref<MeshRenderer> inClimb = ParkTrainCar(lane, start + 120);
        const Ref<MeshRenderer> besideClimb = ParkTrainCar(lane + 20, start + 120);
        const Ref<MeshRenderer> pastClimb = ParkTrainCar(lane, start + 400);

        run.game->StartJetpack();
        const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);
        // 1.5 s of climb at twice 110.
        const float climbEnd = start + 330;
        while (jetpack->GetRatioRemainingForFlyAhead() < 1) {
            run.scene.Step();
            ASSERT_LT(Cleared().x, camera->Position().z);
            ASSERT_NEAR(Cleared().y, climbEnd, 1);
            ASSERT_GT(Cleared().z, WIDEST_STRUCTURE);
            ASSERT_FALSE(inClimb->Enabled()) << "the train in the climb is hidden whole";
            ASSERT_TRUE(besideClimb->Enabled()) << "the train in the next lane stays";
            ASSERT_TRUE(pastClimb->Enabled()) << "the train past the climb stays";
        }
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 20s));
        EXPECT_EQ(Cleared().z, 0) << "everything shows again";
        EXPECT_TRUE(inClimb->Enabled()) << "the train shows again";
    });
}

// A lane change early in the climb brings the train in the new lane into her way. One still ahead of her dissolves
// over the moment that the structures take, not from one frame to the next, or faster when she flies faster, and is
// never drawn once her front has reached it; one that she is already beside goes at once, or she would fly into its
// side.
TEST(FlyingState, DissolvesTheTrainThatALaneChangeInTheClimbBringsIntoHerWay) {
    const struct {
        float ahead;
        float levelSpeed;
        bool dissolves;
    } cases[] = {{90, 110, true}, {90, 220, true}, {-20, 110, false}};
    for (const auto& [ahead, levelSpeed, dissolves] : cases) {
        InFreshProcess([&] {
            // The track ahead is drawn at random, and a landing laid far off makes the flight faster; this draw lays
            // the farthest of them.
            Entropy::Fix(9);
            GameScene run;
            const Ref<CharacterCamera> camera = RunWithCamera(run);
            run.game->LockGameSpeedTo(levelSpeed);
            camera->SetPosition(run.character->Node().Position() + Vec3(0, 33, -33));
            const Vec3 start = run.character->Node().Position();
            const Ref<MeshRenderer> car = ParkTrainCar(start.x + 20, start.z + ahead);

            run.game->StartJetpack();
            run.scene.Step();
            ASSERT_TRUE(car->Enabled()) << "the train in the next lane stays";
            GameStateMachine::HandleSwipe(SwipeDir::Right);
            float dissolving = 0;
            float least = 1;
            float frontWhileDrawn = -std::numeric_limits<float>::infinity();
            while (car->Enabled() && dissolving < 1) {
                run.scene.Step();
                if (const Vec4* share = car->Parameters().Find("_Dissolved"); share && car->Enabled()) {
                    dissolving += Time::Delta();
                    least = std::min(least, share->x);
                }
                if (car->Enabled()) {
                    frontWhileDrawn = std::max(frontWhileDrawn,
                                               run.character->Node().Position().z + FlightClearing::PassageHalfWidth);
                }
                ASSERT_EQ(GameScene::StateId(), Machine::JetpackStateId) << ahead;
            }
            ASSERT_GT(run.character->Node().Position().x, start.x + 3) << "she has changed lanes";
            EXPECT_FALSE(car->Enabled()) << ahead;
            if (dissolves) {
                if (levelSpeed == 110) {
                    EXPECT_NEAR(dissolving, FlightClearing::DissolveSeconds, 0.04f);
                } else {
                    EXPECT_GT(dissolving, 0.05f) << "it still dissolves";
                    EXPECT_LT(dissolving, FlightClearing::DissolveSeconds - 0.05f) << "faster, as she comes sooner";
                }
                EXPECT_LT(least, 0.2f) << "it starts almost whole";
                EXPECT_LT(frontWhileDrawn, start.z + ahead) << "it has gone before she reaches it";
            } else {
                EXPECT_EQ(dissolving, 0) << "beside her, it goes at once";
            }
            EXPECT_TRUE(car->Parameters().IsEmpty()) << "it draws as it did once it has gone";
        });
    }
}

// The clearing looks through the scene for trains on every frame of a climb or a bound; with a train in her lane past
// the stretch and one in the next lane, each look goes as far as it can without hiding either.
TEST(FlightClearing, LooksForTrainsEachFrameWithoutAskingForMemory) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<MeshRenderer> ahead = ParkTrainCar(0, 400);
        const Ref<MeshRenderer> beside = ParkTrainCar(20, 100);
        const auto look = [] { FlightClearing::HideTrainsInTheWay({{0, 200}}, {0, 0, 0}); };
        look();
        EXPECT_EQ(AllocationsDuring(look), 0);
        EXPECT_TRUE(ahead->Enabled());
        EXPECT_TRUE(beside->Enabled());
        FlightClearing::End();
    });
}

// A flight taken on a train's roof starts over every train's top: the train under the runner stays, and so does the
// one ahead of her in her lane.
TEST(FlyingState, LeavesTheTrainsBelowAClimbFromARoof) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CharacterCamera> camera = RunWithCamera(run);
        const Vec3 start = run.character->Node().Position();
        const Ref<MeshRenderer> under = ParkTrainCar(start.x, start.z - 30);
        const Ref<MeshRenderer> ahead = ParkTrainCar(start.x, start.z + 60);
        run.character->SetGamePosition(run.character->GamePosition() + Vec3(0, 29.8f, 0));
        camera->SetPosition(run.character->Node().Position() + Vec3(0, 33, -33));

        run.game->StartJetpack();
        const Shared<JetpackState> jetpack = GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId);
        while (jetpack->GetRatioRemainingForFlyAhead() < 1) {
            run.scene.Step();
            ASSERT_TRUE(under->Enabled()) << "the train that she stood on stays";
            ASSERT_TRUE(ahead->Enabled()) << "the train ahead, under her, stays";
        }
    });
}

// A flight lasts long enough for a train that it hid to pass behind, go back to its pool with its stretch of track and
// come out again ahead: it comes out drawn, not as an unseen obstacle for her to land on.
TEST(FlyingState, ShowsAHiddenTrainThatComesBackIntoPlayDuringTheFlight) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CharacterCamera> camera = RunWithCamera(run);
        camera->SetPosition(run.character->Node().Position() + Vec3(0, 33, -33));
        const Vec3 start = run.character->Node().Position();
        const Ref<MeshRenderer> car = ParkTrainCar(start.x, start.z + 120);
        SceneObject& train = car->Owner();
        const Ref<TrackObject> inPlay = train.Add<TrackObject>();
        inPlay->Activate();

        run.game->StartJetpack();
        run.scene.Step();
        ASSERT_FALSE(car->Enabled()) << "the train in the climb is hidden";
        // Passed, switched off and pooled with its stretch of track, then laid again far ahead and switched on.
        inPlay->Deactivate();
        run.scene.Step();
        train.SetActive(false);
        run.scene.Step();
        train.Node().SetPosition({start.x, 0, start.z + 3000});
        train.SetActive(true);
        run.scene.Step();
        inPlay->Activate();
        run.scene.Step();
        run.scene.Step();
        ASSERT_EQ(GameScene::StateId(), Machine::JetpackStateId) << "still flying";
        EXPECT_TRUE(car->Enabled()) << "the train laid again is drawn";
    });
}

TEST(FlyingState, LandsOnTheShippedTracksLandingSection) {
    const struct {
        bool headstart;
        float levelSpeed;
    } flights[] = {{false, 110}, {false, 220}, {true, 110}};
    for (const auto& [headstart, levelSpeed] : flights) {
        InFreshProcess([&] {
            GameScene run;
            const Ref<RouteManager> routes = RouteManager::Instance();
            ASSERT_TRUE(routes);
            routes->Reset();
            run.StartRunning();
            run.game->LockGameSpeedTo(levelSpeed);
            run.scene.Run(1s);
            headstart ? run.game->Megaheadstart() : run.game->StartJetpack();
            const Shared<FlyingState> flight = GameScene::Machine().TryGetCurrentState<FlyingState>();
            ASSERT_TRUE(flight);
            const int target = flight->TargetGamePositionZ();
            ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 13s));
            EXPECT_EQ(SectionAt(*routes, static_cast<float>(target)), "JetpackEnd") << headstart << " " << levelSpeed;
        });
    }
}

TEST(JetpackState, LaysItsCoinTrailAlongLanesWithStraightStretches) {
    const HermiteCurve path = JetpackState::MakeLanePath(0, 1000, 60);
    for (float z = 0; z < 1000; z += 120) {
        const float lane = path.Evaluate(z);
        EXPECT_TRUE(lane == 0 || lane == 20 || lane == 40) << z;
        EXPECT_EQ(path.Evaluate(z + 30), lane) << "straight for 60 units";
    }
    EXPECT_EQ(path.Evaluate(0), 20) << "from the centre lane";
}

TEST(HeadstartState, EachTurboTierFliesFasterAndHigherAndItsLandingAdvancesTheRamp) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Megaheadstart();
        ASSERT_EQ(GameScene::StateId(), Machine::HeadstartStateId);
        const Shared<HeadstartState> headstart =
            GameScene::Machine().GetState<HeadstartState>(Machine::HeadstartStateId);
        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GamePosition().y == 95; }, 3s));

        for (const auto& [speed, height] : {std::pair{550.0f, 105.0f}, std::pair{700.0f, 120.0f}}) {
            run.game->Megaheadstart();
            run.scene.Step();
            EXPECT_EQ(run.game->CurrentSpeed(), speed);
            EXPECT_EQ(headstart->TargetGamePositionZ() % 180, 0);
            // It climbs at 50 units a second.
            ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GamePosition().y == height; }, 1s)) << height;
        }
        const int topTarget = headstart->TargetGamePositionZ();
        run.game->Megaheadstart();
        run.scene.Step();
        EXPECT_EQ(headstart->TurboHeadstart(), 2) << "two extensions at most";
        EXPECT_EQ(run.game->CurrentSpeed(), 700);
        EXPECT_EQ(headstart->TargetGamePositionZ(), topTarget);

        const float rampBefore = run.game->OffsetGameStartTime();
        float elapsed = 0;
        ASSERT_TRUE(run.scene.RunUntil(
            [&] {
                elapsed += Time::Delta();
                return GameScene::StateId() == Machine::RunningStateId;
            },
            15s));
        // The top tier lands the run at the end of the ramp: 200 s on.
        EXPECT_NEAR(run.game->OffsetGameStartTime() - rampBefore, elapsed + 200, 0.05f);
    });
}

TEST(HeadstartState, WidensTheViewForTheFlightAndNarrowsItAfterTheLanding) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Megaheadstart();
        run.scene.Run(1100ms);
        EXPECT_FLOAT_EQ(run.camera->FieldOfView(), 68 + 18);
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 10s));
        run.scene.Run(1100ms);
        EXPECT_FLOAT_EQ(run.camera->FieldOfView(), 68);
    });
}

TEST(HeadstartState, TakesNoExtensionPastNineTenthsOfTheFlight) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Megaheadstart();
        const Shared<HeadstartState> headstart =
            GameScene::Machine().GetState<HeadstartState>(Machine::HeadstartStateId);
        auto turboEnds = run.scene.Record(headstart->OnDeactivateTurboHeadstart);
        ASSERT_TRUE(run.scene.RunUntil([&] { return headstart->GetRatioRemainingForFlying() > 0.9f; }, 10s));
        run.scene.Step();
        ASSERT_EQ(GameScene::StateId(), Machine::HeadstartStateId);
        EXPECT_EQ(turboEnds.Count(), 1);
        const float speed = run.game->CurrentSpeed();
        run.game->Megaheadstart();
        run.scene.Step();
        EXPECT_EQ(headstart->TurboHeadstart(), 0);
        EXPECT_EQ(run.game->CurrentSpeed(), speed);
        EXPECT_EQ(turboEnds.Count(), 1) << "once a flight";
    });
}

TEST(HeadstartState, DrawsThreeDifferentLandingPickupsOrNoneFromTooFew) {
    const std::vector<PickupType> types = {PickupType::CoinMagnet, PickupType::SuperSneakers, PickupType::JetPack,
                                           PickupType::MultiplierScore2x};
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<PickupType> drawn = HeadstartState::DrawLandingPickups(types);
        ASSERT_EQ(drawn.size(), 3u);
        std::ranges::sort(drawn);
        EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    }
    EXPECT_TRUE(HeadstartState::DrawLandingPickups({PickupType::Key, PickupType::CoinMagnet}).empty());
}

TEST(PogostickState, JumpsItsDistanceAnnouncingHangTimeOnce) {
    InFreshProcess([] {
        PogostickStateSettings& settings = *PogostickStateSettings::instance();
        settings._jumpCurve = HermiteCurve::EaseInOut(0, 0, 1, 1);
        settings._cameraCurve = HermiteCurve::Linear(0, 1, 1, 1);
        GameScene run;
        const Ref<CharacterCamera> camera = Scene::Create("Camera Rig").Add<CharacterCamera>();
        run.StartRunning();
        run.game->LockGameSpeedTo(200);
        run.character->SetGamePosition({0, 0, 100});
        const Ref<CapsuleController> controller = run.character->Owner().Add<CapsuleController>();
        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        const Shared<PogostickState> pogo = GameScene::Machine().GetState<PogostickState>(Machine::PogostickStateId);
        EXPECT_FALSE(controller->DetectCollisions());
        auto hangtimes = run.scene.Record(pogo->OnHangtime);
        auto stops = run.scene.Record(pogo->OnStop);
        run.scene.Run(100ms);
        const float cameraBehind = run.character->Node().Position().z - camera->Position().z;

        run.scene.Run(900ms);
        EXPECT_EQ(hangtimes.Count(), 0);
        EXPECT_GT(run.character->GamePosition().y, 0);
        // The camera keeps up with the jump rather than staying where it started.
        EXPECT_NEAR(run.character->Node().Position().z - camera->Position().z, cameraBehind, 1);
        ASSERT_TRUE(camera->CameraData());
        EXPECT_NEAR(camera->Position().y,
                    run.character->Node().Position().y + camera->CameraData()->CameraPositionOffset().y, 0.01f);
        // 800 units at 200 a second.
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::RunningStateId; }, 3.2s));
        EXPECT_EQ(hangtimes.Count(), 1);
        EXPECT_EQ(stops.Count(), 1);
        EXPECT_GE(run.character->GamePosition().z, 900);
        EXPECT_EQ(GameStats::Instance().PogoStickPickupsCollected(), 1);
        EXPECT_TRUE(controller->DetectCollisions());
        // The origin stays put until the runner is 100 units past where it landed.
        const float landedAt = run.character->GamePosition().z;
        EXPECT_TRUE(GamePositionRoot::Instance()->IsLocked());
        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GamePosition().z > landedAt + 100; }, 1s));
        run.scene.Step();
        EXPECT_FALSE(GamePositionRoot::Instance()->IsLocked());
    });
}

TEST(PogostickState, ASwipeDownEndsTheJumpInARollButKeepsTheOriginUntilPastTheLanding) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->LockGameSpeedTo(200);
        run.game->PickupPogostick();
        const Shared<PogostickState> pogo = GameScene::Machine().GetState<PogostickState>(Machine::PogostickStateId);
        auto stops = run.scene.Record(pogo->OnStop);
        run.scene.Step();
        const float leftAt = run.character->GamePosition().z;
        GameStateMachine::HandleSwipe(SwipeDir::Down);
        ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId);
        EXPECT_TRUE(run.character->IsRolling());
        EXPECT_EQ(stops.Count(), 1);

        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GamePosition().z > leftAt + 95; }, 1s));
        EXPECT_TRUE(GamePositionRoot::Instance()->IsLocked());
        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GamePosition().z > leftAt + 100; }, 1s));
        run.scene.Step();
        EXPECT_FALSE(GamePositionRoot::Instance()->IsLocked());
    });
}

// The bound rises as high as a flight and comes down through the viaduct's deck, the gantries over the lanes and the
// station roofs, with the camera just behind: what spans the track from behind the camera to the landing, across the
// whole width of its pieces, is left out of the picture for the whole ride, and after it until the camera, coming down
// behind her, has passed the landing too. Its end stays at the landing throughout, so that nothing goes later in view.
TEST(PogostickState, ClearsWhatSpansTheTrackAroundItsBoundUntilTheCameraHasLanded) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CharacterCamera> camera = RunWithCamera(run);

        const float landing = run.character->Node().Position().z + PogostickStateSettings::instance()->_jumpDistance;
        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        int steps = 0;
        while (GameScene::StateId() == Machine::PogostickStateId) {
            run.scene.Step();
            if (++steps < 3) {
                continue;  // The camera takes up the ride within a couple of frames.
            }
            ASSERT_LT(Cleared().x, camera->Position().z) << "after " << steps << " frames";
            ASSERT_NEAR(Cleared().y, landing, 0.01f) << "after " << steps << " frames";
            ASSERT_GT(Cleared().z, WIDEST_STRUCTURE) << "after " << steps << " frames";
        }
        ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId);
        ASSERT_LT(camera->Position().z, landing) << "the camera lands behind her";
        for (const float cameraZ : {landing - 20, landing}) {
            camera->SetPosition(camera->Position() * Vec3(1, 1, 0) + Vec3(0, 0, cameraZ));
            run.scene.Step();
            EXPECT_FLOAT_EQ(Cleared().x, cameraZ - 10) << "the camera coming down, " << landing - cameraZ << " short";
            EXPECT_FLOAT_EQ(Cleared().y, landing);
        }
        camera->SetPosition(camera->Position() + Vec3(0, 0, 10));
        run.scene.Step();
        EXPECT_EQ(Cleared().z, 0) << "everything shows again once the camera is past the landing";
    });
}

// The bound hides a train standing in the runner's lane where she comes down through its roof, and leaves one that she
// flies high over. Ended early with a swipe down, the bound leaves her running along the ground towards the first:
// it shows again, or she would run into what she can't see.
TEST(PogostickState, ShowsTheTrainsAheadAgainWhenTheBoundEndsEarly) {
    InFreshProcess([] {
        GameScene run;
        RunWithCamera(run);
        const Vec3 start = run.character->Node().Position();
        const float landing = start.z + PogostickStateSettings::instance()->_jumpDistance;
        const Ref<MeshRenderer> comingDown = ParkTrainCar(start.x, landing - 70);
        const Ref<MeshRenderer> flownOver = ParkTrainCar(start.x, start.z + 400);

        run.game->PickupPogostick();
        ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->Node().Position().z > start.z + 200; }, 5s));
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        EXPECT_FALSE(comingDown->Enabled()) << "the train that she comes down through is hidden";
        EXPECT_TRUE(flownOver->Enabled()) << "the train that she flies over stays";

        GameStateMachine::HandleSwipe(SwipeDir::Down);
        ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId);
        run.scene.Step();
        EXPECT_TRUE(comingDown->Enabled()) << "the train ahead of her on the ground shows again";
    });
}

// A dive ends the bound wherever it has carried her. A train that the bound hid as she rose, which she is inside or
// would meet before she could leave its lane, stays hidden and lets her through until she is past it; so does what
// stands at her height just in front of her, which the bound carries her into before the dive brings her down. A train
// that she can still dodge shows again, and what she comes down in front of stays in her way.
TEST(PogostickState, ADiveLetsHerThroughWhatTheBoundCarriedHerIntoAndNothingElse) {
    const struct {
        const char* what;
        const char* tag;  ///< Of an obstacle that is no train.
        float fromDive;   ///< Where its near end lies from her place at the dive.
        float bottom;
        float top;
        bool passedThrough;
    } cases[] = {
        {"a train that she is inside", nullptr, -20, 0, 29, true},
        {"a train that she meets before she can leave its lane", nullptr, 30, 0, 29, true},
        {"a train that she can still dodge", nullptr, 45, 0, 29, false},
        {"a bar at her height just in front of her", "HitBarrierRoll", 3, 8, 24, true},
        {"a barrier that she comes down in front of", "HitBarrierStandard", 20, 0, 12, false},
        {"a pillar that the clearing of the spans leaves out just ahead", "HitPillar", 20, 0, 80, true},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            BoundLikeAThrownBall();
            GameScene run([](Character& runner) { RunnerYard::AddTrigger(runner.Owner()); });
            RunWithCamera(run);
            const Vec3 start = run.character->Node().Position();
            // She dives 30 into the bound, 5 over the track, under a train's roof.
            const float diveZ = start.z + 30;
            Ref<Renderer> drawn;
            Ref<SceneObject> obstacle;
            if (!row.tag) {
                drawn = ParkTrainCar(start.x, diveZ + row.fromDive);
                obstacle = Ref<SceneObject>(&drawn->Owner());
            } else {
                SceneObject& barrier = Scene::Create(row.what);
                barrier.SetLayer(Layers::Instance().Hit);
                barrier.SetTag(row.tag);
                barrier.Node().SetPosition({start.x, (row.bottom + row.top) / 2, diveZ + row.fromDive + 1});
                barrier.Add<BoxCollider>()->SetSize({14, row.top - row.bottom, 2});
                obstacle = Ref<SceneObject>(&barrier);
            }
            const std::vector<Ref<Collider>> boxes = obstacle->GetAll<Collider>(Reach::Subtree);
            ASSERT_FALSE(boxes.empty());
            float farEnd = 0;
            for (const Ref<Collider>& box : boxes) {
                farEnd = std::max(farEnd, box->WorldBounds().Max().z);
            }

            run.game->PickupPogostick();
            ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->Node().Position().z >= diveZ; }, 1s));
            if (drawn) {
                ASSERT_FALSE(drawn->Enabled()) << row.what << ": hidden as she rose";
            }
            GameStateMachine::HandleSwipe(SwipeDir::Down);
            ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId) << row.what;
            run.scene.Step();
            if (drawn) {
                EXPECT_EQ(drawn->Enabled(), !row.passedThrough) << row.what;
            }
            for (const Ref<Collider>& box : boxes) {
                EXPECT_EQ(box->Enabled(), !row.passedThrough) << row.what;
            }
            if (!row.passedThrough) {
                if (row.tag) {
                    EXPECT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() != Machine::RunningStateId; }, 1s))
                        << row.what << ": she runs into it";
                }
                return;
            }
            ASSERT_TRUE(run.scene.RunUntil([&] { return run.character->GetBounds().Min().z > farEnd + 1; }, 2s));
            run.scene.Step();
            EXPECT_EQ(GameScene::StateId(), Machine::RunningStateId) << row.what;
            for (const Ref<Collider>& box : boxes) {
                EXPECT_TRUE(box->Enabled()) << row.what << ": in the way again once she is past it";
            }
        });
    }
}

// The landing's clearing sinks the obstacles of the landing's stretch of track under the ground, so that she never
// comes down in front of one; a train sunk there is in no one's way, and the bound leaves it as it is.
TEST(PogostickState, LeavesATrainSunkUnderTheLandingAsItIs) {
    InFreshProcess([] {
        GameScene run;
        RunWithCamera(run);
        const Vec3 start = run.character->Node().Position();
        const float landing = start.z + PogostickStateSettings::instance()->_jumpDistance;
        const Ref<MeshRenderer> standing = ParkTrainCar(start.x, landing - 70);
        const Ref<MeshRenderer> sunk = ParkTrainCar(start.x, landing - 70);
        sunk->Owner().Node().SetPosition(sunk->Owner().Node().Position() + Vec3(0, -1000, 0));

        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        run.scene.Step();
        EXPECT_FALSE(standing->Enabled()) << "the train that she comes down through is hidden";
        EXPECT_TRUE(sunk->Enabled()) << "the train under the ground stays as it is";
    });
}

// The bound clears the landing of what she would come down through or meet just after it, and leaves the rest of the
// track about the landing, which is in view as she takes off.
TEST(PogostickState, ClearsOnlyWhatSheComesDownThroughOrMeetsJustPastTheLanding) {
    InFreshProcess([] {
        PogostickStateSettings& settings = *PogostickStateSettings::instance();
        BoundLikeAThrownBall();  // Up to 95 at the middle.
        GameScene run;
        const Ref<RouteManager> routes = LayTrack();
        run.StartRunning();
        run.game->LockGameSpeedTo(220);
        run.scene.Run(100ms);
        const float landing = run.character->GamePosition().z + settings._jumpDistance;
        const struct {
            const char* what;
            float fromLanding;
            float height;
            bool sinks;
        } cases[] = {
            {"a barrier that she rises over", -780, 12, false},
            {"a barrier short of the landing, under the bound's top", -400, 12, false},
            {"a barrier short of the landing, as she comes down", -150, 12, false},
            {"a kerb that she comes down over at 18", -40, 2, false},
            {"a barrier that she comes down through at 4.7", -10, 12, true},
            {"a barrier just past the landing", 30, 12, true},
            {"a barrier well past the landing", 400, 12, false},
        };
        std::vector<Ref<Transform>> obstacles;
        for (const auto& row : cases) {
            const float z = landing + row.fromLanding;
            const Ref<RouteChunk> chunk = routes->MainRoute()->Builder().GetChunkContainingPoint({0, 0, z});
            ASSERT_TRUE(chunk) << row.what;
            SceneObject& obstacle = Scene::Create(row.what);
            obstacle.Node().SetParent(chunk->Node(), Keep::WorldPlacement);
            obstacle.Node().SetPosition(GamePositionRoot::Instance()->GetWorldPosition({20, row.height / 2, z}));
            obstacle.Add<SnapObject>();
            obstacle.Add<BoxCollider>()->SetSize({14, row.height, 2});
            obstacles.push_back(Ref<Transform>(&obstacle.Node()));
        }

        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        for (std::size_t index = 0; index < obstacles.size(); ++index) {
            EXPECT_EQ(obstacles[index]->Position().y < 0, cases[index].sinks) << cases[index].what;
        }
    });
}

// An oncoming train drives at her as fast as she goes: she meets it halfway from where its model is now. One that she
// meets high in the bound passes under her and stays, though its model stands at take-off where she comes down; one
// that she meets as she comes down goes.
TEST(PogostickState, HidesOnlyTheOncomingTrainsThatSheMeetsUnderTheirRoofs) {
    InFreshProcess([] {
        GameScene run;
        RunWithCamera(run);
        const Vec3 start = run.character->Node().Position();
        const auto oncoming = [&](float anchorAhead) {
            SceneObject& anchor = Scene::Create("MovingTrain");
            anchor.SetActive(false);
            anchor.SetTag("HitMovingTrain");
            anchor.Node().SetPosition({start.x, 0, start.z + anchorAhead});
            const Ref<MeshRenderer> car = AddTrainCarModel(anchor.AddChild("Model"));
            const Ref<TrackObject> inPlay = anchor.Add<TrackObject>();
            anchor.Add<BoxCollider>()->SetSize({14, 29, 60});
            Author(*anchor.Add<MovingTrain>(), {{"speed", 1.0f}, {"trainCount", 1.0f}});
            anchor.SetActive(true);
            inPlay->Activate();
            return car;
        };
        const Ref<MeshRenderer> passesUnder = oncoming(360);
        const Ref<MeshRenderer> metComingDown = oncoming(760);
        ASSERT_NEAR(passesUnder->WorldBounds().Min().z - start.z, 720, 61) << "its model stands twice as far ahead";

        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        run.scene.Step();
        EXPECT_TRUE(passesUnder->Enabled()) << "met at the top of the bound, it passes under her";
        EXPECT_FALSE(metComingDown->Enabled()) << "met as she comes down, it goes";
    });
}

// What a bound clears goes over a quarter of a second, not from one frame to the next, and each bound starts over.
TEST(PogostickState, DissolvesWhatItClearsOverAQuarterOfASecond) {
    InFreshProcess([] {
        GameScene run;
        RunWithCamera(run);
        run.game->PickupPogostick();
        for (int bound = 0; bound < 2; ++bound) {
            run.scene.Step();
            float elapsed = Time::Delta();
            EXPECT_GT(Cleared().w, 0) << "bound " << bound;
            EXPECT_LT(Cleared().w, 0.2f) << "bound " << bound;
            while (Cleared().w < 1 && elapsed < 1) {
                run.scene.Step();
                elapsed += Time::Delta();
            }
            EXPECT_NEAR(elapsed, FlightClearing::DissolveSeconds, 0.02f) << "bound " << bound;
            FlightClearing::End();
            EXPECT_EQ(Cleared().w, 0) << "bound " << bound;
        }
    });
}

TEST(PogostickState, LaysCoinRowsBetweenItsBoundsAndWeighsItsPickups) {
    TestScene scene;
    PogostickStateSettings& settings = *Asset::Create<PogostickStateSettings>();
    settings._rows = 5;
    settings._startRowPosition = 0;
    settings._endRowPosition = 5;
    EXPECT_EQ(PogostickState::CoinRowPositions(settings, 1000), (std::vector<float>{1160, 1320, 1480, 1640}));
    settings._startRowPosition = 1;
    settings._endRowPosition = 1;
    EXPECT_TRUE(PogostickState::CoinRowPositions(settings, 1000).empty()) << "the defaults lay none";

    const int magnets = Upgrades::upgrades().at(UpgradeType::coinmagnet).spawnProbability;
    const std::vector<PickupType> weighted =
        PogostickState::MakeWeightedList({{UpgradeType::coinmagnet, PickupType::CoinMagnet}});
    EXPECT_EQ(static_cast<int>(weighted.size()), magnets);
}

}  // namespace
}  // namespace zemlin
