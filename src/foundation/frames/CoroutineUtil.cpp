/*
 * Hosts routines on a shared component made on demand, and offers small waits to build on.
 * `WaitForAll` wraps a list of handles in one routine and starts it on the given host or the
 * shared one.
 */
#include "foundation/frames/CoroutineUtil.h"

#include "engine/scene/Scene.h"
#include "foundation/frames/NewComponent.h"

namespace zemlin {

namespace {

constinit Ref<Component> coroutineRunner;

}  // namespace

RoutineHandle CoroutineUtil::StartCoroutine(Routine routine) {
    // Also true once the earlier runner has gone, in which case a new one is made.
    if (!coroutineRunner) {
        coroutineRunner = Scene::Create("CoroutineRunner").Add<NewComponent>();
    }
    return coroutineRunner->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineUtil::WaitForAll(std::vector<RoutineHandle> waits, Ref<Component> host) {
    Routine all = WaitForAllCoroutine(std::move(waits));
    return host ? host->StartRoutine(std::move(all)) : StartCoroutine(std::move(all));
}

Routine CoroutineUtil::WaitForAllCoroutine(std::vector<RoutineHandle> waits) {
    // Waiting in turn still ends with the slowest, as the others run on meanwhile.
    for (const RoutineHandle& wait : waits) {
        co_await wait;
    }
}

Routine CoroutineUtil::WaitForRealSeconds(float seconds) {
    const float end = Time::Real() + seconds;
    while (Time::Real() < end) {
        co_await NextFrame();
    }
}

Routine CoroutineUtil::WaitForUnscaledSeconds(float seconds) {
    // The delta is added after the frame has passed: for 1 second at 0.4 a frame it goes 0.4, 0.8,
    // 1.2 and ends after three frames.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
}

Routine CoroutineUtil::ExecuteActionNextFrame(Callback<> action) {
    co_await EndOfFrame();
    action();
}

}  // namespace zemlin
