#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Routines that give a callback a value each frame, moving evenly from the start to exactly the end.
class pTween {
public:
    /// In scaled time.
    static Routine To(float duration, float startValue, float endValue, Callback<float> callback);
    static Routine To(float duration, Callback<float> callback) { return To(duration, 0, 1, std::move(callback)); }
    static Routine RealtimeTo(float duration, float startValue, float endValue, Callback<float> callback);
};

}  // namespace zemlin
