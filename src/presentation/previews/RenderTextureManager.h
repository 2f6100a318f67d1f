#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureCamera.h"

namespace engine {
class RenderTexture;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class CameraSettings;

/// Lends out cameras that draw menu models into textures, for cells, popups and store containers. The cameras stand
/// 10,000 units above each other, so that none sees another's models; the pool grows by one for each texture shown
/// at once and never shrinks. Each loan gets a fresh texture, sized for its widget.
class RenderTextureManager : public Component {
public:
    static void Describe(TypeBuilder<RenderTextureManager>& type);

    /// The one created last; none before.
    static Ref<RenderTextureManager> instance();

    static constexpr float CAMERA_Y_OFFSET = 10000;

    /// Puts the objects before a free camera and answers the texture that it draws them into.
    Ref<RenderTexture> GetRenderTextureFor(const std::vector<Ref<SceneObject>>& objects,
                                           const Ref<TextureWidget>& targetUITexture,
                                           const CameraSettings* overrideCameraSettings, bool copySettings);
    /// Frees the camera that draws into it, and destroys what it showed. A texture of no camera is ignored.
    void ReleaseTexture(const Ref<RenderTexture>& texture);

    RenderTextureCamera& GetAvailableCamera();
    RenderTextureCamera& CreateNewCamera();
    Ref<RenderTexture> CreateRenderTexture(bool copySettings, const Ref<TextureWidget>& targetUITexture) const;
    void CopyRenderTextureSettings(RenderTexture& texture) const;

    const std::vector<RenderTextureCamera>& Cameras() const { return _renderTextureCameras; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<SceneObject> _cameraTemplate;  ///< A camera whose first child is the anchor of what it draws.
    Ref<Transform> _renderTextureCamerasRoot;
    Ref<RenderTexture> _renderTextureTemplate;  ///< Its size serves where there is no widget.
    std::vector<RenderTextureCamera> _renderTextureCameras;
};

}  // namespace zemlin
