/*
 * Describes the pogo stick's tuning asset and its weighted pickup entries to the engine's
 * reflection, field by field, and registers the asset. Values that no one sets keep the defaults
 * from the class, and nothing here checks or clamps a value.
 */
#include "run/states/PogostickStateSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PogostickStateSettings);

void PickupWeight::Describe(TypeBuilder<PickupWeight>& type) {
    type.Field("UpgradeType", &PickupWeight::UpgradeType).Field("PickupType", &PickupWeight::PickupType);
}

// The compiler does not compare these strings with the members, so a renamed member needs its
// string looked at by hand, and a new one stays out of the description until it is added here.
void PogostickStateSettings::Describe(TypeBuilder<PogostickStateSettings>& type) {
    using Settings = PogostickStateSettings;
    type.Base<Asset>()
        .Field("_jumpHeight", &Settings::_jumpHeight)
        .Field("_jumpDistance", &Settings::_jumpDistance)
        .Field("_characterChangeTrackLength", &Settings::_characterChangeTrackLength)
        .Field("_finalJumpSpeed", &Settings::_finalJumpSpeed)
        .Field("_rows", &Settings::_rows)
        .Field("_startRowPosition", &Settings::_startRowPosition)
        .Field("_endRowPosition", &Settings::_endRowPosition)
        .Field("_pickupList", &Settings::_pickupList)
        .Field("_jumpCurve", &Settings::_jumpCurve)
        .Field("_cameraCurve", &Settings::_cameraCurve)
        .Field("_cameraAimFollowCurve", &Settings::_cameraAimFollowCurve)
        .Field("_fadeInPosition", &Settings::_fadeInPosition)
        .Field("_hangtimePosition", &Settings::_hangtimePosition)
        .Field("_smoothCameraXDuration", &Settings::_smoothCameraXDuration)
        .Field("_cameraAimOffset", &Settings::_cameraAimOffset);
}

}  // namespace zemlin
