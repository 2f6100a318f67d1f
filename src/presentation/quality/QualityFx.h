#pragma once

#include "engine/math/VectorMath.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/quality/QualityFeature.h"

namespace zemlin {

/// A pair of effect templates for a component to hold: the one that suits the device is the one that gets made.
struct QualityFx {
    static void Describe(TypeBuilder<QualityFx>& type);

    QualityFeature _feature = QualityFeature::None;
    Ref<Component> _unsupportedTemplate;
    Ref<Component> _supportedTemplate;

    /// A copy of the fitting template at that place, as `T`. None, and an error logged, when that template is missing.
    template <class T>
    Ref<T> InstantiateEffect(Vec3 position = {}, Quat rotation = {}) const {
        return InstantiateTemplate(position, rotation).template As<T>();
    }

private:
    Ref<Component> InstantiateTemplate(Vec3 position, Quat rotation) const;
};

}  // namespace zemlin
