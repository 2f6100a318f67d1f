#include <gtest/gtest.h>

#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/tournaments/TopRunMaintenance.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// Serves the settings, and waits for them to arrive.
void Download(TestScene& scene, const std::string& key, const std::string& value) {
    BackendStandIn::SetSetting(key, value);
    Info::OnlineSettings::instance().DownloadNow();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // expectations still run.
    ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
}

TEST(TopRunMaintenance, LastsUntilTheEndThatTheSettingsGiveDayFirst) {
    // The end itself no longer counts: at 17:59:00 maintenance is on, at 18:00:00 it is over.
    // 24-12 can only be read day first, as there is no month 24. An end that is no date, such as
    // "soon", means no maintenance.
    const struct {
        const char* end;
        DateTime now;
        bool active;
    } cases[] = {
        {"24-12-2030 18:00:00", DateTime(2030, 12, 24, 17, 59, 0, DateKind::Utc), true},
        {"24-12-2030 18:00:00", DateTime(2030, 12, 24, 18, 0, 0, DateKind::Utc), false},
        {"soon", DateTime(2030, 12, 24, 17, 59, 0, DateKind::Utc), false},
        {"", DateTime(2030, 12, 24, 17, 59, 0, DateKind::Utc), false},
    };
    for (const auto& [end, now, active] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            BackendStandIn::Install();
            Download(scene, std::string(TopRunMaintenance::TIMESTAMP_END_KEY), end);
            // Set last, right before the question, so that IsActive is asked at the row's time.
            WallClock::Set(now);
            EXPECT_EQ(TopRunMaintenance::IsActive(), active) << end;
        });
    }
}

TEST(TopRunMaintenance, ShowsTheSettingsMessageOnlyWhenItHasThreeLines) {
    const struct {
        // Semicolons part the lines. Two or four parts are refused as a whole, and the game's own
        // texts are shown instead of a padded or cut message.
        const char* message;
        bool ownLines;
    } cases[] = {{"A;B;C", true}, {"A;B", false}, {"A;B;C;D", false}};
    for (const auto& [message, ownLines] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            BackendStandIn::Install();
            Download(scene, std::string(TopRunMaintenance::MESSAGE_KEY), message);
            std::string line1, line2, line3;
            TopRunMaintenance::GetMessage(line1, line2, line3);
            if (ownLines) {
                EXPECT_EQ(line1 + line2 + line3, "ABC");
            } else {
                EXPECT_EQ(line1, Strings::Get("TOPRUN_MAINTENANCE_LINE1")) << message;
                EXPECT_EQ(line3, Strings::Get("TOPRUN_MAINTENANCE_LINE3")) << message;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
