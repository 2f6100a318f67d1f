/*
 * Pairs each kind of button with the colours of its states, and works out the darker colour for a
 * press. The schemes are built once from the constants in the header and handed out by reference.
 */
#include "data/colors/GlobalColors.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

const OrderedMap<GlobalColors::ButtonType, ButtonColorScheme>& GlobalColors::buttonColorData() {
    using enum ButtonType;
    // The map is built on the first call and deliberately never deleted, so references to its
    // schemes stay valid even while static objects are destroyed at exit.
    static const auto& schemes = *new OrderedMap<ButtonType, ButtonColorScheme>{
        // clang-format off
        {Custom, {}},
        {Facebook, {.light = FACEBOOK_COLOR_LIGHT, .original = FACEBOOK_COLOR}},
        {Footer_back, {.light = FOOTER_BACK_COLOR_LIGHT, .original = FOOTER_BACK_COLOR}},
        {Footer_friends, {.light = FOOTER_SOCIAL_COLOR_LIGHT, .selected = FOOTER_SOCIAL_COLOR_SELECTED, .original = FOOTER_SOCIAL_COLOR}},
        {Footer_me, {.light = FOOTER_ME_COLOR_LIGHT, .selected = FOOTER_ME_COLOR_SELECTED, .original = FOOTER_ME_COLOR}},
        {Footer_shop, {.light = FOOTER_SHOP_COLOR_LIGHT, .selected = FOOTER_SHOP_COLOR_SELECTED, .original = FOOTER_SHOP_COLOR}},
        {Primary, {.light = PRIMARY_ACTION_COLOR_LIGHT, .selected = PRIMARY_ACTION_COLOR_SELECTED, .unavailable = PRIMARY_ACTION_COLOR_UNAVAILABLE, .original = PRIMARY_ACTION_COLOR}},
        {Seasonal, {.light = SEASONAL_COLOR_FILL_LIGHT, .original = SEASONAL_COLOR_FILL_NORMAL}},
        {Secondary, {.light = SECONDARY_ACTION_COLOR_LIGHT, .original = SECONDARY_ACTION_COLOR}},
        {SocialGrey, {.light = SOCIAL_GRAY_OVERLAY, .original = SOCIAL_GREY}},
        {Tertiary, {.light = TERTIARY_ACTION_COLOR_LIGHT, .selected = TERTIARY_ACTION_COLOR_SELECTED, .unavailable = TERTIARY_ACTION_COLOR_UNAVAILABLE, .original = TERTIARY_ACTION_COLOR}},
        {Exit, {.light = EXIT_COLOR_LIGHT, .original = EXIT_COLOR}},
        // clang-format on
    };
    return schemes;
}

const ButtonColorScheme& GlobalColors::GetButtonColorScheme(ButtonType type, const SceneObject& button) {
    if (!buttonColorData().contains(type)) {
        QuexDebug::LogError("No color scheme for button type: " + EnumName(type) + " " + button.Name(), &button);
        // `Custom` must keep its entry, because the lookup below relies on it. Its scheme is
        // empty, so the widget keeps its own colours.
        type = ButtonType::Custom;
    }
    return buttonColorData().at(type);
}

Color GlobalColors::ApplyButtonPressColorOffset(Color32 color) {
    const auto darken = [](int channel) {
        // The subtraction is done in `int` and can go below zero. A channel of 15 gives -15 and
        // becomes 0; without the limit the cast would wrap it to 241, nearly full brightness.
        return static_cast<std::uint8_t>(std::max(channel - COLOR_BUTTON_PRESSED_OFFSET, 0));
    };
    // Alpha is passed on unchanged: {65, 151, 42} becomes {35, 121, 12} with the same opacity.
    return Color32{darken(color.r), darken(color.g), darken(color.b), color.a}.ToColor();
}

}  // namespace zemlin
