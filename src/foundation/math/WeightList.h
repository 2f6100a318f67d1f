#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How a layout's room is shared among its children, across and up.
class WeightList {
public:
    struct WeightEntry {
        static void Describe(TypeBuilder<WeightEntry>& type);

        Ref<engine::Transform> Transform;
        Vec2 Weight;
    };

    static void Describe(TypeBuilder<WeightList>& type);

    std::vector<WeightEntry> Entries() const { return _entries; }

    /// Adds the layout's new children, without weight, and drops what has been destroyed.
    void SyncList(const Transform& layout);
    void AddWeightEntry(Ref<Transform> child);
    bool WeightEntryExists(Ref<Transform> child) const;
    Vec2 WeightForTransform(Ref<Transform> child) const;

    /// Each entry's share of the total, which leaves out those that are switched off. An axis without any weight gives
    /// shares that are not numbers.
    std::vector<Vec2> CalculateProportionalWeights() const;

private:
    std::vector<WeightEntry> _entries;
};

}  // namespace zemlin
