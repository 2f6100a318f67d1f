/*
 * Follows a benchmark's figures on their way to a spreadsheet: worksheet and template names, query
 * and form text, the cells of single metrics, the posted row and the banner that reports the
 * outcome. The upload tests make the processor first and wait until it is connected, then run
 * ReportedBenchmark from Initialize to Terminate, and wait for OnUploadCompleted before they look
 * at rows or banners. The processor slot, platform facts and reachability are static, so tests
 * that touch them run in InFreshProcess.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "debug/automation/samplers/IntervalSampler.h"
#include "debug/automation/steps/WaitForSecondsStep.h"
#include "debug/benchmark/Benchmark.h"
#include "debug/benchmark/metrics/DeltaFrameTimeMetric.h"
#include "debug/benchmark/metrics/FPSMetric.h"
#include "debug/benchmark/metrics/FrameTimeAboveMetric.h"
#include "debug/benchmark/metrics/GCCallsMetric.h"
#include "debug/benchmark/metrics/InstantiatedObjectsMetric.h"
#include "debug/benchmark/metrics/MemoryMetric.h"
#include "debug/benchmark/metrics/TemperatureMetric.h"
#include "debug/benchmark/processors/GoogleSheetsProcessor.h"
#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "net/device/DeviceUtility.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/SpreadsheetService.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/GameInterface.h"
#include "ui/slideins/UISlideInBanners.h"

namespace zemlin {
namespace {

using Cells = std::vector<std::string>;

/// A running benchmark's metrics, reporting to whichever processor is set.
class ReportedBenchmark : public Benchmark {
public:
    // The order of the metrics is the order of their cells in the posted row, so the frame rate
    // must stay first for the indices checked below. The step lasts 0.5 s and the sampler's
    // interval is 0.25 s, which gives two samples in a run of just that length.
    explicit ReportedBenchmark(Shared<IBenchmarkProcessor> processor)
        : Benchmark(
              {MakeShared<WaitForSecondsStep>(0.5f)},
              {MakeShared<FPSMetric>(), MakeShared<DeltaFrameTimeMetric>(), MakeShared<FrameTimeAboveMetric>(0.02f),
               MakeShared<GCCallsMetric>(), MakeShared<InstantiatedObjectsMetric>(true), MakeShared<MemoryMetric>(),
               MakeShared<TemperatureMetric>()},
              {MakeShared<IntervalSampler>(0.25f)}),
          _processor(std::move(processor)) {}

protected:
    // Hands out the processor that the test holds too, so the test can wait for its connection and
    // ask for its worksheet name. The base is constructed before _processor, so this is of use
    // only after construction.
    Shared<IBenchmarkProcessor> CreateProcessor() override { return _processor; }

private:
    Shared<IBenchmarkProcessor> _processor;
};

Shared<GoogleSheetsProcessor> MakeProcessor(const std::string& postfix) {
    return MakeShared<GoogleSheetsProcessor>(postfix, SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get(),
                                             SpreadsheetSettings::BENCHMARK_SCRIPT_URL.Get());
}

TEST(GoogleSheetsProcessor, NamesItsWorksheetAfterTheBuildAndTheBenchmark) {
    const struct {
        const char* postfix;
        const char* templateName;
    } cases[] = {{"perf", "template"},
                 {"perf_long", "template"},
                 {"memory", "template_memory"},
                 {"memory_all", "template_memory"}};
    for (const auto& [postfix, templateName] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            const Shared<GoogleSheetsProcessor> processor = MakeProcessor(postfix);
            // With a bundle version of 1.2, the postfix perf_long gives 1.2_perf_long. The
            // template is the same with or without the part after perf or memory.
            EXPECT_EQ(processor->WorksheetName(), DeviceUtility::GetBundleVersion() + "_" + postfix);
            EXPECT_EQ(processor->TemplateName(), templateName) << postfix;
        });
    }
}

TEST(GoogleSheetsProcessor, PutsQueryValuesInAsTheyAre) {
    EXPECT_EQ(GoogleSheetsProcessor::ConstructGetUriWithParameters("https://a.example/exec", {}),
              "https://a.example/exec");
    // Nothing is escaped: the space and the ampersand inside a value go into the address as they
    // stand. A repeated key keeps both its pairs, in order, and an empty list adds no question
    // mark.
    EXPECT_EQ(GoogleSheetsProcessor::ConstructGetUriWithParameters(
                  "https://a.example/exec", {{"sheet", "1.0 beta&x"}, {"val", "1;2"}, {"val", "3"}}),
              "https://a.example/exec?sheet=1.0 beta&x&val=1;2&val=3");
    const WebForm form = GoogleSheetsProcessor::ConstructPostParametersForm({{"val", "a b"}, {"val", "=X(\"1\")"}});
    const WebForm expected{{{"val", "a b"}, {"val", "=X(\"1\")"}}};
    EXPECT_EQ(form.Encode(), expected.Encode());
}

TEST(GoogleSheetsProcessor, FollowsEachSeriesWithItsChart) {
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        SystemFacts::Current().platform = PlatformKind::Linux;
        const Shared<GoogleSheetsProcessor> processor = MakeProcessor("perf");
        // No Benchmark runs in this test, so the static slot is filled by hand, and emptied at the
        // end before the scene is destroyed.
        Benchmark::Processor = processor;
        const auto fps = MakeShared<FPSMetric>();
        const auto slow = MakeShared<FrameTimeAboveMetric>(0.02f);
        const auto made = MakeShared<InstantiatedObjectsMetric>(true);
        const auto memory = MakeShared<MemoryMetric>();
        const auto temperature = MakeShared<TemperatureMetric>();
        // One frame of 0.025 s gives 1 / 0.025 = 40 frames a second and lies above the limit of
        // 0.02 s, hence the 40.00 and the 1 below. Temperature is left out of the loop, so it is
        // serialized without having been initialized or sampled here.
        for (const Shared<IBenchmarkMetric>& metric : std::vector<Shared<IBenchmarkMetric>>{fps, slow, made, memory}) {
            metric->Initialize(2);
            metric->Update(0.025f);
            metric->Sample();
        }
        const std::string line = "=SPARKLINE(SPLIT(\"40.00;0;60\", \";\"))";
        // A single sample makes the three leading figures equal. The chart formula comes before
        // the raw series that it repeats.
        EXPECT_EQ(GoogleSheetsProcessor::SerializeMetric(*fps), (Cells{"40.00", "40.00", "40.00", line, "40.00;0;60"}));
        EXPECT_EQ(GoogleSheetsProcessor::SerializeMetric(*slow),
                  (Cells{"=COUNTIF(SPLIT(\"1\", \";\"), \"> 0\")",
                         "=SPARKLINE(SPLIT(\"1\", \";\"), {\"charttype\",\"column\"})", "1"}));
        EXPECT_EQ(GoogleSheetsProcessor::SerializeMetric(*made),
                  (Cells{"0", "", "=SPARKLINE(SPLIT(\"0\", \";\"), {\"charttype\",\"column\"})"}));
        // Read after the metric has sampled, so the expectation holds only while the reading stays
        // the same between the two calls.
        const std::string used = std::to_string(DeviceUtility::GetCurrentMemoryUsage());
        EXPECT_EQ(GoogleSheetsProcessor::SerializeMetric(*memory),
                  (Cells{used, used, "=SPARKLINE(SPLIT(\"" + used + "\", \";\"), {\"charttype\",\"column\"})", used}));
        EXPECT_EQ(GoogleSheetsProcessor::SerializeMetric(*temperature),
                  (Cells{"=SPARKLINE(SPLIT(\"not supported\", \";\"), {\"charttype\",\"column\"})", "not supported"}));
        Benchmark::Processor = nullptr;
    });
}

TEST(GoogleSheetsProcessor, PostsOneRowOnceTheWebAppHasAnswered) {
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        BackendStandIn::Install();
        const Shared<GoogleSheetsProcessor> processor = MakeProcessor("perf");
        auto completed = scene.Record(GoogleSheetsProcessor::OnUploadCompleted);
        ASSERT_TRUE(scene.RunUntil([&] { return processor->ConnectionSuccessful(); }));

        ReportedBenchmark benchmark(processor);
        benchmark.Initialize();
        benchmark.StartExecution();
        // 20 frames of 0.025 s make 0.5 s, the length of the wait step, and two sampler intervals
        // of 0.25 s. That is where the two 40.00 entries of cell 12 come from.
        for (int frame = 0; frame < 20; ++frame) {
            benchmark.Update(0.025f);
        }
        benchmark.Terminate();
        ASSERT_TRUE(scene.RunUntil([&] { return completed.Count() == 1; }));

        const std::vector<SpreadsheetRow> rows = SpreadsheetRows(SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].sheet, processor->WorksheetName());
        EXPECT_EQ(rows[0].groupBy, SystemFacts::Current().deviceModel);
        // Eight cells of the device and build, then 5 + 4 + 3 + 2 + 3 + 4 + 5 of the metrics.
        ASSERT_EQ(rows[0].values.size(), 8u + 26u);
        EXPECT_EQ(rows[0].values[1], SystemFacts::Current().deviceModel);
        EXPECT_EQ(rows[0].values[6], SystemFacts::Current().operatingSystem);
        // Cells 0 to 7 describe the device and build, so the metrics start at 8; the frame rate's
        // five cells take 8 to 12, with the raw series last.
        EXPECT_EQ(rows[0].values[8], "40.00") << "the mean frame rate comes first";
        EXPECT_EQ(rows[0].values[12], "40.00;40.00;0;60");
    });
}

TEST(GoogleSheetsProcessor, TellsTheTesterWhetherTheWebAppTookTheRow) {
    const struct {
        int code;
        const char* message;
    } cases[] = {{200, "UPLOAD_SUCCESS_MESSAGE"}, {404, "UPLOAD_FAILED_MESSAGE"}, {500, "UPLOAD_FAILED_MESSAGE"}};
    for (const auto& [code, message] : cases) {
        InFreshProcess([&] {
            GameInterface ui;
            BackendStandIn::Install();
            Strings::Init(*LocaleData::instance());
            Strings::SetLanguage(Strings::defaultLanguage());
            AgeRestriction::RegisterUserBirthday(DateTime(1990, 5, 1));  // Otherwise banners wait for the answers.
            AgeRestriction::RegisterConsent(true);
            ui.scene.Step(3);
            const int answer = code;
            // Takes over the script's host after the backend has been installed. Only replies to
            // POST get the code under test; others keep theirs, so the processor can still connect
            // and the refusal strikes the upload alone.
            Web::Serve(WebAddress::TryParse(SpreadsheetSettings::BENCHMARK_SCRIPT_URL.Get())->host,
                       Unowned([answer](const WebRequest& request) {
                           WebReply reply = AnswerSpreadsheetService(request);
                           if (request.method == "POST") {
                               reply.code = answer;
                           }
                           return reply;
                       }));
            const Shared<GoogleSheetsProcessor> processor = MakeProcessor("perf");
            auto completed = ui.scene.Record(GoogleSheetsProcessor::OnUploadCompleted);
            ASSERT_TRUE(ui.scene.RunUntil([&] { return processor->ConnectionSuccessful(); }));
            ReportedBenchmark benchmark(processor);
            benchmark.Initialize();
            benchmark.Update(1.0f);
            benchmark.Terminate();
            // The event comes for a refused upload as well, so this wait ends for all three codes
            // and cannot tell success from failure.
            ASSERT_TRUE(ui.scene.RunUntil([&] { return completed.Count() == 1; }));

            // Success and failure share this banner type, so only the text tells them apart.
            // Inactive objects are searched too, so the banner is found even when it is not
            // showing.
            const Ref<UISlideInErrorMessage> banner =
                ui.Interface().GetInChildren<UISlideInErrorMessage>(Inactive::Include);
            ASSERT_TRUE(banner);
            EXPECT_EQ(banner->Owner().Node().Find("Body/Line1")->Owner().Get<Label>()->Text(), Strings::Get(message))
                << code;
            // If both keys gave the same text, the check above would pass for the wrong message.
            EXPECT_NE(Strings::Get("UPLOAD_SUCCESS_MESSAGE"), Strings::Get("UPLOAD_FAILED_MESSAGE"));
        });
    }
}

TEST(GoogleSheetsProcessor, PostsNothingWithoutAConnection) {
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        BackendStandIn::Install();
        Web::SetReachability(Reachability::None);
        const Shared<GoogleSheetsProcessor> processor = MakeProcessor("perf");
        scene.Step(5);
        EXPECT_FALSE(processor->ConnectionSuccessful());
        // The network returns before the benchmark runs, so the missing row comes from the
        // connection that was never made, not from an unreachable network at upload time.
        Web::SetReachability(Reachability::LocalNetwork);
        ReportedBenchmark benchmark(processor);
        benchmark.Initialize();
        benchmark.Update(1.0f);
        benchmark.Terminate();
        scene.Step(5);
        EXPECT_TRUE(SpreadsheetRows(SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get()).empty());
    });
}

}  // namespace
}  // namespace zemlin
