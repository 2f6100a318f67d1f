#pragma once

#include "track/selectors/Selector.h"

namespace zemlin {

/// Switches on one of its children, each as likely as the others.
class Randomizer : public Selector {
public:
    using Selector::PerformSelection;
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) override;
};

}  // namespace zemlin
