/*
 * Keeps a two-axis weight for the children of a layout and turns the weights into fractions of
 * their sum. `SyncList` brings the entries in line with the layout, and the lookups find an entry
 * by its transform. `CalculateProportionalWeights` reads the list as it stands and follows the
 * transforms in it, so a sync belongs before it.
 */
#include "foundation/math/WeightList.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

void WeightList::WeightEntry::Describe(TypeBuilder<WeightEntry>& type) {
    type.Field("Transform", &WeightEntry::Transform).Field("Weight", &WeightEntry::Weight);
}

void WeightList::Describe(TypeBuilder<WeightList>& type) {
    type.Field("_entries", &WeightList::_entries);
}

void WeightList::SyncList(const Transform& layout) {
    for (Transform* child : layout.Children()) {
        if (!WeightEntryExists(child)) {
            AddWeightEntry(child);
        }
    }
    // Goes by whether the transform still exists: a child that has moved to another parent keeps
    // its entry.
    std::erase_if(_entries, [](const WeightEntry& entry) { return !entry.Transform; });
}

void WeightList::AddWeightEntry(Ref<Transform> child) {
    if (WeightEntryExists(child)) {
        Console::Error("Trying to add weight entry that already exists.");
        return;
    }
    _entries.push_back({child});
}

bool WeightList::WeightEntryExists(Ref<Transform> child) const {
    return std::ranges::count(_entries, child, &WeightEntry::Transform) > 0;
}

Vec2 WeightList::WeightForTransform(Ref<Transform> child) const {
    const auto entry = std::ranges::find(_entries, child, &WeightEntry::Transform);
    return entry != _entries.end() ? entry->Weight : Vec2();
}

std::vector<Vec2> WeightList::CalculateProportionalWeights() const {
    std::vector<Vec2> shares;
    Vec2 total;
    for (const WeightEntry& entry : _entries) {
        // A switched-off entry gets a zero share instead of being left out, so shares and entries
        // have the same indices. Weights of 1 and 3 on an axis become 0.25 and 0.75.
        total += shares.emplace_back(entry.Transform->Owner().ActiveSelf() ? entry.Weight : Vec2());
    }
    for (Vec2& share : shares) {
        share /= total;
    }
    return shares;
}

}  // namespace zemlin
