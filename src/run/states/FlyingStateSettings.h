#pragma once

#include "engine/math/HermiteCurve.h"
#include "foundation/singletons/ScriptableSingleton.h"

namespace zemlin {

/// The tuning of the head start's and the jetpack's flight.
class FlyingStateSettings : public ScriptableSingleton<FlyingStateSettings> {
public:
    static void Describe(TypeBuilder<FlyingStateSettings>& type);

    float _characterChangeTrackLength = 60;  ///< Units of travel for a lane change in flight. Below 30 it jerks.
    float _flyHeight = 95;                   ///< Units above the track; below about 40 the runner meets roofs.
    float _flyAheadDuration = 1.5f;          ///< Seconds of the climb.
    /// Units short of the landing at which the flight ends, times the normalised speed.
    float _stopBeforeLandingChunkDistance = 50;
    float _smoothCameraXDuration = 0.05f;  ///< Seconds.
    float _smoothYDuration = 0.05f;        ///< Seconds; the flight does not use it.
    float _cameraAimOffsetY = 15;          ///< Units of the camera's aim above the runner in flight.
    /// From the running camera (0) to the flying one (1) over the climb.
    HermiteCurve _flyAheadCameraMovement;
};

}  // namespace zemlin
