/*
 * Switches objects on or off by whether the quality manager supports a feature. One component
 * governs its own object and can be applied repeatedly; the other chooses between two objects,
 * once, when it is created.
 */
#include "presentation/quality/QualityEnabler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "presentation/quality/QualityManager.h"

namespace zemlin {

ENGINE_REGISTER(QualityEnabler);
ENGINE_REGISTER(QualityToggle);

namespace {

bool IsSupported(QualityFeature feature) {
    const Ref<QualityManager> manager = QualityManager::Instance();
    // Without a manager, only the feature None counts as supported, so objects tied to a real
    // feature stay off.
    return manager ? manager->IsSupported(feature) : feature == QualityFeature::None;
}

}  // namespace

void QualityEnabler::Describe(TypeBuilder<QualityEnabler>& type) {
    type.Base<Component>().Field("_feature", &QualityEnabler::_feature);
}

void QualityEnabler::ApplyQuality() {
    const bool supported = IsSupported(_feature);
    if (Owner().ActiveSelf() != supported) {
        Owner().SetActive(supported);
    }
    if (!supported) {
        return;
    }
    const Ref<QualityManager> manager = QualityManager::Instance();
    if (!manager || !manager->PrewarmParticleSystems(_feature)) {
        return;
    }
    // Advances each emitter by its full duration, so an effect of 5 seconds appears as if it had
    // already run for 5. The search covers the whole subtree, inactive objects included, and each
    // call therefore reaches only its own emitter; otherwise nested ones would be advanced more
    // than once.
    for (const Ref<ParticleEmitter>& emitter : Owner().GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include)) {
        emitter->Simulate(emitter->Settings().duration, Reach::Self);
    }
}

void QualityToggle::Describe(TypeBuilder<QualityToggle>& type) {
    type.Base<Component>()
        .Field("_feature", &QualityToggle::_feature)
        .Field("_unsupported", &QualityToggle::_unsupported)
        .Field("_supported", &QualityToggle::_supported);
}

void QualityToggle::WhenCreated() {
    const bool supported = IsSupported(_feature);
    // Either object may be left unset; the other is still switched.
    if (_unsupported) {
        _unsupported->SetActive(!supported);
    }
    if (_supported) {
        _supported->SetActive(supported);
    }
}

}  // namespace zemlin
