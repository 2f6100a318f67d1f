#pragma once

#include <string>

namespace zemlin {

/// 0 if the screen does not say.
float ScreenDpi();

/// The screen's diagonal. Without a density it is measured in pixels, which passes any test for a tablet.
float ScreenInches();

/// The "9.0.0" of "Android 9.0.0 (API 28)"; empty if the system's description has no version.
std::string SystemVersionNumber();

}  // namespace zemlin
