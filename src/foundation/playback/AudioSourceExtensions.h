#pragma once

#include "engine/audio/SoundSource.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Lowers the volume evenly to 0 over `duration` seconds of scaled time, then calls back. The source plays on.
Routine fadeOut(Ref<SoundSource> audioSource, float duration, Callback<> onComplete);

}  // namespace zemlin
