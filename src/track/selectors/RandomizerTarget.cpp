/*
 * Goes through the target list once, appending the drawn entry and switching the others off.
 */
#include "track/selectors/RandomizerTarget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(RandomizerTarget);

void RandomizerTarget::Describe(TypeBuilder<RandomizerTarget>& type) {
    type.Base<Selector>().Field("Targets", &RandomizerTarget::Targets);
}

void RandomizerTarget::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) {
    InitializeCheck();
    const int chosen = SharedRandom().Between(0, static_cast<int>(Targets.size()));
    for (int index = 0; index < static_cast<int>(Targets.size()); ++index) {
        // Empty slots still take part in the draw: of three slots with the last one null, a draw
        // of 2 appends nothing and switches both others off.
        if (!Targets[index]) {
            continue;
        }
        if (index == chosen) {
            objectsToVisit.push_back(Targets[index]);
        } else {
            Targets[index]->SetActive(false);
        }
    }
}

}  // namespace zemlin
