#pragma once

#include "analytics/publisher/Event.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Analytics {

/// Follows each run and, once the menu is back, reports it as "run_ended": its length in scaled game seconds, the
/// revives, the multiplier it began with, the hoverboards and mystery boxes, the letters picked up, and whether it
/// was left without ending. The first menu after start-up ends no run. Main thread only.
class RunTracker {
public:
    /// Once, at start-up.
    static void Initialize();
    /// Builds the last run's report a frame from now and hands it to `onLogReady`, also sending it to the outside
    /// analytics service. A request while one is pending is ignored.
    static void LogRunEndedData(const Callback<const Event&>& onLogReady);

private:
    static void OnGameStarted();
    static void OnGameEnded();
    static void OnRunEnded(bool wasAutoRevived);
    static void OnMenuScreenShown();
    static void OnRevive();
    static void OnPowerupTriggered(UpgradeType type);
    static void OnMysteryBoxPickup();
    static void SubscribeToRun(bool subscribe);
};

}  // namespace zemlin::Analytics
