#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

// What the commands that wander the interface as a player would share.

namespace zemlin::drive {

class Driver;

/// The screen and the popup in front, as "FrontScreen" or "GameOverScreen/CelebrationPopup".
std::string Place();

/// Where a tap would reach a button, as fractions of the screen; only those of that name, if one is given.
std::vector<Vec2> ReachableButtons(std::string_view name = {});

/// Presses back, or taps, until the front screen shows with no popup in front; throws `ScriptFailure`, naming the place
/// where it stays, if that has not come within `patience` seconds.
void GoHome(Driver& driver, double patience);

}  // namespace zemlin::drive
