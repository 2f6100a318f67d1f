// The debug menu's benchmarks, started as a tester would pick one from the list: `do benchmark 0` for the first. The
// driver stands for the tester, so it accepts a benchmark's request to be confirmed.

#include "debug/automation/AutomationController.h"
#include "debug/benchmark/game/ZemlinBenchmark.h"
#include "debug/benchmark/game/ZemlinBenchmarkContainer.h"
#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "drive/Vocabulary.h"
#include "standin/backend/SpreadsheetService.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin::drive {
namespace {

void StartBenchmark(const std::string& index) {
    const std::optional<int> number = TryParseNumber<int>(index);
    if (!number || *number < 0 || *number >= static_cast<int>(ZemlinBenchmarkContainer::Benchmarks().size())) {
        throw ScriptFailure("No benchmark has the index " + index + ".");
    }
    ZemlinBenchmarkContainer::SetSelectedBenchmarkIndex(*number);
    const Shared<ZemlinBenchmark> benchmark = ZemlinBenchmarkContainer::SelectedBenchmark();
    if (benchmark->RequiresConfirmation()) {
        QuexDebug::Log(benchmark->ConfirmationMessage());
    }
    AutomationController::Instance()->StartAutomation(benchmark);
}

const Teach BENCHMARK(Deed{"benchmark", &StartBenchmark});
/// The rows that the stand-in's benchmark spreadsheet holds.
Reading BenchmarkRows() {
    return Reading(static_cast<int>(SpreadsheetRows(SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get()).size()));
}

const Teach ROWS(Probe{"benchmark-rows", &BenchmarkRows});
const Teach AUTOMATION(Probe{"automation", [] { return Reading(AutomationController::IsRunning()); }});

}  // namespace
}  // namespace zemlin::drive
