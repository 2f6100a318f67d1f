#pragma once

#include "track/builder/DefaultRouteBuilder.h"

namespace zemlin {

/// A default builder that lays its middle sections in the order in which they were authored, as the benchmark needs.
class DeterministicRouteBuilder : public DefaultRouteBuilder {
public:
    static void Describe(TypeBuilder<DeterministicRouteBuilder>& type);

    bool CanSpawnSection(const Ref<RouteSection>& section) override;
    Ref<RouteSection> GetNextSectionPrefab() override;

private:
    int _midSectionIndex = 0;
};

}  // namespace zemlin
