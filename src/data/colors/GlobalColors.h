/*
 * Gathers the fixed colours for buttons, popups, stickers, lists and hoverboard abilities. They
 * are compile-time constants, so reading one needs no set-up or order of calls. Two groups are
 * private: the ability colours at the top, which many public board constants take over by name,
 * and the extra button shades at the end, which other classes get only through a scheme. Code
 * either names a public colour directly or passes a `ButtonType` and receives the colours of all
 * its states. Channels stand in the order red, green, blue, and a fourth number is the alpha, from
 * 0 to 255.
 */
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/runtime/OrderedMap.h"
#include "ui/buttons/UIButtonOverlayOff.h"

namespace zemlin {

/// A button's colour in each state. Where one is absent the widget keeps its own.
struct ButtonColorScheme {
    // The rows in `buttonColorData` name these members with designated initialisers, which must
    // follow the order of declaration. Moving a member here means reordering the rows as well. A
    // member that a row leaves out is empty, which is not the same as black.
    std::optional<Color32> light;
    // Set for `Primary`, `Tertiary` and the footer buttons other than `Footer_back`.
    std::optional<Color32> selected;
    // Set for `Primary` and `Tertiary` only, with the same grey for both.
    std::optional<Color32> unavailable;
    // Every scheme except the empty one of `Custom` sets this together with `light`.
    std::optional<Color32> original;
};

/// The colours that code gives to widgets while the game runs.
class GlobalColors {
    // An ability looks the same on nearly every board.
    static constexpr Color32 SUPER_JUMP_FILL{209, 91, 0};
    // Each ability has a pair, fill and icon, that is meant to be used together. The pairs have to
    // stand above the board constants, because the initialiser of a static member can only name
    // members declared before it. Changing one recolours every board constant that takes it over;
    // the super jump pair, for instance, serves five boards.
    static constexpr Color32 SUPER_JUMP_ICON{211, 249, 59};
    // Also used for Rome's `ZAPSIDEWAYS`, so a change here is not limited to constants with
    // teleport in their name.
    static constexpr Color32 TELEPORT_FILL{0, 93, 114};
    static constexpr Color32 TELEPORT_ICON{38, 237, 255};
    static constexpr Color32 DOUBLE_JUMP_FILL{133, 24, 151};
    static constexpr Color32 DOUBLE_JUMP_ICON{255, 233, 52};
    // The most widely shared pair: eight boards take it over, among them Rio under the name
    // `SUPER_SPEED_UP`.
    static constexpr Color32 SPEEDUP_FILL{177, 27, 27};
    static constexpr Color32 SPEEDUP_ICON{255, 239, 57};
    // Seven boards share this pair, including Hong Kong as `GLIDE` and Miami as `SMOOTHDRIFT`.
    static constexpr Color32 GLIDER_FILL{25, 123, 73};
    static constexpr Color32 GLIDER_ICON{0, 255, 138};
    // Shared by the surf board and the lumberjack board.
    static constexpr Color32 LOWRIDER_FILL{50, 102, 179};
    static constexpr Color32 LOWRIDER_ICON{191, 255, 81};

public:
    using ButtonType = UIButtonOverlayOff::ButtonType;

    // The map and the schemes in it last until the program ends, so a caller may keep a reference
    // to either.
    static const OrderedMap<ButtonType, ButtonColorScheme>& buttonColorData();
    /// A look without a scheme is logged, with the name of its button, and gets that of `Custom`.
    static const ButtonColorScheme& GetButtonColorScheme(ButtonType type, const SceneObject& button);
    /// The darker colour of a pressed button.
    static Color ApplyButtonPressColorOffset(Color32 color);

    // Taken from red, green and blue alike, on their scale of 0 to 255. Channels under 30 stop at
    // 0, so very dark colours lose less than the full step: `FOOTER_ME_COLOR` {1, 101, 1} becomes
    // {0, 71, 0}.
    static constexpr int COLOR_BUTTON_PRESSED_OFFSET = 30;

