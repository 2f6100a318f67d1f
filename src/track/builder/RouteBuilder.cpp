/*
 * Lays a route ahead of the runner and clears it away behind. Each update applies at most one
 * queued directive, lays at most one chunk, builds the laid chunks that have come within range,
 * and then removes passed chunks and emptied sections. Laying and building are separate steps:
 * _length marks how far chunks are placed, _lastBuiltChunk how far they have been given scenery.
 * Selection, activation and despawning go to a worker as coroutines. Initialize must run before
 * the first update, and Destruct hands back what is left.
 */
#include "track/builder/RouteBuilder.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/pools/PoolManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/ConstrainingRouteBuilder.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteSection.h"
#include "track/route/RouteSectionGroup.h"
#include "track/selectors/Selector.h"

namespace zemlin {

ENGINE_REGISTER(RouteBuilder);

namespace {

// Used as a build limit that no chunk start reaches, so distance does not hold building back.
constexpr int EVERYTHING_AHEAD = std::numeric_limits<int>::max();
/// The box of a route that has laid nothing yet, above its origin.
constexpr Vec3 EMPTY_BOUNDS_CENTRE{0, RouteChunk::TrackHeight / 2.0f, 0};
constexpr Vec3 EMPTY_BOUNDS_SIZE{RouteChunk::TrackWidth, RouteChunk::TrackHeight, 0};

GamePositionRoot& Origin() {
    return *GamePositionRoot::Instance();
}

}  // namespace

RouteBuilder::BuildDirective::BuildDirective(int gamePositionZ, SectionSpawnMode spawnMode, ChunkBuildMode buildMode,
                                             bool strict, Ref<RouteSection> section)
    : _gamePositionZ(gamePositionZ),
      _isApplicablePositionStrict(strict),
      _section(std::move(section)),
      _sectionSpawnMode(spawnMode),
      _chunkBuildMode(buildMode) {}

std::string RouteBuilder::BuildDirective::ToString() const {
    return Format("BuildDirective at: {0} isStrict: {1} spawn: {2} build: {3} section: {4}", _gamePositionZ,
                  _isApplicablePositionStrict, EnumName(_sectionSpawnMode), EnumName(_chunkBuildMode),
                  _section ? _section->Name() : std::string());
}

void RouteBuilder::TransitionSectionInfo::Describe(TypeBuilder<TransitionSectionInfo>& type) {
    type.Field("TransitionRouteType", &TransitionSectionInfo::TransitionRouteType)
        .Field("Section", &TransitionSectionInfo::Section);
}

void RouteBuilder::EnvironmentKindRepeatConfig::Describe(TypeBuilder<EnvironmentKindRepeatConfig>& type) {
    type.Field("EnvironmentKind", &EnvironmentKindRepeatConfig::Kind)
        .Field("RepeatDistance", &EnvironmentKindRepeatConfig::RepeatDistance);
}

void RouteBuilder::Describe(TypeBuilder<RouteBuilder>& type) {
    type.Abstract()
        .Field("_routeHeight", &RouteBuilder::_routeHeight)
        .Field("_midSectionsCountLimited", &RouteBuilder::_midSectionsCountLimited)
        .Field("_midSectionsCountTarget", &RouteBuilder::_midSectionsCountTarget)
        .Field("_startSectionPrefabs", &RouteBuilder::_startSectionPrefabs)
        .Field("_endSectionPrefabs", &RouteBuilder::_endSectionPrefabs)
        .Field("_midSectionPrefabs", &RouteBuilder::_midSectionPrefabs)
        .Field("_midSectionGroupPrefabs", &RouteBuilder::_midSectionGroupPrefabs)
        .Field("_minDistanceBetweenSectionRepeats", &RouteBuilder::_minDistanceBetweenSectionRepeats)
        .Field("_fallbackSection", &RouteBuilder::_fallbackSection);
}

RouteBuilder::RouteBuilder() = default;

RouteBuilder::~RouteBuilder() {
    // The event is static and outlives the builder, so a subscription left behind would call into
    // a destroyed object. Destruct clears the flag once it has unsubscribed.
    if (_subscribedToSegments) {
        RouteChunk::OnEnvironmentSegmentSpawned.Remove(this, &RouteBuilder::RouteChunk_OnEnvironmentSegmentSpawned);
    }
}

void RouteBuilder::Initialize(Ref<RouteManager> routeManager, Ref<Route> route, SectionSpawnMode sectionSpawnMode,
                              ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random) {
    _route = std::move(route);
    _randomGenerator = &random;
    _routeManager = std::move(routeManager);

    for (const Ref<RouteSectionGroup>& group : _midSectionGroupPrefabs) {
        if (group) {
            for (const Shared<WeightedRouteSection>& entry : group->RouteSections()) {
                _midSectionPrefabs.Add(entry);
            }
        }
    }
    // The later loops over the entries read Prefab without a null check, so this has to come
    // before them.
    _midSectionPrefabs.RemoveEmptyEntries();

    _midSectionCountUsed = 0;
    _sectionCountUsed = 0;
    SetBuildMode(sectionSpawnMode, chunkBuildMode);
    _originGamePosition = _route->OriginGamePosition();

    // The box is stored as centre and half sizes, hence the division. It starts with no depth
    // along z and grows with each chunk included.
    _bounds = {_originGamePosition + EMPTY_BOUNDS_CENTRE, EMPTY_BOUNDS_SIZE / 2.0f};
    for (const Ref<RouteChunk>& chunk : _chunks) {
        _bounds.Include(chunk->TrackBounds());
    }

    // The call is virtual, so the rules of a derived builder also apply when a middle section is
    // picked.
    _midSectionPrefabs.SetPickEvaluator(
        {this, [this](const Ref<RouteSection>& section) { return CanSpawnSection(section); }});
    // Repeat state is kept on the prefab, not on the copies laid, so it would otherwise carry over
    // from an earlier use.
    for (const Shared<WeightedRouteSection>& entry : _midSectionPrefabs.Entries()) {
        entry->Prefab->GetRepeatConfiguration().Reset();
    }

    _lastSpawnedSection = nullptr;
    _sectionLayingProgress = RouteBuildProgress::Start;
    // Placing the section needs the route, the origin position and the section counters, so it
    // waits until these are set.
    AddSection(GetSectionPrefab(RouteBuildProgress::Start, previousRouteType));

    RouteChunk::OnEnvironmentSegmentSpawned.Add(this, &RouteBuilder::RouteChunk_OnEnvironmentSegmentSpawned);
    _subscribedToSegments = true;
}

void RouteBuilder::Validate(Route& route) {
    // Group weights count too, because Initialize merges the groups into the middle sections.
    int weights = _midSectionPrefabs.GetTotalWeight();
    for (const Ref<RouteSectionGroup>& group : _midSectionGroupPrefabs) {
        if (group) {
            for (const Shared<WeightedRouteSection>& entry : group->RouteSections()) {
                weights += entry ? entry->Weight : 0;
            }
        }
    }
    if (weights <= 0) {
        QuexDebug::LogErrorFormat(&route, "{0}: Weight sum of all mid section is 0! At least one should have a weight!",
                                  route.Name());
    }
}

void RouteBuilder::UpdateBuilder(float characterGamePositionZ) {
    const float runnerZ = characterGamePositionZ;
    _completedSectionLayingThisUpdate = false;
    _chunksSpawnedThisUpdate.clear();
    // Taken before a directive can change it: chunks laid in earlier updates are built in this
    // mode, and one laid now in the new mode.
    const ChunkBuildMode previousMode = _chunkBuildMode;
    const int edge = SpawnedLeadingEdgeGamePositionZ();

    // Directives come before laying, so one that sits exactly at the edge takes effect before a
    // chunk is placed beyond it. Adding a section does not move the edge, so the value read above
    // still holds.
    ProcessBuildDirectives(edge);

    // In OnlyEntry mode laying goes on just until the start section is complete.
    const bool entryPending = _secionSpawnMode == SectionSpawnMode::OnlyEntry &&
                              _sectionLayingProgress == RouteBuildProgress::Start && _currentSection &&
                              !_currentSection->IsDone();
    // A constraining builder lays however far away the runner is, because its neighbours need to
    // know early where it will take over.
    const bool withinReach = IsConstrainingBuilder() || runnerZ + DistanceToChunksSpawned > static_cast<float>(edge);
    const bool spawn = (_secionSpawnMode == SectionSpawnMode::All || entryPending) &&
                       !IsConstraintBlockingSpawningAt(edge) && !IsDone() && withinReach;
    if (spawn) {
        // A chunk can be added in the same update as its section. If no section could be added,
        // _currentSection may still be null, hence the second test.
        if (ReadyToAddSection()) {
            AddNextSection();
        }
        if (_currentSection) {
            SpawnNextChunk(*_currentSection);
        }
    }

    // The flag was read before laying, so the chunk that completes the start section is still
    // built in this update. The entry is built whatever the distance to the runner.
    if (entryPending) {
        BuildChunks(EVERYTHING_AHEAD, ChunkBuildMode::Normal, ChunkBuildMode::Normal);
    } else if ((previousMode != ChunkBuildMode::None || _chunkBuildMode != ChunkBuildMode::None) &&
               BuiltEdgeForBuilding() < runnerZ + DistanceToChunksBuildStart) {
        BuildChunks(static_cast<int>(runnerZ + DistanceToChunksBuildStart), previousMode, _chunkBuildMode);
    }

    RemovePassedChunks(runnerZ);
    // Once stopped, the builder keeps what is built until the runner has passed and gives up the
    // rest. _length is not lowered for that, which is why the built edge marks the end of a
    // stopped route.
    if (_stopped) {
        RemoveUnbuiltChunks();
    }
    RemoveEmptySections();

    if (!_environmentWrapperQueue.empty() && runnerZ > _environmentWrapperQueue.front().EndGamePositionZ) {
        _environmentWrapperQueue.pop_front();
    }
    // The flag is set while laying, but listeners are called only after this update's laying and
    // removals.
    if (_completedSectionLayingThisUpdate) {
        OnCompletedLayingSections.Raise(*this);
    }
    // Comes last so that the spawn and despawn work queued above is already with the worker.
    _worker.UpdateWorker(runnerZ + DistanceToChunksReady, runnerZ - DistanceDoneCleanupAfterCharacter);
}

void RouteBuilder::Destruct() {
    DisconnectAllBuilders();
    for (int index = static_cast<int>(_chunks.size()) - 1; index >= 0; --index) {
        DespawnRouteChunk(_chunks[index], true);
    }
    for (const Ref<RouteSection>& section : std::vector(_sections)) {
        ReturnSection(section);
    }
    _sections.clear();
    // Clearing the flag as well keeps the destructor from unsubscribing a second time.
    RouteChunk::OnEnvironmentSegmentSpawned.Remove(this, &RouteBuilder::RouteChunk_OnEnvironmentSegmentSpawned);
    _subscribedToSegments = false;
}

void RouteBuilder::SetBuildMode(SectionSpawnMode sectionSpawnMode, ChunkBuildMode chunkBuildMode) {
    _secionSpawnMode = sectionSpawnMode;
    _chunkBuildMode = chunkBuildMode;
}

// Ends laying at once, without raising OnCompletedLayingSections, whose flag is set only when the
// sections run out in IncrementSectionProgressState.
void RouteBuilder::StopBuilding() {
    _sectionLayingProgress = RouteBuildProgress::Done;
    _stopped = true;
}

void RouteBuilder::RemoveChunk(const Ref<RouteChunk>& chunk) {
    std::erase(_chunks, chunk);
}

int RouteBuilder::LastPositionVisibleFromEntry() const {
    return static_cast<int>(_originGamePosition.z + static_cast<float>(DistanceVisibleFromEntry()));
}

// By default the desired kind simply carries over from chunk to chunk; a derived builder overrides
// this to vary it.
EnvironmentKind RouteBuilder::EvalNextChunkDesiredEnvironment(RouteChunk& /*chunk*/) {
    return DesiredEnvironmentKind();
}

bool RouteBuilder::WillChangeEnvironment(int /*addedLength*/) {
    return false;
}

// Build directives

void RouteBuilder::EnqueueBuildDirective(int gamePositionZ, SectionSpawnMode sectionSpawnMode,
                                         ChunkBuildMode chunkBuildMode, bool strict, Ref<RouteSection> section) {
    const BuildDirective directive(gamePositionZ, sectionSpawnMode, chunkBuildMode, strict, std::move(section));
    // Directives have to arrive in rising z. ProcessBuildDirectives looks only at the front one,
    // and CanSpawnSection stops at the first that lies far enough ahead.
    if (!_buildDirectives.empty() && _buildDirectives.back().GamePositionZ() > gamePositionZ) {
        QuexDebug::LogErrorFormat(_route.Get(), "[{0}] enqueuing a build directive out of order: {1} before {2}",
                                  RouteName(), _buildDirectives.back().ToString(), directive.ToString());
    }
    // A strict directive off the chunk grid does not meet the test in ProcessBuildDirectives and
    // would be discarded on being reached.
    if (strict && gamePositionZ % RouteChunk::MinChunkLength != 0) {
        QuexDebug::LogErrorFormat(
            _route.Get(),
            "{0} enqueuing a build directive with position not multiple of MIN_CHUNK_LENGTH ({1}) - [{2}] ",
            RouteName(), RouteChunk::MinChunkLength, directive.ToString());
    }
    const Ref<RouteSection> last = LastSection();
    // The last section would run past the directive even at its shortest.
    if (last && GetSectionMinEndGamePosition(*last) > static_cast<float>(gamePositionZ)) {
        if (strict) {
            // Unbuilt sections can still be taken back. If the last one starts at 720 with a
            // minimum length of 540 and the directive is for 1080, the edge returns to 720 and
            // CanSpawnSection then admits only sections that can end by 1080.
            RollBackSectionsBefore(gamePositionZ);
            const Ref<RouteSection> remaining = LastSection();
            // A section that is already being built cannot be taken back, so the directive is
            // dropped and the caller gets no result to tell it so.
            if (remaining && static_cast<float>(gamePositionZ) < GetSectionMinEndGamePosition(*remaining)) {
                QuexDebug::LogErrorFormat(
                    _route.Get(),
                    "[{0}] Cancel enqueuing a strict build directive before end ({1}) of section {2} - [{3}] ",
                    RouteName(), GetSectionMinEndGamePosition(*remaining), remaining->Name(), directive.ToString());
                return;
            }
        } else if (gamePositionZ < SpawnedLeadingEdgeGamePositionZ()) {
            // Only logged: the directive is still queued, and a non-strict one may be applied
            // after the edge has gone past it.
            QuexDebug::LogErrorFormat(
                _route.Get(), "[{0}] enqueuing a build directive before end ({1}) of section {2} - [{3}]", RouteName(),
                GetSectionMinEndGamePosition(*last), last->Name(), directive.ToString());
        }
    }
    _buildDirectives.push_back(directive);
}

// Takes sections off the far end until one has its first chunk built or can end by the given z.
// Chunks are built front to back, so an unbuilt first chunk means that the whole section is
// unbuilt. A section without chunks goes as well.
void RouteBuilder::RollBackSectionsBefore(int gamePositionZ) {
    for (Ref<RouteSection> last = LastSection(); last; last = LastSection()) {
        const Ref<RouteChunk> first = last->GetSpawnedChunk(0);
        const bool firstBuilt = first && first->IsBuilt();
        if (firstBuilt || static_cast<float>(gamePositionZ) >= GetSectionMinEndGamePosition(*last)) {
            break;
        }
        for (int index = last->SpawnedChunkCount() - 1; index >= 0; --index) {
            const Ref<RouteChunk> chunk = last->GetSpawnedChunk(index);
            // Despawning leaves _length alone, so the edge has to be pulled back here for the next
            // section to start where this one did.
            _length -= chunk->Length();
            DespawnRouteChunk(chunk, true);
        }
        std::erase(_sections, last);
        ReturnSection(last);
    }
    // Laying resumes from the section that remains. With none left this is null, and
    // ReadyToAddSection asks for a new one.
    _currentSection = LastSection();
}

void RouteBuilder::EnqueueStartSection(RouteType fromRouteType, int gamePositionZ) {
    EnqueueBuildDirective(gamePositionZ, SectionSpawnMode::All, ChunkBuildMode::Normal, true,
                          GetSectionPrefab(RouteBuildProgress::Start, fromRouteType));
}

void RouteBuilder::ProcessBuildDirectives(int leadingEdgeZ) {
    if (_buildDirectives.empty() || _buildDirectives.front().GamePositionZ() > leadingEdgeZ) {
        return;
    }
    // Copied because the next line erases the original from the queue.
    const BuildDirective directive = _buildDirectives.front();
    _buildDirectives.erase(_buildDirectives.begin());
    const int z = directive.GamePositionZ();
    const bool onGrid = z % RouteChunk::MinChunkLength == 0;
    // With the edge at 1080, a directive for 1080 applies. One for 900 applies only if it is not
    // strict; a strict one has missed its place and is discarded with a log entry.
    if ((z == leadingEdgeZ && onGrid) || (z < leadingEdgeZ && !directive.IsApplicablePositionStrict())) {
        SetBuildMode(directive.GetSectionSpawnMode(), directive.GetChunkBuildMode());
        if (directive.HasSection()) {
            AddSection(directive.Section());
        }
        return;
    }
    QuexDebug::LogErrorFormat(_route.Get(), "{0} Failed to process build directive at {1} [{2}]. Discarding...",
                              RouteName(), leadingEdgeZ, directive.ToString());
}

// Sections

int RouteBuilder::GetProgressStateSectionCount(RouteBuildProgress state) const {
    switch (state) {
        case RouteBuildProgress::Start:
            return static_cast<int>(_startSectionPrefabs.size());
        case RouteBuildProgress::Mid:
            return _midSectionPrefabs.Count();
        case RouteBuildProgress::End:
            return static_cast<int>(_endSectionPrefabs.size());
        // Done has no sections to count. IncrementSectionProgressState returns on reaching it,
        // before it could ask.
        default:
            SwitchDefaultException::Throw(EnumName(state));
    }
}

Ref<RouteSection> RouteBuilder::GetSectionPrefab(RouteBuildProgress state, RouteType routeType) {
    switch (state) {
        case RouteBuildProgress::Start:
            return GetTransitionSectionPrefab(_startSectionPrefabs, routeType);
        case RouteBuildProgress::Mid:
            return GetMidSectionPrefab();
        case RouteBuildProgress::End:
            return GetTransitionSectionPrefab(_endSectionPrefabs, routeType);
        default:
            SwitchDefaultException::Throw(EnumName(state));
    }
}

Ref<RouteSection> RouteBuilder::GetTransitionSectionPrefab(const std::vector<TransitionSectionInfo>& infos,
                                                           RouteType routeType) {
    // Only an exact match counts. Without one the result is null, which AddSection logs and skips.
    const auto found = std::ranges::find(infos, routeType, &TransitionSectionInfo::TransitionRouteType);
    return found != infos.end() ? found->Section : nullptr;
}

Ref<RouteSection> RouteBuilder::GetNextSectionPrefab() {
    // A start or end section laid in the normal sequence therefore comes from the entry for
    // RouteType::None; middle sections ignore the type.
    return GetSectionPrefab(_sectionLayingProgress, RouteType::None);
}

Ref<RouteSection> RouteBuilder::GetStartSectionPrefab(RouteType routeType) {
    return GetTransitionSectionPrefab(_startSectionPrefabs, routeType);
}

Ref<RouteSection> RouteBuilder::GetEndSectionPrefab(RouteType routeType) {
    return GetTransitionSectionPrefab(_endSectionPrefabs, routeType);
}

Ref<RouteSection> RouteBuilder::GetMidSectionPrefab() {
    Ref<RouteSection> picked = _midSectionPrefabs.PickSemiRandomlyOrderedPrefab(*_randomGenerator);
    // The fallback does not go through CanSpawnSection, so it can be laid where each listed
    // section was refused.
    if (!picked) {
        picked = _fallbackSection;
    }
    // Set after the pick, because CanSpawnSection compares each candidate with the section before
    // it.
    _lastSpawnedSection = picked;
    // All entries are updated before the picked one is notified, so this pass does not touch what
    // the notification sets.
    for (const Shared<WeightedRouteSection>& entry : _midSectionPrefabs.Entries()) {
        entry->Prefab->GetRepeatConfiguration().UpdateRepeatConfiguration();
    }
    if (picked) {
        picked->GetRepeatConfiguration().NotifySectionSpawn(SpawnedLeadingEdgeGamePositionZ(), picked->LengthMax());
    }
    return picked;
}

bool RouteBuilder::CanSpawnSection(const Ref<RouteSection>& section) {
    RouteSection::RepeatConfiguration& repeats = section->GetRepeatConfiguration();
    if (repeats.RemainingSectionsBetweenRepeat() > 0) {
        return false;
    }
    // The distance rules are measured from the spawned edge, which is where the section would
    // start.
    const int edge = SpawnedLeadingEdgeGamePositionZ();
    if (!repeats.CanSpawnAtPositionZ(edge, _minDistanceBetweenSectionRepeats) ||
        (_lastSpawnedSection && !repeats.CanSpawnAfter(_lastSpawnedSection))) {
        return false;
    }
    // A strict directive must find the edge exactly where it stands, so no section may run across it.
    for (const BuildDirective& directive : _buildDirectives) {
        // With the edge at 720 and a strict directive at 1080, a minimum length of 360 ends
        // exactly there and passes, while 540 is refused. Later directives lie further on, so the
        // loop can stop.
        if (directive.GamePositionZ() >= edge + section->LengthMin()) {
            break;
        }
        if (directive.IsApplicablePositionStrict()) {
            return false;
        }
    }
    // Both limits apply to where the section starts, not where it ends. The lower one is always in
    // force, the upper one only when switched on.
    if (edge < section->ZMinimum() || (section->ZMaximumActive() && edge > section->ZMaximum())) {
        return false;
    }
    // Zero switches the rule off. The count includes the start section: an order of 3 needs four
    // sections laid before this one.
    return section->MinSpawnOrder() == 0 || _sectionCountUsed >= section->MinSpawnOrder() + 1;
}

void RouteBuilder::AddNextSection() {
    // Counted before the pick, so a middle section counts towards the target even when none could
    // be found.
    if (_sectionLayingProgress == RouteBuildProgress::Mid) {
        ++_midSectionCountUsed;
    }
    AddSection(GetNextSectionPrefab());
}

void RouteBuilder::AddSection(const Ref<RouteSection>& sectionPrefab) {
    if (!sectionPrefab) {
        QuexDebug::LogErrorFormat(_route.Get(), "[{0}] has no section to lay at {1}", RouteName(),
                                  SpawnedLeadingEdgeGamePositionZ());
        return;
    }
    // Counted before the copy is made, so a failed copy still uses up a number.
    ++_sectionCountUsed;
    const Ref<Transform> instance = PoolManager::Spawn(&sectionPrefab->Node());
    const Ref<RouteSection> section = instance ? instance->Owner().Get<RouteSection>() : nullptr;
    if (!section) {
        QuexDebug::LogErrorFormat(_route.Get(), "[{0}] got no copy of section {1}", RouteName(), sectionPrefab->Name());
        return;
    }
    instance->Owner().SetActive(true);
    instance->SetParent(&_route->Node());
    instance->SetPosition({0, 0, SpawnedLeadingEdgeWorldPositionZ()});
    // Paired with RemoveOffsetTransform in ReturnSection, which has to run before the object goes
    // back to the pool.
    Origin().AddOffsetTransform(*instance);

    // The copy comes from a pool and may have served before, so it is reset before it is put to
    // use.
    section->Reset(*this);
    _sections.push_back(section);
    _currentSection = section;

    const float edge = static_cast<float>(SpawnedLeadingEdgeGamePositionZ());
    // Listeners receive the prefab rather than the pooled copy, along with the z where the section
    // starts.
    OnAddedSection.Raise(*_route, sectionPrefab, edge);
    OnGlobalAddedSection.Raise(*_route, sectionPrefab, edge);
}

void RouteBuilder::ReturnSection(const Ref<RouteSection>& section) {
    if (!section) {
        return;
    }
    Origin().RemoveOffsetTransform(section->Node());
    PoolManager::Despawn(&section->Node());
}

// Called when a section is complete, to find the next state that has anything to lay. States
// without prefabs are skipped.
void RouteBuilder::IncrementSectionProgressState() {
    while (_sectionLayingProgress != RouteBuildProgress::Done) {
        RouteBuildProgress next;
        const int count = GetProgressStateSectionCount(_sectionLayingProgress);
        if (count >= 1 && _sectionLayingProgress == RouteBuildProgress::Mid) {
            // Middle sections repeat until the target is met, or without end when there is no
            // limit. With a target of 3 and no end sections, the third one leads to End, which is
            // empty, and on to Done in the same call.
            if (!_midSectionsCountLimited || _midSectionCountUsed < _midSectionsCountTarget) {
                return;
            }
            _sectionLayingProgress = next = RouteBuildProgress::End;
        } else {
            _sectionLayingProgress = next = RouteBuildProgress(int(_sectionLayingProgress) + 1);
            if (next == RouteBuildProgress::Done) {
                // Only noted here; UpdateBuilder raises the event at the end of the update.
                _completedSectionLayingThisUpdate = true;
                return;
            }
        }
        if (GetProgressStateSectionCount(next) != 0) {
            return;
        }
    }
}

bool RouteBuilder::ReadyToAddSection() const {
    // Also true at the beginning, or after a rollback that left no section.
    return !_currentSection || _currentSection->IsDone();
}

Ref<RouteChunk> RouteBuilder::FallbackRouteChunk() {
    return _fallbackSection ? _fallbackSection->GetRandomMidChunk(*_randomGenerator) : nullptr;
}

// Chunks

void RouteBuilder::SpawnNextChunk(RouteSection& section) {
    const Ref<RouteChunk> chunkPrefab = section.GetNextChunk(*this, *_randomGenerator);
    if (chunkPrefab) {
        SpawnRouteChunk(chunkPrefab);
    } else if (const auto* self = dynamic_cast<const ConstrainingRouteBuilder*>(this)) {
        // Looks for a neighbour that this builder constrains and that constrains it in return.
        // Between them, the two may rule out every chunk, which is the case worth logging.
        const bool crossConstrained =
            std::ranges::any_of(self->ConstrainedBuilders(), [this](const Ref<RouteBuilder>& b) {
                return std::ranges::any_of(_constrainingBuilders, [&](const Ref<IConstrainingRouteBuilder>& c) {
                    return c.Handle() == b.Handle();
                });
            });
        if (crossConstrained) {
            QuexDebug::LogError("MaybeSpawnNextRouteChunk(): " + EnumName(_route->Type()) +
                                    " No compatible chunks! Has cross-builder constrains? True",
                                &_route->Node());
        }
    }
    // Tested even when no chunk came back, because the section may have finished without one.
    if (section.IsDone()) {
        IncrementSectionProgressState();
    }
}

void RouteBuilder::SpawnRouteChunk(const Ref<RouteChunk>& chunkPrefab) {
    const Ref<Transform> instance = PoolManager::Spawn(&chunkPrefab->Node());
    const Ref<RouteChunk> chunk = instance ? instance->Owner().Get<RouteChunk>() : nullptr;
    if (!chunk) {
        QuexDebug::LogErrorFormat(_route.Get(), "[{0}] got no copy of chunk {1}", RouteName(), chunkPrefab->Name());
        return;
    }
    instance->Owner().SetActive(true);
    instance->SetParent(&_currentSection->Node());
    // _length does not include this chunk yet, so it starts exactly where the last one ended: an
    // origin at 360 and 540 units laid give 900.
    const Vec3 gameStart = _originGamePosition + Vec3(0, 0, static_cast<float>(_length));
    instance->SetPosition(Origin().GetWorldPosition(gameStart));

    chunk->Initialize(*this, *_currentSection, chunkPrefab);
    _currentSection->AddSpawnedChunk(*chunk);
    ++_spawnedChunkCount;
    _bounds.Include(chunk->TrackBounds());

    // Must come before the chunk joins _chunks, or LastChunk would return the chunk itself and
    // link it to itself.
    if (const Ref<RouteChunk> previous = LastChunk()) {
        previous->Next = chunk;
        chunk->Previous = previous;
    }
    // BuildChunks uses this list to tell which chunks fall under the mode that a directive has
    // just set.
    _chunksSpawnedThisUpdate.push_back(chunk);
    _chunks.push_back(chunk);
    _length += chunk->Length();

    OnRouteChunkSpawned.Raise(*_route, chunk, chunk->GamePositionStartZ());
}

void RouteBuilder::BuildChunks(int limitZ, ChunkBuildMode previousMode, ChunkBuildMode thisUpdateMode) {
    if (_chunks.empty()) {
        return;
    }
    // Should the last chunk built have gone already, the first one still unbuilt comes next.
    auto next = std::ranges::find(_chunks, _lastBuiltChunk);
    next = next != _chunks.end()
               ? next + 1
               : std::ranges::find_if(_chunks, [](const Ref<RouteChunk>& c) { return !c->IsBuilt(); });
    for (; next != _chunks.end(); ++next) {
        const Ref<RouteChunk> chunk = *next;
        // Chunks are built strictly in order, so the first one out of range ends the pass rather
        // than being skipped. A chunk that starts exactly at the limit waits.
        if (chunk->IsBuilt() || chunk->GamePositionStartZ() >= static_cast<float>(limitZ)) {
            return;
        }
        const bool spawnedNow = std::ranges::find(_chunksSpawnedThisUpdate, chunk) != _chunksSpawnedThisUpdate.end();
        if (spawnedNow && thisUpdateMode == ChunkBuildMode::None) {
            return;
        }
        // Chunks laid earlier lie before the directive's position, so they keep the mode that was
        // in force when they were laid.
        BuildChunk(chunk, spawnedNow ? thisUpdateMode : previousMode);
    }
}

void RouteBuilder::BuildChunk(const Ref<RouteChunk>& chunk, ChunkBuildMode mode) {
    // The kind is chosen before _lastBuiltChunk and _distanceBuilt move on, because overrides read
    // them to learn where this chunk starts and whether a change is due.
    SetDesiredEnvironmentKind(EvalNextChunkDesiredEnvironment(*chunk));
    // The chunk also gets the kind of the chunk built before it, so the field for that kind is
    // updated only after this call.
    chunk->Build(DesiredEnvironmentKind(), _previousDesiredEnvironmentKind);
    _lastBuiltChunk = chunk;
    _previousDesiredEnvironmentKind = DesiredEnvironmentKind();
    _distanceBuilt += chunk->Length();
    if (mode == ChunkBuildMode::Normal) {
        // The work is queued here and carried out later by the worker, so a chunk can count as
        // built before its content has been chosen.
        _worker.EnqueueSpawnWork(chunk, PerformSelectionAndActivationASync(chunk), false);
    }
}

Routine RouteBuilder::PerformSelectionAndActivationASync(Ref<RouteChunk> chunk) {
    // Selection has to finish first, so that the objects it switches on are there when the track
    // objects are activated.
    co_await PerformSelectionASync(chunk);
    co_await chunk->ActivateTrackObjectsASync();
}

Routine RouteBuilder::PerformSelectionASync(Ref<RouteChunk> chunk) {
    // Cleared once for each chunk and not between the two passes, so a selector found in both
    // lists runs once.
    _processedSelectors.clear();
    auto visits = MakeShared<std::vector<Ref<SceneObject>>>();
    co_await RecursiveSelectionASync(chunk->Selectors(), visits);
    co_await RecursiveSelectionASync(chunk->EnvironmentSelectors(), visits);
}

Routine RouteBuilder::RecursiveSelectionASync(std::vector<Ref<Selector>> selectors,
                                              Shared<std::vector<Ref<SceneObject>>> visits) {
    visits->clear();
    for (const Ref<Selector>& selector : selectors) {
        // Entering the selector's id doubles as the test for a repeat. It also ends the recursion
        // should selectors lead back to one another.
        if (!_processedSelectors.insert(selector.Handle().Id()).second) {
            continue;
        }
        if (!selector || !selector->Owner().IsActive()) {
            continue;
        }
        std::vector<Ref<Selector>> subSelectors;
        selector->PerformSelection(*visits, subSelectors);
        // Works on a copy, because the shared list could change while this routine waits between
        // frames.
        for (const Ref<SceneObject>& visit : std::vector(*visits)) {
            if (visit) {
                visit->SetActive(true);
            }
            // Switching on one object per frame spreads the cost of a chunk with many of them.
            co_await NextFrame();
        }
        // Awaited even without sub-selectors: the call clears the shared list on entry, which
        // leaves it empty for the next selector in this loop.
        co_await RecursiveSelectionASync(std::move(subSelectors), visits);
    }
}

Routine RouteBuilder::DespawnRouteChunkASync(Ref<RouteChunk> chunk) {
    co_await chunk->DeactivateTrackObjects();
    co_await chunk->Destruct();
    // Fetched before the chunk is given up. The section's count falls at the end of this routine,
    // and that is what lets RemoveEmptySections return the section.
    const Ref<RouteSection> section = chunk->Section();
    if (_routeHeight == RouteHeight::Pos1) {
        Destroy(&chunk->Owner());
    } else {
        PoolManager::Despawn(&chunk->Node());
    }
    if (section) {
        section->RemoveSpawnedChunk(*chunk);
    }
}

// _length is left unchanged, since the leading edge is measured from the origin and must not slip
// back when passed chunks go. RollBackSectionsBefore subtracts the length itself.
void RouteBuilder::DespawnRouteChunk(const Ref<RouteChunk>& chunk, bool immediate) {
    const float length = static_cast<float>(chunk->Length());
    _bounds.centre.z += length / 2;
    _bounds.extents.z -= length / 2;
    RemoveChunk(chunk);
    _worker.EnqueueDespawnWork(chunk, DespawnRouteChunkASync(chunk), immediate);
}

void RouteBuilder::RemovePassedChunks(float characterGamePositionZ) {
    while (!_chunks.empty()) {
        // Held as a copy, because despawning erases this entry from _chunks.
        const Ref<RouteChunk> first = _chunks.front();
        // Chunks that the manager counts as near the runner stay whatever their position. The
        // first one kept ends the pass, so chunks leave in order.
        const bool keptNearRunner = _routeManager && _routeManager->CharacterChunksNear().Contains(first);
        if (keptNearRunner ||
            first->GamePositionEnd().z + DistanceStartCleanupAfterCharacter >= characterGamePositionZ) {
            return;
        }
        DespawnRouteChunk(first, false);
    }
}

void RouteBuilder::RemoveUnbuiltChunks() {
    for (int index = static_cast<int>(_chunks.size()) - 1; index >= 0; --index) {
        if (!_chunks[index]->IsBuilt()) {
            DespawnRouteChunk(_chunks[index], false);
        }
    }
}

void RouteBuilder::RemoveEmptySections() {
    // Sections go from the front only, so one that still has chunks holds back those after it.
    // Despawning takes time, which means that a section may go some updates after its last chunk
    // was passed.
    while (!_sections.empty() && _sections.front()->SpawnedChunkCount() == 0) {
        const Ref<RouteSection> section = _sections.front();
        // The section being filled may not have got its first chunk yet.
        if (section == _currentSection && !section->IsDone()) {
            return;
        }
        _sections.erase(_sections.begin());
        ReturnSection(section);
    }
}

// Positions

Ref<RouteChunk> RouteBuilder::LastChunk() const {
    return _chunks.empty() ? nullptr : _chunks.back();
}

Ref<RouteSection> RouteBuilder::LastSection() const {
    return _sections.empty() ? nullptr : _sections.back();
}

int RouteBuilder::SpawnedLeadingEdgeGamePositionZ() const {
    // _length includes chunks already removed behind the runner, so this stays a position on the
    // whole route.
    return static_cast<int>(_originGamePosition.z + static_cast<float>(_length));
}

float RouteBuilder::SpawnedLeadingEdgeWorldPositionZ() const {
    return Origin().GetWorldPositionZ(static_cast<float>(SpawnedLeadingEdgeGamePositionZ()));
}

int RouteBuilder::BuiltLeadingEdgeGamePositionZ() const {
    // With nothing built yet this gives the spawned edge, unlike BuiltEdgeForBuilding.
    return _lastBuiltChunk ? static_cast<int>(_lastBuiltChunk->GamePositionEnd().z) : SpawnedLeadingEdgeGamePositionZ();
}

float RouteBuilder::BuiltEdgeForBuilding() const {
    // With nothing built this has to be the origin. If 900 units are laid from an origin at 0, the
    // spawned edge of 900 could lie beyond the building distance and keep the first chunk from
    // being built.
    return _lastBuiltChunk ? _lastBuiltChunk->GamePositionEnd().z : _originGamePosition.z;
}

float RouteBuilder::GetSectionMinEndGamePosition(const RouteSection& section) const {
    // The earliest possible end: a section with a longer maximum may run further.
    return Origin().GetGamePosition(section.Node()).z + static_cast<float>(section.LengthMin());
}

float RouteBuilder::GetLastSectionMinEndGamePosition() const {
    const Ref<RouteSection> last = LastSection();
    return last ? GetSectionMinEndGamePosition(*last) : static_cast<float>(SpawnedLeadingEdgeGamePositionZ());
}

float RouteBuilder::GetLastSectionStartGamePosition() const {
    const Ref<RouteSection> last = LastSection();
    return last ? Origin().GetGamePosition(last->Node()).z : static_cast<float>(SpawnedLeadingEdgeGamePositionZ());
}

std::string RouteBuilder::RouteName() const {
    // Log messages use this, so it also copes with a builder that has no route.
    return _route ? _route->Name() : std::string("null");
}

std::string RouteBuilder::ToString() const {
    return RouteName() + " builder";
}

}  // namespace zemlin
