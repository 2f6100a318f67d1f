#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace zemlin {

/// Renders cameras off screen and writes what they saw as PNG files, one file a camera. With several cameras each has a
/// subfolder of its own: "Main" for the main camera, the camera's object's name for the others. Names of clips, cameras
/// and pictures become parts of paths, so one that would lead out of the folder is refused with `ArgumentError`. Errors
/// of the file system reach the caller. Needs a GL context.
class AScreenCapture {
public:
    AScreenCapture(std::string folder, int width, int height, std::vector<Ref<Camera>> cameras, int antiAliasing);
    AScreenCapture(std::string folder, int width, int height, Ref<Camera> camera, int antiAliasing)
        : AScreenCapture(std::move(folder), width, height, std::vector{camera}, antiAliasing) {}
    AScreenCapture(const AScreenCapture&) = delete;
    AScreenCapture& operator=(const AScreenCapture&) = delete;
    virtual ~AScreenCapture() = default;

    /// Every camera in turn, each into NAME.png, in its subfolder when there are several.
    void SaveScreenshot(const std::string& name);
    /// Renders the camera into the readable picture.
    void Screenshot(Camera& camera);
    /// Lets the render target go.
    virtual void Cleanup();

    const std::string& CaptureFolder() const { return _captureFolder; }

protected:
    /// The anti-aliasing that every capture of the game asks for.
    static constexpr int ANTI_ALIASING = 8;

    /// The name itself; throws `ArgumentError` for one with a separator, or "..".
    static const std::string& CheckedName(const std::string& name);

    /// Deletes the pictures that an earlier capture named PREFIX and a number, for one that starts afresh. Other files
    /// in the folder stay.
    void DeletePictures(const std::string& prefix) const;

private:
    static std::string SubfolderOf(const Camera& camera);
    /// Where the cameras' pictures go: the folder, or each camera's subfolder.
    std::vector<std::string> PictureFolders() const;

    std::string _captureFolder;
    int _width;
    int _height;
    std::vector<Ref<Camera>> _camera;
    Ref<RenderTexture> _renderTexture;
    Image _screenshotTexture;
};

}  // namespace zemlin
