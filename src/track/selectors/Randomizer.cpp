/*
 * Draws an index over the direct children, hands that child back for the caller to switch on, and
 * switches off those siblings that are still active.
 */
#include "track/selectors/Randomizer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(Randomizer);

void Randomizer::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) {
    InitializeCheck();
    const std::vector<Transform*> children = OwnTransform().Children();
    const int chosen = SharedRandom().Between(0, static_cast<int>(children.size()));
    // Without children the body never runs, so the drawn index goes unused.
    for (int index = 0; index < static_cast<int>(children.size()); ++index) {
        SceneObject& child = children[index]->Owner();
        if (index == chosen) {
            objectsToVisit.emplace_back(child);
        } else if (child.ActiveSelf()) {
            child.SetActive(false);
        }
    }
}

}  // namespace zemlin
