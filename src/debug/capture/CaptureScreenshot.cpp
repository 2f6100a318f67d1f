#include "debug/capture/CaptureScreenshot.h"

namespace zemlin {

CaptureScreenshot::CaptureScreenshot(std::string folder, const std::string& fileName, int width, int height,
                                     std::vector<Ref<Camera>> cameras)
    : AScreenCapture(std::move(folder), width, height, std::move(cameras), ANTI_ALIASING) {
    try {
        SaveScreenshot(fileName);
    } catch (...) {
        Cleanup();  // The render target goes with the capture, also when the name is refused or a write fails.
        throw;
    }
    Cleanup();
}

}  // namespace zemlin
