#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons/SingletonComponent.h"
#include "presentation/quality/QualityFeature.h"

namespace zemlin {

class IQualityPlatformSupport;

/// Answers whether this device draws an optional feature, by asking the support of its platform, which it picks when
/// it is made. `QualityEnabler`, `QualityToggle` and `QualityFx` switch objects and effects on its answer.
class QualityManager : public SingletonComponent<QualityManager> {
public:
    static void Describe(TypeBuilder<QualityManager>& type);

    QualityManager();
    ~QualityManager() override;

    /// `None` always is; any other feature as the platform says, and never without a platform support.
    bool IsSupported(QualityFeature feature) const;
    /// Whether the feature's particles start fully grown when it is switched on.
    bool PrewarmParticleSystems(QualityFeature feature) const;

private:
    void SubclassInitialize() override;

    std::vector<QualityFeature> _prewarmParticleSystems;
    std::unique_ptr<IQualityPlatformSupport> _platformSupport;
};

}  // namespace zemlin
