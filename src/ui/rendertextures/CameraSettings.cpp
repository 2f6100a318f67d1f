/*
 * Fills a camera from two layers of settings: an override, whose fields may be unset, and the
 * settings object it is applied on. The GetValue overloads make the choice field by field, and
 * ApplySettingsToCamera sends each result to the camera. ApplyRenderTextureCameraSettings does
 * this with the shared render texture defaults as the base.
 */
#include "ui/rendertextures/CameraSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"

namespace zemlin {

ENGINE_REGISTER(CameraSettings);

void CameraSettings::Describe(TypeBuilder<CameraSettings>& type) {
    type.Field("layer", &CameraSettings::layer)
        .Field("clearFlags", &CameraSettings::clearFlags)
        .Field("nearClipPlane", &CameraSettings::nearClipPlane)
        .Field("farClipPlane", &CameraSettings::farClipPlane)
        .Field("backgroundColor", &CameraSettings::backgroundColor)
        .Field("depth", &CameraSettings::depth)
        .Field("fieldOfView", &CameraSettings::fieldOfView);
}

// Built once, on the first call, and shared from then on, so the layer is the one that Layers gave
// at that moment.
const CameraSettings& CameraSettings::RenderTextureDefaults() {
    // A small, close frustum: the cameras stand 10,000 units apart, and each sees only its own anchor.
    static const CameraSettings defaults = [] {
        CameraSettings settings;
        settings.layer = Layers::Instance()._RENDERTEXTURE;
        settings.clearFlags = ClearMode::Sky;
        settings.nearClipPlane = 0.3f;
        settings.farClipPlane = 15;
        settings.fieldOfView = 35;
        settings.depth = 20;
        // Equal to the unset marker, yet it still reaches the camera, because base values are used
        // as they stand and not tested.
        settings.backgroundColor = Color(0, 0, 0, 0);
        return settings;
    }();
    return defaults;
}

// Exactly -1 means unset; other values, zero and negatives included, count as given. With a
// default of 35, an override of -1 gives 35 and an override of 0 gives 0.
int CameraSettings::GetValue(int overrideValue, int defaultValue) {
    return overrideValue == NOT_SET_INT ? defaultValue : overrideValue;
}

// An exact comparison is enough here, since -1 has an exact float representation and the marker is
// assigned, not computed.
float CameraSettings::GetValue(float overrideValue, float defaultValue) {
    return overrideValue == NOT_SET_FLOAT ? defaultValue : overrideValue;
}

Color CameraSettings::GetValue(Color overrideValue, Color defaultValue) {
    return overrideValue == NOT_SET_COLOR ? defaultValue : overrideValue;
}

ClearMode CameraSettings::GetValue(ClearMode overrideValue, ClearMode defaultValue) {
    return overrideValue == NOT_SET_CLEARS ? defaultValue : overrideValue;
}

void CameraSettings::ApplySettingsToCamera(Camera& camera, const CameraSettings* overrideSettings) const {
    // A null override is replaced by an object with every field unset, so the lines below need no
    // null checks and fall back to this object's values.
    const CameraSettings unset;
    const CameraSettings& given = overrideSettings ? *overrideSettings : unset;
    const int cameraLayer = GetValue(given.layer, layer);
    camera.Owner().SetLayer(cameraLayer);
    // The camera draws one layer, the one its object was just put on: layer 5 gives the mask 1 <<
    // 5 = 32. A layer outside 0 to 31, such as the unset -1, gives an empty mask, because shifting
    // a 32-bit value by that amount is undefined.
    camera.SetLayerMask(cameraLayer >= 0 && cameraLayer < 32 ? 1u << cameraLayer : 0u);
    camera.SetClears(GetValue(given.clearFlags, clearFlags));
    camera.SetFarPlane(GetValue(given.farClipPlane, farClipPlane));
    camera.SetNearPlane(GetValue(given.nearClipPlane, nearClipPlane));
    camera.SetFieldOfView(static_cast<float>(GetValue(given.fieldOfView, fieldOfView)));
    camera.SetDepth(GetValue(given.depth, depth));
    camera.SetBackgroundColor(GetValue(given.backgroundColor, backgroundColor));
}

void CameraSettings::ApplyRenderTextureCameraSettings(Camera& camera, const CameraSettings* overrideSettings) {
    RenderTextureDefaults().ApplySettingsToCamera(camera, overrideSettings);
}

}  // namespace zemlin
