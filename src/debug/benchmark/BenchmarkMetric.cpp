/*
 * Joins numbers into one text, with the separator that the current benchmark processor chooses.
 */
#include "debug/benchmark/BenchmarkMetric.h"

#include "engine/runtime/text/Numbers.h"

namespace zemlin {

std::string JoinFormatted(const std::vector<float>& values, std::string_view pattern) {
    std::string joined;
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The separator goes before each value but the first: three values get two, an empty list
        // gives an empty text.
        if (index > 0) {
            joined += Benchmark::SeparatorCharacter();
        }
        joined += FormatNumber(values[index], pattern);
    }
    return joined;
}

}  // namespace zemlin
