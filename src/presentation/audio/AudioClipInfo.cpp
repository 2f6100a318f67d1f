/*
 * Publishes a sound effect's settings by field name and gives the effect a short text form.
 */
#include "presentation/audio/AudioClipInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

void AudioClipInfo::Describe(TypeBuilder<AudioClipInfo>& type) {
    type.Field("Clip", &AudioClipInfo::Clip)
        .Field("minPitch", &AudioClipInfo::minPitch)
        .Field("maxPitch", &AudioClipInfo::maxPitch)
        .Field("minVolume", &AudioClipInfo::minVolume)
        .Field("maxVolume", &AudioClipInfo::maxVolume)
        .Field("Rollof", &AudioClipInfo::Rollof);
}

std::string AudioClipInfo::ToString() const {
    // The clip is tested before its name is read, so an effect without one prints as
    // `[AudioClipInfo (Clip=)]`.
    return Format("[AudioClipInfo (Clip={0})]", Clip ? Clip->Name() : std::string());
}

}  // namespace zemlin
