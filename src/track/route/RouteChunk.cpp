#include "track/route/RouteChunk.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Transform.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteSection.h"
#include "track/selectors/Selector.h"

namespace zemlin {

ENGINE_REGISTER(RouteChunk);

// TODO(track): generate the environment, run the selectors, activate the track objects and hide the logic
void RouteChunk::Describe(TypeBuilder<RouteChunk>& type) {
    type.Base<Component>()
        .Field("_blockCount", &RouteChunk::_blockCount)
        .Field("_isRepeatableInSections", &RouteChunk::_isRepeatableInSections)
        .Field("_limitedAllowedEnvironmentKinds", &RouteChunk::_limitedAllowedEnvironmentKinds)
        .Field("_selectors", &RouteChunk::_selectors)
        .Field("_reportedName", &RouteChunk::_reportedName);
}

float RouteChunk::GamePositionStartZ() const {
    return GamePositionRoot::Instance()->GetGamePosition(Node()).z;
}

Vec3 RouteChunk::GamePositionEnd() const {
    return GamePositionRoot::Instance()->GetGamePosition(Node()) + axis::FORWARD * static_cast<float>(Length());
}

Bounds RouteChunk::TrackBounds() const {
    const Vec3 start = GamePositionRoot::Instance()->GetGamePosition(Node());
    const float length = static_cast<float>(Length());
    return {{start.x, start.y + TrackHeight / 2.0f, start.z + length / 2.0f},
            {TrackWidth / 2.0f, TrackHeight / 2.0f, length / 2.0f}};
}

void RouteChunk::Initialize(RouteBuilder& builder, const Ref<RouteSection>& section,
                            const Ref<RouteChunk>& sourcePrefab) {
    _builder = &builder;
    _section = section;
    _sourcePrefab = sourcePrefab;
}

// TODO(track): lay the environment segments and the ground
void RouteChunk::Build(EnvironmentKind /*desiredKind*/, EnvironmentKind /*previousDesiredKind*/) {
    _environmentSelectors.clear();
    _built = true;
}

// TODO(track): switch the chunk's track objects on, one a step
Routine RouteChunk::ActivateTrackObjectsASync() {
    co_return;
}

// TODO(track): switch the chunk's track objects off, one a step
Routine RouteChunk::DeactivateTrackObjects() {
    co_return;
}

// TODO(track): return the generated environment to its pools, one piece a step
Routine RouteChunk::Destruct() {
    if (Previous) {
        Previous->Next = nullptr;
    }
    if (Next) {
        Next->Previous = nullptr;
    }
    Previous = nullptr;
    Next = nullptr;
    _built = false;
    co_return;
}

// TODO(track): move the logic objects that start before the limit out of the way
void RouteChunk::HideLogic(float /*limitZ*/) {}

bool RouteChunk::SupportsEnvironment(const EnvironmentKind& kind) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::find(_limitedAllowedEnvironmentKinds, kind) != _limitedAllowedEnvironmentKinds.end();
}

bool RouteChunk::SupportsAnyEnvironmentOf(const std::vector<EnvironmentKind>& kinds) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::any_of(kinds, [this](const EnvironmentKind& kind) { return SupportsEnvironment(kind); });
}

EnvironmentKind RouteChunk::GetRandomAllowedEnvironmentKind(QuexRandom& random) const {
    return _limitedAllowedEnvironmentKinds[random.RandomElementIndex(_limitedAllowedEnvironmentKinds)];
}

std::string RouteChunk::ToString() const {
    const std::string routeType =
        _builder && _builder->GetRoute() ? EnumName(_builder->GetRoute()->Type()) : std::string("None");
    return Format("[RouteChunk: name={0} routeType={1}, length={2}, z={3}]", Name(), routeType, Length(),
                  Node().Position().z);
}

}  // namespace zemlin
