/*
 * Turns a constant table of board themes into a map from board to theme list, and answers lookups
 * on it by power, identifier or display order. The lookups go through
 * `TryGetCustomThemesForBoard`, so a board without rows gives a plain "not found" result, whose
 * form depends on the method: null, no value, `none`, 0, -1 or an empty string. Three kinds of
 * number are in use and must not be mixed: the value of a theme's order, that value plus one, and
 * a position in the list. Nothing here changes the map once it is built, so pointers into it can
 * be handed between the methods.
 */
#include "powerups/hoverboard/HoverboardThemes.h"

#include <algorithm>
#include <set>

#include "data/colors/GlobalColors.h"
#include "data/texts/Strings.h"
#include "engine/runtime/FirstUse.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using enum BoardId;
using enum ThemeIdentifier;
using Ability = BoardAbility;
using UIOrder = HoverboardThemes::UIOrder;

// The table fills this struct by position, so its field order is part of every row. `title` and
// `iconName` share a type, as do `fill` and `icon`; swapping either two would still compile and
// would quietly exchange their values in the whole table.
struct Row {
    BoardId board;
    UIOrder order;
    ThemeIdentifier identifier;
    Ability power;
    int price;  ///< Keys.
    const char* title;
    const char* iconName;
    Color32 fill;
    Color32 icon;
};

// Expands to two initialisers separated by a comma, for `fill` and then `icon`:
// `THEME_COLORS(MIAMI_TRAIL)` would name `HOVERBOARD_THEME_MIAMI_TRAIL_FILL` and
// `HOVERBOARD_THEME_MIAMI_TRAIL_ICON`. Some boards borrow another's pair, as `transylvaniaBoard01`
// does with `ROME_ZAPSIDEWAYS`, so changing such a colour changes more than one board.
#define THEME_COLORS(X) GlobalColors::HOVERBOARD_THEME_##X##_FILL, GlobalColors::HOVERBOARD_THEME_##X##_ICON

// These are keys, not display text: they end up in a theme's `title`, which `GetBoardPowerName`
// resolves through `Strings::Get`. A row may use a key of its own instead, as the `Teleport` theme
// of `mumbaiBoard02` does, so the text cannot be derived from the power alone.
constexpr char ZAP[] = "HOVERBOARD_ABILITY_ZAP_SIDEWAYS_DESCRIPTION";
constexpr char SUPER_JUMP[] = "HOVERBOARD_ABILITY_SUPER_JUMP_DESCRIPTION";
constexpr char DOUBLE_JUMP[] = "HOVERBOARD_ABILITY_DOUBLE_JUMP_DESCRIPTION";
constexpr char SPEED_UP[] = "HOVERBOARD_ABILITY_SPEED_UP_DESCRIPTION";
constexpr char SMOOTH_DRIFT[] = "HOVERBOARD_ABILITY_SMOOTH_DRIFT_DESCRIPTION";
constexpr char STAY_LOW[] = "HOVERBOARD_ABILITY_STAY_LOW_DESCRIPTION";

constexpr char ZAP_ICON[] = "icon_upgrade_zap_sideways";
constexpr char SUPER_JUMP_ICON[] = "icon_upgrade_super_jump";
constexpr char DOUBLE_JUMP_ICON[] = "icon_upgrade_double_jump";
constexpr char SPEED_UP_ICON[] = "icon_upgrade_speed_up";
constexpr char SMOOTH_DRIFT_ICON[] = "icon_upgrade_smooth_drift";
constexpr char STAY_LOW_ICON[] = "icon_upgrade_stay_low";

