#pragma once

#include "engine/platform/Configuration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Where the debug tools post their reports: two spreadsheets, each with the web app of a script that appends rows.
struct SpreadsheetSettings {
    static constexpr ConfigValue BENCHMARK_SPREADSHEET_ID{"debug.benchmarkSpreadsheetId",
                                                          "1ZtBenchmarkResultsSheet00000000000000000000"};
    static constexpr ConfigValue BENCHMARK_SCRIPT_URL{
        "debug.benchmarkScriptUrl",
        "https://sheets.zemlin.example/macros/s/ZtBenchmarkResultsDeployment000000000000000000000000000/exec"};
    static constexpr ConfigValue FRAMERATE_SPREADSHEET_ID{"debug.framerateSpreadsheetId",
                                                          "1ZtFrameRateLogSheet000000000000000000000000"};
    static constexpr ConfigValue FRAMERATE_SCRIPT_URL{
        "debug.framerateScriptUrl",
        "https://sheets.zemlin.example/macros/s/ZtFrameRateLogDeployment0000000000000000000000000000000/exec"};
};

}  // namespace zemlin
