#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Runs routines for code that has no component, or whose component may go inactive, on one host that never does.
class CoroutineUtil {
public:
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

    /// On the host if it is alive, else on the shared one.
    static RoutineHandle WaitForAll(std::vector<RoutineHandle> waits, Ref<Component> host = nullptr);
    static Routine WaitForAllCoroutine(std::vector<RoutineHandle> waits);

    /// Unlike the engine's wait, this ends without a frame passing when no time is asked for.
    static Routine WaitForRealSeconds(float seconds);
    /// Counts the frames' unscaled times, so that it runs on through a paused run and keeps step with the frames.
    static Routine WaitForUnscaledSeconds(float seconds);
    /// In spite of its name, calls the action at the end of this frame, after drawing.
    static Routine ExecuteActionNextFrame(Callback<> action);
};

}  // namespace zemlin
