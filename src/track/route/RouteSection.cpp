/*
 * Lays a section chunk by chunk. Reset clears what the last laying left and binds the pools to
 * this instance; then each GetNextChunk draws from the pool of the current progress state and
 * moves the state on. While drawing, the pools call back into CanSpawnChunk, which looks at the
 * chunks picked so far and asks the builder. Picked chunks are the templates drawn; spawned chunks
 * are a separate list kept through AddSpawnedChunk and RemoveSpawnedChunk. The repeat
 * configuration keeps its own counters, which the section's Reset leaves alone.
 */
#include "track/route/RouteSection.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/SwitchDefaultException.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteTransitionTrigger.h"

namespace zemlin {

ENGINE_REGISTER(RouteSection);
ENGINE_REGISTER(RouteSection::RepeatConfiguration);

void RouteSection::RepeatConfiguration::Describe(TypeBuilder<RepeatConfiguration>& type) {
    type.Field("_sectionsBetweenRepeats", &RepeatConfiguration::_sectionsBetweenRepeats)
        .Field("_remainingSectionsBetweenRepeats", &RepeatConfiguration::_remainingSectionsBetweenRepeats)
        .Field("_distanceBetweenRepeats", &RepeatConfiguration::_distanceBetweenRepeats)
        .Field("_lastSpawnZPosition", &RepeatConfiguration::_lastSpawnZPosition)
        .Field("_doNotSpawnAfter", &RepeatConfiguration::_doNotSpawnAfter);
}

// Back to never placed, with nothing left to wait for; the configured limits stay.
void RouteSection::RepeatConfiguration::Reset() {
    _remainingSectionsBetweenRepeats = 0;
    _lastSpawnZPosition = 0;
}

// With a last placement from 360 and a longest length of 540 the stored end is 900; distances of
// 200 and 300 then allow a start from 1200 on.
bool RouteSection::RepeatConfiguration::CanSpawnAtPositionZ(int startZ, int routeMinRepeatDistance) const {
    return _lastSpawnZPosition == 0 ||
           startZ >= _lastSpawnZPosition + std::max(_distanceBetweenRepeats, routeMinRepeatDistance);
}

bool RouteSection::RepeatConfiguration::CanSpawnAfter(const Ref<RouteSection>& previousSection) const {
    return std::ranges::find(_doNotSpawnAfter, previousSection) == _doNotSpawnAfter.end();
}

// Counts from the longest possible end, so a shorter laying only widens the gap.
void RouteSection::RepeatConfiguration::NotifySectionSpawn(int startZ, int lengthMax) {
    _lastSpawnZPosition = startZ + lengthMax;
    _remainingSectionsBetweenRepeats = _sectionsBetweenRepeats;
}

// Stops at zero: a count of 2 is used up after two calls, and further calls change nothing.
void RouteSection::RepeatConfiguration::UpdateRepeatConfiguration() {
    if (_remainingSectionsBetweenRepeats > 0) {
        --_remainingSectionsBetweenRepeats;
    }
}

void RouteSection::RepeatConfiguration::Validate(const RouteSection& section) {
    _sectionsBetweenRepeats = std::max(_sectionsBetweenRepeats, 0);
    _distanceBetweenRepeats = std::max(_distanceBetweenRepeats, 0);
    // Null entries are only reported; they stay in the list.
    for (const Ref<RouteSection>& entry : _doNotSpawnAfter) {
        if (!entry) {
            QuexDebug::LogError("Null section in repeat configuration of " + section.Owner().Path());
        }
    }
}

// Fields left out here, such as the progress state and the chunk lists, are working state that
// Reset sets up anew.
void RouteSection::Describe(TypeBuilder<RouteSection>& type) {
    type.Base<Component>()
        .Field("_zMinimum", &RouteSection::_zMinimum)
        .Field("_zMaximumActive", &RouteSection::_zMaximumActive)
        .Field("_zMaximum", &RouteSection::_zMaximum)
        .Field("_minSpawnOrder", &RouteSection::_minSpawnOrder)
        .Field("_lengthMin", &RouteSection::_lengthMin)
        .Field("_lengthMax", &RouteSection::_lengthMax)
        .Field("_lengthMinPrev", &RouteSection::_lengthMinPrev)
        .Field("_lengthMaxPrev", &RouteSection::_lengthMaxPrev)
        .Field("_middleChunkCountMinPrev", &RouteSection::_middleChunkCountMinPrev)
        .Field("_middleChunkCountMaxPrev", &RouteSection::_middleChunkCountMaxPrev)
        .Field("_repeatConfiguration", &RouteSection::_repeatConfiguration)
        .Field("_middleChunkCountLimited", &RouteSection::_middleChunkCountLimited)
        .Field("_middleChunkCountMin", &RouteSection::_middleChunkCountMin)
        .Field("_middleChunkCountMax", &RouteSection::_middleChunkCountMax)
        .Field("_startChunks", &RouteSection::_startChunks)
        .Field("_midChunks", &RouteSection::_midChunks)
        .Field("_endChunks", &RouteSection::_endChunks)
        .Field("_limitedAllowedEnvironmentKinds", &RouteSection::_limitedAllowedEnvironmentKinds)
        .Field("_forcedEnvironmentKinds", &RouteSection::_forcedEnvironmentKinds);
}

RouteSection::RouteSection() = default;

void RouteSection::Reset(RouteBuilder& builder) {
    _builder = builder;
    // The rule is bound to this instance, so it has to be set here for the picks to be checked
    // against this section's own history. The three authored pools are not cleared, since Clear
    // would also drop their entries.
    for (WeightRandomizedRouteChunkContainter* chunks : {&_startChunks, &_midChunks, &_endChunks, &_filteredChunks}) {
        chunks->SetPickEvaluator({this, &RouteSection::CanSpawnChunk});
    }
    _filteredChunks.Clear();
    _pickedChunks.clear();
    _spawnedChunks.clear();
    _midChunksCountUsed = 0;
    // Not the run's generator: how many middle chunks a section gets is not part of what a seed repeats.
    _midChunksCountTarget = SharedRandom().Between(_middleChunkCountMin, _middleChunkCountMax + 1);
    _progressState = RouteBuildProgress::Start;
    // GetNextChunk draws from the current state's pool, so an empty start pool must be left before
    // the first call. With all three pools empty the section is Done at once.
    if (_startChunks.IsEmpty()) {
        AdvanceProgress();
    }
}

// The check for an empty pool also ends the loop in AdvanceProgress: without it, an unlimited
// section with no middle chunks would stay in Mid forever. An unlimited section that has middle
// chunks never leaves Mid.
bool RouteSection::ShouldStayInMid() const {
    return !_midChunks.IsEmpty() && (!_middleChunkCountLimited || _midChunksCountUsed < _midChunksCountTarget);
}

// Takes at least one step, then goes on until a state has chunks or is Done. Start and End thus
// give one chunk each, and only Mid can repeat. With an empty middle pool, one call goes from
// Start through Mid to End.
void RouteSection::AdvanceProgress() {
    while (true) {
        switch (_progressState) {
            case RouteBuildProgress::Start:
                _progressState = RouteBuildProgress::Mid;
                break;
            case RouteBuildProgress::Mid:
                _progressState = ShouldStayInMid() ? RouteBuildProgress::Mid : RouteBuildProgress::End;
                break;
            case RouteBuildProgress::End:
            case RouteBuildProgress::Done:
                _progressState = RouteBuildProgress::Done;
                break;
        }
        // Done has to be tested first, because GetProgressStateChunks throws for it.
        if (_progressState == RouteBuildProgress::Done || !GetProgressStateChunks(_progressState).IsEmpty()) {
            return;
        }
    }
}

WeightRandomizedRouteChunkContainter& RouteSection::GetProgressStateChunks(RouteBuildProgress state) {
    switch (state) {
        case RouteBuildProgress::Start:
            return _startChunks;
        case RouteBuildProgress::Mid:
            return _midChunks;
        case RouteBuildProgress::End:
            return _endChunks;
        default:
            SwitchDefaultException::Throw(EnumName(state));
    }
}

// Not to be called once the section is Done, as looking up the pool would throw.
Ref<RouteChunk> RouteSection::GetNextChunk(RouteBuilder& builder, QuexRandom& random) {
    Ref<RouteChunk> chunk = GetProgressStateChunks(_progressState).PickSemiRandomlyOrderedPrefab(random);
    if (!chunk) {
        chunk = builder.FallbackRouteChunk();
        QuexDebug::LogError("RouteSection " + Name() + ": No compatible chunks at " +
                            std::to_string(builder.SpawnedLeadingEdgeGamePositionZ()) +
                            ". Chunk repeatability disabled? Use generic fallback " +
                            (chunk ? chunk->ToString() : std::string("null")));
    }
    // Counted before AdvanceProgress, which compares the count with the target: with a target of
    // 2, the second middle chunk makes it 2 and the section moves on. Counting afterwards would
    // lay a third.
    if (_progressState == RouteBuildProgress::Mid) {
        ++_midChunksCountUsed;
    }
    // With neither a pick nor a fallback the state stays, so the next call tries the same pool
    // again.
    if (chunk) {
        AdvanceProgress();
    }
    // Fallbacks are recorded as well, and so is a null, so readers of PickedChunks must expect
    // empty entries.
    _pickedChunks.push_back(chunk);
    return chunk;
}

// Has no fallback and may return null. The pick does not count towards the middle target, but it
// is recorded, so a chunk that may not repeat is not accepted again in this laying.
Ref<RouteChunk> RouteSection::GetRandomMidChunk(QuexRandom& random) {
    Ref<RouteChunk> chunk = _midChunks.PickSemiRandomlyOrderedPrefab(random);
    _pickedChunks.push_back(chunk);
    return chunk;
}

// The pick rule that Reset gives to the pools.
bool RouteSection::CanSpawnChunk(const Ref<RouteChunk>& chunk) {
    if (!chunk) {
        return false;
    }
    // Holds across all three pools, since they share one list of picks, and lasts until the next
    // Reset clears it.
    if (!chunk->IsRepeatableInSections() && std::ranges::find(_pickedChunks, chunk) != _pickedChunks.end()) {
        return false;
    }
    // Without a builder, only the section's own rules decide.
    return !_builder || _builder->CanSpawnChunk(*chunk);
}

void RouteSection::AddSpawnedChunk(RouteChunk& chunk) {
    _spawnedChunks.emplace_back(chunk);
}

// Takes out the first match only; a chunk that is not listed is ignored.
void RouteSection::RemoveSpawnedChunk(RouteChunk& chunk) {
    const auto found = std::ranges::find(_spawnedChunks, Ref<RouteChunk>(chunk));
    if (found != _spawnedChunks.end()) {
        _spawnedChunks.erase(found);
    }
}

Ref<RouteChunk> RouteSection::GetSpawnedChunk(int index) const {
    if (index < 0 || index >= SpawnedChunkCount()) {
        return {};
    }
    return _spawnedChunks[index];
}

bool RouteSection::HasChunk(const Ref<RouteChunk>& chunk) const {
    return _startChunks.Contains(chunk) || _midChunks.Contains(chunk) || _endChunks.Contains(chunk);
}

// An empty list means no limit, so every kind is supported.
bool RouteSection::SupportsEnvironment(EnvironmentKind kind) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::find(_limitedAllowedEnvironmentKinds, kind) != _limitedAllowedEnvironmentKinds.end();
}

IRouteTransitionTrigger* RouteSection::GetTransitionTrigger() const {
    IRouteTransitionTrigger* found = nullptr;
    for (const Ref<RouteChunk>& chunk : _spawnedChunks) {
        if (!chunk || !chunk->RouteTransitionTrigger()) {
            continue;
        }
        if (found) {
            QuexDebug::LogWarning(Format("{0}: Found more than one RouteTransitionTrigger. Returning first.", Name()));
            // Goes on through the remaining chunks, so each further trigger is reported: three
            // triggers give two warnings and the first is returned.
            continue;
        }
        found = chunk->RouteTransitionTrigger().Get();
    }
    if (!found) {
        QuexDebug::LogWarning(Format("{0}: Couldn't find a RouteTransitionTrigger", Name()));
    }
    return found;
}

}  // namespace zemlin
