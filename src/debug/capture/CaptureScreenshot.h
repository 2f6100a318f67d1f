#pragma once

#include "debug/capture/AScreenCapture.h"

namespace zemlin {

/// One picture of each camera, written as it is made.
class CaptureScreenshot : public AScreenCapture {
public:
    CaptureScreenshot(std::string folder, const std::string& fileName, int width, int height,
                      std::vector<Ref<Camera>> cameras);
    CaptureScreenshot(std::string folder, const std::string& fileName, int width, int height, Ref<Camera> camera)
        : CaptureScreenshot(std::move(folder), fileName, width, height, std::vector{camera}) {}
};

}  // namespace zemlin
