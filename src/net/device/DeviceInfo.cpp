/*
 * Works out what the game needs to know about the device: its chip's rating, form factor,
 * resolution class, density and background blending. Initialize runs the steps in order, with
 * general values first and exceptions after them. The methods for unknown iOS devices replace the
 * screen values and set the performance level, so they must run after Initialize to have a lasting
 * effect.
 */
#include "net/device/DeviceInfo.h"

#include <limits>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "engine/render/Display.h"
#include "engine/render/ShaderValues.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceFacts.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/DebugSave.h"

namespace zemlin {

namespace {

// The numbers are handed to the shaders as they are, so they must not be renumbered.
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

constexpr float DEFAULT_DPI = 300;
constexpr float IPAD_DPI = 264;
constexpr float SMALLEST_TABLET_INCHES = 6;

// In pixels.
constexpr int LEAST_MEDIUM_HEIGHT = 500;
constexpr int LEAST_LARGE_HEIGHT = 900;
constexpr int LOW_RESOLUTION_WIDTH = 320;
constexpr int LOW_RESOLUTION_HEIGHT = 480;
constexpr int TALLEST_SLOW_IPHONE = 960;
constexpr int TALLEST_SLOW_IPAD = 1024;

constinit FirstUse<DeviceInfo> instance;

void SetBackgroundBlend(BlendFactor source, BlendFactor destination) {
    ShaderValues::Globals().SetNumber(DeviceInfo::ShaderBackgroundBlendSrcPropName, static_cast<int>(source));
    ShaderValues::Globals().SetNumber(DeviceInfo::ShaderBackgroundBlendDstPropName, static_cast<int>(destination));
}

int HighScoreThreshold() {
    if (PlatformManager::Get() != PlatformKind::Android) {
        // No chip is scored on these platforms, so the limit only has to be one that is not
        // reached.
        return std::numeric_limits<int>::max();
    }
    return DeviceUtility::isKindleDevice() ? DeviceInfo::DEFAULT_KINDLE_PERFORMANCE_LEVEL_THRESHOLD_VALUE
                                           : DeviceInfo::DEFAULT_ANDROID_PERFORMANCE_LEVEL_THRESHOLD_VALUE;
}

DeviceInfo::FormFactor FormFactorOfScreen() {
    using enum DeviceInfo::FormFactor;
    // The diagonal is tested first, so a tablet counts as iPad however few pixels it has. Below
    // six inches the height decides: 1920 is large, 800 is medium and 480 is small.
    if (ScreenInches() >= SMALLEST_TABLET_INCHES) {
        return iPad;
    }
    if (Display::Height() >= LEAST_LARGE_HEIGHT) {
        return large;
    }
    return Display::Height() >= LEAST_MEDIUM_HEIGHT ? medium : small;
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
    return *instance;
}

void DeviceInfo::Initialize() {
    // Ordinary transparency is the default; the Kindle case below must come later to override it.
    SetBackgroundBlend(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    deviceModel = SystemFacts::Current().deviceModel;
    RateGpu();
    MeasureScreen();
    if (DeviceUtility::isKindleDevice() && deviceModel == "Amazon Kindle Fire") {
        // One and Zero make the background overwrite what lies beneath it, with no blending.
        SetBackgroundBlend(BlendFactor::One, BlendFactor::Zero);
    }
    // A negative level means that no override is set.
    if (Globals::DEBUG && DebugSave::overridePerformanceLevel() >= 0) {
        _performanceLevel = static_cast<PerformanceLevel>(DebugSave::overridePerformanceLevel());
    }
}

void DeviceInfo::RateGpu() {
    AndroidGPUCategorizer::Initialize({static_cast<float>(HighScoreThreshold())}, &LogUnknownGPU);
    // Read only after the categorizer has run, since these are copies and do not follow later
    // changes.
    gpuScore = AndroidGPUCategorizer::gpuScore();
    gpuCategory = AndroidGPUCategorizer::gpuCategory();
}

void DeviceInfo::MeasureScreen() {
    formFactor = FormFactorOfScreen();
    // Both sides count: 480 by 800 passes, but 320 by 568 fails on its width.
    isHighres = Display::Height() >= LEAST_MEDIUM_HEIGHT && Display::Width() > LOW_RESOLUTION_WIDTH;
    // The fallback applies to this field only. The form factor comes from ScreenInches, which uses
    // the reported density.
    dpi = ScreenDpi() > 0 ? ScreenDpi() : DEFAULT_DPI;
}

bool DeviceInfo::IsTablet() {
    // Does not look at formFactor, so the two answers may differ.
    return DeviceUtility::IsTablet();
}

DeviceInfo::MobileDeviceType DeviceInfo::GetMobileDeviceType() {
    return IsTablet() ? MobileDeviceType::Tablet : MobileDeviceType::Phone;
}

void DeviceInfo::LogUnknownGPU(const std::string& gpuName) {
    if (PlatformManager::Get() == PlatformKind::Android) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_UNKNOWN_GPU, Flurry::EVENT_ARGKEY_GPU_NAME, gpuName);
    }
}

void DeviceInfo::SetDeviceInfoForUnknownIphone() {
    DescribeUnknownIosDevice(FormFactor::iPhoneUnknown, TALLEST_SLOW_IPHONE, DEFAULT_DPI);
}

void DeviceInfo::SetDeviceInfoForUnknownIpad() {
    DescribeUnknownIosDevice(FormFactor::iPad, TALLEST_SLOW_IPAD, IPAD_DPI);
}

void DeviceInfo::DescribeUnknownIosDevice(FormFactor form, int tallestLowScreen, float density) {
    // The limit itself is still Low: for an iPad, a height of 1024 gives Low and 2048 gives High.
    _performanceLevel = Display::Height() > tallestLowScreen ? PerformanceLevel::High : PerformanceLevel::Low;
    formFactor = form;
    // Unlike MeasureScreen, this looks at the height alone.
    isHighres = Display::Height() > LOW_RESOLUTION_HEIGHT;
    dpi = density;
}

}  // namespace zemlin
