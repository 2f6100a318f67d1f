#pragma once

#include "track/builder/IConstrainingRouteBuilder.h"
#include "track/builder/RouteBuilder.h"

namespace zemlin {

/// The builder of a route that constrains the routes beside it, from its origin to as far as it has laid.
class ConstrainingRouteBuilder : public RouteBuilder, public IConstrainingRouteBuilder {
public:
    /// Units: what it constrains before it has laid a section.
    static constexpr int MinConstraintLength = 180;

    static void Describe(TypeBuilder<ConstrainingRouteBuilder>& type);

    /// Once, in the update in which it has laid as much as can be seen from its entry.
    Event<RouteBuilder&> OnReachedLengthVisibleFromEntry;

    bool HasReachedLengthVisibleFromEntry() const { return Length() >= DistanceVisibleFromEntry(); }

    void ConnectBuilder(RouteBuilder& other) override;
    void DisconnectBuilder(RouteBuilder& other) override;
    void UpdateBuilder(float characterGamePositionZ) override;

    int ConstraintStartZ() const override;
    int ConstraintEndZ() const override;
    const std::vector<Ref<RouteBuilder>>& ConstrainedBuilders() const override { return _constrainedRouteBuilders; }
    bool IsConstrainingStartAt(int z) const override;
    bool IsConstrainingEndAt(int z) const override;
    bool IsConstrainingRange(int startZ, int endZ) const override;

private:
    void CollectConstrainedBuilders();

    std::vector<Ref<RouteBuilder>> _constrainedRouteBuilders;
};

}  // namespace zemlin
