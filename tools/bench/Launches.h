#pragma once

#include <string>

#include "startup/Startup.h"

namespace zemlin::bench {

/// Starts this program twice on one fresh data folder, each time only as far as the front screen, and answers the
/// real milliseconds that the second start took: from the launch to the first frame drawn with the front screen on
/// top. The first start is a regular player's first, which makes the save that the second opens.
double SecondStartMilliseconds(const std::string& folder);

/// What one of those starts does, in the started program: it opens the game on real clocks, drawing every frame, and
/// once a frame has shown the front screen it says so on standard output. Throws `Error` if that takes over a minute.
void StartToFrontScreen(const Startup& startup, bool isFirst);

}  // namespace zemlin::bench
