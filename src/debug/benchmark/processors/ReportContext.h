#pragma once

#include <string>
#include <string_view>

namespace zemlin {

// What the reports of the debug tools share: they tell the tester how a post went, and name the theme that ran.

/// An error banner with the localized text of that key, as the reports show both their failures and their successes.
void ShowReportSlideIn(std::string_view textKey);
/// Empty while no theme is loaded.
std::string CurrentThemeName();

}  // namespace zemlin
