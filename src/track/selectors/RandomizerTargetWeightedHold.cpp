/*
 * Wraps the inherited weighted draw in a hold, which runs it only on entering a new band.
 */
#include "track/selectors/RandomizerTargetWeightedHold.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(RandomizerTargetWeightedHold);

void RandomizerTargetWeightedHold::Describe(TypeBuilder<RandomizerTargetWeightedHold>& type) {
    type.Base<RandomizerTargetWeighted>().Abstract();
}

void RandomizerTargetWeightedHold::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) {
    // Needed for a held choice too, as OwnTransform dereferences what initialization stored.
    InitializeCheck();
    _hold.Select(OwnTransform(), objectsToVisit, [&] { return SelectByWeight(objectsToVisit); });
}

}  // namespace zemlin
