#include "presentation/audio/AudioClipInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void AudioClipInfo::Describe(TypeBuilder<AudioClipInfo>& type) {
    type.Field("Clip", &AudioClipInfo::Clip)
        .Field("minPitch", &AudioClipInfo::minPitch)
        .Field("maxPitch", &AudioClipInfo::maxPitch)
        .Field("minVolume", &AudioClipInfo::minVolume)
        .Field("maxVolume", &AudioClipInfo::maxVolume)
        .Field("Rollof", &AudioClipInfo::Rollof);
}

}  // namespace zemlin
