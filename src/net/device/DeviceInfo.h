#pragma once

#include <string>

#include "engine/runtime/FirstUse.h"
#include "net/device/AndroidGPUCategorizer.h"

namespace zemlin {

/// The device as the game first finds it, for choices of visual quality, ad settings and analytics. The chip's rating
/// is only reported: every device gets the `High` level, unless a debug build says otherwise.
class DeviceInfo {
public:
    ENGINE_NESTED_ENUM(PerformanceLevel, Low, Medium, High);
    ENGINE_NESTED_ENUM(FormFactor, iPhone, iPad, small, medium, large, iPhone5, iPhone6, iPhone6Plus, iPhoneUnknown);
    ENGINE_NESTED_ENUM(MobileDeviceType, Tablet, Phone);

    static constexpr int DEFAULT_ANDROID_PERFORMANCE_LEVEL_THRESHOLD_VALUE = 1000;
    static constexpr int DEFAULT_KINDLE_PERFORMANCE_LEVEL_THRESHOLD_VALUE = 900;
    static constexpr const char* ShaderBackgroundBlendSrcPropName = "_BackgroundBlendSrcMode";
    static constexpr const char* ShaderBackgroundBlendDstPropName = "_BackgroundBlendDstMode";

    static DeviceInfo& Instance();

    static bool IsTablet();
    static MobileDeviceType GetMobileDeviceType();
    static void LogUnknownGPU(const std::string& gpuName);

    PerformanceLevel performanceLevel() const { return _performanceLevel; }
    bool IsDeviceCapablePerformance(PerformanceLevel level) const { return _performanceLevel >= level; }

    void SetDeviceInfoForUnknownIphone();
    void SetDeviceInfoForUnknownIpad();

    std::string deviceModel;
    float dpi = 0;
    FormFactor formFactor = FormFactor::small;
    bool isHighres = false;
    int gpuScore = 0;
    GPUCategory gpuCategory = GPUCategory::Unknown;

private:
    friend class engine::FirstUse<DeviceInfo>;

    DeviceInfo() = default;

    void Initialize();
    void RateGpu();
    void MeasureScreen();
    void DescribeUnknownIosDevice(FormFactor form, int tallestLowScreen, float density);

    PerformanceLevel _performanceLevel = PerformanceLevel::High;
};

}  // namespace zemlin
