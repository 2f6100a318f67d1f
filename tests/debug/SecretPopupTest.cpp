/*
 * Covers the hidden support page, from the taps that open it to the texts it shows and copies. The
 * popup builds its rows into contentDict, one list for each of four tabs, and contentList holds
 * those of the tab on show. Copying gathers the rows or the file listing into one text, keeps it
 * in infoToBeCopied or fileInfo, and puts the same text on the clipboard. The helpers that shorten
 * or format values are static and are tested without a popup.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/support/HiddenSecretButton.h"
#include "debug/support/SecretPopup.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"

namespace zemlin {
namespace {

// A final line break adds no empty line, so back() gives the last row whether or not the text ends
// in one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(SecretPopup, ShortensProviderTiers) {
    const struct {
        const char* tier;
        const char* shown;
    } cases[] = {
        {"abcd_1", "ab1"},     {"abcd_123_(saved)", "(ab12)"},
        {"abcd", "ab"},        {"none", "none"},
        {"", "none"},          {"a", "none"},
        {"a_(saved)", "none"}, {"supersonic_2_x", "su2"},
    };
    // The short form is the first two characters of the tier and up to two digits of the number
    // after the underscore, so "abcd_123" gives "ab12"; an ending of "(saved)" puts it in
    // brackets. Names shorter than two characters become "none", without brackets, and "none"
    // itself is not cut to "no".
    for (const auto& [tier, shown] : cases) {
        EXPECT_EQ(SecretPopup::TruncateProviderTier(tier), shown) << tier;
    }
}

TEST(SecretPopup, WritesSizesZonesAndGameServiceIds) {
    // A megabyte is a million bytes here, not 1048576, so 1500000 gives 1.50.
    EXPECT_EQ(SecretPopup::BytesToMegabytes(1'500'000), "1.50");
    EXPECT_EQ(SecretPopup::BytesToMegabytes(0), "0.00");
    EXPECT_EQ(SecretPopup::FormatTimezone(2), "GMT+02:00");
    EXPECT_EQ(SecretPopup::FormatTimezone(-5), "GMT-05:00");
    EXPECT_EQ(SecretPopup::FormatTimezone(0), "GMT00:00");
    EXPECT_EQ(SecretPopup::FormatTimezone(5.5), "GMT+06:00");
    // Each byte is written as its decimal character code with a space after it, the last one
    // included: G is 71 and the colon 58.
    EXPECT_EQ(SecretPopup::IdAsBytes("G:12"), "71 58 49 50 ");
}

TEST(HiddenSecretButton, OpensThePageOnTheThirdTapAndCountsAgain) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<HiddenSecretButton> button = Scene::Create("Hidden").Add<HiddenSecretButton>();
        button->OnClick();
        button->OnClick();
        // Two taps must not open the page. The third does and sets the count back to 0, so that
        // counting starts afresh.
        EXPECT_FALSE(ui.Shows("SecretPopup"));
        button->OnClick();
        ui.scene.Step();
        EXPECT_TRUE(ui.Shows("SecretPopup"));
        EXPECT_EQ(button->taps(), 0);
    });
}

TEST(SecretPopup, BuildsTheFourTabsWithoutTheDebugRows) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<SecretPopup> popup = ui.Open<SecretPopup>("SecretPopup");
        ASSERT_TRUE(popup);
        const auto& tabs = popup->contentDict();
        ASSERT_EQ(tabs.size(), 4u);
        std::vector<std::string> services;
        for (const SecretPopup::PageContent& row : tabs.at(SecretPopup::TabNumber::Tab2)) {
            services.push_back(row.key);
        }
        // The whole list is compared in order, so adding, moving or renaming a row of this tab
        // means changing it here too.
        const std::vector<std::string> expected = {"Online Save Status",
                                                   "pool1_videos",
                                                   "pool2_videos",
                                                   "home_interstitials",
                                                   "TA",
                                                   "SK",
                                                   "QAE",
                                                   "RA",
                                                   "TLID",
                                                   "Pre-cached Bundles",
                                                   "Downloaded Bundles",
                                                   "ABT",
                                                   "MPI"};
        EXPECT_EQ(services, expected);
        // An Android phone: no game-service id, the disk and memory-card rows, no performance rows.
        for (const SecretPopup::PageContent& row : tabs.at(SecretPopup::TabNumber::Tab3)) {
            EXPECT_NE(row.key, "GID");
            EXPECT_NE(row.key, "Old TTAGs");
        }
        std::vector<std::string> device;
        for (const SecretPopup::PageContent& row : tabs.at(SecretPopup::TabNumber::Tab4)) {
            device.push_back(row.key);
        }
        EXPECT_NE(std::ranges::find(device, "SD Used"), device.end());
        EXPECT_EQ(std::ranges::find(device, "QDID"), device.end());
        EXPECT_EQ(device.back(), "Battery Temperature");
        // The shown tab is the first, ending in its end-of-list cell.
        EXPECT_EQ(popup->lastTabOpen(), SecretPopup::TabNumber::Tab1);
        EXPECT_EQ(popup->contentList().back().cellType, SecretCellType::EndList);
        EXPECT_EQ(popup->contentList().front().cellInfo, "Version");
    });
}

TEST(SecretPopup, CopiesEveryRowOneLineEachAndHidesTheButtonUntilTheNoticeFades) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<SecretPopup> popup = ui.Open<SecretPopup>("SecretPopup");
        ASSERT_TRUE(popup);
        ui.scene.Step();
        popup->CopyToClipboard();
        const std::vector<std::string> lines = Lines(popup->infoToBeCopied());
        ASSERT_GE(lines.size(), 5u);
        EXPECT_TRUE(lines[0].starts_with("Version: "));
        EXPECT_TRUE(lines[1].starts_with("Platform: Android"));
        EXPECT_EQ(lines[2], "Debug: Off");
        // Beside the build's purpose, "OS" names the set of online settings that the game reads: the live one.
        EXPECT_EQ(lines[3], "Build: LIVE");
        EXPECT_EQ(lines[4], "OS: Live");
        // A row is written as key, colon and value on one line. A line break inside a value would
        // usually leave a line without ": ", which this catches.
        for (const std::string& line : lines) {
            EXPECT_NE(line.find(": "), std::string::npos) << line;
        }
        EXPECT_TRUE(lines.back().starts_with("Battery Temperature: ")) << lines.back();

        SceneObject& root = popup->Owner();
        const auto part = [&root](const char* path) -> SceneObject& {
            return root.Node().Find(std::string("BGFill/") + path)->Owner();
        };
        EXPECT_FALSE(part("Buttons/Copy").ActiveSelf());
        EXPECT_TRUE(part("Copied").ActiveSelf());
        // At 1.2 s after copying, the button is still hidden; at 1.8 s it is back and the notice
        // is gone. The change may fall anywhere between.
        ui.scene.Run(std::chrono::milliseconds(1200));
        EXPECT_FALSE(part("Buttons/Copy").ActiveSelf());
        ui.scene.Run(std::chrono::milliseconds(600));
        EXPECT_TRUE(part("Buttons/Copy").ActiveSelf());
        EXPECT_FALSE(part("Copied").ActiveSelf());
        EXPECT_EQ(Clipboard::Text(), popup->infoToBeCopied());
    });
}

TEST(SecretPopup, ListsTheFilesWithTheirKindDatesAndLengthAndTheTotal) {
    InFreshProcess([] {
        GameInterface ui;
        const std::string folder = Folders::Data() + "/Listing";
        std::filesystem::create_directories(folder);
        // The comma in the name shows that names go into the comma-separated line as they are. The
        // temporary stream closes at the end of the statement, so the file has its full length
        // when it is listed.
        std::ofstream(folder + "/big,name.bin") << std::string(1'500'000, 'x');
        const Ref<SecretPopup> popup = ui.Open<SecretPopup>("SecretPopup");
        ASSERT_TRUE(popup);
        popup->CopyAppFileInformationToClipboard();
        const std::vector<std::string> lines = Lines(popup->fileInfo());
        // The fields are the kind, the path, two dates and the length in bytes; the dates are
        // matched by their shape alone, so the test holds on any day.
        const std::regex big("Data," + folder + "/big,name\\.bin,\\d{4}-\\d\\d-\\d\\d,\\d{4}-\\d\\d-\\d\\d,1500000");
        EXPECT_EQ(std::ranges::count_if(lines, [&big](const std::string& line) { return std::regex_match(line, big); }),
                  1);
        EXPECT_TRUE(std::regex_match(lines.back(), std::regex(R"(Total overall size is \d+\.\d\d MB)")))
            << lines.back();
        EXPECT_EQ(Clipboard::Text(), popup->fileInfo());
    });
}

TEST(SecretPopup, ReopensOnTheTabLastShown) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<SecretPopup> popup = ui.Open<SecretPopup>("SecretPopup");
        ASSERT_TRUE(popup);
        // A new popup starts on the first tab, so another one has to be shown for the reopening to
        // prove anything.
        popup->DisplayList3();
        EXPECT_EQ(popup->contentList().front().cellInfo, "Facebook ID");
        Navigation::ClosePopup();
        ui.scene.Step();
        Navigation::PushPopup("SecretPopup");
        ui.scene.Step();
        // The reference taken before closing still answers here, so the same popup object is shown
        // again rather than a new one.
        EXPECT_EQ(popup->lastTabOpen(), SecretPopup::TabNumber::Tab3);
        EXPECT_EQ(popup->contentList().front().cellInfo, "Facebook ID");
    });
}

}  // namespace
}  // namespace zemlin
