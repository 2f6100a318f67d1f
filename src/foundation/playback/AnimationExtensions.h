#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Plays a clip on unscaled time, and calls back a frame after its end; a loop goes on until the routine is stopped.
/// With `useTimeScale` it only starts the clip, and never calls back.
Routine Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale, Callback<> onComplete);

}  // namespace zemlin
