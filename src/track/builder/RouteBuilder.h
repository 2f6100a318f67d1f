#pragma once

// Every route has a builder, which lays the route's track ahead of the runner and clears it behind. It picks whole
// sections (a start section, middle sections, an end section), asks the section being filled for one chunk template at
// a time and spawns the chunks end to end from the route's origin. A chunk that comes within reach is built (its
// environment chosen and laid), and its slow preparation goes to the builder's worker, as does the removal of a chunk
// that the runner has passed. Other parts of the game can queue build directives: a section to lay at an exact place,
// or a change of modes there. A builder may be linked to the builders of neighbouring routes and respects what those
// constrain.
//
// Every position here is a game position, which the floating origin leaves alone.

#include <functional>
#include <limits>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
#include "track/builder/ChunkBuildMode.h"
#include "track/builder/RouteBuilderWorker.h"
#include "track/builder/SectionSpawnMode.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/Route.h"
#include "track/route/RouteBuildProgress.h"
#include "track/route/RouteHeight.h"
#include "track/route/RouteType.h"
#include "track/route/weighted/WeightRandomizedRouteSectionContainter.h"

namespace zemlin {

class IConstrainingRouteBuilder;
class RouteChunk;
class RouteManager;
class RouteSection;
class RouteSectionGroup;
class Selector;

class RouteBuilder : public Object {
public:
    static constexpr int DistanceToChunksSpawned = 2000;     ///< Chunks are laid while the edge is nearer than this.
    static constexpr int DistanceToChunksBuildStart = 1200;  ///< Chunks starting nearer than this are built.
    static constexpr int DistanceToChunksReady = 1100;       ///< Preparing must be done this far ahead.
    static constexpr int DistanceStartCleanupAfterCharacter = 170;  ///< A chunk goes once its end is this far behind.
    static constexpr int DistanceDoneCleanupAfterCharacter = 2000;  ///< Removal must be done this far behind.
    /// For the background; the builder has no use for it.
    static constexpr int CameraToBackgroundGameDistance = 1000;

    /// A section to lay, or modes to take on, at a position, which should be a multiple of the shortest chunk.
    class BuildDirective {
    public:
        BuildDirective(int gamePositionZ, SectionSpawnMode spawnMode, ChunkBuildMode buildMode, bool strict,
                       Ref<RouteSection> section);

        int GamePositionZ() const { return _gamePositionZ; }
        /// Applies exactly at its position or not at all.
        bool IsApplicablePositionStrict() const { return _isApplicablePositionStrict; }
        const Ref<RouteSection>& Section() const { return _section; }
        bool HasSection() const { return static_cast<bool>(_section); }
        SectionSpawnMode GetSectionSpawnMode() const { return _sectionSpawnMode; }
        ChunkBuildMode GetChunkBuildMode() const { return _chunkBuildMode; }

        std::string ToString() const;

    private:
        int _gamePositionZ;
        bool _isApplicablePositionStrict;
        Ref<RouteSection> _section;
        SectionSpawnMode _sectionSpawnMode;
        ChunkBuildMode _chunkBuildMode;
    };

    /// The section that starts a route coming from, or ends one going to, a route of a type.
    struct TransitionSectionInfo {
        static void Describe(TypeBuilder<TransitionSectionInfo>& type);

        RouteType TransitionRouteType = RouteType::None;
        Ref<RouteSection> Section;
    };

    /// Which environment kind covers a stretch of z. The last one is open until the next segment comes.
    struct EnvironmentRangeWrapper {
        EnvironmentKind Kind;
        float StartGamePositionZ = 0;
        float EndGamePositionZ = 0;
    };

    /// How long a kind of scenery lasts once it is chosen.
    struct EnvironmentKindRepeatConfig {
        static void Describe(TypeBuilder<EnvironmentKindRepeatConfig>& type);

        EnvironmentKind Kind;
        int RepeatDistance = 2160;  ///< Units. Multiples of 180; much shorter and the scenery flickers between kinds.
    };

