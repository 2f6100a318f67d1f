#pragma once

namespace zemlin {

/// Reports which tiers of head start and score booster the player used in each run, once the menu is back, and asks
/// the publisher's analytics for its report of the run. The first menu after start-up follows no run.
class InRunLogging {
public:
    /// Once, at start-up, after the publisher's analytics and its run tracker.
    static void Init();

private:
    static void OnGameStarted();
    static void OnMenuScreenShown();
    static void OnHeadstartActivated(int tier);
    static void OnScoreBoostActivated(int tier);

    static inline bool _isInitialized = false;
    static inline bool _isFirstShow = true;
    static inline int _headstartUsedInRun = 0;  ///< The tier, 0 for none.
    static inline int _scoreboostersUsedInRun = 0;
};

}  // namespace zemlin
