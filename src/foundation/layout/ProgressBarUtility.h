#pragma once

#include <string_view>

namespace zemlin {

/// The progress bar of the editing tools, which the running game lacks.
struct ProgressBarUtility {
    static bool IsAvailable() { return false; }
    static bool HasProgressBar() { return false; }

    static void DisplayProgressBar(std::string_view /*title*/, std::string_view /*info*/, float /*progress*/) {}
    static void DisplayCancelableProgressBar(std::string_view /*title*/, std::string_view /*info*/,
                                             float /*progress*/) {}
    static void ClearProgressBar() {}
    static void ClearProgressBarAfterDelay(float /*delayInSeconds*/) {}
};

}  // namespace zemlin
