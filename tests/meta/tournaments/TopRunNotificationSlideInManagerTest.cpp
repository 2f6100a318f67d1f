/*
 * Checks which warning before a tournament's end is scheduled and how long it is until then. The
 * clock is set some minutes before NEXT_MONDAY, a fetch brings the tournament that ends there, and
 * the tests read the label's minutes and the seconds left from the manager's singleton.
 */
#include <gtest/gtest.h>

#include "TournamentGame.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/TopRunNotificationSlideInManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(TopRunNotificationSlideInManager, SchedulesTheEarliestWarningStillAhead) {
    // Warnings fall at 10 and at 1 minute before the end. With 30 minutes left the first is 20
    // minutes away; with 5 left it has passed, so the last one is next, in 4 minutes.
    const struct {
        double minutesLeft;
        int warning;
        double secondsToWarning;
    } cases[] = {{30, 10, 20 * 60}, {10.5, 10, 30}, {5, 1, 4 * 60}};  // The service's clock only goes forward.
    for (const auto& [minutesLeft, warning, secondsToWarning] : cases) {
        InFreshProcess([&] {
            TournamentGame game(NEXT_MONDAY - Duration::Minutes(minutesLeft));
            game.manager->FetchNextTournament();
            ASSERT_TRUE(game.Settle());
            // Here the tournament is already known when Init runs, so no later change event is
            // needed to schedule.
            TopRunNotificationSlideInManager::Init();
            const Ref<TopRunNotificationSlideInManager> warnings = TopRunNotificationSlideInManager::instance();
            EXPECT_EQ(warnings->timeToShowOnLabel, warning) << minutesLeft;
            EXPECT_NEAR(warnings->timeLeftForCurrentWarning, secondsToWarning, 1) << minutesLeft;
        });
    }
}

TEST(TopRunNotificationSlideInManager, CountsDownAndThenSchedulesTheNextWarning) {
    InFreshProcess([] {
        // The ten-minute warning is due after 120 s. The runs below stop at 119 s and 122 s, one
        // on each side of it; after the second, 538 s remain until the one-minute warning.
        TournamentGame game(NEXT_MONDAY - Duration::Minutes(12));
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        const Ref<TopRunNotificationSlideInManager> warnings = TopRunNotificationSlideInManager::instance();
        ASSERT_EQ(warnings->timeToShowOnLabel, 10);
        game.scene.Run(std::chrono::seconds(119));
        EXPECT_EQ(warnings->timeToShowOnLabel, 10) << "not yet";
        game.scene.Run(std::chrono::seconds(3));
        EXPECT_EQ(warnings->timeToShowOnLabel, 1);
        EXPECT_NEAR(warnings->timeLeftForCurrentWarning, 9 * 60, 3);
    });
}

TEST(TopRunNotificationSlideInManager, ReschedulesWhenTheTournamentsEndMoves) {
    InFreshProcess([] {
        TournamentGame game(NEXT_MONDAY - Duration::Minutes(30));
        const Ref<TopRunNotificationSlideInManager> warnings = TopRunNotificationSlideInManager::instance();
        EXPECT_EQ(warnings->timeToShowOnLabel, 0) << "no tournament, no warning";
        game.manager->FetchNextTournament();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(warnings->timeToShowOnLabel, 10) << "the first tournament-changed event schedules";
        EXPECT_NEAR(warnings->timeLeftForCurrentWarning, 20 * 60, 2);
    });
}

}  // namespace
}  // namespace zemlin
