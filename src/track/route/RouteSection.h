#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
#include "track/builder/RouteBuildProgress.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/WeightRandomizedRouteChunkContainter.h"

namespace zemlin {

class RouteBuilder;

/// A stretch of a route, laid from its start, middle and end chunks.
// TODO(track): the section's own rules stand here only as far as a builder needs them
class RouteSection : public Component {
public:
    /// How soon a section may come again.
    class RepeatConfiguration {
    public:
        static void Describe(TypeBuilder<RepeatConfiguration>& type);

        int RemainingSectionsBetweenRepeat() const { return _remainingSectionsBetweenRepeats; }
        void Reset();
        bool CanSpawnAtPositionZ(int startZ, int routeMinDistanceBetweenRepeats) const;
        bool CanSpawnAfter(const Ref<RouteSection>& previousSection) const;
        void NotifySectionSpawn(int startZ, int length);
        void UpdateRepeatConfiguration();

    private:
        int _sectionsBetweenRepeats = 1;
        int _remainingSectionsBetweenRepeats = 0;
        int _distanceBetweenRepeats = 0;
        int _lastSpawnZPosition = 0;
        std::vector<Ref<RouteSection>> _doNotSpawnAfter;
    };

    static void Describe(TypeBuilder<RouteSection>& type);

    int ZMinimum() const { return _zMinimum; }
    int ZMaximum() const { return _zMaximum; }
    bool ZMaximumActive() const { return _zMaximumActive; }
    int MinSpawnOrder() const { return _minSpawnOrder; }
    int LengthMin() const { return _lengthMin; }
    int LengthMax() const { return _lengthMax; }
    RepeatConfiguration& GetRepeatConfiguration() { return _repeatConfiguration; }
    const std::vector<EnvironmentKind>& ForcedEnvironmentKinds() const { return _forcedEnvironmentKinds; }
    WeightRandomizedRouteChunkContainter& StartChunks() { return _startChunks; }
    WeightRandomizedRouteChunkContainter& MidChunks() { return _midChunks; }
    WeightRandomizedRouteChunkContainter& EndChunks() { return _endChunks; }

    bool IsDone() const { return _progressState == RouteBuildProgress::Done; }
    const std::vector<Ref<RouteChunk>>& SpawnedChunks() const { return _spawnedChunks; }
    int SpawnedChunkCount() const { return static_cast<int>(_spawnedChunks.size()); }
    /// Null past the end.
    Ref<RouteChunk> GetSpawnedChunk(int index) const;
    void AddSpawnedChunk(const Ref<RouteChunk>& chunk) { _spawnedChunks.push_back(chunk); }
    void RemoveSpawnedChunk(const Ref<RouteChunk>& chunk) { std::erase(_spawnedChunks, chunk); }

    void Reset(RouteBuilder& builder);
    Ref<RouteChunk> GetNextChunk(RouteBuilder& builder, QuexRandom& random);
    Ref<RouteChunk> GetRandomMidChunk(QuexRandom& random);
    bool CanSpawnChunk(const Ref<RouteChunk>& chunk);
    bool SupportsEnvironment(const EnvironmentKind& kind) const;

    std::string ToString() const { return Name(); }

private:
    WeightRandomizedRouteChunkContainter* ChunksOf(RouteBuildProgress state);
    void AdvanceProgress();

    int _zMinimum = 0;
    bool _zMaximumActive = false;
    int _zMaximum = 0;
    int _minSpawnOrder = 0;
    int _lengthMin = 0;
    int _lengthMax = 0;
    RepeatConfiguration _repeatConfiguration;
    bool _middleChunkCountLimited = true;
    int _middleChunkCountMin = 1;
    int _middleChunkCountMax = 1;
    WeightRandomizedRouteChunkContainter _startChunks;
    WeightRandomizedRouteChunkContainter _midChunks;
    WeightRandomizedRouteChunkContainter _endChunks;
    std::vector<EnvironmentKind> _limitedAllowedEnvironmentKinds;
    std::vector<EnvironmentKind> _forcedEnvironmentKinds;

    RouteBuildProgress _progressState = RouteBuildProgress::Start;
    int _midChunksCountUsed = 0;
    int _midChunksCountTarget = 0;
    Ref<RouteBuilder> _builder;
    std::vector<Ref<RouteChunk>> _pickedChunks;
    std::vector<Ref<RouteChunk>> _spawnedChunks;
};

}  // namespace zemlin
