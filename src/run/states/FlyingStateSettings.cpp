/*
 * Registers the flight's tuning with the engine's reflection, pairing each field's name with its
 * member on top of what Asset describes.
 */
#include "run/states/FlyingStateSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(FlyingStateSettings);

void FlyingStateSettings::Describe(TypeBuilder<FlyingStateSettings>& type) {
    // A field takes part only through its entry here, so one added to the class needs its own
    // line, with the string matching the member.
    type.Base<Asset>()
        .Field("_characterChangeTrackLength", &FlyingStateSettings::_characterChangeTrackLength)
        .Field("_flyHeight", &FlyingStateSettings::_flyHeight)
        .Field("_flyAheadDuration", &FlyingStateSettings::_flyAheadDuration)
        .Field("_stopBeforeLandingChunkDistance", &FlyingStateSettings::_stopBeforeLandingChunkDistance)
        .Field("_smoothCameraXDuration", &FlyingStateSettings::_smoothCameraXDuration)
        .Field("_smoothYDuration", &FlyingStateSettings::_smoothYDuration)
        .Field("_cameraAimOffsetY", &FlyingStateSettings::_cameraAimOffsetY)
        .Field("_flyAheadCameraMovement", &FlyingStateSettings::_flyAheadCameraMovement);
}

}  // namespace zemlin
