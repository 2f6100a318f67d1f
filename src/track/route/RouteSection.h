#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/RouteBuildProgress.h"
#include "track/route/weighted/WeightRandomizedRouteChunkContainter.h"

namespace zemlin {

class IRouteTransitionTrigger;
class QuexRandom;
class RouteBuilder;
class RouteChunk;

/// A stretch of a route: a few start chunks, a number of middle chunks and a few end chunks, each drawn from its own
/// weighted pool. A pooled instance is reset each time a builder lays it, and walks Start → Mid → End → Done as its
/// chunks are taken, skipping every pool that is empty.
///
/// Content gives `_lengthMin` and `_lengthMax` as the true length of what the section lays, a multiple of 180: the
/// builder plans flights and directives with them.
class RouteSection : public Component {
public:
    static void Describe(TypeBuilder<RouteSection>& type);

    /// When the same section may come again.
    class RepeatConfiguration {
    public:
        static void Describe(TypeBuilder<RepeatConfiguration>& type);

        int RemainingSectionsBetweenRepeat() const { return _remainingSectionsBetweenRepeats; }

        void Reset();
        /// Never placed, or far enough beyond the last placement by the larger of this and the route's distance.
        bool CanSpawnAtPositionZ(int startZ, int routeMinRepeatDistance) const;
        bool CanSpawnAfter(const Ref<RouteSection>& previousSection) const;
        void NotifySectionSpawn(int startZ, int lengthMax);
        /// Once for each section laid on the route.
        void UpdateRepeatConfiguration();
        void Validate(const RouteSection& section);

    private:
        int _sectionsBetweenRepeats = 1;
        int _remainingSectionsBetweenRepeats = 0;
        int _distanceBetweenRepeats = 0;  ///< Game units from the end of the last placement to the next start.
        int _lastSpawnZPosition = 0;      ///< Start of the last placement plus the longest length; 0 is never.
        std::vector<Ref<RouteSection>> _doNotSpawnAfter;
    };

    RouteSection();

    std::string ToString() const { return Name(); }

    int ZMinimum() const { return _zMinimum; }
    int ZMaximum() const { return _zMaximum; }
    bool ZMaximumActive() const { return _zMaximumActive; }
    int MinSpawnOrder() const { return _minSpawnOrder; }
    int LengthMin() const { return _lengthMin; }
    int LengthMax() const { return _lengthMax; }
    RepeatConfiguration& GetRepeatConfiguration() { return _repeatConfiguration; }
    const RepeatConfiguration& GetRepeatConfiguration() const { return _repeatConfiguration; }

    WeightRandomizedRouteChunkContainter& StartChunks() { return _startChunks; }
    WeightRandomizedRouteChunkContainter& MidChunks() { return _midChunks; }
    WeightRandomizedRouteChunkContainter& EndChunks() { return _endChunks; }
    const std::vector<EnvironmentKind>& ForcedEnvironmentKinds() const { return _forcedEnvironmentKinds; }

    RouteBuildProgress ProgressState() const { return _progressState; }
    bool IsDone() const { return _progressState == RouteBuildProgress::Done; }
    std::span<const Ref<RouteChunk>> PickedChunks() const { return _pickedChunks; }
    const std::vector<Ref<RouteChunk>>& SpawnedChunks() const { return _spawnedChunks; }
    int SpawnedChunkCount() const { return static_cast<int>(_spawnedChunks.size()); }

    /// When the builder lays the section.
    void Reset(RouteBuilder& builder);
    /// Null when neither the section nor the builder's fallback has one.
    Ref<RouteChunk> GetNextChunk(RouteBuilder& builder, QuexRandom& random);
    /// Leaves the progress as it is.
    Ref<RouteChunk> GetRandomMidChunk(QuexRandom& random);
    /// Throws for `Done`.
    WeightRandomizedRouteChunkContainter& GetProgressStateChunks(RouteBuildProgress state);
    bool CanSpawnChunk(const Ref<RouteChunk>& chunk);

    void AddSpawnedChunk(RouteChunk& chunk);
    void RemoveSpawnedChunk(RouteChunk& chunk);
    Ref<RouteChunk> GetSpawnedChunk(int index) const;

    bool HasChunk(const Ref<RouteChunk>& chunk) const;
    bool SupportsEnvironment(EnvironmentKind kind) const;
    IRouteTransitionTrigger* GetTransitionTrigger() const;

private:
    void AdvanceProgress();
    bool ShouldStayInMid() const;

    int _zMinimum = 0;
    bool _zMaximumActive = false;
    int _zMaximum = 0;
    int _minSpawnOrder = 0;
    int _lengthMin = 0;
    int _lengthMax = 0;
    int _lengthMinPrev = 0;
    int _lengthMaxPrev = 0;
    int _middleChunkCountMinPrev = 0;
    int _middleChunkCountMaxPrev = 0;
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
    WeightRandomizedRouteChunkContainter _filteredChunks;
};

}  // namespace zemlin
