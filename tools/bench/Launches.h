#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "startup/Startup.h"

namespace zemlin::bench {

struct FrameFigures;

/// What the second start measured.
struct SecondStart {
    double milliseconds = 0;  ///< From the launch to the first frame drawn with the front screen on top.
    /// Each pixel's fragments on the front screen once its buttons are in, those that passed the depth test and
    /// those that it tested.
    double frontFragments = 0;
    double frontFragmentsTested = 0;
};

/// Starts this program twice on one fresh data folder, each time only as far as the front screen, and answers what
/// the second start took. The first start is a regular player's first, which makes the save that the second opens.
/// Both take those arguments too: the bench's own, with the game's options.
SecondStart MeasureSecondStart(const std::string& folder, const std::vector<std::string>& arguments);

/// What one of those starts does, in the started program: it opens the game on real clocks, drawing every frame, and
/// once a frame has shown the front screen it says so on standard output. The second start then lets the screen
/// settle and writes what its fragments came to. Throws `Error` if the screen takes over a minute.
void StartToFrontScreen(const Startup& startup, bool isFirst);

/// What the launch that counted the fragments of the run found. The frames and triangles say that it played the same
/// run.
struct CountedRun {
    std::int64_t frames = 0;
    int trianglesMax = 0;
    double fragmentsMean = 0;
    double fragmentsMax = 0;
    double fragmentsTestedMean = 0;
};

/// For a launch of this program: the bench that launched it stops it as it ends, even if it was killed. The launch
/// stops as if asked to quit.
void EndWithTheLauncher();

/// Plays the run again in a launch of this program with those arguments and `--count-fragments`, so that the
/// counting's target and buffers stay out of this process, and answers what that launch counted.
CountedRun CountInALaunch(std::vector<std::string> arguments);

/// What that launch does once it has played the run: it writes its count on standard output.
void TellCounted(const FrameFigures& frames);

}  // namespace zemlin::bench
