#pragma once

// The hint that points a new player at the in-run hoverboard button. During the tutorial run it plays whenever the
// tutorial asks; then once 2.8 s into the first run after the tutorial, and once more in the first run of a later
// session. As soon as a board has been used it never plays again. Its step lives in the onboarding record.

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class HoverboardClickingAnimationHelper;

class HoverboardClickAnimationManager {
public:
    static constexpr float HOVERBOARD_CLICK_ANIMATION_DELAY = 2.8f;  ///< Seconds of game time into the run.

    static constexpr int IN_TUTORIAL_RUN_STEP = 0;
    static constexpr int SECOND_STEP = 1;
    static constexpr int LAST_STEP = 2;
    static constexpr int TUTORIAL_OVER = 3;

    /// The current in-run screen's hint, which it makes only while the hint may still show.
    static Ref<HoverboardClickingAnimationHelper> hoverboardClickingAnimationHelper() { return _helper; }
    static void SetHoverboardClickingAnimationHelper(Ref<HoverboardClickingAnimationHelper> helper) {
        _helper = std::move(helper);
    }

    static bool HasPossibilityOfShowingClickAnimation();
    /// At once on the tutorial track, a little later once the tutorial is done.
    static void CheckIfShouldShowClickAnimation();
    static bool CanShowClickingAnimationInCurrentSession();
    static bool AreTutorialStepRequirementsReached(int tutorialStep);
    static void ShowClickingAnimationWithDelay(float delay);
    static void ShowClickingAnimation();
    static bool CanShowClickingAnimation();

private:
    static inline constinit Ref<HoverboardClickingAnimationHelper> _helper;
};

}  // namespace zemlin
