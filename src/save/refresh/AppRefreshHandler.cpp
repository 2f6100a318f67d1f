/*
 * Runs a refresh as a coroutine: announce it, wait a frame, raise the events asked for, then
 * report completion.
 */
#include "save/refresh/AppRefreshHandler.h"

#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

RoutineHandle AppRefreshHandler::StartRefresh(RefreshType flags, Callback<> onComplete) {
    return CoroutineUtil::StartCoroutine(PerformRefresh(flags, std::move(onComplete)));
}

Routine AppRefreshHandler::PerformRefresh(RefreshType flags, Callback<> onComplete) {
    _refreshInProgress = true;
    // Cleared before willRefresh is raised, so a refresh queued by a subscriber stays pending.
    _pendingAppRefresh = false;
    willRefresh.Raise(flags);
    co_await NextFrame();

    InvokeIfFlagged(refresh, flags, RefreshType::Data);
    InvokeIfFlagged(refresh, flags, RefreshType::UI);
    hasRefreshed.Raise(flags);
    // Cleared before onComplete, so the callback does not see its own refresh as running.
    _refreshInProgress = false;
    if (onComplete) {
        onComplete();
    }
}

void AppRefreshHandler::InvokeIfFlagged(const Event<RefreshType>& event, RefreshType flags, RefreshType flag) {
    if (HasFlag(flags, flag)) {
        event.Raise(flag);
    }
}

}  // namespace zemlin
