/*
 * Checks the list of benchmarks offered for selection and the script of steps that the memory
 * benchmark follows. The container keeps the current selection as shared state, set by name or by
 * index, and its first test walks through several selections in order. The benchmark objects are
 * inspected and not run: counts, messages and nested steps are read back, so the tests take no
 * playing time.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/automation/CompoundAutomationStep.h"
#include "debug/automation/steps/OpenCloseUIElementStep.h"
#include "debug/automation/steps/StartGameAndWaitStep.h"
#include "debug/benchmark/game/ZemlinBenchmarkContainer.h"
#include "debug/benchmark/game/ZemlinMemoryBenchmark.h"
#include "debug/benchmark/game/ZemlinRunningBenchmark.h"
#include "engine/runtime/Errors.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Names = std::vector<std::string>;

TEST(ZemlinBenchmarkContainer, OffersFourBenchmarksAndFallsBackToTheFirst) {
    InFreshProcess([] {
        EXPECT_EQ(ZemlinBenchmarkContainer::BenchmarkNames(),
                  (Names{"Perf. Standard", "Perf. Long", "Memory Standard", "Memory All Chars"}));
        ZemlinBenchmarkContainer::SetSelectedBenchmarkName("Memory All Chars");
        EXPECT_EQ(ZemlinBenchmarkContainer::SelectedBenchmarkIndex(), 3);
        EXPECT_EQ(ZemlinBenchmarkContainer::SelectedBencharmProcessorPostfix(), "memory_all");
        // "Memory" begins two of the names but equals none of them, so the selection drops back to
        // the first entry instead of staying at index 3.
        ZemlinBenchmarkContainer::SetSelectedBenchmarkName("Memory");
        EXPECT_EQ(ZemlinBenchmarkContainer::SelectedBenchmarkName(), "Perf. Standard");
        // An index past the four entries is accepted here; the error comes when the benchmark is
        // fetched.
        ZemlinBenchmarkContainer::SetSelectedBenchmarkIndex(7);
        EXPECT_THROW(ZemlinBenchmarkContainer::SelectedBenchmark(), engine::Error);
    });
}

TEST(ZemlinBenchmarkContainer, AsksForAChargerBeforeLongBenchmarks) {
    InFreshProcess([] {
        const std::vector<ZemlinBenchmarkContainer::BenchmarkWrapper>& benchmarks =
            ZemlinBenchmarkContainer::Benchmarks();
        // Ten minutes still passes without a question, so the limit itself is not included; the
        // second benchmark, at 120 minutes, asks.
        EXPECT_FALSE(benchmarks[0].Benchmark->RequiresConfirmation()) << "exactly ten minutes";
        EXPECT_TRUE(benchmarks[1].Benchmark->RequiresConfirmation());
        EXPECT_EQ(benchmarks[1].Benchmark->ConfirmationMessage(),
                  "This benchmark will run for 120 minutes. Please ensure that the device is connected to a charger "
                  "during this test.");
        EXPECT_TRUE(benchmarks[2].Benchmark->RequiresConfirmation());
        EXPECT_EQ(benchmarks[0].Benchmark->InitialSampleCount(), 1200);
        // The long benchmark starts with the same sample count as the standard one, although it
        // runs twelve times as long.
        EXPECT_EQ(benchmarks[1].Benchmark->InitialSampleCount(), 1200);
        EXPECT_EQ(benchmarks[0].Benchmark->Metrics().size(), 9u);
    });
}

TEST(ZemlinMemoryBenchmark, VisitsTheMarkedPopupsThenScreensTenTimesBeforeEachRun) {
    InFreshProcess([] {
        const ZemlinMemoryBenchmark benchmark(false, false);
        const Names& popups = ZemlinMemoryBenchmark::Popups();
        const Names& screens = ZemlinMemoryBenchmark::Screens();
        EXPECT_EQ(popups.size(), 42u);
        EXPECT_EQ(popups.front(), "StorePopup");
        EXPECT_EQ(popups.back(), "WelcomeBackRewardPopup");
        EXPECT_EQ(screens,
                  (Names{"CharacterScreen", "StoreScreen", "FriendsUI", "FrontScreen", "LeaderboardUI", "TopRunUI",
                         "AwardsScreen", "UpgradeScreen", "BoardScreen", "FreeStuffScreen", "ChallengesScreen"}));
        for (const char* unlisted : {"NotebookScreen", "BoardBundlePromoPopup", "MultiBoardPromotionPopup",
                                     "LanguageSelectionPopup", "CountdownPopup"}) {
            EXPECT_EQ(std::ranges::count(popups, unlisted) + std::ranges::count(screens, unlisted), 0) << unlisted;
        }
        // Each of three cycles has 53 visits made ten times, 530, plus 30 more: 560 a cycle, 1680
        // in all.
        EXPECT_EQ(benchmark.InitialSampleCount(), ((42 + 11) * 10 + 30) * 3);

        const auto& steps = benchmark.Steps();
        ASSERT_EQ(steps.size(), 6u);
        // The six steps come in pairs: an even index holds the ten passes over popups and screens,
        // and the odd one after it the run of 180 seconds.
        for (std::size_t cycle = 0; cycle < 3; ++cycle) {
            const auto passes = steps[cycle * 2].As<CompoundAutomationStep>();
            ASSERT_TRUE(passes);
            ASSERT_EQ(passes->Steps().size(), 10u);
            const auto visits = passes->Steps()[0].As<CompoundAutomationStep>();
            ASSERT_EQ(visits->Steps().size(), 53u);
            // Popups come before screens, so the first visit is the front of Popups() and the 53rd
            // is the last entry of Screens().
            const auto first = visits->Steps().front().As<OpenCloseUIElementStep>();
            const auto last = visits->Steps().back().As<OpenCloseUIElementStep>();
            EXPECT_EQ(first->Type(), UIElementType::Popup);
            EXPECT_EQ(first->Name(), "StorePopup");
            EXPECT_EQ(last->Type(), UIElementType::Screen);
            EXPECT_EQ(last->Name(), "ChallengesScreen");
            const auto run = steps[cycle * 2 + 1].As<StartGameAndWaitStep>();
            ASSERT_TRUE(run);
            EXPECT_FLOAT_EQ(run->DurationSeconds(), 180);
        }
    });
}

}  // namespace
}  // namespace zemlin
