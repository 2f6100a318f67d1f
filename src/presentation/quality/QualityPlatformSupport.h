#pragma once

#include <map>

#include "engine/reflect/Enum.h"
#include "presentation/quality/QualityFeature.h"

namespace zemlin {

/// What one kind of device can afford of the optional features.
class IQualityPlatformSupport {
public:
    virtual ~IQualityPlatformSupport() = default;
    virtual void Initialize() = 0;
    virtual bool IsSupported(QualityFeature feature) = 0;
};

ENGINE_ENUM(AndroidQualityCategory, HighPerformanceDevice = 0);
ENGINE_ENUM(IPhoneQualityCategory, HighPerformanceDevice = 0);
ENGINE_ENUM(WSAQualityCategory, HighPerformanceDevice = 0);

/// Each feature belongs to a category of device, and each category is supported or not. Only a device rated `High`
/// counts as a high-performance one. The platforms differ in their names for the categories alone.
template <class Category>
class CategorizedQualitySupport : public IQualityPlatformSupport {
public:
    CategorizedQualitySupport() {
        _qualityFeatureCategory[QualityFeature::EnvironmentFX] = Category::HighPerformanceDevice;
    }

    void Initialize() override { _qualityCategorySupport[Category::HighPerformanceDevice] = IsHighPerformanceDevice(); }

    bool IsSupported(QualityFeature feature) override {
        const auto category = _qualityFeatureCategory.find(feature);
        if (category == _qualityFeatureCategory.end()) {
            return false;
        }
        const auto support = _qualityCategorySupport.find(category->second);
        return support != _qualityCategorySupport.end() && support->second;
    }

protected:
    static bool IsHighPerformanceDevice();

    std::map<QualityFeature, Category> _qualityFeatureCategory;
    std::map<Category, bool> _qualityCategorySupport;
};

class QualityPlatformSupportAndroid : public CategorizedQualitySupport<AndroidQualityCategory> {};
class QualityPlatformSupportWSA : public CategorizedQualitySupport<WSAQualityCategory> {};

/// Asks the device only when a feature is first asked about.
class QualityPlatformSupportIOS : public CategorizedQualitySupport<IPhoneQualityCategory> {
public:
    void Initialize() override;
    bool IsSupported(QualityFeature feature) override;

private:
    bool _isInitialized = false;
};

/// Every feature follows the machine's own rating.
class QualityPlatformSupportEditor : public IQualityPlatformSupport {
public:
    void Initialize() override {}
    bool IsSupported(QualityFeature feature) override;
};

}  // namespace zemlin
