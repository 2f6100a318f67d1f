#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class HoverboardClickingAnimationHelper;

/// The hint that points a new player at the in-run hoverboard button.
class HoverboardClickAnimationManager {
public:
    // TODO(menus): show the hint on the button while it may still be shown, and advance its step
    /// At once on the tutorial track, a little later once the tutorial is done.
    static void CheckIfShouldShowClickAnimation() {}
    // TODO(menus): whether the hint may still be shown to this player
    static bool HasPossibilityOfShowingClickAnimation() { return false; }
    static Ref<HoverboardClickingAnimationHelper> hoverboardClickingAnimationHelper() { return _helper; }
    static void SetHoverboardClickingAnimationHelper(Ref<HoverboardClickingAnimationHelper> helper) {
        _helper = std::move(helper);
    }

private:
    static inline constinit Ref<HoverboardClickingAnimationHelper> _helper;
};

}  // namespace zemlin
