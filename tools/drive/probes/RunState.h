#pragma once

#include <string>

// What the run's probes read, for the commands that play.

namespace zemlin::drive {

/// The class name of the run's state, such as "RunningState"; "none" before the game scene.
std::string CurrentStateName();

/// A run is on and the runner has not crashed for good.
bool IsRunAlive();

}  // namespace zemlin::drive