// Saves are keyed by these identifiers, so odd ones stay: the starboard's second theme is heroboardTheme02, and the
// cairoBoard02's two themes are numbered the other way round.
const Row ROWS[] = {
    // clang-format off
    {theoriginal, UIOrder::First, heroboardTheme01, Ability::Teleport, 40, ZAP, ZAP_ICON, THEME_COLORS(HERO_TELEPORT)},
    {theoriginal, UIOrder::Second, heroboardTheme02, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(HERO_SUPER_JUMP)},
    {starboard, UIOrder::First, starboardTheme01, Ability::Vanity, 0, "HOVERBOARD_ABILITY_STAR_TRAIL_DESCRIPTION", "icon_upgrade_star_trail", THEME_COLORS(STARBOARD_TRAIL)},
    {starboard, UIOrder::Second, heroboardTheme02, Ability::DoubleJump, 45, DOUBLE_JUMP, DOUBLE_JUMP_ICON, THEME_COLORS(STARBOARD_DOUBLE_JUMP)},
    {greatWhiteWakeboard, UIOrder::First, greatWhiteTheme01, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(GREAT_WHITE_SPEEDUP)},
    {greatWhiteWakeboard, UIOrder::Second, greatWhiteTheme02, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(GREAT_WHITE_GLIDER)},
    {surfboard, UIOrder::First, surfboardTheme01, Ability::Lowrider, 55, STAY_LOW, STAY_LOW_ICON, THEME_COLORS(SURF_BOARD_LOWRIDER)},
    {surfboard, UIOrder::Second, surfboardTheme02, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(SURF_BOARD_GLIDER)},
    {monster, UIOrder::First, monsterTheme1, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(MONSTER_SPEEDUP)},
    {monster, UIOrder::Second, monsterTheme2, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(MONSTER_JUMPER)},
    {snowboard, UIOrder::First, snowboardTheme1, Ability::DoubleJump, 45, DOUBLE_JUMP, DOUBLE_JUMP_ICON, THEME_COLORS(FREESTYLER_DOUBLE_JUMP)},
    {snowboard, UIOrder::Second, snowboardTheme2, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(FREESTYLER_SUPER_JUMP)},
    {miami, UIOrder::First, miamiTheme1, Ability::Vanity, 30, "HOVERBOARD_ABILITY_PINK_TRAIL_DESCRIPTION", "icon_upgrade_pink_trail", THEME_COLORS(MIAMI_PINK_TRAIL)},
    {miami, UIOrder::Second, miamiTheme2, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(MIAMI_SMOOTHDRIFT)},
    {skullfire, UIOrder::First, skullfireTheme1, Ability::DoubleJump, 45, DOUBLE_JUMP, DOUBLE_JUMP_ICON, THEME_COLORS(SKULLFIRE_DOUBLE_JUMP)},
    {skullfire, UIOrder::Second, skullfireTheme02, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(SKULLFIRE_SPEEDUP)},
    {rome, UIOrder::First, romeTheme01, Ability::Teleport, 40, ZAP, ZAP_ICON, THEME_COLORS(ROME_ZAPSIDEWAYS)},
    {rome, UIOrder::Second, romeTheme02, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(ROME_SPEEDUP)},
    {treehugger, UIOrder::First, lumberjackTheme01, Ability::DoubleJump, 45, DOUBLE_JUMP, DOUBLE_JUMP_ICON, THEME_COLORS(LUMBERJACK_DOUBLE_JUMP)},
    {treehugger, UIOrder::Second, lumberjackTheme02, Ability::Lowrider, 55, STAY_LOW, STAY_LOW_ICON, THEME_COLORS(LUMBERJACK_LOWRIDER)},
    {londonBoard01, UIOrder::First, londonBoard01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_SNOW_TRAIL_DESCRIPTION", "icon_upgrade_snow_trail", THEME_COLORS(LONDONBOARD01_TRAIL)},
    {londonBoard01, UIOrder::Second, londonBoard01Theme02, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(LONDONBOARD01_SUPER_JUMP)},
    {chick, UIOrder::First, chicky01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_EGG_TRAIL_DESCRIPTION", "icon_feather", THEME_COLORS(CHICK_TRAIL)},
    {chick, UIOrder::Second, chicky01Theme02, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(CHICK_SPEEDUP)},
    {veniceBoard02, UIOrder::First, veniceBoard02Theme01, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(VENICEBOARD02_GLIDER)},
    {transylvaniaBoard01, UIOrder::First, transylvaniaBoard01Theme01, Ability::Teleport, 40, ZAP, ZAP_ICON, THEME_COLORS(ROME_ZAPSIDEWAYS)},
    {sanfranciscoBoard01, UIOrder::First, sanfranciscoBoard01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_FLOWER_TRAIL_DESCRIPTION", "icon_upgrade_flower", THEME_COLORS(SANFRANCISCOBOARD01_TRAIL)},
    {arabiaBoard01, UIOrder::First, arabiaBoard01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_SMOKE_TRAIL_DESCRIPTION", "icon_smoke", THEME_COLORS(ARABIABOARD01_TRAIL)},
    {bangkokBoard01, UIOrder::First, bangkokBoard01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_BUBBLE_TRAIL_DESCRIPTION", "icon_upgrade_pink_trail", THEME_COLORS(BANGKOKBOARD01_TRAIL)},
    {cairoBoard02, UIOrder::First, cairoBoard02Theme02, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(CAIROBOARD02_GLIDER)},
    {cairoBoard02, UIOrder::Second, cairoBoard02Theme01, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(CAIROBOARD02_SPEEDUP)},
    {mumbaiBoard02, UIOrder::First, mumbaiBoard02Theme01, Ability::Speed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(MUMBAIBOARD02_SPEEDUP)},
    {mumbaiBoard02, UIOrder::Second, mumbaiBoard02Theme02, Ability::Teleport, 40, "HOVERBOARD_ABILITY_COLOR_SPLASH_DESCRIPTION", "icon_upgrade_color_splash", THEME_COLORS(MUMBAIBOARD02_ZAPSIDEWAYS)},
    {starterPackBoard01, UIOrder::First, starterPackBoard01Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_MUSIC_TRAIL_DESCRIPTION", "icon_upgrade_sound_trail", THEME_COLORS(STARTER_PACK_BOARD_01_MUSIC_TRAIL)},
    {starterPackBoard01, UIOrder::Second, starterPackBoard01Theme02, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(HERO_SUPER_JUMP)},
    {hongKongBoard01, UIOrder::First, hongKongBoard01Theme01, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(HONGKONG_GLIDE)},
    {marrakeshBoard02, UIOrder::First, marrakeshBoard02Theme01, Ability::Glider, 60, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(MARRAKESHBOARD02_GLIDER)},
    {marrakeshBoard02, UIOrder::Second, marrakeshBoard02Theme02, Ability::Jumper, 55, SUPER_JUMP, SUPER_JUMP_ICON, THEME_COLORS(MARRAKESHBOARD02_SUPER_JUMP)},
    {rioBoard03, UIOrder::First, rioBoard03Theme01, Ability::Vanity, 30, "HOVERBOARD_ABILITY_SPARK_TRAIL_DESCRIPTION", "icon_upgrade_spark_trail", THEME_COLORS(RIOBOARD03_SPARK_TRAIL)},
    {rioBoard03, UIOrder::Second, rioBoard03Theme02, Ability::HighSpeed, 50, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(RIOBOARD03_SUPER_SPEED_UP)},
    {julyBoard, UIOrder::First, julyBoardTheme01, Ability::Vanity, 80, "HOVERBOARD_ABILITY_SPARK_TRAIL_DESCRIPTION", "icon_upgrade_spark_trail", THEME_COLORS(RIOBOARD03_SPARK_TRAIL)},
    {julyBoard, UIOrder::Second, julyBoardTheme02, Ability::HighSpeed, 100, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(RIOBOARD03_SUPER_SPEED_UP)},
    {jakBoard, UIOrder::First, jakBoardTheme01, Ability::Glider, 0, SMOOTH_DRIFT, SMOOTH_DRIFT_ICON, THEME_COLORS(GREAT_WHITE_GLIDER)},
    {jakBoard, UIOrder::Second, jakBoardTheme02, Ability::HighSpeed, 0, SPEED_UP, SPEED_UP_ICON, THEME_COLORS(MONSTER_SPEEDUP)},
    // clang-format on
};

#undef THEME_COLORS

struct Catalogue {
    // Rows are appended in table order and never sorted, and that order is what
    // `GetThemeIndexForPower` returns positions in. Each board's `First` row stands before its
    // `Second`, which keeps list position and display order in step; a new row should keep to
    // this.
    Catalogue() {
        for (const Row& row : ROWS) {
            // Indexing the map creates the board's list at its first row, so a board needs no
            // entry other than its rows. Designated initialisers must follow the declaration order
            // of the theme's fields, so reordering those fields means reordering these too.
            themes[row.board].push_back({
                .price = row.price,
                .unlockType = PurchaseData::UnlockType::Keys,
                .buttonBgColor = row.fill,
                .buttonIconColor = row.icon,
                .isNewInThisUpdate = false,
                .title = row.title,
                .uiOrder = row.order,
                .power = row.power,
                .identifier = row.identifier,
                .iconName = row.iconName,
            });
        }
    }

    OrderedMap<BoardId, HoverboardThemes::ThemeList> themes;
};

// `constinit` makes the compiler reject this unless the wrapper is set up at compile time, so the
// wrapper is ready before any dynamic initialiser runs. The map allocates memory and cannot be
// part of that, so the catalogue itself is built later, through the wrapper.
constinit FirstUse<Catalogue> catalogue;

// Returns a pointer into the catalogue, not a copy, or null both for a board without themes and
// for one where no theme matches. With several matches the first in table order wins. Callers that
// must tell the two null cases apart check the board themselves first.
template <class Matches>
const HoverboardThemes::HoverboardTheme* FindTheme(BoardId board, Matches matches) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    if (!themes) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*themes, matches);
    return found == themes->end() ? nullptr : &*found;
}

// The ability is captured by value because the returned predicate outlives this function's
// parameter.
auto WithPower(BoardAbility ability) {
    return [ability](const HoverboardThemes::HoverboardTheme& theme) { return theme.power == ability; };
}

}  // namespace

std::string HoverboardThemes::HoverboardTheme::GetAnalyticsReadablePowerName() const {
    switch (power) {
        case Ability::Jumper:
            return "Super jump";
        case Ability::Lowrider:
            return "Stay low";
        // Two enum values share one name here, but lookups by power compare exactly.
        // `mumbaiBoard02` is listed with `Speed`, so searching it for `HighSpeed` finds nothing,
        // although both report as "Speed up".
        case Ability::HighSpeed:
        case Ability::Speed:
            return "Speed up";
        case Ability::Glider:
            return "Smooth Drift";
        case Ability::Teleport:
            return "Zap sideways";
        case Ability::Vanity:
            return "Trail";
        default:
            // `DoubleJump` has no case above, so its themes are reported by the enum name.
            // Renaming that enum value would change the reported text.
            return EnumName(power);
    }
}

const OrderedMap<BoardId, HoverboardThemes::ThemeList>& HoverboardThemes::hoverboardCustomThemes() {
    return catalogue->themes;
}

// An unknown board yields null and is not logged, so this also serves as the test for whether a
// board has themes. It uses `find` rather than indexing, which would add an empty list for each
// board asked about.
const HoverboardThemes::ThemeList* HoverboardThemes::TryGetCustomThemesForBoard(BoardId board) {
    const auto found = catalogue->themes.find(board);
    return found == catalogue->themes.end() ? nullptr : &found->second;
}

// Hands out a copy, so the caller may keep or change it without touching the catalogue. No value
// means that the board has no themes or none with this power.
std::optional<HoverboardThemes::HoverboardTheme> HoverboardThemes::GetThemeAbility(BoardId board,
                                                                                   BoardAbility ability) {
    const HoverboardTheme* theme = FindTheme(board, WithPower(ability));
    return theme ? std::optional(*theme) : std::nullopt;
}

// `uiIndex` is compared with the numeric value of the theme's order, not with its place in the
// list. For `cairoBoard02` the value of `UIOrder::First` gives `cairoBoard02Theme02`, since the
// identifier's own number plays no part.
ThemeIdentifier HoverboardThemes::GetThemeIdentifier(BoardId board, int uiIndex) {
    // A negative index means no theme and is answered before the catalogue is touched.
    if (uiIndex < 0) {
        return ThemeIdentifier::none;
    }
    const HoverboardTheme* theme =
        FindTheme(board, [uiIndex](const HoverboardTheme& each) { return static_cast<int>(each.uiOrder) == uiIndex; });
    return theme ? theme->identifier : ThemeIdentifier::none;
}

// The board is needed as well as the identifier, because identifiers are not unique across boards:
// `heroboardTheme02` belongs to both `theoriginal` and `starboard`.
int HoverboardThemes::GetIndexForTheme(BoardId board, ThemeIdentifier identifier) {
    const HoverboardTheme* theme =
        FindTheme(board, [identifier](const HoverboardTheme& each) { return each.identifier == identifier; });
    // The result is one more than the index that `GetThemeIdentifier` takes, with 0 kept for "not
    // found". A theme found there with `uiIndex` 1 gives 2 here, so subtract one before passing
    // the result back.
    return theme ? static_cast<int>(theme->uiOrder) + 1 : 0;
}

// Unlike the two lookups above, this gives the zero-based position in the board's list, whatever
// the theme's order says. For `surfboard` and `Glider` it is 1, as that row is the board's second.
int HoverboardThemes::GetThemeIndexForPower(BoardId board, BoardAbility ability) {
    if (const ThemeList* themes = TryGetCustomThemesForBoard(board)) {
        const auto found = std::ranges::find_if(*themes, WithPower(ability));
        if (found != themes->end()) {
            return static_cast<int>(found - themes->begin());
        }
    }
    // Reached both for a board without themes and for a power that the board lacks. The -1 is not
    // a valid position, so callers must test for it before indexing the list.
    QuexDebug::LogErrorFormat("Unable to find valid theme index for the board {0} with power {1}", board, ability);
    return -1;
}

std::string HoverboardThemes::GetBoardPowerName(BoardId board, BoardAbility ability) {
    // Checked separately from the search below, which returns null in either case, so that the log
    // can tell an unknown board from a missing power.
    if (!TryGetCustomThemesForBoard(board)) {
        QuexDebug::LogError("No board themes exist for board type: " + EnumName(board) + ". Returning empty string.");
        return "";
    }
    const HoverboardTheme* theme = FindTheme(board, WithPower(ability));
    if (!theme) {
        QuexDebug::LogError("No board theme of type " + EnumName(board) + " not found. Returning empty string.");
        return "";
    }
    return Strings::Get(theme->title);
}

// Only reports problems to the log: it neither stops nor changes anything, and the lookups do not
// depend on its having run.
void HoverboardThemes::VerifyData() {
    for (const auto& [board, themes] : hoverboardCustomThemes()) {
        ValidateUIOrder(board, themes);
    }
}

// The orders must be distinct within a board because they serve as keys. If two themes shared one,
// `GetThemeIdentifier` would only ever reach the first, and `GetIndexForTheme` would give the same
// number for both. Different boards may reuse the same order freely, hence a fresh set for each
// call.
void HoverboardThemes::ValidateUIOrder(BoardId board, const ThemeList& themes) {
    std::set<UIOrder> seen;
    for (const HoverboardTheme& theme : themes) {
        // `insert` reports false in `second` when the value is already present, so each repeat is
        // logged: three themes with the same order give two messages. Gaps in the order are not
        // reported.
        if (!seen.insert(theme.uiOrder).second) {
            QuexDebug::LogError("UIOrder is repeated in themes for board: " + EnumName(board) +
                                ". Please make sure no UIOrder enum member is repeated within the same theme set for "
                                "a specific board.");
        }
    }
}

}  // namespace zemlin
