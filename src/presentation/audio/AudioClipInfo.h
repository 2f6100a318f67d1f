#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A sound effect as its owner sets it up: the clip, and the ranges that each play draws its volume and pitch from.
struct AudioClipInfo {
    static void Describe(TypeBuilder<AudioClipInfo>& type);

    Ref<SoundClip> Clip;  ///< None plays nothing.
    float minPitch = 0.8f;
    float maxPitch = 1.1f;  ///< Above about 1.4 a voice turns into a cartoon.
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
    Rolloff Rollof = Rolloff::Linear;

    /// "[AudioClipInfo (Clip=jump)]".
    std::string ToString() const;
};

}  // namespace zemlin
