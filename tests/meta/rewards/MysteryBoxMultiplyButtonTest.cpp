/*
 * Exercises the button that offers to multiply a mystery box prize in return for watching a video.
 * Prize builds the record, TryEnable decides whether the offer is made, OnVideoWatched runs the
 * callback for the prize's type, and DisableButton closes the offer. The analytics events sent
 * along the way are collected by FlurryCalls and narrowed down by DoubleUpReports. The tests that
 * depend on settings publish them through SettingsServer before they ask the button anything.
 */
#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "../../data/settings/SettingsServer.h"
#include "analytics/Flurry.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBoxMultiplyButton.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Origin = CelebrationRewardOrigin;
using enum CelebrationRewardType;

Shared<CelebrationReward> Prize(Origin origin, CelebrationRewardType type, int amount, UpgradeType upgrade = {}) {
    auto reward = MakeShared<CelebrationReward>();
    reward->CelebrationRewardOrigin = origin;
    reward->rewardType = type;
    reward->amount = amount;
    reward->upgradeType = upgrade;
    return reward;
}

/// The results of the double-up events sent since the last call.
std::vector<std::string> DoubleUpReports(FlurryCalls& calls) {
    std::vector<std::string> reports;
    for (const Sent& sent : calls.Take()) {
        // Leaving out the first letter matches both "Attempted to show double up button" and
        // "Double up choice", whatever the case of the d.
        if (sent.name.find("ouble up") != std::string::npos) {
            reports.push_back(sent.name + (sent.parameters.empty() ? "" : " " + sent.parameters));
        }
    }
    return reports;
}

TEST(MysteryBoxMultiplyButton, OffersToMultiplyOnlyUsefulPrizesOfBoxes) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        SaveManager::Init();
        TestScene scene;
        const Ref<MysteryBoxMultiplyButton> button = scene.Add<MysteryBoxMultiplyButton>();
        // Both the origin and the prize count: 100 coins from a token box or an award are refused,
        // and so are a jetpack, a key or a trophy from a box whose coins would be accepted.
        const struct {
            Shared<CelebrationReward> prize;
            bool offered;
        } cases[] = {
            {Prize(Origin::MysteryBox, coins, 250), true},
            {Prize(Origin::MysteryBoxMini, powerup, 1, UpgradeType::headstart2000), true},
            {Prize(Origin::CharacterEventSuperMysteryBox, coins, 8000), true},
            {Prize(Origin::SuperMysteryBox, powerup, 1, UpgradeType::jetpack), false},
            {Prize(Origin::SuperMysteryBox, keys, 1), false},
            {Prize(Origin::TokenMysteryBox, coins, 100), false},
            {Prize(Origin::WeeklyChallengeTokenMysteryBox, coins, 100), false},
            {Prize(Origin::Award, coins, 100), false},
            {Prize(Origin::MysteryBox, trophy, 1), false},
        };
        for (const auto& [prize, offered] : cases) {
            EXPECT_EQ(button->TryEnable(prize, {}), offered)
                << EnumName(prize->CelebrationRewardOrigin) << " " << EnumName(prize->rewardType);
            // The same button serves all rows, so each offer is closed before the next prize is
            // tried.
            button->DisableButton();
        }
    });
}

TEST(MysteryBoxMultiplyButton, LetsKeysBeMultipliedWhenTheSettingsAllow) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        // Without this setting the same single key from a super box is refused, as the table in
        // the test above shows.
        server.Publish("[mystery_box_double_reward_allow_keys] true");
        EXPECT_TRUE(MysteryBoxMultiplyButton::IsMultipliable(*Prize(Origin::SuperMysteryBox, keys, 1)));
    });
}

TEST(MysteryBoxMultiplyButton, ReportsTheAttemptEvenWithoutAChance) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        // A chance of 0 turns down even a prize that is otherwise offered, such as these 500
        // coins.
        server.Publish("[mystery_box_double_reward_chance] 0");
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        const Ref<MysteryBoxMultiplyButton> button = server.scene.Add<MysteryBoxMultiplyButton>();
        EXPECT_FALSE(button->TryEnable(Prize(Origin::MysteryBox, coins, 500), {}));
        button->DisableButton();
        // Comparing the whole list also proves that DisableButton reports no choice when nothing
        // was offered.
        EXPECT_EQ(DoubleUpReports(calls),
                  std::vector<std::string>{R"(Attempted to show double up button {"Result":"No Chance - No Fill"})"});
    });
}

TEST(MysteryBoxMultiplyButton, MultipliesAfterTheVideoAndReportsTheChoice) {
    // An amount of 237 is reported as the range 230-239, while 500 and 8000 appear as they are.
    // The last row ends in a space because that prize has no factor, so no word such as Doubled
    // follows.
    const struct {
        Shared<CelebrationReward> prize;
        bool watched;
        std::string choice;
    } cases[] = {
        {Prize(Origin::MysteryBox, coins, 237), true, "230-239 coins Doubled"},
        {Prize(Origin::MysteryBox, coins, 500), false, "500 coins Not Doubled"},
        {Prize(Origin::MysteryBoxMini, powerup, 2, UpgradeType::hoverboard), true, "2 hoverboard Tripled"},
        {Prize(Origin::SuperMysteryBox, coins, 8000), false, "8000 coins "},
    };
    for (const auto& [prize, watched, choice] : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();
            SaveManager::Init();
            TestScene scene;
            Flurry::StartSession("KEY");
            FlurryCalls calls;
            const Ref<MysteryBoxMultiplyButton> button = scene.Add<MysteryBoxMultiplyButton>();
            int multiplied = 0;
            MysteryBoxMultiplyButton::MultiplyCallbacks callbacks;
            // The callback is registered under the prize's own type, since that is the one the
            // button has to look up. It counts its calls, so a second run would show.
            callbacks[prize->rewardType] = Unowned([&multiplied] { ++multiplied; });
            ASSERT_TRUE(button->TryEnable(prize, std::move(callbacks)));
            if (watched) {
                button->OnVideoWatched();
            }
            // The second call checks that closing an already closed button does not report the
            // choice again.
            button->DisableButton();
            button->DisableButton();

            EXPECT_EQ(multiplied, watched ? 1 : 0) << choice;
            const std::vector<std::string> reports = DoubleUpReports(calls);
            ASSERT_FALSE(reports.empty());
            // The choice has to be the last event, after those sent when the button was shown.
            EXPECT_EQ(reports.back(), R"(Double up choice {"Result":")" + choice + R"("})");
            EXPECT_EQ(std::ranges::count_if(
                          reports, [](const std::string& report) { return report.starts_with("Double up choice"); }),
                      1);
        });
    }
}

}  // namespace
}  // namespace zemlin
