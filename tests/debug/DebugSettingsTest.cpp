/*
 * Checks that the debug settings refuse use when they are not allowed, and that the four buttons
 * of the debug popup switch their features on and off. The popup test is one long sequence in a
 * process of its own: clicks change lasting state, such as layer collisions or the counter object,
 * and later checks build on it. Captions are read from the scene through LabelOf, so the tests
 * depend on the popup's node paths as well as on the button classes.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "debug/fps/FPSCounter.h"
#include "debug/settings/DebugButtons.h"
#include "debug/settings/DebugSettings.h"
#include "debug/settings/DebugSettingsPopup.h"
#include "debug/settings/FreeMemoryStatus.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/application/Layers.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"

namespace zemlin {
namespace {

// The button's name is a node directly under BGFill, and its caption sits at Face/Label below it:
// "FPS" leads to BGFill/FPS/Face/Label. The result of Find is used at once, so the path has to
// exist.
std::string LabelOf(const UIPopup& popup, const char* button) {
    return popup.Owner().Node().Find(std::string("BGFill/") + button + "/Face/Label")->Owner().Get<Label>()->Text();
}

TEST(DebugSettings, AReleaseMayNotUseThem) {
    ASSERT_FALSE(DebugSettings::IsAllowed());
    try {
        // FAIL leaves the test at once and is reached only if the call returned without throwing.
        // The text of the error is part of what is checked.
        DebugSettings::CharacterInvincible();
        FAIL() << "no error";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Use of DebugSetting not allowed");
    }
    EXPECT_THROW(DebugSettings::SetQueuedEnvironmentKinds({}), engine::InvalidOperationError);
    EXPECT_THROW(DebugSettings::UnlockedSceneCamera(), engine::InvalidOperationError);
}

TEST(DebugButtons, EachShowsAndFlipsItsSwitch) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<DebugSettingsPopup> popup = ui.Open<DebugSettingsPopup>("DebugSettingsPopup");
        ASSERT_TRUE(popup);
        ui.scene.Step();
        SceneObject& root = popup->Owner();
        const auto click = [&root](const char* button) {
            SceneObject& object = root.Node().Find(std::string("BGFill/") + button)->Owner();
            // Each button has its own component class, so Get is tried for one after the other,
            // and an object with none of the first three is taken to be the memory button.
            if (const Ref<CharacterInvincibleButton> invincible = object.Get<CharacterInvincibleButton>()) {
                invincible->Click();
            } else if (const Ref<CharacterIgnoreObstaclesButton> obstacles =
                           object.Get<CharacterIgnoreObstaclesButton>()) {
                obstacles->Click();
            } else if (const Ref<FPSCounterButton> counter = object.Get<FPSCounterButton>()) {
                counter->Click();
            } else {
                object.Get<FreeMemoryButton>()->Click();
            }
        };

        EXPECT_EQ(LabelOf(*popup, "Invincible"), "Invincible: OFF");
        click("Invincible");
        EXPECT_EQ(LabelOf(*popup, "Invincible"), "Invincible: ON");

        const int character = Layers::FindLayer("Character");
        const int hit = Layers::FindLayer("Hit");
        // Collisions have to be on beforehand, or the check after the click would prove nothing.
        ASSERT_TRUE(Physics::LayersCollide(character, hit));
        EXPECT_EQ(LabelOf(*popup, "Obstacles"), "Ignore Obstacles: OFF");
        click("Obstacles");
        EXPECT_FALSE(Physics::LayersCollide(character, hit));
        EXPECT_EQ(LabelOf(*popup, "Obstacles"), "Ignore Obstacles: ON");

        EXPECT_FALSE(FPSCounter::Instance());
        EXPECT_EQ(LabelOf(*popup, "FPS"), "FPS Counter: OFF");
        click("FPS");
        ASSERT_TRUE(FPSCounter::Instance());
        EXPECT_TRUE(FPSCounter::Instance()->Visible());
        EXPECT_TRUE(FPSCounter::Instance()->Owner().IsActive());
        EXPECT_EQ(LabelOf(*popup, "FPS"), "FPS Counter: ON");
        ui.scene.Run(std::chrono::milliseconds(600));
        EXPECT_TRUE(FPSCounter::Instance()->Owner().Get<Label>()->Text().ends_with(" FPS"));
        click("FPS");
        EXPECT_FALSE(FPSCounter::Instance()->Owner().IsActive());
        EXPECT_EQ(LabelOf(*popup, "FPS"), "FPS Counter: OFF");
        // With the two clicks below, the five clicks run on, off, on, off, on, so the counter is
        // visible again before it is hidden from outside.
        click("FPS");
        const Ref<FPSCounter> made = FPSCounter::Instance();
        click("FPS");
        click("FPS");
        EXPECT_EQ(FPSCounter::Instance(), made) << "the counter is made once";

        // Hidden from elsewhere while the popup was away: the button reads the counter when it comes back.
        SceneObject& fpsButton = root.Node().Find("BGFill/FPS")->Owner();
        fpsButton.SetActive(false);
        made->ToggleVisible(false);
        fpsButton.SetActive(true);
        EXPECT_EQ(LabelOf(*popup, "FPS"), "FPS Counter: OFF");

        EXPECT_FALSE(FreeMemoryStatus::Instance());
        click("Memory");
        ASSERT_TRUE(FreeMemoryStatus::Instance());
        EXPECT_TRUE(FreeMemoryStatus::Instance()->Owner().IsActive());
        EXPECT_EQ(LabelOf(*popup, "Memory"), "Free Memory Status: ON");
        ui.scene.Run(std::chrono::milliseconds(600));
        EXPECT_TRUE(FreeMemoryStatus::Instance()->Owner().Get<Label>()->Text().ends_with(" MB Free"));
        click("Memory");
        EXPECT_FALSE(FreeMemoryStatus::Instance()->Owner().IsActive());
        EXPECT_EQ(LabelOf(*popup, "Memory"), "Free Memory Status: OFF");
    });
}

}  // namespace
}  // namespace zemlin
