/*
 * Compile-time colour constants, each given as three components, that can be used without an
 * object of the struct or any loading. They are grouped by the element they paint: a background or
 * bar, its text, and often a _SHADOW constant that goes with the text of the same name. ACTIVE and
 * INACTIVE name two parallel sets for the same elements, so a change to one set leaves the other
 * as it was.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The colours of the weekly hunt and of discount stickers. Promotions borrow both for their timers.
struct GlobalColorsGenerated {
    static constexpr Color32 DISCOUNT_STICKER_COLOR{64, 221, 175};
    static constexpr Color32 DISCOUNT_STICKER_LABEL_COLOR{255, 249, 196};
    static constexpr Color32 WEEKLYHUNT_CITY_NAME{238, 102, 160};
    // The timer repeats the two discount sticker values, 64, 221, 175 and 255, 249, 196, as
    // constants of its own. A change to one pair doesn't reach the other.
    static constexpr Color32 WEEKLYHUNT_TIMER_BG{64, 221, 175};
    static constexpr Color32 WEEKLYHUNT_TIMER_TEXT{255, 249, 196};
    static constexpr Color32 WEEKLYHUNT_SPLASH{253, 245, 178};
    static constexpr Color32 WEEKLYHUNT_SPLASH_SHADOW{226, 205, 91};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_BG_GRADIENT_TOP{135, 227, 255};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_BG_GRADIENT_BOTTOM{75, 184, 237};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_PROGRESSBAR_BG{255, 251, 214};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_PROGRESSBAR_FG{87, 235, 172};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_PROGRESSBAR_TEXT{42, 149, 88};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_TITLE_TEXT{42, 157, 211};
    // A pale shadow under a darker title. The goal text below is the reverse, pale on a dark
    // shadow, so the two pairs can't swap shadows.
    static constexpr Color32 WEEKLYHUNT_ACTIVE_TITLE_TEXT_SHADOW{213, 253, 255};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_GOAL_TEXT{255, 251, 183};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_GOAL_TEXT_SHADOW{6, 138, 200};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_TITLE_TEXT{233, 86, 140};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_TITLE_TEXT_SHADOW{255, 222, 243};
    static constexpr Color32 WEEKLYHUNT_REWARD_HEADLINE{255, 251, 214};
    static constexpr Color32 WEEKLYHUNT_REWARD_HEADLINE_SHADOW{231, 89, 165};
    static constexpr Color32 WEEKLYHUNT_REWARD_AND_AMOUNT_TEXT{229, 74, 137};
    static constexpr Color32 WEEKLYHUNT_REWARD_AND_AMOUNT_TEXT_SHADOW{255, 231, 249};
    // Text and fill are both lighter than in the active bar: the text is 112, 217, 157 here and
    // 42, 149, 88 there.
    static constexpr Color32 WEEKLYHUNT_INACTIVE_PROGRESSBAR_TEXT{112, 217, 157};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_PROGRESSBAR_FG{173, 252, 218};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_PROGRESSBAR_BG{254, 255, 203};
    static constexpr Color32 WEEKLYHUNT_REWARD_BG_GRADIENT_TOP{255, 194, 218};
    static constexpr Color32 WEEKLYHUNT_REWARD_BG_GRADIENT_BOTTOM{253, 146, 186};
    static constexpr Color32 WEEKLYHUNT_DIVIDER{85, 189, 233};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_STATUS_TEXT{255, 255, 182};
    static constexpr Color32 WEEKLYHUNT_ACTIVE_STATUS_TEXT_SHADOW{0, 141, 192};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_STATUS_TEXT{254, 255, 221};
    static constexpr Color32 WEEKLYHUNT_INACTIVE_STATUS_TEXT_SHADOW{200, 54, 133};
    // The flat colour lies between the two gradient ends above: its green is 161, between 146 and
    // 194.
    static constexpr Color32 WEEKLYHUNT_REWARD_BG{254, 161, 196};
    static constexpr Color32 WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR_STRIPED_BACKGROUND{255, 255, 255};
    static constexpr Color32 WEEKLYHUNT_CELEBRATION_STRIPE_COLOR{168, 254, 255};
};

}  // namespace zemlin
