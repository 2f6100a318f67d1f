/*
 * Tests that the two onboarding screen flows are reported to analytics at most once, with the
 * screens that followed their own. A case enables flows, logs screens by name, quits or not, and
 * compares the flow events that were sent with those expected. What is still tracked is remembered
 * in preferences, so cases run in fresh processes with their own data folder, and a second test
 * pins the preference names.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "analytics/Flurry.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "meta/missions/OnboardingTracking.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Flow = OnboardingTracking::ScreenType;

TEST(OnboardingTracking, SendsEachFlowOnceWithTheScreensAfterItsOwn) {
    // The list starts after FrontScreen, so Intro is left out, and the fifth screen, Me, completes
    // it; Later comes too late to be included.
    const Sent frontFlow{"logEventWithParams", "Front screen flow",
                         R"({"Screen order":"Store,Characters,Boards,Settings,Me"})"};
    const Sent gameOverFlow{"logEventWithParams", "Game over screen flow", R"({"Screen order":"Store"})"};
    // A flow ends when it is sent: at its fifth screen, or at quit with fewer. With none to
    // report, nothing is sent at quit and the flow stays tracked, as it also does while its own
    // screen has not been shown.
    const struct {
        const char* what;
        std::vector<Flow> tracked;
        std::vector<std::string> screens;
        bool quit;
        std::vector<Sent> sent;
        bool frontStillTracked;
        bool gameOverStillTracked;
    } cases[] = {
        {"five after the front screen",
         {Flow::Gameover, Flow::FrontScreen},
         {"Intro", "FrontScreen", "Store", "Characters", "Boards", "Settings", "Me", "Later"},
         false,
         {frontFlow},
         false,
         true},
        {"one after game over, at quit",
         {Flow::Gameover, Flow::FrontScreen},
         {"Store", "GameOverScreen", "Store"},
         true,
         {gameOverFlow},
         true,
         false},
        {"none after game over, at quit", {Flow::Gameover}, {"Store", "GameOverScreen"}, true, {}, false, true},
        {"a flow sent before quit is not sent again",
         {Flow::Gameover, Flow::FrontScreen},
         {"FrontScreen", "Store", "Characters", "Boards", "Settings", "Me"},
         true,
         {frontFlow},
         false,
         true},
        {"the tutorial not done",
         {},
         {"FrontScreen", "GameOverScreen", "Store", "A", "B", "C", "D"},
         true,
         {},
         false,
         false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            const ScratchFolder data;
            Folders::SetData(data.Path());
            DeviceStandIn::Install();
            TestScene scene;
            Flurry::StartSession("KEY");
            FlurryCalls calls;
            for (const Flow flow : row.tracked) {
                OnboardingTracking::EnableOnboardingTracking(flow);
            }
            for (const std::string& screen : row.screens) {
                OnboardingTracking::LogScreenFlow(screen);
            }
            if (row.quit) {
                OnboardingTracking::OnApplicationQuit();
            }
            std::vector<Sent> flows;
            for (const Sent& sent : calls.Take()) {
                // Other analytics calls would upset the comparison, so the flow events are picked
                // out by the end of their names.
                if (sent.name.ends_with("screen flow")) {
                    flows.push_back(sent);
                }
            }
            EXPECT_EQ(flows, row.sent);
            EXPECT_EQ(OnboardingTracking::IsTrackingActiveFor(Flow::FrontScreen), row.frontStillTracked);
            EXPECT_EQ(OnboardingTracking::IsTrackingActiveFor(Flow::Gameover), row.gameOverStillTracked);
        });
    }
}

TEST(OnboardingTracking, KeepsEachFlowsFlagUnderTheOtherFlowsName) {
    DeviceStandIn::Install();
    TestScene scene;
    // The names are crossed: Gameover is kept under ShouldLogFrontScreenFlow and FrontScreen under
    // ShouldLogGameoverScreenFlow. Uncrossing them would make a flag already stored on a device
    // count for the other flow.
    OnboardingTracking::EnableOnboardingTracking(Flow::Gameover);
    EXPECT_TRUE(Preferences::Has("ShouldLogFrontScreenFlow"));
    EXPECT_FALSE(Preferences::Has("ShouldLogGameoverScreenFlow"));
    OnboardingTracking::EnableOnboardingTracking(Flow::FrontScreen);
    // Both flags are set by now, so this shows that disabling one flow removes its own key and
    // leaves the other at 1.
    OnboardingTracking::DisableOnboardingTracking(Flow::Gameover);
    EXPECT_FALSE(Preferences::Has("ShouldLogFrontScreenFlow"));
    EXPECT_EQ(Preferences::Integer("ShouldLogGameoverScreenFlow"), 1);
}

}  // namespace
}  // namespace zemlin
