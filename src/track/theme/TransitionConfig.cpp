/*
 * Decides whether a seam between two environment kinds gets a transition piece, and which one.
 * Both seam methods share one helper and differ in the container they hand it: the start container
 * is asked about the kind before, the end container about the kind after. Initialize strips empty
 * entries from both, so it belongs before the first pick.
 */
#include "track/theme/TransitionConfig.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/random/QuexRandom.h"

namespace zemlin {

namespace {

bool Pick(TransitionConfig::WeightRandomizedTransitionPrefabContainer& container, const EnvironmentKind& neighbour,
          QuexRandom& random, Ref<Transform>& prefab) {
    // Cleared first, so a refused seam does not leave the caller holding an earlier prefab.
    prefab = nullptr;
    if (std::ranges::find(container.ExcludeEnvironments, neighbour) != container.ExcludeEnvironments.end()) {
        return false;
    }
    // With a SpawnProbability of 0.25, a draw of 0.3 refuses the seam and a draw of 0.2 goes on to
    // the pick.
    if (random.Value() > container.SpawnProbability) {
        return false;
    }
    prefab = container.PickSemiRandomlyOrderedPrefab(random);
    return true;
}

}  // namespace

void TransitionConfig::WeightRandomizedTransitionPrefabContainer::Describe(
    TypeBuilder<WeightRandomizedTransitionPrefabContainer>& type) {
    type.Base<WeightRandomizedPrefabContainter<WeightedTransitionPrefab, Transform>>()
        .Field("ExcludeEnvironments", &WeightRandomizedTransitionPrefabContainer::ExcludeEnvironments)
        .Field("SpawnProbability", &WeightRandomizedTransitionPrefabContainer::SpawnProbability);
}

void TransitionConfig::Describe(TypeBuilder<TransitionConfig>& type) {
    type.Field("_environmentKind", &TransitionConfig::_environmentKind)
        .Field("_transitionStart", &TransitionConfig::_transitionStart)
        .Field("_transitionEnd", &TransitionConfig::_transitionEnd);
}

void TransitionConfig::Initialize() {
    _transitionStart.RemoveEmptyEntries();
    _transitionEnd.RemoveEmptyEntries();
}

bool TransitionConfig::TryGetStartPrefab(const zemlin::EnvironmentKind& from, QuexRandom& random,
                                         Ref<Transform>& prefab) {
    return Pick(_transitionStart, from, random, prefab);
}

bool TransitionConfig::TryGetEndPrefab(const zemlin::EnvironmentKind& to, QuexRandom& random, Ref<Transform>& prefab) {
    return Pick(_transitionEnd, to, random, prefab);
}

}  // namespace zemlin
