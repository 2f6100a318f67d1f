#pragma once

namespace zemlin {

/// The hint that points a new player at the in-run hoverboard button.
class HoverboardClickAnimationManager {
public:
    // TODO(menus): show the hint on the button while it may still be shown, and advance its step
    /// At once on the tutorial track, a little later once the tutorial is done.
    static void CheckIfShouldShowClickAnimation() {}
};

}  // namespace zemlin
