#include "debug/capture/CaptureScreenshot.h"

namespace zemlin {

CaptureScreenshot::CaptureScreenshot(std::string folder, const std::string& fileName, int width, int height,
                                     std::vector<Ref<Camera>> cameras)
    : AScreenCapture(std::move(folder), width, height, std::move(cameras), ANTI_ALIASING) {
    SaveScreenshot(fileName);
    Cleanup();
}

}  // namespace zemlin
