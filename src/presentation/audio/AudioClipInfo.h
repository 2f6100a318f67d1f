#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A sound effect and the ranges that each play of it draws its volume and pitch from.
struct AudioClipInfo {
    static void Describe(TypeBuilder<AudioClipInfo>& type);

    Ref<SoundClip> Clip;  ///< None plays nothing.
    float minPitch = 0.8f;
    float maxPitch = 1.1f;
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
    Rolloff Rollof = Rolloff::Linear;
};

}  // namespace zemlin
