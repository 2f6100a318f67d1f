/*
 * Checks how a benchmark gathers frame times into samples and turns them into report cells. In a
 * benchmark, samplers decide when every metric closes a sample, and Terminate hands the metrics to
 * a processor. That processor is a static of Benchmark from which metrics also take their
 * separator, so tests that set it must clear it again. The metrics are then fed directly, without
 * a benchmark, and the framerate tracker is tested against a scene with a fixed frame length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "debug/automation/samplers/IntervalSampler.h"
#include "debug/automation/steps/WaitForSecondsStep.h"
#include "debug/benchmark/Benchmark.h"
#include "debug/benchmark/FramerateTracker.h"
#include "debug/benchmark/metrics/DeltaFrameTimeMetric.h"
#include "debug/benchmark/metrics/FPSMetric.h"
#include "debug/benchmark/metrics/FrameTimeAboveMetric.h"
#include "debug/benchmark/metrics/InstantiatedObjectsMetric.h"
#include "debug/benchmark/metrics/MemoryMetric.h"
#include "debug/benchmark/metrics/TemperatureMetric.h"
#include "engine/app/Frame.h"
#include "engine/platform/SystemFacts.h"
#include "engine/scene/Scene.h"
#include "foundation/pools/PoolManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Cells = std::vector<std::string>;

/// Keeps the cells of every metric that it is handed.
class RecordingProcessor : public IBenchmarkProcessor {
public:
    char SeparatorCharacter() const override { return ';'; }
    void Process(IBenchmark& benchmark) override {
        for (const Shared<IBenchmarkMetric>& metric : benchmark.Metrics()) {
            // Serialized at once, because the metrics lose their samples when the benchmark
            // terminates.
            reports.push_back(metric->Serialize());
        }
    }

    std::vector<Cells> reports;
};

class RecordingBenchmark : public Benchmark {
public:
    RecordingBenchmark(std::vector<Shared<IBenchmarkMetric>> metrics, std::vector<Shared<IMetricSampler>> samplers)
        : Benchmark({MakeShared<WaitForSecondsStep>(1.0f)}, std::move(metrics), std::move(samplers)) {}

    Shared<RecordingProcessor> processor = MakeShared<RecordingProcessor>();
    int processorsMade = 0;

protected:
    Shared<IBenchmarkProcessor> CreateProcessor() override {
        ++processorsMade;
        return processor;
    }
};

/// Feeds the frame times, sampling after each group.
void Feed(IBenchmarkMetric& metric, const std::vector<std::vector<float>>& periods) {
    metric.Initialize(8);
    for (const std::vector<float>& frames : periods) {
        for (const float frame : frames) {
            metric.Update(frame);
        }
        // Sampled even when the group is empty, which shows what a metric makes of a period
        // without frames.
        metric.Sample();
    }
}

TEST(Benchmark, SamplesEveryMetricWhenASamplerFiresAndReportsOnce) {
    const auto fps = MakeShared<FPSMetric>();
    const auto slow = MakeShared<FrameTimeAboveMetric>(0.1f);
    RecordingBenchmark benchmark({fps, slow}, {MakeShared<IntervalSampler>(0.5f), MakeShared<IntervalSampler>(0.25f)});
    benchmark.Initialize();
    // Initialize has put the recording processor into the static, so its separator is in force
    // from here on.
    EXPECT_EQ(Benchmark::SeparatorCharacter(), ';');
    // The frames add up to exactly 1 s. The four quarter-second periods hold 2, 3, 1 and 1 frames,
    // hence rates of 8, 12, 4 and 4. Frames longer than 0.1 s number 2, 1, 1 and 1, as the two of
    // 0.0625 s do not count.
    const float frames[] = {0.125f, 0.125f, 0.0625f, 0.0625f, 0.125f, 0.25f, 0.25f};
    for (const float frame : frames) {
        benchmark.Update(frame);
    }
    EXPECT_TRUE(benchmark.IsDone());
    benchmark.Update(1.0f);  // Counts nothing once done.
    benchmark.Terminate();
    ASSERT_EQ(benchmark.processor->reports.size(), 2u);
    // The quarter-second sampler fires at 0.25, 0.5, 0.75 and 1.0 s: the other at 0.5 and 1.0 adds no sample.
    EXPECT_EQ(benchmark.processor->reports[0][0], "8.00;12.00;4.00;4.00;0;60");
    EXPECT_EQ(benchmark.processor->reports[1][0], "2;1;1;1");
    // Terminate clears the static processor and the samples, so nothing leaks into the next
    // benchmark; the cells above were recorded before that.
    EXPECT_FALSE(Benchmark::Processor);
    EXPECT_TRUE(fps->Samples().empty());
}

TEST(Benchmark, WithoutSamplersOrMetricsNothingIsReportedButTheProcessorGoes) {
    RecordingBenchmark unsampled({MakeShared<FPSMetric>()}, {});
    RecordingBenchmark unmeasured({}, {MakeShared<IntervalSampler>(0.5f)});
    // One benchmark has a metric but nothing to trigger a sample, the other a sampler but nothing
    // to measure. Both must still release the static processor.
    for (RecordingBenchmark* benchmark : {&unsampled, &unmeasured}) {
        benchmark->Initialize();
        benchmark->Update(1.0f);
        benchmark->Terminate();
        EXPECT_TRUE(benchmark->processor->reports.empty());
        EXPECT_FALSE(Benchmark::Processor);
    }
}

TEST(BenchmarkMetrics, TurnTheirSamplesIntoReportCells) {
    // No benchmark runs here to install a processor, so it is set by hand to get ';' between the
    // samples.
    Benchmark::Processor = MakeShared<RecordingProcessor>();
    // A spread is the longest minus the shortest frame of a period in milliseconds: 0.03 - 0.01 s
    // gives 20.0, and a lone frame 0.0. A rate is frames over time, 2 / 0.04 = 50, and its later
    // cells are the mean, least and greatest sample. The slow-frame limit is strict: 0.25 does not
    // exceed 0.25, so the first period counts 1. Without samples the cells stay blank, but the
    // first keeps its closing numbers.
    const struct {
        const char* name;
        Shared<IBenchmarkMetric> metric;
        std::vector<std::vector<float>> periods;
        Cells cells;
    } cases[] = {
        {"spread", MakeShared<DeltaFrameTimeMetric>(), {{0.01f, 0.03f}, {0.02f}}, {"20.0;0.0;0", "0.0", "20.0"}},
        {"rate", MakeShared<FPSMetric>(), {{0.02f, 0.02f}, {0.04f}}, {"50.00;25.00;0;60", "37.50", "25.00", "50.00"}},
        {"slow frames", MakeShared<FrameTimeAboveMetric>(0.25f), {{0.25f, 0.5f}, {0.3f, 0.3f}, {}}, {"1;2;0"}},
        {"no rates", MakeShared<FPSMetric>(), {}, {";0;60", "", "", ""}},
        {"no spreads", MakeShared<DeltaFrameTimeMetric>(), {}, {";0", "", ""}},
        {"no memory", MakeShared<MemoryMetric>(), {}, {"", "", ""}},
    };
    for (const auto& [name, metric, periods, cells] : cases) {
        Feed(*metric, periods);
        EXPECT_EQ(metric->Serialize(), cells) << name;
    }
    // Cleared for the check below, and so that later tests in this process do not find it.
    Benchmark::Processor = nullptr;
    const auto rate = MakeShared<FPSMetric>();
    Feed(*rate, {{0.5f}, {0.25f}});
    EXPECT_EQ(rate->Serialize()[0], "2.00 4.00 0 60") << "a blank without a processor";
}

TEST(BenchmarkMetrics, TemperatureIsReadOnAndroidOnly) {
    const struct {
        PlatformKind platform;
        bool switchedOff;
        bool supported;
    } cases[] = {{PlatformKind::Android, false, true},
                 {PlatformKind::Android, true, false},
                 {PlatformKind::Linux, false, false},
                 {PlatformKind::iOS, false, false}};
    for (const auto& [platform, switchedOff, supported] : cases) {
        // The platform, the device and the global switch are process-wide, so each case gets a
        // process of its own.
        InFreshProcess([&] {
            SystemFacts::Current().platform = platform;
            DeviceStandIn::Install();
            Globals::DEBUG_TEMPERATURE_METRIC_DISABLED = switchedOff;
            TemperatureMetric metric;
            metric.Initialize(4);
            metric.Sample();
            // On an unsupported platform Sample stores nothing, and the report says so in a single
            // cell.
            EXPECT_EQ(metric.Samples().size(), supported ? 1u : 0u);
            if (!supported) {
                EXPECT_EQ(metric.Serialize(), Cells{"not supported"});
            }
            metric.Cleanup();
            if (supported) {
                // Cleanup has dropped the sample, leaving an empty list before the closing
                // numbers. The separators are blanks because no processor is set.
                EXPECT_EQ(metric.Serialize(), (Cells{" 0 90", "", "", ""})) << "no samples";
            }
        });
    }
}

TEST(BenchmarkMetrics, NamesTheObjectsThatPoolsMadeFrameByFrame) {
    InFreshProcess([] {
        TestScene scene;
        const auto named = MakeShared<InstantiatedObjectsMetric>(true);
        const auto counted = MakeShared<InstantiatedObjectsMetric>(false);
        named->Initialize(4);
        counted->Initialize(4);
        SceneObject& coin = Scene::Create("Coin");
        PoolManager::OnObjectInstantiated.Raise(coin.Node());
        // The same object is raised twice on purpose: each event counts, so the name is listed
        // twice and the count is 2.
        PoolManager::OnObjectInstantiated.Raise(coin.Node());
        named->Sample();
        counted->Sample();
        // A second sample without new objects gives 0, since each sample starts the count again.
        // It adds no frame entry to the names.
        named->Sample();
        const std::string frame = std::to_string(Time::Frame());
        EXPECT_EQ(named->Serialize(), (Cells{"2 0", "{FRAME=" + frame + ": Coin,Coin,}"}));
        EXPECT_EQ(counted->Serialize(), Cells{"2"});
        named->Cleanup();
        // Raised between Cleanup and Initialize, when the metric must not listen; otherwise the
        // sample below would be 1.
        PoolManager::OnObjectInstantiated.Raise(coin.Node());
        named->Initialize(4);
        named->Sample();
        EXPECT_EQ(named->Serialize(), (Cells{"0", ""})) << "deaf between runs";
    });
}

TEST(FramerateTracker, CountsFramesAndLeavesOutTheFirstAfterAPause) {
    InFreshProcess([] {
        // At 50 frames a second each step lasts 20 ms, so 51 steps make the 1020 ms expected
        // below.
        TestScene scene(50);
        FramerateTracker tracker(0.2f, 2);
        EXPECT_FLOAT_EQ(tracker.MaxFrameTime(), 0);
        tracker.StartTracking();
        scene.Step(51);
        EXPECT_TRUE(tracker.IsTracking());
        EXPECT_EQ(tracker.ElapsedMilliseconds(), 1020);
        // The first frame counts from the start of tracking, so it too is 20 ms long.
        EXPECT_NEAR(tracker.GetFramerate(), 50, 0.1);
        EXPECT_FLOAT_EQ(tracker.MaxFrameTime(), 0.02f);

        Frame::SetPaused(true);
        EXPECT_FALSE(tracker.IsTracking());
        Frame::SetPaused(false);
        tracker.ResetFrameTimes();
        scene.Step(10);
        EXPECT_EQ(tracker.ElapsedMilliseconds(), 1220);
        // Elapsed time runs on from 1020 to 1220 ms, but the 51 earlier frames no longer count. Of
        // the ten new ones the first is left out, which leaves 9 frames over 1.22 s.
        EXPECT_NEAR(tracker.GetFramerate(), 9 / 1.22, 0.01);

        tracker.EndTracking();
        EXPECT_FALSE(tracker.IsTracking());
        EXPECT_EQ(tracker.ElapsedMilliseconds(), 0);
        EXPECT_FLOAT_EQ(tracker.MaxFrameTime(), 0.02f) << "the slots outlive tracking";
    });
}

TEST(FramerateTracker, ForgetsTheFramesOfEarlierRunsInItsLongestFrame) {
    // Both ways of starting over must behave alike, so the same run is repeated for each.
    const struct {
        const char* how;
        void (*startOver)(FramerateTracker&);
    } cases[] = {
        {"reset", [](FramerateTracker& tracker) { tracker.Reset(); }},
        {"tracked anew",
         [](FramerateTracker& tracker) {
             tracker.EndTracking();
             tracker.StartTracking();
         }},
    };
    for (const auto& [how, startOver] : cases) {
        InFreshProcess([&] {
            TestScene scene(50);
            FramerateTracker tracker(2.0f, 10);
            tracker.StartTracking();
            scene.Step(500);  // Ten seconds of a first run.
            startOver(tracker);
            scene.Step(50);
            // The hitch ends 1.5 s into the second run, and the 3 s that follow push it out of the
            // two-second window. Times left over from the ten seconds of the first run must not
            // keep it alive.
            Frame::Step(0.5);  // A hitch a second into the next run.
            scene.Step(150);   // Three seconds of smooth frames since.
            EXPECT_FLOAT_EQ(tracker.MaxFrameTime(), 0.02f) << how << ": the hitch lies more than two seconds back";
        });
    }
}

}  // namespace
}  // namespace zemlin