    // Stickers and gifts
    static constexpr Color32 AWARDS_NEW_STICKER_COLOR{255, 120, 38};
    static constexpr Color32 AWARDS_COLLECTIBLE_STICKER_COLOR{255, 231, 63};
    static constexpr Color32 TOP_RUN_STICKER_COLOR{245, 85, 3};
    static constexpr Color32 GIFT_COLOR{248, 151, 0};
    static constexpr Color32 GIFT_LABEL_COLOR{255, 255, 255};

    // Footer buttons
    static constexpr Color32 FOOTER_ME_COLOR{1, 101, 1};
    static constexpr Color32 FOOTER_SHOP_COLOR{38, 110, 171};
    // The scheme that uses this is keyed `Footer_friends`, not by the word in this name.
    static constexpr Color32 FOOTER_SOCIAL_COLOR{80, 43, 139};
    static constexpr Color32 FOOTER_BACK_COLOR{56, 56, 56};
    // Neither this nor the wait colour below belongs to a button scheme, so a change to them
    // doesn't show in `GetButtonColorScheme`.
    static constexpr Color32 FOOTER_BIG_PLAY_RESUME_COLOR{70, 157, 42};
    static constexpr Color32 FOOTER_BIG_WAIT_COLOR{118, 118, 118};

    // Action buttons
    static constexpr Color32 PRIMARY_ACTION_COLOR{65, 151, 42};
    // The same grey as `TERTIARY_ACTION_COLOR_UNAVAILABLE` and `FOOTER_BIG_WAIT_COLOR`, but each
    // has its own literal. To keep them alike, change all three.
    static constexpr Color32 PRIMARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118};
    static constexpr Color32 SECONDARY_ACTION_COLOR{244, 76, 0};
    static constexpr Color32 TERTIARY_ACTION_COLOR{54, 137, 190};
    static constexpr Color32 TERTIARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118};
    static constexpr Color32 EXIT_COLOR{168, 3, 3};
    static constexpr Color32 FACEBOOK_COLOR{59, 91, 153};
    static constexpr Color32 SEASONAL_COLOR_FILL_NORMAL{91, 170, 28};
    // Alpha 112 is about 44 percent, so what lies behind shows through, unlike with a plain
    // lighter green. It is public, while the light shades of the other schemes are private.
    static constexpr Color32 SEASONAL_COLOR_FILL_LIGHT{148, 227, 85, 112};
    // Red is one higher than in the grey of unavailable buttons, so the two don't compare as
    // equal.
    static constexpr Color32 SOCIAL_GREY{119, 118, 118};
    static constexpr Color32 COLOR_WHITE{255, 255, 255};
    // A fixed grey with no part in `ApplyButtonPressColorOffset`, which derives its result from
    // the colour it is given.
    static constexpr Color32 COLOR_PRESSED{128, 128, 128};

    // Event popups
    static constexpr Color32 EVENTS_POPUP_SPLASH_COLOR{0, 162, 255};
    static constexpr Color32 EVENTS_POPUP_DESCRIPTION_BOX_JACKPOT_EVENT_COLOR{1, 143, 254};
    static constexpr Color32 EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR{254, 157, 1};
    // Both glows are translucent: alpha 182 is about 71 percent, and the jackpot's 200 about 78.
    static constexpr Color32 EVENTS_POPUP_GLOW_DEFAULT_COLOR{221, 209, 76, 182};
    static constexpr Color32 EVENTS_POPUP_GLOW_JACKPOT_COLOR{170, 207, 229, 200};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_DEFAULT_TITLE_LINE_1_COLOR{7, 41, 74};
    // The same blue as the timer below and `EVENTS_POPUP_SPLASH_COLOR`. The three are separate
    // literals, so a new default blue has to be entered in each.
    static constexpr Color32 EVENTS_POPUP_CATEGORY_DEFAULT_TITLE_LINE_2_COLOR{0, 162, 255};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR{0, 162, 255};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_CONTENT_COLOR{255, 255, 255};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_VALENTINE_SPLASH_COLOR{131, 196, 250};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_VALENTINE_TITLE_LINE_1_COLOR{241, 74, 139};
    // The second title line and the timer share one colour here, just as they do in the default
    // category.
    static constexpr Color32 EVENTS_POPUP_CATEGORY_VALENTINE_TITLE_LINE_2_COLOR{252, 125, 187};
    static constexpr Color32 EVENTS_POPUP_CATEGORY_VALENTINE_TIMER_COLOR{252, 125, 187};
    // Alpha 75 is about 29 percent for both kinds of stripes, which leaves the background colour
    // dominant.
    static constexpr Color32 EVENTS_POPUP_STRIPES_JACKPOT{255, 255, 255, 75};
    static constexpr Color32 EVENTS_POPUP_STRIPES_NORMAL{255, 242, 66, 75};

    // In-run power-up buttons and counters
    static constexpr Color32 INACTIVE_HEADSTART_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128};
    // Inactive buttons are black at about half opacity, the same for both power-ups. The active
    // ones have a colour each, at alpha 229, about 90 percent.
    static constexpr Color32 INACTIVE_SCOREBOOSTER_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128};
    static constexpr Color32 ACTIVE_HEADSTART_BUTTON_BACKGROUND_COLOR{253, 225, 15, 229};
    static constexpr Color32 ACTIVE_SCOREBOOSTER_BUTTON_BACKGROUND_COLOR{0, 132, 255, 229};
    static constexpr Color32 ACTIVE_HEADSTART_GEAR_BACKGROUND_COLOR{254, 235, 0};
    static constexpr Color32 ACTIVE_HEADSTART_GEAR_COUNT_COLOR{153, 21, 7};
    static constexpr Color32 ACTIVE_SCOREBOOSTER_GEAR_BACKGROUND_COLOR{96, 214, 255};
    static constexpr Color32 ACTIVE_SCOREBOOSTER_GEAR_COUNT_COLOR{26, 62, 162};
    // Alpha 102 is exactly 40 percent, a little fainter than the inactive button backgrounds with
    // their 128.
    static constexpr Color32 INACTIVE_GEAR_BACKGROUND_COLOR{0, 0, 0, 102};
    static constexpr Color32 INACTIVE_GEAR_COUNT_COLOR{255, 255, 255};
    // Start and end are both white and the start differs in alpha alone, so a blend between them
    // fades the glow in without a change of hue. Starting from transparent black would take it
    // through grey.
    static constexpr Color32 INITIAL_GEAR_GLOW_COLOR{255, 255, 255, 0};
    static constexpr Color32 FINAL_GEAR_GLOW_COLOR{255, 255, 255};
    static constexpr Color32 INITIAL_HEADSTART_BUTTON_GLOW_COLOR{255, 255, 255, 0};
    // The button's glow ends at alpha 160, about 63 percent, so it stays translucent at its
    // strongest.
    static constexpr Color32 FINAL_HEADSTART_BUTTON_GLOW_COLOR{255, 255, 255, 160};
    static constexpr Color32 COINS_ORIGINAL_COLOR{255, 255, 255};
    static constexpr Color32 COINS_LIGHT_PURPLE{208, 166, 255};
    static constexpr Color32 COINS_DARK_PURPLE{142, 31, 186};
    // The two multiplier purples repeat the values of the coin purples. They are independent
    // literals, so either pair can change without the other.
    static constexpr Color32 MULTIPLIER_LIGHT_PURPLE{208, 166, 255};
    static constexpr Color32 MULTIPLIER_DARK_PURPLE{142, 31, 186};

    // Weekly hunt celebration
    static constexpr Color32 WEEKLYHUNT_CELEBRATION_TEXT_COLOR_STRIPED_BACKGROUND{0, 0, 0};
    // Alpha 50 makes the white stripes faint, at about 20 percent.
    static constexpr Color32 WEEKLYHUNT_STRIPE_COLOR{255, 255, 255, 50};
    static constexpr Color32 WEEKLYHUNT_CELEBRATION_TEXT_COLOR{0, 0, 0};
    static constexpr Color32 WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR{255, 255, 255};

    // Customization defaults
    static constexpr Color32 CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL{54, 137, 190};
    static constexpr Color32 CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON{14, 54, 80};
    // The hoverboard defaults have the same values as the character defaults above. The fill also
    // equals `TERTIARY_ACTION_COLOR`, but by value only: a new button colour would not carry over.
    static constexpr Color32 HOVERBOARD_CUSTOMIZATION_BASE_SKIN_FILL{54, 137, 190};
    static constexpr Color32 HOVERBOARD_CUSTOMIZATION_BASE_SKIN_ICON{14, 54, 80};

    // Hoverboard abilities
    static constexpr Color32 HOVERBOARD_THEME_HERO_SUPER_JUMP_FILL = SUPER_JUMP_FILL;
    // A constant set from a shared one has no colour of its own. To make a single board look
    // different, give its constant numbers here; editing the shared pair would alter the other
    // boards too.
    static constexpr Color32 HOVERBOARD_THEME_HERO_SUPER_JUMP_ICON = SUPER_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_HERO_TELEPORT_FILL = TELEPORT_FILL;
    static constexpr Color32 HOVERBOARD_THEME_HERO_TELEPORT_ICON = TELEPORT_ICON;
    // Trails have no shared pair. Every board with a trail, spark and music trails included,
    // brings its own numbers.
    static constexpr Color32 HOVERBOARD_THEME_STARBOARD_TRAIL_FILL{81, 103, 9};
    static constexpr Color32 HOVERBOARD_THEME_STARBOARD_TRAIL_ICON{255, 248, 46};
    static constexpr Color32 HOVERBOARD_THEME_STARBOARD_DOUBLE_JUMP_FILL = DOUBLE_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_STARBOARD_DOUBLE_JUMP_ICON = DOUBLE_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_GREAT_WHITE_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_GREAT_WHITE_SPEEDUP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_GREAT_WHITE_GLIDER_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_GREAT_WHITE_GLIDER_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_SURF_BOARD_LOWRIDER_FILL = LOWRIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_SURF_BOARD_LOWRIDER_ICON = LOWRIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_SURF_BOARD_GLIDER_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_SURF_BOARD_GLIDER_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_MONSTER_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MONSTER_SPEEDUP_ICON = SPEEDUP_ICON;
    // `JUMPER` takes the super jump pair, so this board matches the ones that use the longer name.
    static constexpr Color32 HOVERBOARD_THEME_MONSTER_JUMPER_FILL = SUPER_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MONSTER_JUMPER_ICON = SUPER_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_FREESTYLER_DOUBLE_JUMP_FILL = DOUBLE_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_FREESTYLER_DOUBLE_JUMP_ICON = DOUBLE_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_FREESTYLER_SUPER_JUMP_FILL = SUPER_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_FREESTYLER_SUPER_JUMP_ICON = SUPER_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_MIAMI_PINK_TRAIL_FILL{232, 74, 149};
    static constexpr Color32 HOVERBOARD_THEME_MIAMI_PINK_TRAIL_ICON{255, 185, 217};
    // `SMOOTHDRIFT` looks the same as a glider on other boards.
    static constexpr Color32 HOVERBOARD_THEME_MIAMI_SMOOTHDRIFT_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MIAMI_SMOOTHDRIFT_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_SKULLFIRE_DOUBLE_JUMP_FILL = DOUBLE_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_SKULLFIRE_DOUBLE_JUMP_ICON = DOUBLE_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_SKULLFIRE_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_SKULLFIRE_SPEEDUP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_ROME_ZAPSIDEWAYS_FILL = TELEPORT_FILL;
    static constexpr Color32 HOVERBOARD_THEME_ROME_ZAPSIDEWAYS_ICON = TELEPORT_ICON;
    static constexpr Color32 HOVERBOARD_THEME_ROME_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_ROME_SPEEDUP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_LUMBERJACK_DOUBLE_JUMP_FILL = DOUBLE_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_LUMBERJACK_DOUBLE_JUMP_ICON = DOUBLE_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_LUMBERJACK_LOWRIDER_FILL = LOWRIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_LUMBERJACK_LOWRIDER_ICON = LOWRIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_LONDONBOARD01_TRAIL_FILL{31, 57, 144};
    static constexpr Color32 HOVERBOARD_THEME_LONDONBOARD01_TRAIL_ICON{163, 220, 246};
    static constexpr Color32 HOVERBOARD_THEME_LONDONBOARD01_SUPER_JUMP_FILL = SUPER_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_LONDONBOARD01_SUPER_JUMP_ICON = SUPER_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_CHICK_TRAIL_FILL{251, 226, 13};
    static constexpr Color32 HOVERBOARD_THEME_CHICK_TRAIL_ICON{201, 77, 0};
    static constexpr Color32 HOVERBOARD_THEME_CHICK_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_CHICK_SPEEDUP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_VENICEBOARD02_GLIDER_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_VENICEBOARD02_GLIDER_ICON = GLIDER_ICON;
    // San Francisco and Bangkok have identical trail colours without a common constant, so a
    // change to one leaves the other as it is.
    static constexpr Color32 HOVERBOARD_THEME_SANFRANCISCOBOARD01_TRAIL_FILL{237, 97, 163};
    static constexpr Color32 HOVERBOARD_THEME_SANFRANCISCOBOARD01_TRAIL_ICON{248, 182, 212};
    static constexpr Color32 HOVERBOARD_THEME_HONGKONG_GLIDE_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_HONGKONG_GLIDE_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_BANGKOKBOARD01_TRAIL_FILL{237, 97, 163};
    static constexpr Color32 HOVERBOARD_THEME_BANGKOKBOARD01_TRAIL_ICON{248, 182, 212};
    static constexpr Color32 HOVERBOARD_THEME_ARABIABOARD01_TRAIL_FILL{156, 131, 97};
    static constexpr Color32 HOVERBOARD_THEME_ARABIABOARD01_TRAIL_ICON{212, 197, 174};
    static constexpr Color32 HOVERBOARD_THEME_CAIROBOARD02_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_CAIROBOARD02_SPEEDUP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_CAIROBOARD02_GLIDER_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_CAIROBOARD02_GLIDER_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_MUMBAIBOARD02_SPEEDUP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MUMBAIBOARD02_SPEEDUP_ICON = SPEEDUP_ICON;
    // An exception: this board's `ZAPSIDEWAYS` has its own violet pair, while Rome's follows the
    // teleport colours. Changing `TELEPORT_FILL` doesn't reach it.
    static constexpr Color32 HOVERBOARD_THEME_MUMBAIBOARD02_ZAPSIDEWAYS_FILL{93, 0, 180};
    static constexpr Color32 HOVERBOARD_THEME_MUMBAIBOARD02_ZAPSIDEWAYS_ICON{254, 147, 255};
    static constexpr Color32 HOVERBOARD_THEME_MARRAKESHBOARD02_GLIDER_FILL = GLIDER_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MARRAKESHBOARD02_GLIDER_ICON = GLIDER_ICON;
    static constexpr Color32 HOVERBOARD_THEME_MARRAKESHBOARD02_SUPER_JUMP_FILL = SUPER_JUMP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_MARRAKESHBOARD02_SUPER_JUMP_ICON = SUPER_JUMP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_RIOBOARD03_SPARK_TRAIL_FILL{255, 127, 0};
    static constexpr Color32 HOVERBOARD_THEME_RIOBOARD03_SPARK_TRAIL_ICON{255, 255, 0};
    static constexpr Color32 HOVERBOARD_THEME_RIOBOARD03_SUPER_SPEED_UP_FILL = SPEEDUP_FILL;
    static constexpr Color32 HOVERBOARD_THEME_RIOBOARD03_SUPER_SPEED_UP_ICON = SPEEDUP_ICON;
    static constexpr Color32 HOVERBOARD_THEME_STARTER_PACK_BOARD_01_MUSIC_TRAIL_FILL{48, 36, 140};
    static constexpr Color32 HOVERBOARD_THEME_STARTER_PACK_BOARD_01_MUSIC_TRAIL_ICON{120, 240, 255};

    // Tournament
    static constexpr Color32 TOPRUN_ME_PLAYER_BACKGROUND_COLOUR{11, 43, 83, 204};
    // The same dark blue as the background above, which has alpha 204, or 80 percent. As text on
    // that background it would hardly be readable.
    static constexpr Color32 TOPRUN_NORMAL_PLAYER_TEXT_COLOUR{11, 43, 83};
    static constexpr Color32 TOPRUN_POPUP_TEXT_BACKGROUND_PURPLE{111, 87, 150};
    static constexpr Color32 TOPRUN_POPUP_DIAMOND_BACKGROUND{152, 125, 196};
    static constexpr Color32 TOPRUN_POPUP_GOLD_BACKGROUND{255, 185, 29};
    static constexpr Color32 TOPRUN_POPUP_SILVER_BACKGROUND{85, 169, 233};
    static constexpr Color32 TOPRUN_POPUP_BRONZE_BACKGROUND{248, 142, 86};
    // From here on come five sets, numbered 00 to 40 in steps of ten. Each has a header
    // background, a title, a title shadow, and a dark and a light player background, so a new set
    // needs all five colours.
    static constexpr Color32 TOPRUN_RANK_HEADER_00_BACKGROUND_COLOUR{112, 84, 156};
    static constexpr Color32 TOPRUN_RANK_HEADER_00_TITLE_COLOUR{243, 235, 255};
    static constexpr Color32 TOPRUN_RANK_HEADER_00_TITLE_SHADOW_COLOUR{32, 0, 64};
    // The player backgrounds of all five sets have alpha 127, just under half, so both shades of a
    // set mix equally with what is behind them.
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_00_DARK_COLOUR{130, 83, 168, 127};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_00_LIGHT_COLOUR{203, 159, 221, 127};
    static constexpr Color32 TOPRUN_RANK_HEADER_10_BACKGROUND_COLOUR{238, 181, 72};
    static constexpr Color32 TOPRUN_RANK_HEADER_10_TITLE_COLOUR{255, 249, 229};
    static constexpr Color32 TOPRUN_RANK_HEADER_10_TITLE_SHADOW_COLOUR{189, 124, 0};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_10_DARK_COLOUR{255, 190, 16, 127};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_10_LIGHT_COLOUR{255, 232, 152, 127};
    static constexpr Color32 TOPRUN_RANK_HEADER_20_BACKGROUND_COLOUR{60, 124, 173};
    static constexpr Color32 TOPRUN_RANK_HEADER_20_TITLE_COLOUR{243, 253, 255};
    static constexpr Color32 TOPRUN_RANK_HEADER_20_TITLE_SHADOW_COLOUR{2, 77, 135};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_20_DARK_COLOUR{49, 166, 255, 127};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_20_LIGHT_COLOUR{138, 196, 233, 127};
    static constexpr Color32 TOPRUN_RANK_HEADER_30_BACKGROUND_COLOUR{236, 145, 96};
    static constexpr Color32 TOPRUN_RANK_HEADER_30_TITLE_COLOUR{255, 255, 255};
    static constexpr Color32 TOPRUN_RANK_HEADER_30_TITLE_SHADOW_COLOUR{185, 87, 34};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_30_DARK_COLOUR{252, 163, 117, 127};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_30_LIGHT_COLOUR{255, 226, 211, 127};
    static constexpr Color32 TOPRUN_RANK_HEADER_40_BACKGROUND_COLOUR{112, 132, 145};
    static constexpr Color32 TOPRUN_RANK_HEADER_40_TITLE_COLOUR{244, 244, 244};
    static constexpr Color32 TOPRUN_RANK_HEADER_40_TITLE_SHADOW_COLOUR{62, 91, 110};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_40_DARK_COLOUR{109, 153, 184, 127};
    static constexpr Color32 TOPRUN_PLAYER_BACKGOURD_40_LIGHT_COLOUR{170, 201, 223, 127};

    // Country and language lists
    static constexpr Color32 COUNTRY_POPUP_NORMAL_CELL_TEXT_COLOUR{11, 43, 83};
    // Only the selected cell departs from the dark blue that the normal cells share with
    // `TOPRUN_NORMAL_PLAYER_TEXT_COLOUR`.
    static constexpr Color32 COUNTRY_POPUP_SELECTED_CELL_TEXT_COLOUR{3, 116, 165};

    // Character-name event
    static constexpr Color32 CHARACTERWORDEVENT_CELEBRATION_BLUE{9, 42, 83};
    static constexpr Color32 CHARACTERWORDEVENT_CELEBRATION_WHITE{255, 255, 255};
    // Each celebration colour has a shadow of opposite or softer tone: the blue shadow is lighter
    // than its blue, the white shadow darker than its white.
    static constexpr Color32 CHARACTERWORDEVENT_CELEBRATION_BLUESHADOW{30, 84, 127};
    static constexpr Color32 CHARACTERWORDEVENT_CELEBRATION_WHITESHADOW{158, 213, 255};
    static constexpr Color32 CHARACTERWORDEVENT_POPUP_NAME_ACTIVE{255, 255, 255};
    static constexpr Color32 CHARACTERWORDEVENT_POPUP_NAME_INACTIVE{181, 107, 18};
    // Name and shadow have to switch state together. Active is white over dark brown, inactive is
    // brown over pale yellow; mixing them would put brown on brown or white on pale yellow.
    static constexpr Color32 CHARACTERWORDEVENT_POPUP_NAME_SHADOW_ACTIVE{143, 69, 0};
    static constexpr Color32 CHARACTERWORDEVENT_POPUP_NAME_SHADOW_INACTIVE{254, 230, 140};

