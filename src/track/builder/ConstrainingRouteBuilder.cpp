/*
 * Tracks which neighbouring builders this one constrains and which stretch of z it constrains. The
 * list is rebuilt whenever a neighbour connects or disconnects, and the stretch grows with the
 * sections laid. An update that carries the length past what is visible from the entry raises an
 * event that neighbours can act on.
 */
#include "track/builder/ConstrainingRouteBuilder.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ConstrainingRouteBuilder);

void ConstrainingRouteBuilder::Describe(TypeBuilder<ConstrainingRouteBuilder>& type) {
    type.Base<RouteBuilder>().Abstract();
}

void ConstrainingRouteBuilder::ConnectBuilder(RouteBuilder& other) {
    RouteBuilder::ConnectBuilder(other);
    CollectConstrainedBuilders();
}

void ConstrainingRouteBuilder::DisconnectBuilder(RouteBuilder& other) {
    RouteBuilder::DisconnectBuilder(other);
    CollectConstrainedBuilders();
}

void ConstrainingRouteBuilder::CollectConstrainedBuilders() {
    _constrainedRouteBuilders.clear();
    const auto collect = [this](const Ref<RouteBuilder>& builder) {
        if (builder && builder->GetRoute() &&
            std::ranges::find(ConstrainedRouteTypes(), builder->GetRoute()->Type()) != ConstrainedRouteTypes().end()) {
            _constrainedRouteBuilders.push_back(builder);
        }
    };
    std::ranges::for_each(BuildersAbove(), collect);
    std::ranges::for_each(BuildersBelow(), collect);
    collect(BuilderForward());
}

void ConstrainingRouteBuilder::UpdateBuilder(float characterGamePositionZ) {
    // Read before the base update, which adds the length, so that the crossing itself can be told
    // from merely being long enough.
    const bool wasShort = Length() < DistanceVisibleFromEntry();
    RouteBuilder::UpdateBuilder(characterGamePositionZ);
    if (wasShort && !(Length() < DistanceVisibleFromEntry())) {
        OnReachedLengthVisibleFromEntry.Raise(*this);
    }
}

int ConstrainingRouteBuilder::ConstraintStartZ() const {
    return static_cast<int>(OriginGamePosition().z);
}

int ConstrainingRouteBuilder::ConstraintEndZ() const {
    // With an origin at 360 and no section yet, the stretch runs from 360 to 540.
    if (SectionCountUsed() == 0) {
        return static_cast<int>(OriginGamePosition().z) + MinConstraintLength;
    }
    // A stopped builder discards its unbuilt chunks, so only the built part still counts.
    return IsStopped() ? BuiltLeadingEdgeGamePositionZ() : SpawnedLeadingEdgeGamePositionZ();
}

bool ConstrainingRouteBuilder::IsConstrainingStartAt(int z) const {
    return ConstraintStartZ() <= z && z < ConstraintEndZ();
}

// Touching ends do not clash: for a stretch from 180 to 540, a section may end at 180 or start at
// 540.
bool ConstrainingRouteBuilder::IsConstrainingEndAt(int z) const {
    return ConstraintStartZ() < z && z <= ConstraintEndZ();
}

bool ConstrainingRouteBuilder::IsConstrainingRange(int startZ, int endZ) const {
    return IsConstrainingStartAt(startZ) || IsConstrainingEndAt(endZ);
}

}  // namespace zemlin
