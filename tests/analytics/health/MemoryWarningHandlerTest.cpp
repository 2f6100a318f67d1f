/*
 * Starts a whole game, raises low-memory warnings through Frame and checks what each one causes:
 * an event in the recorded analytics calls and a refresh raised on AppRefreshHandler. Both tests
 * step the game to its front screen before the warnings that should take effect. Reports() drains
 * the recorded calls, so event checks cover one phase at a time, while MemoryRefreshes() counts
 * from the start, so refresh checks are running totals. Each test has its own process, because the
 * game keeps its state in singletons.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "../FlurryCalls.h"
#include "analytics/health/MemoryWarningHandler.h"
#include "data/settings/OnlineSettings.h"
#include "engine/app/Frame.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "run/game/Game.h"
#include "save/refresh/AppRefreshHandler.h"
#include "startup/Startup.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

/// The game as it starts on a phone, on stepped clocks, with the reports to the analytics service heard.
struct StartedGame {
    StartedGame() {
        startup.dataFolder = data.Path();
        startup.Prepare();
        AnswerFirstLaunchQuestions();
        startup.OpenFirstScene();
    }

    /// The memory warnings' events since the last time.
    std::vector<Sent> Reports() {
        std::vector<Sent> sent = calls.Take();
        // Take() has emptied the recorder by now, so events with other names are gone for good
        // after this line.
        std::erase_if(sent, [](const Sent& call) { return !call.name.starts_with("Low Memory"); });
        return sent;
    }

    ScratchFolder data;
    CapturedConsole console;
    TestScene scene;
    Startup startup;
    FlurryCalls calls;
    // Needs scene, so it must be declared below it. Like the other members it exists before the
    // constructor's body runs, so refreshes of the start itself are recorded too.
    Recording<RefreshType> refreshes = scene.Record(AppRefreshHandler::willRefresh);

    /// The refreshes that low memory asked for; signing in to the player's account makes one of its own.
    int MemoryRefreshes() const {
        // Compares for equality, so a refresh that joins MemoryWarning with other flags is not
        // counted.
        return static_cast<int>(std::ranges::count_if(
            refreshes.Raises(), [](const auto& raised) { return std::get<0>(raised) == RefreshType::MemoryWarning; }));
    }
};

const Sent SESSION_WITH_WARNING{"logEventWithParams", "Low Memory Session Result", R"({"WarningOccured":"True"})"};
const Sent SESSION_WITHOUT_WARNING{"logEventWithParams", "Low Memory Session Result", R"({"WarningOccured":"False"})"};

TEST(MemoryWarningHandler, RebuildsTheMenuOnceACooldownAndNeverDuringARun) {
    InFreshProcess([] {
        StartedGame game;
        game.scene.Step(2);
        // Comes before the front screen and leaves no trace: the next warning still gets both its
        // report and its refresh.
        Frame::WarnOfLowMemory();
        EXPECT_TRUE(game.Reports().empty()) << "no screens yet to count";
        EXPECT_EQ(game.MemoryRefreshes(), 0) << "before the settings and the front screen";

        ASSERT_TRUE(game.scene.RunUntil(
            [] { return FrontScreenTakesPlay() && !Info::OnlineSettings::instance().isDownloading(); }, 30s));
        game.scene.Run(2s);
        Frame::WarnOfLowMemory();
        const std::vector<Sent> first = game.Reports();
        ASSERT_EQ(first.size(), 1U);
        EXPECT_EQ(first[0].name, "Low Memory Warning Recieved");
        // The raw string has the delimiter x because the text itself contains a bracket followed
        // by a quote, after "(m", which would end a plain one.
        EXPECT_TRUE(first[0].parameters.starts_with(R"x({"DeviceType":"Desktop Phone","TimeSinceStartup(m)":"<1",)x"))
            << first[0].parameters;
        EXPECT_TRUE(first[0].parameters.ends_with(R"("Runs":"<1"})")) << first[0].parameters;
        ASSERT_EQ(game.MemoryRefreshes(), 1);
        EXPECT_EQ(MemoryWarningHandler::instance()->activeScreenDuringCleanup(), "FrontScreen");

        game.scene.Run(5s);
        Frame::WarnOfLowMemory();
        EXPECT_TRUE(game.Reports().empty()) << "one report a session";
        EXPECT_EQ(game.MemoryRefreshes(), 1) << "within the cooldown";

        // Each pause and return yields one session result. The first session had warnings, the
        // second had none, so the mark must not carry over.
        Frame::SetPaused(true);
        Frame::SetPaused(false);
        Frame::SetPaused(true);
        Frame::SetPaused(false);
        EXPECT_EQ(game.Reports(), (std::vector<Sent>{SESSION_WITH_WARNING, SESSION_WITHOUT_WARNING}));

        // With the 5 seconds above and the 1 below, the warning in the run comes at least 12
        // seconds after the refresh.
        game.scene.Run(6s);
        ASSERT_TRUE(game.scene.RunUntil(&FrontScreenTakesPlay, 10s));
        const Vec2 middle(static_cast<float>(Display::Width()) / 2, static_cast<float>(Display::Height()) / 2);
        InputFeed::Press(middle);
        game.scene.Step();
        InputFeed::Lift(middle);
        ASSERT_TRUE(game.scene.RunUntil([] { return Game::Instance()->IsInGame.Value(); }, 5s));
        game.scene.Run(1s);
        Frame::WarnOfLowMemory();
        const std::vector<Sent> inRun = game.Reports();
        ASSERT_EQ(inRun.size(), 1U) << "a new session, so a new report";
        EXPECT_TRUE(inRun[0].parameters.ends_with(R"("Runs":"1-2"})")) << inRun[0].parameters;
        EXPECT_EQ(game.MemoryRefreshes(), 1) << "never during a run";
    });
}

TEST(MemoryWarningHandler, ASoftRestartLetsGoOfTexturesThatNothingShows) {
    InFreshProcess([] {
        StartedGame game;
        ASSERT_TRUE(game.scene.RunUntil(
            [] { return FrontScreenTakesPlay() && !Info::OnlineSettings::instance().isDownloading(); }, 30s));
        game.scene.Run(2s);
        // As the window takes its icon's pixels: a texture in memory that nothing refers to.
        const Ref<Texture> icon = Resources::Load<Texture>(Startup::ICON);
        ASSERT_TRUE(icon);
        const Bytes iconPng = icon->Pixels().EncodePng();
        // Asks for the same kind of refresh with more flags. The icon must survive it, and the
        // count checked after the real warning stays at 1.
        AppRefreshHandler::StartRefresh(RefreshType::UI | RefreshType::Data | RefreshType::MemoryWarning);
        game.scene.Step(2);
        EXPECT_TRUE(icon) << "only a refresh for the warning alone";
        ASSERT_TRUE(game.scene.RunUntil(&FrontScreenTakesPlay, 10s));
        game.scene.Run(2s);
        // Taken once the front screen is back, so that any difference found later comes from the
        // warning.
        const std::vector<Ref<Texture>> before = Resources::AllLoaded<Texture>();

        Frame::WarnOfLowMemory();
        ASSERT_EQ(game.MemoryRefreshes(), 1);
        game.scene.Step(2);

        EXPECT_TRUE(icon.IsDestroyed());
        std::vector<Ref<Texture>> kept = before;
        // The snapshot was taken while the icon was loaded, so the icon has to come out before the
        // lists are compared.
        std::erase(kept, icon);
        EXPECT_EQ(Resources::AllLoaded<Texture>(), kept) << "what the screens and the records show stays";
        ASSERT_TRUE(game.scene.RunUntil(&FrontScreenTakesPlay, 10s));
        EXPECT_EQ(Resources::Load<Texture>(Startup::ICON)->Pixels().EncodePng(), iconPng) << "it comes back whole";
    });
}

}  // namespace
}  // namespace zemlin
