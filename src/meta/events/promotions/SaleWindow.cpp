/*
 * Runs up to two routines that compare the device clock with a moment in each frame and then raise
 * an event.
 */
#include "meta/events/promotions/SaleWindow.h"

#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"

namespace zemlin {

namespace {

std::int64_t Now() {
    return TimeUtility::ToUnixTime(CDateTime::Now());
}

Routine AnnounceAt(std::int64_t moment, Event<>* announcement) {
    while (Now() < moment) {
        co_await NextFrame();
    }
    announcement->Raise();
}

}  // namespace

void AnnounceSaleWindow(std::int64_t start, std::int64_t expiry, Event<>& started, Event<>& expired,
                        RoutineHandle& startTimer, RoutineHandle& endTimer) {
    const std::int64_t now = Now();
    CoroutineUtil::StopCoroutine(startTimer);
    CoroutineUtil::StopCoroutine(endTimer);
    startTimer = {};
    endTimer = {};
    // With a window of 100 to 200, a call at 50 arms both timers and one at 150 only the end; at
    // exactly 100 the start counts as past.
    if (now < start) {
        startTimer = CoroutineUtil::StartCoroutine(AnnounceAt(start, &started));
    }
    if (now < expiry) {
        endTimer = CoroutineUtil::StartCoroutine(AnnounceAt(expiry, &expired));
    }
}

}  // namespace zemlin
