#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_FLAGS(RefreshType, UI = 1, Data = 2, MemoryWarning = 4);

/// The signal that what lies under the running game has changed wholesale: another save, another language, or too
/// little memory. Whatever caches saved data or builds screens from it subscribes, and reloads.
///
/// Refreshes may overlap; callers that mind check the two flags.
class AppRefreshHandler {
public:
    static inline constinit Event<RefreshType> willRefresh;
    /// A frame later: first with `Data` alone, then with `UI` alone, each only if it was asked for.
    static inline constinit Event<RefreshType> refresh;
    static inline constinit Event<RefreshType> hasRefreshed;

    static bool refreshInProgress() { return _refreshInProgress; }
    static void SetRefreshInProgress(bool value) { _refreshInProgress = value; }
    static bool pendingAppRefresh() { return _pendingAppRefresh; }
    static void SetPendingAppRefresh(bool value) { _pendingAppRefresh = value; }

    static RoutineHandle StartRefresh(RefreshType flags, Callback<> onComplete = {});
    static Routine PerformRefresh(RefreshType flags, Callback<> onComplete);
    /// Only sets `pendingAppRefresh`: cloud saving starts the refresh when its operation ends.
    static void QueueAppRefresh() { _pendingAppRefresh = true; }

    static void InvokeIfFlagged(const Event<RefreshType>& event, RefreshType flags, RefreshType flag);
    static constexpr bool HasFlag(RefreshType value, RefreshType flag) { return (value & flag) == flag; }

private:
    static inline bool _refreshInProgress = false;
    static inline bool _pendingAppRefresh = false;
};

}  // namespace zemlin
