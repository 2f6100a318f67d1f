#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ZemlinBenchmark;

/// The game's configured benchmarks, and which one the debug menu has chosen. Keep the choice until the chosen one
/// has started: its report's worksheet is named from it then.
class ZemlinBenchmarkContainer {
public:
    struct BenchmarkWrapper {
        std::string BenchmarkName;
        Shared<ZemlinBenchmark> Benchmark;
        std::string ProcessorSheetNamePostfix;
    };

    /// Made on first use and kept, so that running one again reuses it.
    static const std::vector<BenchmarkWrapper>& Benchmarks();
    static std::vector<std::string> BenchmarkNames();

    static int SelectedBenchmarkIndex();
    /// Any index is taken; the getters below need one inside the list.
    static void SetSelectedBenchmarkIndex(int index);
    static const std::string& SelectedBenchmarkName();
    /// The first of that name, or the first of all.
    static void SetSelectedBenchmarkName(std::string_view name);
    static Shared<ZemlinBenchmark> SelectedBenchmark();
    static const std::string& SelectedBencharmProcessorPostfix();

private:
    static const BenchmarkWrapper& Selected();
};

}  // namespace zemlin
