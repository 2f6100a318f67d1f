/*
 * Draws an entry from a described list only when the hold finds the selector in a new band;
 * otherwise the hold appends the earlier choice.
 */
#include "track/selectors/RandomizerHold.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(RandomizerHold);

void RandomizerHold::Describe(TypeBuilder<RandomizerHold>& type) {
    type.Base<Selector>().Abstract().Field("children", &RandomizerHold::children);
}

void RandomizerHold::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) {
    InitializeCheck();
    _hold.Select(OwnTransform(), objectsToVisit, [&]() -> Ref<SceneObject> {
        const int chosen = SharedRandom().Between(0, static_cast<int>(children.size()));
        // With an empty list a draw of 0 already fails the bounds test, so nothing is indexed.
        // Null makes the hold keep its old choice.
        if (chosen >= static_cast<int>(children.size()) || !children[chosen]) {
            return nullptr;
        }
        objectsToVisit.push_back(children[chosen]);
        return children[chosen];
    });
}

}  // namespace zemlin
