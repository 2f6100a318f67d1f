#include "debug/capture/AScreenCapture.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

AScreenCapture::AScreenCapture(std::string folder, int width, int height, std::vector<Ref<Camera>> cameras,
                               int antiAliasing)
    : _captureFolder(std::move(folder)), _width(width), _height(height), _camera(std::move(cameras)) {
    // The cameras' names are checked before anything is made.
    const std::vector<std::string> folders = PictureFolders();
    Files::CreateFolder(_captureFolder);
    for (const std::string& subfolder : folders) {
        Files::CreateFolder(subfolder);
    }
    _renderTexture = RenderTexture::Create(_width, _height);
    _renderTexture->SetSmoothEdges(antiAliasing > 1);
}

const std::string& AScreenCapture::CheckedName(const std::string& name) {
    if (name == ".." || name.find_first_of("/\\") != std::string::npos) {
        throw ArgumentError("A capture writes into its own folder only, so '" + name + "' can't name a part of it.",
                            "name");
    }
    return name;
}

std::string AScreenCapture::SubfolderOf(const Camera& camera) {
    return Camera::Main() == &camera ? "Main" : CheckedName(camera.Owner().Name());
}

std::vector<std::string> AScreenCapture::PictureFolders() const {
    if (_camera.size() <= 1) {
        return {_captureFolder};
    }
    std::vector<std::string> folders;
    for (const Ref<Camera>& camera : _camera) {
        folders.push_back(Paths::Combine(_captureFolder, SubfolderOf(*camera)));
    }
    return folders;
}

void AScreenCapture::Screenshot(Camera& camera) {
    const Ref<RenderTexture> previous = camera.Target();
    camera.SetTarget(_renderTexture);
    camera.Render();
    camera.SetTarget(previous);
    _screenshotTexture = _renderTexture->ReadPixels();
}

void AScreenCapture::SaveScreenshot(const std::string& name) {
    CheckedName(name);
    const std::vector<std::string> folders = PictureFolders();
    for (std::size_t index = 0; index < _camera.size(); ++index) {
        Screenshot(*_camera[index]);
        Files::Write(Paths::Combine(folders[index], name + ".png"), _screenshotTexture.EncodePng());
    }
}

void AScreenCapture::DeletePictures(const std::string& prefix) const {
    static constexpr std::string_view EXTENSION = ".png";
    for (const std::string& folder : PictureFolders()) {
        for (const std::string& path : Files::List(folder, "*" + std::string(EXTENSION))) {
            const std::string name = Paths::Name(path);
            if (!name.starts_with(prefix)) {
                continue;
            }
            const std::string_view number =
                std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - EXTENSION.size());
            if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
                Files::Delete(path);
            }
        }
    }
}

void AScreenCapture::Cleanup() {
    if (_renderTexture) {
        Destroy(_renderTexture);
    }
    _renderTexture = nullptr;
}

}  // namespace zemlin
