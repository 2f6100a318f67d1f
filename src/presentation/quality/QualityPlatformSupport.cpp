/*
 * Rates the device on behalf of the platform supports, whose answers all rest on whether
 * `DeviceInfo` finds it capable of `High` performance.
 */
#include "presentation/quality/QualityPlatformSupport.h"

#include <utility>

#include "net/device/DeviceInfo.h"

namespace zemlin {

namespace {

bool IsRatedHigh() {
    return DeviceInfo::Instance().IsDeviceCapablePerformance(DeviceInfo::PerformanceLevel::High);
}

}  // namespace

template <class Category>
bool CategorizedQualitySupport<Category>::IsHighPerformanceDevice() {
    return IsRatedHigh();
}

// The member above is defined in this file alone, so each category type has to be instantiated
// here to link.
template class CategorizedQualitySupport<AndroidQualityCategory>;
template class CategorizedQualitySupport<IPhoneQualityCategory>;
template class CategorizedQualitySupport<WSAQualityCategory>;

// The first call sets the flag and takes the rating; later ones, including that of each
// `IsSupported`, change nothing.
void QualityPlatformSupportIOS::Initialize() {
    if (!std::exchange(_isInitialized, true)) {
        CategorizedQualitySupport::Initialize();
    }
}

bool QualityPlatformSupportIOS::IsSupported(QualityFeature feature) {
    Initialize();
    return CategorizedQualitySupport::IsSupported(feature);
}

bool QualityPlatformSupportEditor::IsSupported(QualityFeature /*feature*/) {
    return IsRatedHigh();
}

}  // namespace zemlin
