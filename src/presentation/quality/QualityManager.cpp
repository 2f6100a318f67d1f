/*
 * Picks a support object for the running platform when the singleton is initialized, and passes
 * later questions about features on to it. The prewarm list stands apart: it is a described field
 * that is searched without asking the platform, so a feature can be listed there and still be
 * unsupported.
 */
#include "presentation/quality/QualityManager.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "foundation/application/PlatformManager.h"
#include "presentation/quality/QualityPlatformSupport.h"

namespace zemlin {

ENGINE_REGISTER(QualityManager);

namespace {

std::unique_ptr<IQualityPlatformSupport> SupportFor(PlatformKind platform) {
    switch (platform) {
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
            return std::make_unique<QualityPlatformSupportEditor>();
        case PlatformKind::iOS:
            return std::make_unique<QualityPlatformSupportIOS>();
        case PlatformKind::Android:
            return std::make_unique<QualityPlatformSupportAndroid>();
        default:
            // The store players of Windows would take `QualityPlatformSupportWSA`; no platform of this engine is one.
            Console::Error("Undefined platform quality settings for " + ToText(platform));
            // The manager then holds no support, and `IsSupported` is false for everything but
            // `None`.
            return nullptr;
    }
}

}  // namespace

void QualityManager::Describe(TypeBuilder<QualityManager>& type) {
    type.Namespace("Quex.Common.Visuals")
        .Base<SingletonComponentBase>()
        .Field("_prewarmParticleSystems", &QualityManager::_prewarmParticleSystems);
}

// Defined here, where `IQualityPlatformSupport` is complete: the header only declares it, and the
// `unique_ptr` needs the whole type to delete it.
QualityManager::QualityManager() = default;
QualityManager::~QualityManager() = default;

void QualityManager::SubclassInitialize() {
    _platformSupport = SupportFor(PlatformManager::Get());
    if (_platformSupport) {
        // Android's category map is empty until this has run, and would answer false for every
        // feature.
        _platformSupport->Initialize();
    }
}

bool QualityManager::IsSupported(QualityFeature feature) const {
    if (feature == QualityFeature::None) {
        return true;
    }
    return _platformSupport && _platformSupport->IsSupported(feature);
}

bool QualityManager::PrewarmParticleSystems(QualityFeature feature) const {
    return std::ranges::find(_prewarmParticleSystems, feature) != _prewarmParticleSystems.end();
}

}  // namespace zemlin
