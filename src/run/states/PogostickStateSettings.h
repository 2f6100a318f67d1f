#pragma once

#include <vector>

#include "data/catalogues/UpgradeType.h"
#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "foundation/singletons/ScriptableSingleton.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

/// A pickup that may wait at the pogo stick's landing, weighted by the spawn probability of its power-up.
struct PickupWeight {
    static void Describe(TypeBuilder<PickupWeight>& type);

    zemlin::UpgradeType UpgradeType = UpgradeType::_notset;
    zemlin::PickupType PickupType = PickupType::Key;
};

/// The tuning of the pogo stick's jump.
class PogostickStateSettings : public ScriptableSingleton<PogostickStateSettings> {
public:
    static void Describe(TypeBuilder<PogostickStateSettings>& type);

    float _jumpHeight = 95;                  ///< Units; the jump curve's scale.
    float _jumpDistance = 800;               ///< Units forward, 100 metres.
    float _characterChangeTrackLength = 60;  ///< Units of travel for a lane change in the air.
    float _finalJumpSpeed = 0;               ///< Height of the hop that the runner lands with.
    int _rows = 5;                           ///< Slots for coin rows along the jump.
    int _startRowPosition = 1;               ///< Rows only at slots above this one...
    int _endRowPosition = 1;                 ///< ...and below this one.
    /// Needs one with a positive spawn probability, or no landing pickup can be drawn.
    std::vector<PickupWeight> _pickupList;
    HermiteCurve _jumpCurve;               ///< Height, times `_jumpHeight`, over the jump from 0 to 1.
    HermiteCurve _cameraCurve;             ///< How far the camera's height follows the runner.
    HermiteCurve _cameraAimFollowCurve;    ///< How far the camera's aim follows the runner.
    float _fadeInPosition = 0.1f;          ///< Of the jump, over which the runner joins the curve.
    float _hangtimePosition = 0.5f;        ///< Of the jump, where hang time is announced.
    float _smoothCameraXDuration = 0.05f;  ///< Seconds.
    Vec3 _cameraAimOffset;
};

}  // namespace zemlin