    static void Describe(TypeBuilder<RouteBuilder>& type);

    /// (route, section template, spawned leading edge) whenever a section is laid.
    Event<Route&, const Ref<RouteSection>&, float> OnAddedSection;
    static inline Event<Route&, const Ref<RouteSection>&, float> OnGlobalAddedSection;
    /// (route, chunk, its game z) whenever a chunk is spawned.
    Event<Route&, const Ref<RouteChunk>&, float> OnRouteChunkSpawned;
    /// At the end of the update in which the last section was laid.
    Event<RouteBuilder&> OnCompletedLayingSections;

    RouteBuilder();
    ~RouteBuilder() override;

    // The route's side.
    virtual void Initialize(Ref<RouteManager> routeManager, Ref<Route> route, SectionSpawnMode sectionSpawnMode,
                            ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random);
    virtual void Validate(Route& route);
    virtual void UpdateBuilder(float characterGamePositionZ);
    virtual void Destruct();
    void SetBuildMode(SectionSpawnMode sectionSpawnMode, ChunkBuildMode chunkBuildMode);
    void StopBuilding();
    /// From the list of live chunks alone.
    void RemoveChunk(const Ref<RouteChunk>& chunk);

    virtual int DistanceVisibleFromEntry() const { return 1080; }
    virtual int LastPositionVisibleFromEntry() const;
    virtual EnvironmentKind DesiredEnvironmentKind() const { return _desiredEnvironmentKind; }
    virtual void SetDesiredEnvironmentKind(EnvironmentKind kind) { _desiredEnvironmentKind = kind; }
    EnvironmentKind PreviousDesiredEnvironmentKind() const { return _previousDesiredEnvironmentKind; }
    virtual EnvironmentKind EvalNextChunkDesiredEnvironment(RouteChunk& chunk);
    /// Whether laying `addedLength` more would reach a change of scenery.
    virtual bool WillChangeEnvironment(int addedLength);

    // Build directives.
    void EnqueueBuildDirective(int gamePositionZ, SectionSpawnMode sectionSpawnMode, ChunkBuildMode chunkBuildMode,
                               bool strict, Ref<RouteSection> section = nullptr);
    void EnqueueStartSection(RouteType fromRouteType, int gamePositionZ);
    const std::vector<BuildDirective>& BuildDirectives() const { return _buildDirectives; }

    // Sections.
    virtual bool CanSpawnSection(const Ref<RouteSection>& section);
    virtual Ref<RouteSection> GetSectionPrefab(RouteBuildProgress state, RouteType routeType);
    virtual Ref<RouteSection> GetTransitionSectionPrefab(const std::vector<TransitionSectionInfo>& infos,
                                                         RouteType routeType);
    virtual Ref<RouteSection> GetNextSectionPrefab();
    virtual void AddNextSection();
    Ref<RouteSection> GetStartSectionPrefab(RouteType routeType);
    Ref<RouteSection> GetEndSectionPrefab(RouteType routeType);
    Ref<RouteChunk> FallbackRouteChunk();

