#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/text/Text.h"
#include "support/ChildProgram.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// What the kernel says of a process, empty once it has gone. Read as a stream: it may go while it is read.
std::string ReadProcess(const std::string& file) {
    std::ifstream stream("/proc/" + file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Whether that process runs the bench's launch that counts the fragments. A process that has ended has no command
/// line, even before it is reaped.
bool CountsFragments(const std::string& id) {
    return ReadProcess(id + "/cmdline").find("--count-fragments") != std::string::npos;
}

/// The bench's launch that counts the fragments, once it runs; empty if it does not come within two minutes.
std::string AwaitCountingLaunch(const ChildProgram& bench) {
    const std::string children = fmt::format("{0}/task/{0}/children", bench.Id());
    for (auto waited = 0ms; waited < 120s; waited += 100ms) {
        for (const std::string& child : Text::Split(Text::TrimEnd(ReadProcess(children)), " ")) {
            if (!child.empty() && CountsFragments(child)) {
                return child;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

template <class Done>
bool HappensWithin(std::chrono::milliseconds patience, Done done) {
    for (auto waited = 0ms; waited < patience; waited += 100ms) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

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

// The starts are timed, and the fragments counted, with the game's options that the bench was given.
TEST(Bench, LaunchesWithTheGamesOptions) {
    ChildProgram bench({.program = "zemlin-bench", .arguments = {"--seconds", "1", "--locale", "fr-FR"}});
    const ProgramOutcome outcome = bench.Wait();
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    // Every launch reads the English texts first, the French on top of them.
    const auto count = [&](const std::string& text) { return Text::Split(outcome.errors, text).size() - 1; };
    EXPECT_EQ(count("text/en_locale"), 4);  // Two starts, the run and the launch that counts it.
    EXPECT_EQ(count("text/fr_locale"), 4);
}

// Stopped or killed while it counts, the bench takes its launch along at once, not leaving it to play out the run.
TEST(Bench, TakesItsLaunchAlongWhenStopped) {
    // Long enough that the launch would still be playing: the two benches go side by side.
    const ChildProgram::Request request = {.program = "zemlin-bench", .arguments = {"--seconds", "12"}};
    ChildProgram killed(request);
    ChildProgram stopped(request);
    const std::string killedLaunch = AwaitCountingLaunch(killed);
    const std::string stoppedLaunch = AwaitCountingLaunch(stopped);
    ASSERT_FALSE(killedLaunch.empty());
    ASSERT_FALSE(stoppedLaunch.empty());
    std::this_thread::sleep_for(2s);  // The launches are under way.
    killed.Signal(SIGKILL);
    stopped.Signal(SIGTERM);

    EXPECT_TRUE(HappensWithin(5s, [&] { return stopped.HasEnded(); }));
    const bool areLaunchesGone =
        HappensWithin(5s, [&] { return !CountsFragments(killedLaunch) && !CountsFragments(stoppedLaunch); });
    EXPECT_TRUE(areLaunchesGone);
    for (const std::string& launch : {killedLaunch, stoppedLaunch}) {
        if (CountsFragments(launch)) {
            kill(std::stoi(launch), SIGKILL);
        }
    }
    EXPECT_EQ(killed.Wait().status, -SIGKILL);
    const ProgramOutcome outcome = stopped.Wait();
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.output.find("rss_mb"), std::string::npos);
}

}  // namespace
}  // namespace engine
