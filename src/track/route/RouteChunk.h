#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentBaseKind.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/IHideable.h"

namespace zemlin {

class Environment;
class EnvironmentBase;
class EnvironmentInfo;
class LogicAssetsManager;
class QuexRandom;
class Route;
class RouteBuilder;
class RouteSection;
class RouteTransitionTrigger;
class Selector;
class ThemeManager;
class TrackObject;

/// The pooled unit of track: a template of a few 90-unit blocks, three lanes wide, with its obstacles, pickups,
/// selectors and track objects.
///
/// Laid, a chunk only stands at its place. Built, it generates its scenery block by block from the theme, with the
/// ground and track bases under it; the build worker then runs its selectors and switches its track objects on, one a
/// step. Behind the runner the track objects go off, the generated scenery returns to the pools and the chunk is
/// despawned. Everything generated hangs below the child "GeneratedEnvironment".
class RouteChunk : public Component {
public:
    static void Describe(TypeBuilder<RouteChunk>& type);

    static constexpr int TrackLaneWidth = 20;
    static constexpr int TrackWidth = 60;
    static constexpr int TrackHeight = 90;
    static constexpr int BlockLength = 90;
    static constexpr int BlockCountMin = 2;
    static constexpr int MinChunkLength = BlockCountMin * BlockLength;
    static constexpr float BaseColliderCenterY = -9.4f;
    static constexpr float BaseColliderSizeY = 20.0f;

    /// What one block of a chunk insists on, from the environments and bases forced on the template.
    class ChunkBlockConstraint {
    public:
        static const ChunkBlockConstraint None;

        ChunkBlockConstraint(zemlin::EnvironmentKind environmentKind, zemlin::EnvironmentBaseKind environmentBaseKind)
            : _environmentKind(environmentKind), _environmentBaseKind(environmentBaseKind) {}

        const zemlin::EnvironmentKind& EnvironmentKind() const { return _environmentKind; }
        const zemlin::EnvironmentBaseKind& EnvironmentBaseKind() const { return _environmentBaseKind; }

        bool operator==(const ChunkBlockConstraint& other) const {
            return _environmentKind == other._environmentKind && _environmentBaseKind == other._environmentBaseKind;
        }
        int GetHashCode() const;

    private:
        zemlin::EnvironmentKind _environmentKind;
        zemlin::EnvironmentBaseKind _environmentBaseKind;
    };

    /// For each environment segment that a chunk lays: its kind, where it starts as a whole game z, and the route.
    static inline Event<EnvironmentKind, int, Route&> OnEnvironmentSegmentSpawned;

    /// The z truncated, clamped at 0, divided by the block length.
    static int GetBlockIndexFromLocalPosition(Vec3 localPosition);
    /// The top of the ground collider, in single precision as everything that compares with it.
    static float GetBaseColliderOffsetY() { return BaseColliderCenterY + BaseColliderSizeY / 2; }
    /// On the transform or its nearest ancestor.
    static Ref<RouteChunk> GetParentRouteChunk(const Transform& transform);
    static bool HasParentRouteChunk(const Transform& transform) {
        return static_cast<bool>(GetParentRouteChunk(transform));
    }

    int BlockCount() const { return _blockCount; }
    /// In units along z.
    int Length() const { return _blockCount * BlockLength; }
    bool IsRepeatableInSections() const { return _isRepeatableInSections; }
    bool GenerateEnvironment() const { return _generateEnvironment; }
    bool GenerateEnvironmentBase() const { return _generateEnvironmentBase; }
    const std::vector<zemlin::EnvironmentKind>& LimitedAllowedEnvironmentKinds() const {
        return _limitedAllowedEnvironmentKinds;
    }
    const std::vector<Ref<Selector>>& Selectors() const { return _selectors; }
    const std::vector<Ref<Selector>>& EnvironmentSelectors() const { return _environmentSelectors; }
    const Ref<zemlin::RouteTransitionTrigger>& RouteTransitionTrigger() const { return _routeTransitionTrigger; }
    const std::string& ReportedName() const { return _reportedName; }
    bool IsBuilt() const { return _built; }
    Ref<zemlin::RouteBuilder> RouteBuilder() const { return _builder; }
    Ref<RouteSection> Section() const { return _section; }
    Ref<RouteChunk> SourcePrefab() const { return _sourcePrefab; }
    const std::vector<ChunkBlockConstraint>& BlockConstraints() const { return _blockConstraints; }
    /// "GeneratedEnvironment", the child that holds everything a build lays.
    Ref<Transform> EnvironmentTransform() const { return _environmentTransform; }

