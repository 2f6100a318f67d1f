#pragma once

namespace zemlin {

enum class IOSStatusBarStyle { White = 1, Black };
enum class IOSStatusBarAnimation { None, Fade, Slide };
enum class IOSUIRectEdge { None, Bottom, Top, Left, Right, All };

/// The game's view of the iOS view controller. This build has none behind it: the setters do nothing, and a screen
/// counts as a notched iPhone's when it has the size of one.
class IOSViewController {
public:
    static void ShowStatusBar(bool /*show*/) {}
    static void SetStatusBarStyle(IOSStatusBarStyle) {}
    static void SetStatusBarAnimation(IOSStatusBarAnimation) {}
    /// Where a swipe goes to the game before it goes to the system.
    static void SetProtectedEdges(IOSUIRectEdge) {}
    static void ShowHomeIndicator(bool /*show*/) {}
    static bool IsSimulator() { return false; }

    // All 0 on a screen without a notch.
    static int GetTopInsetInPoints();
    static int GetBottomInsetInPoints();
    static int GetDeviceHeightInPoints();
};

}  // namespace zemlin
