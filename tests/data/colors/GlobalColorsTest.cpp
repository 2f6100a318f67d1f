/*
 * Checks the colour a button takes while pressed and the colour scheme chosen for each button
 * type.
 */
#include <gtest/gtest.h>

#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "engine/scene/Scene.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {

// Pressing darkens red, green and blue, stopping at 0, and leaves alpha alone: {20, 20, 20, 128}
// becomes {0, 0, 0, 128}.
TEST(GlobalColors, DarkenAPressedButtonButKeepItsAlpha) {
    const struct {
        Color32 normal;
        Color32 pressed;
    } cases[] = {
        {GlobalColors::PRIMARY_ACTION_COLOR, {35, 121, 12}},
        {GlobalColorsGenerated::DISCOUNT_STICKER_COLOR, {34, 191, 145}},
        {{20, 20, 20, 128}, {0, 0, 0, 128}},
    };
    for (const auto& [normal, pressed] : cases) {
        EXPECT_EQ(GlobalColors::ApplyButtonPressColorOffset(normal), pressed.ToColor());
    }
}

TEST(GlobalColors, HaveASchemeForEveryLookAndReportAnyOther) {
    using Look = GlobalColors::ButtonType;
    TestScene scene;
    CapturedConsole console;
    const SceneObject& button = Scene::Create("PlayButton");
    for (const Look look : EnumValues<Look>()) {
        // Custom is the one valid type without an original colour.
        EXPECT_EQ(GlobalColors::GetButtonColorScheme(look, button).original.has_value(), look != Look::Custom);
    }
    EXPECT_EQ(GlobalColors::GetButtonColorScheme(Look::Tertiary, button).light, (Color32{183, 227, 245, 112}));

    // A number outside the enum also yields no original colour, but logs an error with that number
    // and the button's object name.
    EXPECT_FALSE(GlobalColors::GetButtonColorScheme(Look(5), button).original);
    EXPECT_EQ(console.Texts(ConsoleKind::Error),
              std::vector<std::string>{"No color scheme for button type: 5 PlayButton"});
}

}  // namespace zemlin
