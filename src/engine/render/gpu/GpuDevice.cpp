/*
 * Reads the GL driver's name afresh on each call, and judges from words in it whether rendering
 * runs in software, which in turn decides the sample count.
 */
#include "engine/render/gpu/GpuDevice.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/QualitySettings.h"

namespace engine {

namespace {

constexpr std::string_view SOFTWARE_DEVICES[] = {"llvmpipe", "softpipe", "Software"};
constexpr int HARDWARE_SAMPLES = 4;  // Every OpenGL ES 3.0 device has at least this many.

std::string_view DriverName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace

std::string GpuDevice::Name() {
    return std::string(DriverName());
}

bool GpuDevice::IsSoftware() {
    const std::string_view name = DriverName();
    return std::ranges::any_of(SOFTWARE_DEVICES, [&](std::string_view word) { return name.find(word) != name.npos; });
}

int GpuDevice::Samples() {
    // A quality level that asks for 8 gets 4, and a negative one gets 0.
    return IsSoftware() ? 0 : std::clamp(QualitySettings::AntiAliasing(), 0, HARDWARE_SAMPLES);
}

}  // namespace engine
