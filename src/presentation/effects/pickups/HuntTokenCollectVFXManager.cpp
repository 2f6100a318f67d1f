/*
 * Starts the assigned effect's routine on this component, and does nothing when no effect is
 * assigned. A routine from an earlier call is not stopped first.
 */
#include "presentation/effects/pickups/HuntTokenCollectVFXManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/pickups/HuntTokenCollectVFX.h"

namespace zemlin {

ENGINE_REGISTER(HuntTokenCollectVFXManager);

void HuntTokenCollectVFXManager::Describe(TypeBuilder<HuntTokenCollectVFXManager>& type) {
    type.Namespace("Quex.Zemlin.Visuals").Base<Component>().Field("_effect", &HuntTokenCollectVFXManager::_effect);
}

void HuntTokenCollectVFXManager::PlayEffect() {
    if (_effect) {
        StartRoutine(_effect->PlayEffect());
    }
}

}  // namespace zemlin
