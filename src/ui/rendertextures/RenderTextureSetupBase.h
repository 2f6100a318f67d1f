#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/CameraSettings.h"

namespace engine {
class SceneObject;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class RenderTextureManager;

/// One object to show in a render texture, and where it stands.
struct RenderTextureObject {
    static void Describe(TypeBuilder<RenderTextureObject>& type);

    std::string name;
    Ref<SceneObject> prefab;
    Vec3 position{0};
    Vec3 rotation{0};  ///< Degrees.
    Vec3 scale{1};
    Ref<MotionClip> animationClip;  ///< Looped on real time, when given.
    float animationDelay = 0;       ///< Seconds before the clip starts.
};

/// Shows copies of a few templates in a texture widget, drawn by one of the pooled render-texture cameras. The copies
/// and the camera are given back while the widget's object is inactive, and made afresh each time that it is
/// activated again. Subclasses dress the copies in `OnSetup`, before the camera is taken.
class RenderTextureSetupBase : public Object {
public:
    static void Describe(TypeBuilder<RenderTextureSetupBase>& type);

    virtual ~RenderTextureSetupBase() = default;

    /// For set-ups made by code. Hides what an earlier build showed; only the first call builds.
    virtual void Setup(Ref<TextureWidget> widget, std::vector<RenderTextureObject> objects,
                       std::optional<CameraSettings> overrideCameraSettings, bool copySettings);
    /// For set-ups whose widget and objects come with their screen.
    virtual void Setup(std::optional<CameraSettings> overrideCameraSettings, bool copySettings);
    virtual void OnSetup() {}
    virtual void OnReleaseRenderTexture() {}

    void SetupInternal(std::optional<CameraSettings> overrideCameraSettings, bool copySettings);
    void ReleaseRenderTexture();
    void OnRenderTextureEnable();
    void OnRenderTextureDisable();

    const std::vector<Ref<SceneObject>>& objectInstances() const { return _objectInstances; }
    const std::vector<Ref<SceneObject>>& objectAnchorsInstances() const { return _objectAnchorsInstances; }

    Ref<TextureWidget> texture;
    std::vector<RenderTextureObject> renderTextureObjects;

protected:
    std::vector<Ref<SceneObject>> _objectInstances;
    std::vector<Ref<SceneObject>> _objectAnchorsInstances;
    Ref<RenderTextureManager> _renderTextureManager;
    std::optional<CameraSettings> _cameraSettingsOverride;
    bool _renderTextureHasBeenInitialized = false;
};

}  // namespace zemlin
