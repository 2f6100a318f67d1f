// The debug menu's measuring tools, as a tester would use them. `do benchmark 0` starts the first benchmark of the
// list; the driver stands for the tester, so it accepts a benchmark's request to be confirmed. `do fps-counter on`
// shows the frame-rate counter over the interface.

#include "debug/automation/AutomationController.h"
#include "debug/benchmark/game/ZemlinBenchmark.h"
#include "debug/benchmark/game/ZemlinBenchmarkContainer.h"
#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "debug/fps/FPSCounter.h"
#include "drive/Vocabulary.h"
#include "standin/backend/SpreadsheetService.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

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
void ShowFpsCounter(const std::string& onOrOff) {
    const bool show = onOrOff == "on";
    if (!show && onOrOff != "off") {
        throw ScriptFailure("Write: do fps-counter on|off");
    }
    Ref<FPSCounter> counter = FPSCounter::Instance();
    if (!counter && show && Navigation::PopupLayer()) {
        counter = FPSCounter::Create(*Navigation::PopupLayer());
    }
    if (counter) {
        counter->ToggleVisible(show);
    }
}

/// The rows that the stand-in's benchmark spreadsheet holds.
Reading BenchmarkRows() {
    return Reading(static_cast<int>(SpreadsheetRows(SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get()).size()));
}

const Teach FPS_COUNTER(Deed{"fps-counter", &ShowFpsCounter});
const Teach ROWS(Probe{"benchmark-rows", &BenchmarkRows});
const Teach AUTOMATION(Probe{"automation", [] { return Reading(AutomationController::IsRunning()); }});

}  // namespace
}  // namespace zemlin::drive
