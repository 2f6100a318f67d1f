// The builder's links to the builders of neighbouring routes, what those constrain, the record of which environment
// covers which stretch of z, transition sections, hiding obstacles and finding the chunk under a position.

#include <algorithm>

#include "foundation/math/MathUtil.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/ConstrainingRouteBuilder.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/DefaultRoute.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteSection.h"

namespace zemlin {

namespace {

// Entries of `_constrainingBuilders` are put there from `RouteBuilder` handles by
// CollectConstrainingBuilders, which is what lets this dereference the cast back without a check.
RouteBuilder& BuilderOf(const Ref<IConstrainingRouteBuilder>& constraining) {
    return *constraining.As<RouteBuilder>();
}

bool Holds(const std::vector<Ref<RouteBuilder>>& builders, const RouteBuilder& builder) {
    return std::ranges::any_of(builders, [&builder](const Ref<RouteBuilder>& held) { return held.Get() == &builder; });
}

}  // namespace

// A side link is recorded on both builders, so one call joins the pair. With this route at height
// 0 and the other at 1, the other enters `_buildersAbove` here and this one enters the other's
// `_buildersBelow`. Equal heights make the other the forward builder, of which there can be one.
void RouteBuilder::ConnectBuilder(RouteBuilder& other) {
    if (_routeHeight < other._routeHeight) {
        _buildersAbove.push_back(&other);
        other._buildersBelow.push_back(this);
    } else if (_routeHeight > other._routeHeight) {
        _buildersBelow.push_back(&other);
        other._buildersAbove.push_back(this);
    } else if (_builderForward) {
        QuexDebug::LogError("RouteBuilder: - attempting to connect forward builder " + other.ToString() +
                                " but already have connected " + _builderForward->ToString(),
                            _route.Get());
        // No link has changed, so neither side's constraints need collecting again.
        return;
    } else {
        // The forward link is one-way: the other builder gets no entry pointing back.
        _builderForward = &other;
    }
    // The constraining list is derived from the links, so both ends rebuild it after any change to
    // them.
    CollectConstrainingBuilders();
    other.CollectConstrainingBuilders();
}

// Looks for the link in the lists rather than comparing heights again, so it undoes whichever link
// is really held. A builder that is not connected leaves the links as they are.
void RouteBuilder::DisconnectBuilder(RouteBuilder& other) {
    const Ref<RouteBuilder> handle = &other;
    if (Holds(_buildersAbove, other)) {
        // Every equal entry goes, not just the first. The loops in DisconnectAllBuilders depend on
        // each call shrinking the list.
        std::erase(_buildersAbove, handle);
        std::erase(other._buildersBelow, Ref<RouteBuilder>(this));
    } else if (Holds(_buildersBelow, other)) {
        std::erase(_buildersBelow, handle);
        std::erase(other._buildersAbove, Ref<RouteBuilder>(this));
    } else if (_builderForward == handle) {
        _builderForward = nullptr;
    }
    CollectConstrainingBuilders();
    other.CollectConstrainingBuilders();
}

// Takes the front entry again and again instead of iterating, because DisconnectBuilder erases
// from the very list that a loop would be walking.
void RouteBuilder::DisconnectAllBuilders() {
    while (!_buildersAbove.empty()) {
        DisconnectBuilder(*_buildersAbove.front());
    }
    while (!_buildersBelow.empty()) {
        DisconnectBuilder(*_buildersBelow.front());
    }
    if (_builderForward) {
        DisconnectBuilder(*_builderForward);
    }
}

// Refills one member on each call, so the returned reference shows new contents after the next
// call. The forward builder is not among them.
const std::vector<Ref<RouteBuilder>>& RouteBuilder::BuildersOnSides() {
    _buildersOnSides = _buildersAbove;
    _buildersOnSides.insert(_buildersOnSides.end(), _buildersBelow.begin(), _buildersBelow.end());
    return _buildersOnSides;
}

// Starts from nothing each time, so a removed neighbour cannot linger. The order of collection
// (above, below, forward) decides which builder the lookups below return when several match.
void RouteBuilder::CollectConstrainingBuilders() {
    _constrainingBuilders.clear();
    const auto collect = [this](const Ref<RouteBuilder>& builder) {
        // The forward builder may be null, which counts as not constraining.
        auto* constraining = builder ? dynamic_cast<ConstrainingRouteBuilder*>(builder.Get()) : nullptr;
        // A neighbour matters only if it lists this route's type among those it constrains.
        // Without a route nothing is collected.
        if (constraining && _route &&
            std::ranges::find(constraining->ConstrainedRouteTypes(), _route->Type()) !=
                constraining->ConstrainedRouteTypes().end()) {
            _constrainingBuilders.emplace_back(constraining);
        }
    };
    std::ranges::for_each(_buildersAbove, collect);
    std::ranges::for_each(_buildersBelow, collect);
    collect(_builderForward);
}

bool RouteBuilder::IsConstrainingBuilder() const {
    return dynamic_cast<const ConstrainingRouteBuilder*>(this) != nullptr;
}

// A constraining builder blocks while it is unfinished and either its constraint ends exactly at
// the leading edge or it has not yet laid the length visible from the entry. With a constraint
// ending at 600, an edge at 600 waits and one at 480 may go on once that length is reached.
bool RouteBuilder::IsConstraintBlockingSpawningAt(int leadingEdgeZ) {
    return std::ranges::any_of(_constrainingBuilders, [leadingEdgeZ](const Ref<IConstrainingRouteBuilder>& c) {
        auto& builder = dynamic_cast<ConstrainingRouteBuilder&>(BuilderOf(c));
        return !builder.IsDone() &&
               (c->ConstraintEndZ() == leadingEdgeZ || !builder.HasReachedLengthVisibleFromEntry());
    });
}

bool RouteBuilder::IsStartPositionConstrained(int z) {
    return static_cast<bool>(GetBuilderConstrainingStartAt(z));
}

Ref<IConstrainingRouteBuilder> RouteBuilder::GetBuilderConstrainingStartAt(int z) {
    const auto found = std::ranges::find_if(
        _constrainingBuilders, [z](const Ref<IConstrainingRouteBuilder>& c) { return c->IsConstrainingStartAt(z); });
    return found != _constrainingBuilders.end() ? *found : nullptr;
}

// Both ends count as inside. Where one constraint ends at 300 and another begins there, z 300
// gives the one collected first.
Ref<IConstrainingRouteBuilder> RouteBuilder::GetConstrainingBuilderAt(float z) {
    const auto found = std::ranges::find_if(_constrainingBuilders, [z](const Ref<IConstrainingRouteBuilder>& c) {
        return static_cast<float>(c->ConstraintStartZ()) <= z && z <= static_cast<float>(c->ConstraintEndZ());
    });
    return found != _constrainingBuilders.end() ? *found : nullptr;
}

bool RouteBuilder::IsPositionWithinConnectedBuilder(Vec3 gamePosition) {
    return std::ranges::any_of(BuildersOnSides(), [gamePosition](const Ref<RouteBuilder>& builder) {
        return builder && builder->GetBounds().Contains(gamePosition);
    });
}

// With constraints present, a chunk must first be clear of strict build directives and then
// satisfy every constraining builder that still matters; one refusal is enough.
bool RouteBuilder::CanSpawnChunk(RouteChunk& chunk) {
    if (_constrainingBuilders.empty()) {
        return true;
    }
    const int start = SpawnedLeadingEdgeGamePositionZ();
    const int end = start + chunk.Length();
    for (const BuildDirective& directive : _buildDirectives) {
        // Stopping here relies on the directives being in ascending z. A chunk of length 90 at 600
        // ends at 690, so a directive at 690 is left for a later chunk.
        if (directive.GamePositionZ() >= end) {
            break;
        }
        if (directive.IsApplicablePositionStrict()) {
            return false;
        }
    }
    const RouteType routeType = _route->Type();
    for (const Ref<IConstrainingRouteBuilder>& constraining : _constrainingBuilders) {
        // A finished builder has no say from the end of its constraint onwards. An unfinished one
        // is still asked there.
        if (BuilderOf(constraining).IsDone() && start >= constraining->ConstraintEndZ()) {
            continue;
        }
        if (chunk.SupportsAnyEnvironmentOf(constraining->GetConstraint(routeType).AllowedEnvironmentKinds) &&
            constraining->IsConstrainingRange(start, end)) {
            continue;
        }
        return false;
    }
    return true;
}

void RouteBuilder::RouteChunk_OnEnvironmentSegmentSpawned(EnvironmentKind kind, int gamePositionZ, Route& route) {
    if (!dynamic_cast<DefaultRoute*>(&route)) {
        return;
    }
    const auto z = static_cast<float>(gamePositionZ);
    if (!_environmentWrapperQueue.empty()) {
        // The newest range is stretched to each new segment, also when the kind stays the same.
        // Kind A at 0 and 90, then B at 180, gives A from 0 to 180 and B from 180 to 180.
        _environmentWrapperQueue.back().EndGamePositionZ = z;
    }
    if (kind != _lastSpawnedEnvironmentKind) {
        _environmentWrapperQueue.push_back({kind, z, z});
        _lastSpawnedEnvironmentKind = kind;
    }
}

EnvironmentKind RouteBuilder::GetEnvironmentKindAt(float gamePositionZ) const {
    if (_environmentWrapperQueue.empty()) {
        return EnvironmentKind::None();
    }
    for (const EnvironmentRangeWrapper& range : _environmentWrapperQueue) {
        // The end is exclusive, so a border belongs to the later range.
        if (range.StartGamePositionZ <= gamePositionZ && gamePositionZ < range.EndGamePositionZ) {
            return range.Kind;
        }
    }
    // The newest range stays empty until another segment arrives, so its stretch is answered here.
    // Any other position outside the ranges gets the same kind.
    return _environmentWrapperQueue.back().Kind;
}

bool RouteBuilder::AddTransitionSectionTo(RouteType routeType, Ref<RouteSection>& section) {
    // Cleared first, so the caller holds no section when this returns false.
    section = nullptr;
    if (!ReadyToAddSection()) {
        QuexDebug::LogErrorFormat(
            _route.Get(), "Attempted to add transition section to {0} even though, current section {1} is not Done",
            EnumName(routeType), _currentSection->Name());
    }
    if (routeType == RouteType::None) {
        QuexDebug::LogErrorFormat(_route.Get(), "Invalid transition route specified: {0}", EnumName(routeType));
        return false;
    }
    const auto info = std::ranges::find(_endSectionPrefabs, routeType, &TransitionSectionInfo::TransitionRouteType);
    if (info == _endSectionPrefabs.end() || !info->Section) {
        QuexDebug::LogErrorFormat(_route.Get(), "Couldn't not find transition section to route: {0}",
                                  EnumName(routeType));
        return false;
    }
    AddSection(info->Section);
    // Lays the whole section within this call. Comparing the chunk count before and after each
    // step shows whether the step added anything.
    while (_currentSection && !_currentSection->IsDone()) {
        const int before = _spawnedChunkCount;
        SpawnNextChunk(*_currentSection);
        if (_spawnedChunkCount == before) {
            break;  // A section that gives no chunk would never be done.
        }
    }
    section = info->Section;
    return true;
}

void RouteBuilder::HideLogic(float fromZ, float distance) {
    const float toZ = fromZ + distance;
    for (const Ref<RouteChunk>& chunk : _chunks) {
        // Any overlap is enough, and the chunk is told only the far end. From 100 over a distance
        // of 50, a chunk from 120 to 210 receives 150.
        if (MathUtil::AreRangesOverlapping(chunk->GamePositionStartZ(), chunk->GamePositionEnd().z, fromZ, toZ)) {
            chunk->HideLogic(toZ);
        }
    }
}

void RouteBuilder::HideLogicWhere(const std::function<bool(Transform& logic)>& hides) {
    for (const Ref<RouteChunk>& chunk : _chunks) {
        chunk->HideLogicWhere(hides);
    }
}

// Only z is compared; x and y play no part. Both limits are exclusive, so a point exactly on a
// chunk's edge is not inside that chunk, and callers must expect null.
Ref<RouteChunk> RouteBuilder::GetChunkContainingPoint(Vec3 gamePosition) const {
    for (const Ref<RouteChunk>& chunk : _chunks) {
        const Bounds box = chunk->TrackBounds();
        if (box.Min().z < gamePosition.z && gamePosition.z < box.Max().z) {
            return chunk;
        }
    }
    return nullptr;
}

}  // namespace zemlin
