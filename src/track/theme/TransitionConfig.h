#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/weighted/WeightRandomizedPrefabContainter.h"
#include "track/route/weighted/WeightedPrefab.h"

namespace zemlin {

class QuexRandom;

/// The pieces that may stand where one environment kind of a theme begins or ends.
class TransitionConfig {
public:
    using WeightedTransitionPrefab = WeightedPrefab<Transform>;

    class WeightRandomizedTransitionPrefabContainer
        : public WeightRandomizedPrefabContainter<WeightedTransitionPrefab, Transform> {
    public:
        static void Describe(TypeBuilder<WeightRandomizedTransitionPrefabContainer>& type);

        /// The neighbouring kinds that get no piece.
        std::vector<EnvironmentKind> ExcludeEnvironments;
        float SpawnProbability = 1;  ///< 0 to 1, for each seam.
    };

    static void Describe(TypeBuilder<TransitionConfig>& type);

    const zemlin::EnvironmentKind& EnvironmentKind() const { return _environmentKind; }

    /// Drops the empty entries of both containers.
    void Initialize();
    /// For the seam where this kind follows `from`. True may still give no piece, when there are none.
    bool TryGetStartPrefab(const zemlin::EnvironmentKind& from, QuexRandom& random, Ref<Transform>& prefab);
    /// For the seam where `to` follows this kind.
    bool TryGetEndPrefab(const zemlin::EnvironmentKind& to, QuexRandom& random, Ref<Transform>& prefab);

    WeightRandomizedTransitionPrefabContainer& TransitionStart() { return _transitionStart; }
    WeightRandomizedTransitionPrefabContainer& TransitionEnd() { return _transitionEnd; }

private:
    zemlin::EnvironmentKind _environmentKind;
    WeightRandomizedTransitionPrefabContainer _transitionStart;
    WeightRandomizedTransitionPrefabContainer _transitionEnd;
};

}  // namespace zemlin
