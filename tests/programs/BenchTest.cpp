#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/text/Text.h"
#include "support/ChildProgram.h"

namespace engine {
namespace {

/// A short run keeps the benchmark working; what it measures is no test's business.
TEST(Bench, EndsWithOneLineOfEveryFigure) {
    ChildProgram bench({.program = "zemlin-bench", .arguments = {"--seconds", "3"}});
    const ProgramOutcome outcome = bench.Wait();
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<std::string> lines = Text::Split(Text::TrimEnd(outcome.output), "\n");
    ASSERT_FALSE(lines.empty());
    const nlohmann::json figures = nlohmann::json::parse(lines.back());
    std::set<std::string> keys;
    for (const auto& [key, value] : figures.items()) {
        EXPECT_TRUE(value.is_number()) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"frame_ms_p50", "frame_ms_p99", "sim_ms_mean", "sim_ms_max", "triangles_max",
                                           "draws_max", "allocations_per_frame", "start_ms", "rss_mb", "processor_s",
                                           "fragments_per_pixel_mean", "fragments_per_pixel_max",
                                           "fragments_tested_per_pixel_mean", "front_fragments_per_pixel",
                                           "front_fragments_tested_per_pixel"}));

    // Each figure comes from something that ran: a drawn run, two starts and a process that held memory and used the
    // processor. The fragments come from a launch of their own that played the same run.
    EXPECT_GT(figures["frame_ms_p50"].get<double>(), 0);
    EXPECT_GE(figures["frame_ms_p99"].get<double>(), figures["frame_ms_p50"].get<double>());
    EXPECT_GE(figures["sim_ms_max"].get<double>(), figures["sim_ms_mean"].get<double>());
    EXPECT_LT(figures["sim_ms_mean"].get<double>(), figures["frame_ms_p99"].get<double>());
    EXPECT_GT(figures["triangles_max"].get<int>(), 1000);
    EXPECT_GT(figures["draws_max"].get<int>(), 10);
    EXPECT_GT(figures["start_ms"].get<double>(), 0);
    EXPECT_GT(figures["rss_mb"].get<double>(), 10);
    EXPECT_GT(figures["processor_s"].get<double>(), 0);

    // Something covers every pixel, no pixel is drawn over a hundred times on average, and the depth test passes no
    // more than it tests.
    const struct {
        const char* passed;
        const char* tested;
    } fragments[] = {{"fragments_per_pixel_mean", "fragments_tested_per_pixel_mean"},
                     {"front_fragments_per_pixel", "front_fragments_tested_per_pixel"}};
    for (const auto& [passed, tested] : fragments) {
        EXPECT_GE(figures[passed].get<double>(), 1) << passed;
        EXPECT_LT(figures[passed].get<double>(), 100) << passed;
        EXPECT_GE(figures[tested].get<double>(), figures[passed].get<double>()) << tested;
    }
    EXPECT_GE(figures["fragments_per_pixel_max"].get<double>(), figures["fragments_per_pixel_mean"].get<double>());
}

}  // namespace
}  // namespace engine
