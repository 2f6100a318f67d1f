#pragma once

#include "track/selectors/SelectionHold.h"
#include "track/selectors/Selector.h"

namespace zemlin {

/// Switches on one of its listed objects, each as likely as the others, and keeps that choice within a band of the
/// track. It switches nothing off: what it passes over stays as it was.
class RandomizerHold : public Selector {
public:
    static void Describe(TypeBuilder<RandomizerHold>& type);

    using Selector::PerformSelection;
    void PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit) override;

private:
    std::vector<Ref<SceneObject>> children;
    SelectionHold _hold;
};

}  // namespace zemlin