private:
    // Only for the button schemes.
    static constexpr Color32 FOOTER_ME_COLOR_LIGHT{118, 152, 69};
    // Selected footer buttons are darker than their base colour, here with green down from 101 to
    // 48, while the light shades are brighter.
    static constexpr Color32 FOOTER_ME_COLOR_SELECTED{1, 48, 1};
    static constexpr Color32 FOOTER_SHOP_COLOR_LIGHT{99, 155, 194};
    static constexpr Color32 FOOTER_SHOP_COLOR_SELECTED{15, 49, 79};
    static constexpr Color32 FOOTER_SOCIAL_COLOR_LIGHT{138, 108, 202};
    static constexpr Color32 FOOTER_SOCIAL_COLOR_SELECTED{36, 18, 65};
    static constexpr Color32 FOOTER_BACK_COLOR_LIGHT{130, 130, 130};
    static constexpr Color32 PRIMARY_ACTION_COLOR_LIGHT{153, 206, 60};
    // A selected primary button turns from green to the blue of `TERTIARY_ACTION_COLOR` instead of
    // a shade of its own colour.
    static constexpr Color32 PRIMARY_ACTION_COLOR_SELECTED{54, 137, 190};
    static constexpr Color32 SECONDARY_ACTION_COLOR_LIGHT{255, 199, 46};
    static constexpr Color32 TERTIARY_ACTION_COLOR_LIGHT{183, 227, 245, 112};
    // Equal to `TERTIARY_ACTION_COLOR`, so the scheme gives the same colour for selected and
    // original. Leaving it out would be different: the widget would then keep its own.
    static constexpr Color32 TERTIARY_ACTION_COLOR_SELECTED{54, 137, 190};
    static constexpr Color32 EXIT_COLOR_LIGHT{255, 81, 81};
    // White at alpha 60, about 24 percent, so it works as a light veil and not as a lighter blue.
    static constexpr Color32 FACEBOOK_COLOR_LIGHT{255, 255, 255, 60};
    // Serves as the `light` colour of `SocialGrey`, although its name lacks the ending that the
    // other light shades have.
    static constexpr Color32 SOCIAL_GRAY_OVERLAY{160, 160, 160};
};

}  // namespace zemlin
