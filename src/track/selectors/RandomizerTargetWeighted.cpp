/*
 * Picks a target by where a random draw falls in the running total of the weights. The total is
 * summed at initialization, so the selection makes sure of that before it draws, and it returns
 * its pick for a subclass to remember.
 */
#include "track/selectors/RandomizerTargetWeighted.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(RandomizerTargetWeighted);

void TargetWeightPair::Describe(TypeBuilder<TargetWeightPair>& type) {
    type.Field("_target", &TargetWeightPair::_target).Field("_weight", &TargetWeightPair::_weight);
}

void RandomizerTargetWeighted::Describe(TypeBuilder<RandomizerTargetWeighted>& type) {
    type.Base<Selector>().Field("_targetWeights", &RandomizerTargetWeighted::_targetWeights);
}

void RandomizerTargetWeighted::Initialize() {
    Selector::Initialize();
    for (const TargetWeightPair& pair : _targetWeights) {
        // Adds without resetting, so the sum stays right only because InitializeCheck runs this
        // once.
        _weightSum += pair.Weight();
    }
}

void RandomizerTargetWeighted::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) {
    SelectByWeight(objectsToVisit);
}

Ref<SceneObject> RandomizerTargetWeighted::SelectByWeight(std::vector<Ref<SceneObject>>& objectsToVisit) {
    InitializeCheck();
    if (_targetWeights.empty()) {
        return nullptr;
    }
    // Both ends can be drawn, and a draw of the whole sum lands on no target.
    const float draw = SharedRandom().Between(0.0f, _weightSum);
    float runningSum = 0;
    bool isChosen = false;
    Ref<SceneObject> chosen;
    for (const TargetWeightPair& pair : _targetWeights) {
        runningSum += pair.Weight();
        // With weights 1 and 3, a draw of 2.5 passes the first (sum 1) and picks the second (sum
        // 4). The separate flag stops a later pair from being picked when the chosen target is
        // null.
        if (!isChosen && draw < runningSum) {
            isChosen = true;
            chosen = pair.Target();
            if (chosen) {
                objectsToVisit.push_back(chosen);
            }
        } else if (pair.Target()) {
            pair.Target()->SetActive(false);
        }
    }
    return chosen;
}

}  // namespace zemlin
