/*
 * Makes whichever of two effect templates suits the device, choosing afresh on each call from the
 * quality manager's answer for the feature.
 */
#include "presentation/quality/QualityFx.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/quality/QualityManager.h"

namespace zemlin {

void QualityFx::Describe(TypeBuilder<QualityFx>& type) {
    type.Field("_feature", &QualityFx::_feature)
        .Field("_unsupportedTemplate", &QualityFx::_unsupportedTemplate)
        .Field("_supportedTemplate", &QualityFx::_supportedTemplate);
}

Ref<Component> QualityFx::InstantiateTemplate(Vec3 position, Quat rotation) const {
    const Ref<QualityManager> manager = QualityManager::Instance();
    // Without a manager only `None` counts as supported, the same answer that a manager without a
    // platform support gives.
    const bool supported = manager ? manager->IsSupported(_feature) : _feature == QualityFeature::None;
    const Ref<Component> chosen = supported ? _supportedTemplate : _unsupportedTemplate;
    // The chosen template alone is checked: the other one is no fallback for it.
    if (!chosen) {
        Console::Error("Could not instantiate effect: ");
        return nullptr;
    }
    return Instantiate(chosen, position, rotation);
}

}  // namespace zemlin
