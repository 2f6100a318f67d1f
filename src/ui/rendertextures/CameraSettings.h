#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/render/Camera.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Values to give a camera, each of which may be left unset. Unset is -1 for numbers, transparent black for the
/// background and `Nothing` for the clearing, so those values can't be asked for by an override: the defaults give
/// them where they are wanted.
class CameraSettings {
public:
    static void Describe(TypeBuilder<CameraSettings>& type);

    static constexpr int NOT_SET_INT = -1;
    static constexpr float NOT_SET_FLOAT = -1;
    static constexpr ClearMode NOT_SET_CLEARS = ClearMode::Nothing;
    static constexpr Color NOT_SET_COLOR{0, 0, 0, 0};

    /// What every camera that draws into a render texture starts from.
    static const CameraSettings& RenderTextureDefaults();
    /// Gives the camera these settings, each unless the override sets it.
    void ApplySettingsToCamera(Camera& camera, const CameraSettings* overrideSettings) const;
    static void ApplyRenderTextureCameraSettings(Camera& camera, const CameraSettings* overrideSettings);

    static int GetValue(int overrideValue, int defaultValue);
    static float GetValue(float overrideValue, float defaultValue);
    static Color GetValue(Color overrideValue, Color defaultValue);
    static ClearMode GetValue(ClearMode overrideValue, ClearMode defaultValue);

    int layer = NOT_SET_INT;
    ClearMode clearFlags = NOT_SET_CLEARS;
    float nearClipPlane = NOT_SET_FLOAT;
    float farClipPlane = NOT_SET_FLOAT;
    Color backgroundColor = NOT_SET_COLOR;
    float depth = NOT_SET_FLOAT;
    int fieldOfView = NOT_SET_INT;  ///< Degrees.
};

}  // namespace zemlin
