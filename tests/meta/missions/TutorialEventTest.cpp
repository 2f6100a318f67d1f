/*
 * Tests what follows when a body leaves a tutorial volume: the tutorial ends and onboarding
 * tracking begins, or an arrow under the main camera appears and later hides. The fixture builds
 * the volume and moves bodies through it, stepping the scene so that physics sees them enter and
 * leave. LastVolume returns an event that ends the tutorial, and the arrow tests switch that off
 * before a body passes.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "analytics/Flurry.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "meta/missions/OnboardingTracking.h"
#include "meta/missions/tutorial/TutorialEvent.h"
#include "run/PassiveGame.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

constexpr Vec3 INSIDE{0, 0, 0};
// The volume reaches 10 units from the origin along z, so 100 is well outside it.
constexpr Vec3 BEYOND{0, 0, 100};

class TutorialTrack : public testing::Test {
protected:
    TutorialTrack() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        Flurry::StartSession("KEY");
    }

    /// A volume around the origin that ends the tutorial.
    Ref<TutorialEvent> LastVolume() {
        SceneObject& volume = Scene::Create("Volume");
        const Ref<BoxCollider> box = volume.Add<BoxCollider>();
        box->SetSize({40, 20, 20});
        box->SetIsTrigger(true);
        const Ref<TutorialEvent> event = volume.Add<TutorialEvent>();
        event->endTutorial = true;
        return event;
    }

    /// A body that passes through the volume and leaves it.
    void PassThrough(const char* name) {
        SceneObject& body = scene.SpawnBody("Player", INSIDE);
        // Named before the first step, since the name tells the runner from other bodies:
        // Character ends the tutorial and Guard does not.
        body.SetName(name);
        // The steps let physics notice the body inside before it moves. Without them there would
        // be no entry, and so no exit to react to.
        scene.Step(3);
        body.Node().SetPosition(BEYOND);
        scene.Step(3);
    }

    TestScene scene;
    FlurryCalls calls;
};

TEST_F(TutorialTrack, OnlyTheRunnerLeavingTheLastVolumeEndsTheTutorial) {
    LastVolume();
    PassThrough("Guard");
    EXPECT_FALSE(OnboardingSave::isTutorialCompleted());
    EXPECT_FALSE(OnboardingTracking::IsTrackingActive());

    PassThrough("Character");
    EXPECT_TRUE(OnboardingSave::isTutorialCompleted());
    EXPECT_TRUE(OnboardingTracking::IsTrackingActiveFor(OnboardingTracking::ScreenType::Gameover));
    EXPECT_TRUE(OnboardingTracking::IsTrackingActiveFor(OnboardingTracking::ScreenType::FrontScreen));
    const std::vector<Sent> sent = calls.Take();
    // Two bodies passed through, but the exit is reported once, for the runner.
    EXPECT_EQ(std::ranges::count(sent, "Tutorial exit", &Sent::name), 1);
}

TEST_F(TutorialTrack, AnArrowThatOutlastsTheRunWaitsOutOfViewAndHides) {
    SceneObject& camera = Scene::Create("Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>();
    SceneObject& arrow = camera.AddChild("arrow");
    // Hidden at first, so that finding it active later shows that the event switched it on.
    arrow.SetActive(false);
    const Ref<TutorialEvent> event = LastVolume();
    event->endTutorial = false;
    event->direction = 90;

    PassThrough("Character");
    EXPECT_TRUE(arrow.ActiveSelf());
    // With no Game in the scene the arrow is put far off at 2000, 2000, yet it still hides itself
    // within the 1.1 seconds that follow.
    EXPECT_EQ(arrow.Node().LocalPosition(), Vec3(2000, 2000, 0)) << "no run is under way";
    scene.Run(1.1s);
    EXPECT_FALSE(arrow.ActiveSelf());
    EXPECT_FALSE(OnboardingSave::isTutorialCompleted());
}

// The arrow sweeps across the middle of the view, where the count back into a paused run shows its numbers.
TEST_F(TutorialTrack, AnArrowWaitsUnseenWhileTheRunIsPaused) {
    const Ref<Game> game = AddPassiveGame();
    game->IsInGame.SetValue(true);
    SceneObject& camera = Scene::Create("Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>();
    SceneObject& arrow = camera.AddChild("arrow");
    const Ref<MeshRenderer> look = arrow.Add<MeshRenderer>();
    look->SetSharedMaterial(Material::Create(nullptr));
    arrow.SetActive(false);
    const Ref<TutorialEvent> event = LastVolume();
    event->endTutorial = false;

    PassThrough("Character");
    ASSERT_TRUE(arrow.ActiveSelf());
    EXPECT_TRUE(look->Enabled());
    game->TriggerPause(true);
    // Two seconds is longer than the 1.1 in which a running sweep ends, so an arrow that is still
    // active shows that its time stood still. Just the renderer is off, which lets the sweep go on
    // after the pause.
    scene.Run(2s);
    EXPECT_TRUE(arrow.ActiveSelf()) << "its sweep waits";
    EXPECT_FALSE(look->Enabled());
    game->TriggerPause(false);
    scene.Step();
    EXPECT_TRUE(look->Enabled());
    scene.Run(1.1s);
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(TutorialTrack, NamesEachMessageByItsText) {
    const Ref<TutorialEvent> event = LastVolume();
    EXPECT_EQ(event->GetStringForTutorial(), "");
    event->tutorialText = TutorialEvent::TutorialText::FreshMoves;
    EXPECT_EQ(event->GetStringForTutorial(), Strings::Get("TUTORIAL_FRESH_MOVES"));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(event->GetStringForTutorial().empty());
    EXPECT_FALSE(event->IsTutorialActionEqualToShowText());
}

}  // namespace
}  // namespace zemlin
