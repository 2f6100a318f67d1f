#include "debug/capture/AScreenCapture.h"

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

AScreenCapture::AScreenCapture(std::string folder, int width, int height, std::vector<Ref<Camera>> cameras,
                               int antiAliasing)
    : _captureFolder(std::move(folder)), _width(width), _height(height), _camera(std::move(cameras)) {
    Files::CreateFolder(_captureFolder);
    _renderTexture = RenderTexture::Create(_width, _height);
    _renderTexture->SetSmoothEdges(antiAliasing > 1);
    if (_camera.size() > 1) {
        for (const Ref<Camera>& camera : _camera) {
            Files::CreateFolder(Paths::Combine(_captureFolder, SubfolderOf(*camera)));
        }
    }
}

std::string AScreenCapture::SubfolderOf(const Camera& camera) {
    return Camera::Main() == &camera ? "Main" : camera.Owner().Name();
}

void AScreenCapture::Screenshot(Camera& camera) {
    const Ref<RenderTexture> previous = camera.Target();
    camera.SetTarget(_renderTexture);
    camera.Render();
    camera.SetTarget(previous);
    _screenshotTexture = _renderTexture->ReadPixels();
}

void AScreenCapture::SaveScreenshot(const std::string& name) {
    for (const Ref<Camera>& camera : _camera) {
        Screenshot(*camera);
        const std::string file = _camera.size() > 1 ? SubfolderOf(*camera) + "/" + name : name;
        Files::Write(Paths::Combine(_captureFolder, file + ".png"), _screenshotTexture.EncodePng());
    }
}

void AScreenCapture::EmptyFolder() const {
    for (const std::string& file : Files::List(_captureFolder)) {
        Files::Delete(file);
    }
}

void AScreenCapture::Cleanup() {
    if (_renderTexture) {
        Destroy(_renderTexture);
    }
    _renderTexture = nullptr;
}

}  // namespace zemlin
