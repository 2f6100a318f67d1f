#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/screens/RunStartScreen.h"

namespace zemlin {
namespace {

// Without a run controller in the scene, a play button can only show the game-over screen; a tap with two fingers
// down does nothing at all.
TEST(RunStartScreen, WithoutARunItShowsTheGameOverScreenUnlessTwoFingersAreDown) {
    for (const int fingers : {1, 2}) {
        InFreshProcess([&] {
            const ScratchFolder data;
            Folders::SetData(data.Path());
            DeviceStandIn::Install();
            SaveManager::Init();
            TestScene scene;
            scene.Spawn("Interface");
            scene.Step();
            const Ref<RunStartScreen> screen = scene.Add<RunStartScreen>();
            for (int finger = 0; finger < fingers; ++finger) {
                InputFeed::Press(Display::Size() / 2.0f, finger);
            }
            scene.Step();

            screen->StartRun();
            EXPECT_EQ(Navigation::GetTopScreenName() == UIScreens::GAMEOVER_SCREEN, fingers == 1) << fingers;
        });
    }
}

}  // namespace
}  // namespace zemlin
