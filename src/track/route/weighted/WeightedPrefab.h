#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A template and how many times it goes into the bag that route building draws from.
template <class TPrefab>
class WeightedPrefab {
public:
    static void Describe(TypeBuilder<WeightedPrefab>& type) {
        type.Field("_name", &WeightedPrefab::_name)
            .Field("Weight", &WeightedPrefab::Weight)
            .Field("Prefab", &WeightedPrefab::Prefab);
    }

    WeightedPrefab() = default;
    WeightedPrefab(Ref<TPrefab> prefab, int weight) : Weight(weight), Prefab(std::move(prefab)) {
        if (Prefab) {
            _name = Prefab->Name();
        }
    }

    /// The template's name when the entry was made from it.
    const std::string& Name() const { return _name; }

    int Weight = 1;
    Ref<TPrefab> Prefab;

private:
    std::string _name;
};

}  // namespace zemlin
