#include "track/route/RouteSection.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "foundation/SwitchDefaultException.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(RouteSection);

void RouteSection::RepeatConfiguration::Describe(TypeBuilder<RepeatConfiguration>& type) {
    type.Field("_sectionsBetweenRepeats", &RepeatConfiguration::_sectionsBetweenRepeats)
        .Field("_distanceBetweenRepeats", &RepeatConfiguration::_distanceBetweenRepeats)
        .Field("_doNotSpawnAfter", &RepeatConfiguration::_doNotSpawnAfter);
}

void RouteSection::RepeatConfiguration::Reset() {
    _remainingSectionsBetweenRepeats = 0;
    _lastSpawnZPosition = 0;
}

bool RouteSection::RepeatConfiguration::CanSpawnAtPositionZ(int startZ, int routeMinDistanceBetweenRepeats) const {
    return _lastSpawnZPosition == 0 ||
           startZ >= _lastSpawnZPosition + std::max(_distanceBetweenRepeats, routeMinDistanceBetweenRepeats);
}

bool RouteSection::RepeatConfiguration::CanSpawnAfter(const Ref<RouteSection>& previousSection) const {
    return std::ranges::find(_doNotSpawnAfter, previousSection) == _doNotSpawnAfter.end();
}

void RouteSection::RepeatConfiguration::NotifySectionSpawn(int startZ, int length) {
    _lastSpawnZPosition = startZ + length;
    _remainingSectionsBetweenRepeats = _sectionsBetweenRepeats;
}

void RouteSection::RepeatConfiguration::UpdateRepeatConfiguration() {
    if (_remainingSectionsBetweenRepeats > 0) {
        --_remainingSectionsBetweenRepeats;
    }
}

// TODO(track): the section's authoring checks and its transition trigger
void RouteSection::Describe(TypeBuilder<RouteSection>& type) {
    type.Base<Component>()
        .Field("_zMinimum", &RouteSection::_zMinimum)
        .Field("_zMaximumActive", &RouteSection::_zMaximumActive)
        .Field("_zMaximum", &RouteSection::_zMaximum)
        .Field("_minSpawnOrder", &RouteSection::_minSpawnOrder)
        .Field("_lengthMin", &RouteSection::_lengthMin)
        .Field("_lengthMax", &RouteSection::_lengthMax)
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

Ref<RouteChunk> RouteSection::GetSpawnedChunk(int index) const {
    return index >= 0 && index < SpawnedChunkCount() ? _spawnedChunks[index] : nullptr;
}

void RouteSection::Reset(RouteBuilder& builder) {
    _builder = &builder;
    const auto rule = Delegate<bool(const Ref<RouteChunk>&)>(
        this, [this](const Ref<RouteChunk>& chunk) { return CanSpawnChunk(chunk); });
    _startChunks.SetPickEvaluator(rule);
    _midChunks.SetPickEvaluator(rule);
    _endChunks.SetPickEvaluator(rule);
    _pickedChunks.clear();
    _spawnedChunks.clear();
    _midChunksCountUsed = 0;
    _midChunksCountTarget = SharedRandom().Between(_middleChunkCountMin, _middleChunkCountMax + 1);
    _progressState = RouteBuildProgress::Start;
    if (_startChunks.IsEmpty()) {
        AdvanceProgress();
    }
}

WeightRandomizedRouteChunkContainter* RouteSection::ChunksOf(RouteBuildProgress state) {
    switch (state) {
        case RouteBuildProgress::Start:
            return &_startChunks;
        case RouteBuildProgress::Mid:
            return &_midChunks;
        case RouteBuildProgress::End:
            return &_endChunks;
        default:
            SwitchDefaultException::Throw(EnumName(state));
    }
}

void RouteSection::AdvanceProgress() {
    for (;;) {
        switch (_progressState) {
            case RouteBuildProgress::Start:
                _progressState = RouteBuildProgress::Mid;
                break;
            case RouteBuildProgress::Mid:
                if (!_midChunks.IsEmpty() &&
                    (!_middleChunkCountLimited || _midChunksCountUsed < _midChunksCountTarget)) {
                    return;
                }
                _progressState = RouteBuildProgress::End;
                break;
            default:
                _progressState = RouteBuildProgress::Done;
                return;
        }
        if (!ChunksOf(_progressState)->IsEmpty()) {
            return;
        }
    }
}

Ref<RouteChunk> RouteSection::GetNextChunk(RouteBuilder& builder, QuexRandom& random) {
    Ref<RouteChunk> chunk = ChunksOf(_progressState)->PickSemiRandomlyOrderedPrefab(random);
    if (!chunk) {
        chunk = builder.FallbackRouteChunk();
        QuexDebug::LogError("RouteSection " + Name() + ": No compatible chunks at " +
                            std::to_string(builder.SpawnedLeadingEdgeGamePositionZ()) +
                            ". Chunk repeatability disabled? Use generic fallback " +
                            (chunk ? chunk->ToString() : std::string("null")));
    }
    if (_progressState == RouteBuildProgress::Mid) {
        ++_midChunksCountUsed;
    }
    if (chunk) {
        AdvanceProgress();
    }
    _pickedChunks.push_back(chunk);
    return chunk;
}

Ref<RouteChunk> RouteSection::GetRandomMidChunk(QuexRandom& random) {
    Ref<RouteChunk> chunk = _midChunks.PickSemiRandomlyOrderedPrefab(random);
    _pickedChunks.push_back(chunk);
    return chunk;
}

bool RouteSection::CanSpawnChunk(const Ref<RouteChunk>& chunk) {
    if (!chunk->IsRepeatableInSections() && std::ranges::find(_pickedChunks, chunk) != _pickedChunks.end()) {
        return false;
    }
    return !_builder || _builder->CanSpawnChunk(*chunk);
}

bool RouteSection::SupportsEnvironment(const EnvironmentKind& kind) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::find(_limitedAllowedEnvironmentKinds, kind) != _limitedAllowedEnvironmentKinds.end();
}

}  // namespace zemlin
