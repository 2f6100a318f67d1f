/*
 * Holds the table of configured benchmarks and the index of the selected one in a single object
 * that is built on first use. The selection is kept as a position, and the name, benchmark and
 * postfix getters go through Selected, which checks that position. Selecting by name is a search
 * that ends in the same index.
 */
#include "debug/benchmark/game/ZemlinBenchmarkContainer.h"

#include <algorithm>

#include "debug/benchmark/game/ZemlinMemoryBenchmark.h"
#include "debug/benchmark/game/ZemlinRunningBenchmark.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

// Two hours; with a sample every 6 seconds that makes 7200 / 6 = 1200 samples, as many as the
// standard run takes in 600 seconds at 0.5.
constexpr float LONG_RUN_SECONDS = 7200;
constexpr float LONG_RUN_SAMPLE_INTERVAL = 6;

// Building this constructs the benchmarks too, and the memory ones read the lists of screens and
// popups in their constructors, so those lists must be ready by the first access.
struct Container {
    std::vector<ZemlinBenchmarkContainer::BenchmarkWrapper> benchmarks = {
        {"Perf. Standard",
         MakeShared<ZemlinRunningBenchmark>(ZemlinRunningBenchmark::DefaultDurationSeconds,
                                            ZemlinRunningBenchmark::DefaultSampleInterval),
         "perf"},
        {"Perf. Long", MakeShared<ZemlinRunningBenchmark>(LONG_RUN_SECONDS, LONG_RUN_SAMPLE_INTERVAL), "perf_long"},
        {"Memory Standard", MakeShared<ZemlinMemoryBenchmark>(false, false), "memory"},
        {"Memory All Chars", MakeShared<ZemlinMemoryBenchmark>(true, true), "memory_all"},
    };
    int selectedBenchmarkIndex = 0;
};

constinit FirstUse<Container> container;

}  // namespace

const std::vector<ZemlinBenchmarkContainer::BenchmarkWrapper>& ZemlinBenchmarkContainer::Benchmarks() {
    return container->benchmarks;
}

std::vector<std::string> ZemlinBenchmarkContainer::BenchmarkNames() {
    std::vector<std::string> names;
    for (const BenchmarkWrapper& wrapper : Benchmarks()) {
        names.push_back(wrapper.BenchmarkName);
    }
    return names;
}

int ZemlinBenchmarkContainer::SelectedBenchmarkIndex() {
    return container->selectedBenchmarkIndex;
}

void ZemlinBenchmarkContainer::SetSelectedBenchmarkIndex(int index) {
    container->selectedBenchmarkIndex = index;
}

// The check is here because the setter stores whatever it is given. With the four entries above, 0
// to 3 pass, while -1 and 4 throw.
const ZemlinBenchmarkContainer::BenchmarkWrapper& ZemlinBenchmarkContainer::Selected() {
    const int index = SelectedBenchmarkIndex();
    if (index < 0 || index >= static_cast<int>(Benchmarks().size())) {
        throw ArgumentError("No benchmark has the index " + std::to_string(index) + ".");
    }
    return Benchmarks()[static_cast<std::size_t>(index)];
}

const std::string& ZemlinBenchmarkContainer::SelectedBenchmarkName() {
    return Selected().BenchmarkName;
}

void ZemlinBenchmarkContainer::SetSelectedBenchmarkName(std::string_view name) {
    const std::vector<BenchmarkWrapper>& benchmarks = Benchmarks();
    // The match is exact, including case: "Memory Standard" gives 2, while "memory standard" is
    // not found and falls back to 0.
    const auto found = std::ranges::find(benchmarks, name, &BenchmarkWrapper::BenchmarkName);
    SetSelectedBenchmarkIndex(found == benchmarks.end() ? 0 : static_cast<int>(found - benchmarks.begin()));
}

Shared<ZemlinBenchmark> ZemlinBenchmarkContainer::SelectedBenchmark() {
    return Selected().Benchmark;
}

const std::string& ZemlinBenchmarkContainer::SelectedBencharmProcessorPostfix() {
    return Selected().ProcessorSheetNamePostfix;
}

}  // namespace zemlin