    // Connections, constraints and environment ranges.
    virtual void ConnectBuilder(RouteBuilder& other);
    virtual void DisconnectBuilder(RouteBuilder& other);
    void DisconnectAllBuilders();
    const std::vector<Ref<RouteBuilder>>& BuildersAbove() const { return _buildersAbove; }
    const std::vector<Ref<RouteBuilder>>& BuildersBelow() const { return _buildersBelow; }
    const Ref<RouteBuilder>& BuilderForward() const { return _builderForward; }
    /// Above, then below.
    const std::vector<Ref<RouteBuilder>>& BuildersOnSides();
    const std::vector<Ref<IConstrainingRouteBuilder>>& ConstrainingBuilders() const { return _constrainingBuilders; }
    bool CanSpawnChunk(RouteChunk& chunk);
    bool IsConstraintBlockingSpawningAt(int leadingEdgeZ);
    bool IsStartPositionConstrained(int z);
    Ref<IConstrainingRouteBuilder> GetBuilderConstrainingStartAt(int z);
    Ref<IConstrainingRouteBuilder> GetConstrainingBuilderAt(float z);
    bool IsPositionWithinConnectedBuilder(Vec3 gamePosition);
    EnvironmentKind GetEnvironmentKindAt(float gamePositionZ) const;
    const std::list<EnvironmentRangeWrapper>& EnvironmentRanges() const { return _environmentWrapperQueue; }
    /// Lays the end section towards a route of that type, whole.
    bool AddTransitionSectionTo(RouteType routeType, Ref<RouteSection>& section);
    /// Clears what stands on the track from `fromZ` for `distance`, as after a hoverboard took a crash.
    void HideLogic(float fromZ, float distance);
    /// Clears the logic objects of every chunk for which `hides` holds.
    void HideLogicWhere(const std::function<bool(Transform& logic)>& hides);
    Ref<RouteChunk> GetChunkContainingPoint(Vec3 gamePosition) const;

    // What the builder stands at.
    const Ref<Route>& GetRoute() const { return _route; }
    RouteHeight Height() const { return _routeHeight; }
    SectionSpawnMode GetSectionSpawnMode() const { return _secionSpawnMode; }
    ChunkBuildMode GetChunkBuildMode() const { return _chunkBuildMode; }
    RouteBuildProgress SectionLayingProgress() const { return _sectionLayingProgress; }
    int MidSectionCountUsed() const { return _midSectionCountUsed; }
    int SectionCountUsed() const { return _sectionCountUsed; }
    int SpawnedChunkCount() const { return _spawnedChunkCount; }
    int DistanceBuilt() const { return _distanceBuilt; }
    const Bounds& GetBounds() const { return _bounds; }
    QuexRandom& RandomGenerator() const { return *_randomGenerator; }
    const std::vector<Ref<RouteChunk>>& Chunks() const { return _chunks; }
    const std::vector<Ref<RouteSection>>& Sections() const { return _sections; }
    Ref<RouteChunk> LastChunk() const;
    Ref<RouteSection> LastSection() const;
    const Ref<RouteSection>& CurrentSection() const { return _currentSection; }
    int SpawnedLeadingEdgeGamePositionZ() const;
    float SpawnedLeadingEdgeWorldPositionZ() const;
    int BuiltLeadingEdgeGamePositionZ() const;
    float GetSectionMinEndGamePosition(const RouteSection& section) const;
    float GetLastSectionMinEndGamePosition() const;
    float GetLastSectionStartGamePosition() const;
    bool IsDone() const { return _stopped || _sectionLayingProgress == RouteBuildProgress::Done; }
    bool IsDoneLayingSections() const { return IsDone(); }
    bool IsCleanedUp() const { return _chunks.empty(); }
    bool IsStopped() const { return _stopped; }
    bool ReadyToAddSection() const;
    RouteBuilderWorker& Worker() { return _worker; }
    std::string ToString() const;

protected:
    void AddSection(const Ref<RouteSection>& sectionPrefab);
    void SpawnNextChunk(RouteSection& section);
    void SpawnRouteChunk(const Ref<RouteChunk>& chunkPrefab);
    void BuildChunks(int limitZ, ChunkBuildMode previousMode, ChunkBuildMode thisUpdateMode);
    void BuildChunk(const Ref<RouteChunk>& chunk, ChunkBuildMode mode);
    void DespawnRouteChunk(const Ref<RouteChunk>& chunk, bool immediate);
    void CollectConstrainingBuilders();
    bool IsConstrainingBuilder() const;
    const std::vector<Ref<RouteSection>>& SectionsLaid() const { return _sections; }
    int Length() const { return _length; }
    Vec3 OriginGamePosition() const { return _originGamePosition; }
    std::string RouteName() const;

