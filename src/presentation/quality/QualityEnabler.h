#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/quality/QualityFeature.h"

namespace zemlin {

/// Keeps its object only on devices that draw its feature: each time it is enabled it switches its object off where
/// the feature is not supported, and grows the object's particles at once where it is to be prewarmed.
class QualityEnabler : public Component {
public:
    static void Describe(TypeBuilder<QualityEnabler>& type);

    QualityFeature Feature() const { return _feature; }
    void ApplyQuality();

private:
    void WhenEnabled() override { ApplyQuality(); }

    QualityFeature _feature = QualityFeature::None;
};

/// Shows one of two objects when it is made: the one for devices that draw its feature, or the one for the rest.
class QualityToggle : public Component {
public:
    static void Describe(TypeBuilder<QualityToggle>& type);

private:
    void WhenCreated() override;

    QualityFeature _feature = QualityFeature::None;
    Ref<SceneObject> _unsupported;
    Ref<SceneObject> _supported;
};

}  // namespace zemlin
