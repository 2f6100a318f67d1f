#pragma once

#include "track/selectors/Selector.h"

namespace zemlin {

/// Switches on one of its listed objects, each as likely as the others, and switches every other one off.
class RandomizerTarget : public Selector {
public:
    static void Describe(TypeBuilder<RandomizerTarget>& type);

    using Selector::PerformSelection;
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) override;

    std::vector<Ref<SceneObject>> Targets;
};

}  // namespace zemlin