    EnvironmentKind _desiredEnvironmentKind = EnvironmentKind::None();
    EnvironmentKind _previousDesiredEnvironmentKind = EnvironmentKind::None();
    int _distanceBuilt = 0;
    int _sectionCountUsed = 0;
    WeightRandomizedRouteSectionContainter _midSectionPrefabs;

private:
    void ProcessBuildDirectives(int leadingEdgeZ);
    /// Building looks from the route's origin while nothing is built, not from the spawned edge.
    float BuiltEdgeForBuilding() const;
    int GetProgressStateSectionCount(RouteBuildProgress state) const;
    Ref<RouteSection> GetMidSectionPrefab();
    void IncrementSectionProgressState();
    void RollBackSectionsBefore(int gamePositionZ);
    void RemovePassedChunks(float characterGamePositionZ);
    void RemoveUnbuiltChunks();
    void RemoveEmptySections();
    void ReturnSection(const Ref<RouteSection>& section);
    void RouteChunk_OnEnvironmentSegmentSpawned(EnvironmentKind kind, int gamePositionZ, Route& route);

    Routine PerformSelectionAndActivationASync(Ref<RouteChunk> chunk);
    Routine PerformSelectionASync(Ref<RouteChunk> chunk);
    Routine RecursiveSelectionASync(std::vector<Ref<Selector>> selectors, Shared<std::vector<Ref<SceneObject>>> visits);
    Routine DespawnRouteChunkASync(Ref<RouteChunk> chunk);

    static constexpr int RouteChunksToBuildForEntry = 1;

    // Authored.
    RouteHeight _routeHeight = RouteHeight::None;
    bool _midSectionsCountLimited = false;
    int _midSectionsCountTarget = 1;
    std::vector<TransitionSectionInfo> _startSectionPrefabs;
    std::vector<TransitionSectionInfo> _endSectionPrefabs;
    std::vector<Ref<RouteSectionGroup>> _midSectionGroupPrefabs;
    int _minDistanceBetweenSectionRepeats = 0;
    Ref<RouteSection> _fallbackSection;

    Ref<Route> _route;
    Ref<RouteManager> _routeManager;
    /// The run controller's, which outlives every route.
    QuexRandom* _randomGenerator = nullptr;
    Vec3 _originGamePosition{};
    int _length = 0;
    SectionSpawnMode _secionSpawnMode = SectionSpawnMode::None;
    ChunkBuildMode _chunkBuildMode = ChunkBuildMode::None;
    Bounds _bounds;
    std::vector<Ref<RouteBuilder>> _buildersAbove;
    std::vector<Ref<RouteBuilder>> _buildersBelow;
    Ref<RouteBuilder> _builderForward;
    std::vector<Ref<RouteBuilder>> _buildersOnSides;
    std::vector<Ref<IConstrainingRouteBuilder>> _constrainingBuilders;
    std::vector<Ref<RouteChunk>> _chunks;
    std::vector<Ref<RouteChunk>> _chunksSpawnedThisUpdate;
    Ref<RouteChunk> _lastBuiltChunk;
    int _spawnedChunkCount = 0;
    std::vector<Ref<RouteSection>> _sections;
    Ref<RouteSection> _currentSection;
    Ref<RouteSection> _lastSpawnedSection;
    RouteBuildProgress _sectionLayingProgress = RouteBuildProgress::Start;
    int _midSectionCountUsed = 0;
    bool _stopped = false;
    bool _completedSectionLayingThisUpdate = false;
    std::vector<BuildDirective> _buildDirectives;
    RouteBuilderWorker _worker;
    std::set<InstanceId> _processedSelectors;
    std::list<EnvironmentRangeWrapper> _environmentWrapperQueue;
    EnvironmentKind _lastSpawnedEnvironmentKind = EnvironmentKind::None();
    bool _subscribedToSegments = false;
};

}  // namespace zemlin