    Vec3 GamePositionStart() const;
    float GamePositionStartZ() const { return GamePositionStart().z; }
    Vec3 GamePositionEnd() const;
    /// In game coordinates: three lanes wide, a track high.
    Bounds TrackBounds() const;

    void Initialize(zemlin::RouteBuilder& builder, RouteSection& section, Ref<RouteChunk> sourcePrefab);
    /// `desired` is the kind that the route asks for here, `previousDesired` the one it asked of the chunk before.
    void Build(zemlin::EnvironmentKind desired, zemlin::EnvironmentKind previousDesired);
    /// One track object a step.
    Routine ActivateTrackObjectsASync();
    Routine DeactivateTrackObjects();
    /// One generated object a step back to its pool.
    Routine Destruct();
    /// Moves the logic objects that start before the game z out of the way, until the next build.
    void HideLogic(float gamePositionZLimit);
    /// Moves out of the way, as `HideLogic` does, the logic objects for which `hides` holds.
    void HideLogicWhere(const std::function<bool(Transform& logic)>& hides);

    bool SupportsEnvironment(const zemlin::EnvironmentKind& kind) const;
    bool SupportsAnyEnvironmentOf(const std::vector<zemlin::EnvironmentKind>& kinds) const;
    zemlin::EnvironmentKind GetRandomAllowedEnvironmentKind(QuexRandom& random) const;
    ChunkBlockConstraint GetEnvironmentConstraintFromIndex(int blockIndex) const;
    /// The last block of the run of blocks from there with one environment kind; −1 when the run reaches the end.
    int GetCurrentEnvironmentEndBlock(int blockIndex) const;

    std::string ToString() const;

    Ref<RouteChunk> Previous;
    Ref<RouteChunk> Next;
    Vec3 LogicHideOffset{0, -1000, 0};
    int PreviewEnvironmentIndex = 0;

    Event<> OnDeactivate;

private:
    void WhenCreated() override;

    void CollectForcedEnvironments();
    void EvaluateBlockConstraints();
    void RestoreHiddenLogic();
    void HideLogicBelow(Transform& node, const std::function<bool(Transform&)>& hides);
    void HideLogicObject(Transform& node);

    EnvironmentSequence EvaluateSequence(int startBlock, int endBlock, const EnvironmentInfo& info,
                                         const zemlin::EnvironmentKind& previous,
                                         const zemlin::EnvironmentKind& current) const;
    int CreateSegment(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence, int& variation);
    int PlaceModel(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence, int variation);
    void PlaceModelPiece(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence,
                         EnvironmentSide side, int variation);
    void TakeContent(Transform& content);
    zemlin::EnvironmentBaseKind PlaceBaseRule(const zemlin::EnvironmentKind& current,
                                              const zemlin::EnvironmentKind& previous,
                                              const zemlin::EnvironmentKind& desired,
                                              const zemlin::EnvironmentBaseKind& constraint,
                                              const zemlin::EnvironmentBaseKind& next, int block, int endBlock) const;
    int CreateBase(int block, const zemlin::EnvironmentBaseKind& kind, const zemlin::EnvironmentKind& current);
    zemlin::EnvironmentBaseKind NextBaseConstraint(int block) const;

    int _blockCount = BlockCountMin;
    bool _isRepeatableInSections = true;
    bool _generateEnvironment = false;
    bool _generateEnvironmentBase = true;
    std::vector<zemlin::EnvironmentKind> _limitedAllowedEnvironmentKinds;
    std::vector<Ref<Selector>> _selectors;
    Ref<zemlin::RouteTransitionTrigger> _routeTransitionTrigger;
    std::string _reportedName;

    Ref<Transform> _transform;
    Ref<Transform> _environmentTransform;
    std::vector<Ref<TrackObject>> _trackObjects;
    std::vector<Ref<EnvironmentBase>> _forcedEnvironmentBases;
    std::vector<Ref<Environment>> _forcedEnvironments;
    std::vector<ChunkBlockConstraint> _blockConstraints;
    Ref<LogicAssetsManager> _logicAssetManager;
    Ref<ThemeManager> _themeManager;

    std::vector<Ref<TrackObject>> _environmentTrackObjects;
    std::vector<Ref<Selector>> _environmentSelectors;
    bool _built = false;
    std::vector<std::pair<Ref<Transform>, Vec3>> _hiddenObstacles;
    Ref<zemlin::RouteBuilder> _builder;
    Ref<RouteSection> _section;
    Ref<RouteChunk> _sourcePrefab;
};

}  // namespace zemlin
