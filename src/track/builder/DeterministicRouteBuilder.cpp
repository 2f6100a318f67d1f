/*
 * Hands out the middle sections in list order, round and round, and accepts any section wherever
 * it is asked to place one.
 */
#include "track/builder/DeterministicRouteBuilder.h"

#include "engine/reflect/TypeBuilder.h"
#include "track/route/RouteSection.h"

namespace zemlin {

ENGINE_REGISTER(DeterministicRouteBuilder);

void DeterministicRouteBuilder::Describe(TypeBuilder<DeterministicRouteBuilder>& type) {
    type.Base<DefaultRouteBuilder>();
}

bool DeterministicRouteBuilder::CanSpawnSection(const Ref<RouteSection>& /*section*/) {
    return true;
}

Ref<RouteSection> DeterministicRouteBuilder::GetNextSectionPrefab() {
    // Returning here keeps the modulo below from dividing by zero. With three entries the index
    // runs 0, 1, 2, 0.
    if (_midSectionPrefabs.Count() == 0) {
        return nullptr;
    }
    const Shared<WeightedRouteSection>& entry = _midSectionPrefabs[_midSectionIndex];
    _midSectionIndex = (_midSectionIndex + 1) % _midSectionPrefabs.Count();
    return entry ? entry->Prefab : nullptr;
}

}  // namespace zemlin
