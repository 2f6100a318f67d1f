/*
 * Checks the fixed table of board themes and the lookups over it, all through static functions,
 * with no scene or run. The lookups speak of a theme in different ways: by slot counted from 0, by
 * index counted from 1, by identifier and by power, and each has its own answer for "not there".
 * Some failed lookups also write to the console, so a CapturedConsole has to exist before the call
 * whose message is counted.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/colors/GlobalColors.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

using enum BoardId;
using enum ThemeIdentifier;

TEST(HoverboardThemes, GiveTwentyFiveBoardsTheirFortyFourThemesForKeys) {
    const auto& table = HoverboardThemes::hoverboardCustomThemes();
    EXPECT_EQ(table.size(), 25u);
    int count = 0;
    std::set<ThemeIdentifier> identifiers;
    for (const auto& [board, themes] : table) {
        // With at most two themes a board, 25 boards could hold 50; the expected 44 is six short
        // of that, so some boards have fewer than two.
        EXPECT_LE(themes.size(), 2u) << EnumName(board);
        for (const auto& theme : themes) {
            ++count;
            // The set is collected to prove absences: starboardTheme02 is in no slot, since the
            // starboard's second slot holds heroboardTheme02, and none must not appear as a real
            // theme.
            identifiers.insert(theme.identifier);
            EXPECT_EQ(theme.unlockType, PurchaseData::UnlockType::Keys);
            EXPECT_FALSE(theme.isNewInThisUpdate);
        }
    }
    EXPECT_EQ(count, 44);
    EXPECT_FALSE(identifiers.contains(starboardTheme02));
    EXPECT_FALSE(identifiers.contains(none));
    // The order of the table matters too: the original board must come first.
    EXPECT_EQ(table.begin()->first, theoriginal);

    const auto& july = *HoverboardThemes::TryGetCustomThemesForBoard(julyBoard);
    EXPECT_EQ(july[1].price, 100);
    EXPECT_EQ(july[1].buttonBgColor, GlobalColors::HOVERBOARD_THEME_RIOBOARD03_SUPER_SPEED_UP_FILL);
    EXPECT_EQ(july[1].iconName, "icon_upgrade_speed_up");

    const CapturedConsole console;
    HoverboardThemes::VerifyData();
    EXPECT_EQ(console.CountOf("UIOrder is repeated"), 0);
}

TEST(HoverboardThemes, FindThemesBySlotIdentifierAndPower) {
    using Order = HoverboardThemes::UIOrder;
    EXPECT_EQ(HoverboardThemes::GetThemeIdentifier(starboard, 1), heroboardTheme02);
    // Slots follow the order of the table and not the number in the name: slot 0 of this board
    // holds its Theme02, and Theme01 has index 2 below.
    EXPECT_EQ(HoverboardThemes::GetThemeIdentifier(cairoBoard02, 0), cairoBoard02Theme02);
    // A negative slot, a board without themes and a slot past the last theme all give none instead
    // of failing.
    EXPECT_EQ(HoverboardThemes::GetThemeIdentifier(rome, -1), none);
    EXPECT_EQ(HoverboardThemes::GetThemeIdentifier(normal, 0), none);
    EXPECT_EQ(HoverboardThemes::GetThemeIdentifier(veniceBoard02, 1), none);

    // This index is the slot plus one, which leaves 0 free for a theme that the board does not
    // have. Slot 1 of the starboard above therefore has index 2 here.
    EXPECT_EQ(HoverboardThemes::GetIndexForTheme(starboard, heroboardTheme02), 2);
    EXPECT_EQ(HoverboardThemes::GetIndexForTheme(theoriginal, heroboardTheme02), 2);
    EXPECT_EQ(HoverboardThemes::GetIndexForTheme(cairoBoard02, cairoBoard02Theme01), 2);
    EXPECT_EQ(HoverboardThemes::GetIndexForTheme(rome, heroboardTheme01), 0);
    EXPECT_EQ(HoverboardThemes::GetIndexForTheme(normal, none), 0);

    EXPECT_FALSE(HoverboardThemes::GetThemeAbility(snowboard, BoardAbility::Glider));
    EXPECT_EQ(HoverboardThemes::GetThemeAbility(snowboard, BoardAbility::Jumper)->uiOrder, Order::Second);
    EXPECT_EQ(HoverboardThemes::GetThemeAbility(mumbaiBoard02, BoardAbility::Speed)->identifier, mumbaiBoard02Theme01);
    EXPECT_FALSE(HoverboardThemes::TryGetCustomThemesForBoard(normal));

    const CapturedConsole console;
    EXPECT_EQ(HoverboardThemes::GetThemeIndexForPower(rome, BoardAbility::HighSpeed), 1);
    // A missing power gives -1, unlike the 0 for a missing theme, so callers cannot test both
    // results in the same way.
    EXPECT_EQ(HoverboardThemes::GetThemeIndexForPower(rome, BoardAbility::Glider), -1);
    EXPECT_EQ(console.CountOf("Unable to find valid theme index for the board rome with power Glider"), 1);
    EXPECT_EQ(HoverboardThemes::GetThemeIndexForPower(normal, BoardAbility::Glider), -1);
}

TEST(HoverboardThemes, NameTheirPowersForAnalyticsAndTheirBoardsForPlayers) {
    // The two speed abilities share one name, so the name does not tell them apart. DoubleJump and
    // None come out as their enumerators are spelled.
    const std::pair<BoardAbility, const char*> cases[] = {
        {BoardAbility::Jumper, "Super jump"},   {BoardAbility::Lowrider, "Stay low"},
        {BoardAbility::HighSpeed, "Speed up"},  {BoardAbility::Speed, "Speed up"},
        {BoardAbility::Glider, "Smooth Drift"}, {BoardAbility::Teleport, "Zap sideways"},
        {BoardAbility::Vanity, "Trail"},        {BoardAbility::DoubleJump, "DoubleJump"},
        {BoardAbility::None, "None"},
    };
    for (const auto& [power, name] : cases) {
        EXPECT_EQ(HoverboardThemes::HoverboardTheme{.power = power}.GetAnalyticsReadablePowerName(), name);
    }

    const CapturedConsole console;
    // A board without themes and a board that lacks the power are reported with different
    // messages, so each is counted by its own text.
    EXPECT_EQ(HoverboardThemes::GetBoardPowerName(normal, BoardAbility::Jumper), "");
    EXPECT_EQ(console.CountOf("No board themes exist for board type: normal. Returning empty string."), 1);
    EXPECT_EQ(HoverboardThemes::GetBoardPowerName(rome, BoardAbility::Glider), "");
    EXPECT_EQ(console.CountOf("No board theme of type rome not found. Returning empty string."), 1);
}

TEST(HoverboardThemes, ReportASlotThatTwoThemesShare) {
    using Order = HoverboardThemes::UIOrder;
    const CapturedConsole console;
    // The themes are passed in directly, so the clash can be made without touching the real table,
    // which VerifyData must find free of it. Two themes in one slot give a single report.
    HoverboardThemes::ValidateUIOrder(rome, {{.uiOrder = Order::Second}, {.uiOrder = Order::Second}});
    EXPECT_EQ(console.CountOf("UIOrder is repeated in themes for board: rome."), 1);
}

}  // namespace
}  // namespace zemlin
