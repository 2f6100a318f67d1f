#pragma once

#include "track/selectors/Selector.h"

namespace zemlin {

class TargetWeightPair {
public:
    static void Describe(TypeBuilder<TargetWeightPair>& type);

    TargetWeightPair() = default;
    TargetWeightPair(Ref<SceneObject> target, float weight) : _target(std::move(target)), _weight(weight) {}

    const Ref<SceneObject>& Target() const { return _target; }
    float Weight() const { return _weight; }

private:
    Ref<SceneObject> _target;
    float _weight = 0;
};

/// Switches on one of its listed objects, as likely as its share of the weights, and switches every other one off.
class RandomizerTargetWeighted : public Selector {
public:
    static void Describe(TypeBuilder<RandomizerTargetWeighted>& type);

    using Selector::PerformSelection;
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) override;

protected:
    void Initialize() override;

    /// Answers what it appended: null if the draw landed on the total, where no target is.
    Ref<SceneObject> SelectByWeight(std::vector<Ref<SceneObject>>& objectsToVisit);

private:
    std::vector<TargetWeightPair> _targetWeights;
    float _weightSum = 0;
};

}  // namespace zemlin
