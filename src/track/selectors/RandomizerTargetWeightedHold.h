#pragma once

#include "track/selectors/RandomizerTargetWeighted.h"
#include "track/selectors/SelectionHold.h"

namespace zemlin {

/// Chooses by weight like its base, and keeps that choice within a band of the track, where it switches nothing off.
class RandomizerTargetWeightedHold : public RandomizerTargetWeighted {
public:
    static void Describe(TypeBuilder<RandomizerTargetWeightedHold>& type);

    using Selector::PerformSelection;
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) override;

private:
    SelectionHold _hold;
};

}  // namespace zemlin
