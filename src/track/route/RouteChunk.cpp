/*
 * Lays the generated scenery and ground of one chunk and looks after the logic objects authored
 * below it. At creation it gathers the track objects and turns forced environments into one
 * constraint per block. Build then walks the blocks, puts pooled models, logic and bases under a
 * generated child, and collects their selectors and track objects. Activation and deactivation run
 * over the authored and the collected track objects alike, a frame apart. Hidden logic is moved
 * aside and remembered until Build puts it back, and Destruct unlinks the chunk and despawns the
 * generated children.
 */
#include "track/route/RouteChunk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/application/Layers.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/random/QuexRandom.h"
#include "presentation/bundles/AssetManager.h"
#include "presentation/scenery/SnapObject.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/environment/Environment.h"
#include "track/environment/EnvironmentBase.h"
#include "track/environment/EnvironmentBaseInfo.h"
#include "track/environment/EnvironmentInfo.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/PlaceholderPrefab.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteSection.h"
#include "track/route/RouteTransitionTrigger.h"
#include "track/selectors/Selector.h"
#include "track/theme/LogicAssetsManager.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(RouteChunk);

namespace {

constexpr const char* GeneratedEnvironmentName = "GeneratedEnvironment";
constexpr const char* GroundTag = "Ground";
/// Wider than the track, so that the runner never finds an edge of the ground beside the outer lanes.
constexpr float BaseColliderWidth = 70;

// Uses the difference of world positions, so a forced piece may sit at any depth below the chunk.
// A piece that starts before the chunk counts from block 0.
int StartBlockOf(const Transform& forced, const Transform& chunk) {
    return RouteChunk::GetBlockIndexFromLocalPosition({0, 0, forced.Position().z - chunk.Position().z});
}

// Other types, and track counts outside 0 to 3, give None, which the callers treat as no
// constraint.
EnvironmentBaseKind BaseKindOf(const EnvironmentBase& base) {
    if (base.Type() == EnvironmentBase::EnvironmentBaseType::Empty) {
        return EnvironmentBaseKind::Empty;
    }
    if (base.Type() != EnvironmentBase::EnvironmentBaseType::Tracks) {
        return EnvironmentBaseKind::None;
    }
    switch (base.NumTracks()) {
        case 0:
            return EnvironmentBaseKind::Tracks0;
        case 1:
            return EnvironmentBaseKind::Tracks1;
        case 2:
            return EnvironmentBaseKind::Tracks2;
        case 3:
            return EnvironmentBaseKind::Tracks3;
        default:
            return EnvironmentBaseKind::None;
    }
}

/// The shadowed track pieces under tubes, pillars and stations, by number of tracks: start, middle, end.
const EnvironmentBaseKind& ShadowPiece(int tracks, EnvironmentBaseShadowSequence sequence) {
    static const EnvironmentBaseKind* const pieces[3][3] = {
        {&EnvironmentBaseKind::Tracks1ShadowStart, &EnvironmentBaseKind::Tracks1ShadowMid,
         &EnvironmentBaseKind::Tracks1ShadowEnd},
        {&EnvironmentBaseKind::Tracks2ShadowStart, &EnvironmentBaseKind::Tracks2ShadowMid,
         &EnvironmentBaseKind::Tracks2ShadowEnd},
        {&EnvironmentBaseKind::Tracks3ShadowStart, &EnvironmentBaseKind::Tracks3ShadowMid,
         &EnvironmentBaseKind::Tracks3ShadowEnd},
    };
    // One and two tracks have rows of their own; every other count, 0 included, uses the
    // three-track row.
    const int row = (tracks == 1 || tracks == 2) ? tracks - 1 : 2;
    const int column = sequence == EnvironmentBaseShadowSequence::Start ? 0
                       : sequence == EnvironmentBaseShadowSequence::Mid ? 1
                                                                        : 2;
    return *pieces[row][column];
}

// Reaches the node and its direct children, not deeper levels. Components that are disabled or on
// inactive objects are not told.
void ForEachActiveHideable(Transform& node, void (IHideable::*call)()) {
    std::vector<Transform*> nodes{&node};
    nodes.insert(nodes.end(), node.Children().begin(), node.Children().end());
    for (Transform* each : nodes) {
        for (Component* component : each->Owner().Components()) {
            if (auto* hideable = dynamic_cast<IHideable*>(component); hideable && component->IsActiveAndEnabled()) {
                (hideable->*call)();
            }
        }
    }
}

// Searched through the parents on each call, so it is empty while the chunk is not placed below a
// route.
Ref<Route> RouteOf(const RouteChunk& chunk) {
    return chunk.Owner().GetInParents<Route>();
}

}  // namespace

// Despite its name this constraint carries a three-track base: it forces no environment but does
// ask for ground.
const RouteChunk::ChunkBlockConstraint RouteChunk::ChunkBlockConstraint::None{EnvironmentKind::None(),
                                                                              EnvironmentBaseKind::Tracks3};

int RouteChunk::ChunkBlockConstraint::GetHashCode() const {
    // Unsigned arithmetic, because the multiplication may overflow and has to wrap around without
    // undefined behaviour.
    std::uint32_t hash = 17u * 29u + static_cast<std::uint32_t>(_environmentKind.GetHashCode());
    hash = hash * 29u + static_cast<std::uint32_t>(_environmentBaseKind.GetHashCode());
    return static_cast<int>(hash);
}

void RouteChunk::Describe(TypeBuilder<RouteChunk>& type) {
    type.Base<Component>()
        .Field("_blockCount", &RouteChunk::_blockCount)
        .Field("_isRepeatableInSections", &RouteChunk::_isRepeatableInSections)
        .Field("_generateEnvironment", &RouteChunk::_generateEnvironment)
        .Field("_generateEnvironmentBase", &RouteChunk::_generateEnvironmentBase)
        .Field("_limitedAllowedEnvironmentKinds", &RouteChunk::_limitedAllowedEnvironmentKinds)
        .Field("_selectors", &RouteChunk::_selectors)
        .Field("_routeTransitionTrigger", &RouteChunk::_routeTransitionTrigger)
        .Field("_reportedName", &RouteChunk::_reportedName)
        .Field("LogicHideOffset", &RouteChunk::LogicHideOffset)
        .Field("PreviewEnvironmentIndex", &RouteChunk::PreviewEnvironmentIndex);
}

int RouteChunk::GetBlockIndexFromLocalPosition(Vec3 localPosition) {
    // The fraction is cut off and negative positions become 0, so both z = -5 and any z short of
    // one BlockLength give block 0. There is no upper limit, and a z past the chunk's end gives an
    // index past its last block.
    return std::max(0, static_cast<int>(localPosition.z)) / BlockLength;
}

Ref<RouteChunk> RouteChunk::GetParentRouteChunk(const Transform& transform) {
    return transform.Owner().GetInParents<RouteChunk>();
}

Vec3 RouteChunk::GamePositionStart() const {
    return GamePositionRoot::Instance()->GetGamePosition(Node());
}

Vec3 RouteChunk::GamePositionEnd() const {
    return GamePositionStart() + axis::FORWARD * static_cast<float>(Length());
}

Bounds RouteChunk::TrackBounds() const {
    const Vec3 start = GamePositionStart();
    const float length = static_cast<float>(Length());
    // Built from a centre and half sizes: the box is centred across the track at the chunk's x,
    // rests on its y and reaches from its start z to its end.
    return {{start.x, start.y + TrackHeight / 2.0f, start.z + length / 2},
            Vec3(TrackWidth, TrackHeight, length) / 2.0f};
}

void RouteChunk::WhenCreated() {
    _transform = Node();
    _logicAssetManager = LogicAssetsManager::Instance();
    _themeManager = ThemeManager::Instance();

    // Everything that Build generates goes below this child, which lets Destruct clear it and lets
    // hiding pass it over without touching the authored objects.
    SceneObject& generated = Scene::Create(GeneratedEnvironmentName);
    generated.Node().SetParent(Node(), Keep::LocalPlacement);
    generated.Node().SetLocalPosition(Vec3(0));
    _environmentTransform = generated.Node();

    // Breadth first, inactive ones too: activation goes from the chunk's top level down.
    std::deque<Transform*> pending{&Node()};
    while (!pending.empty()) {
        Transform* node = pending.front();
        pending.pop_front();
        if (const Ref<TrackObject> trackObject = node->Owner().Get<TrackObject>()) {
            _trackObjects.push_back(trackObject);
        }
        // Children join the back of the queue: for a chunk with children A and B, where A has a
        // child C, the order is chunk, A, B, C.
        pending.insert(pending.end(), node->Children().begin(), node->Children().end());
    }

    const Ref<BoxCollider> ground = generated.Add<BoxCollider>();
    generated.SetTag(GroundTag);
    // The collider is centred on its object, so half the length puts its near edge at the chunk's
    // start and its far edge at the end.
    ground->SetCentre({0, BaseColliderCenterY, Length() / 2.0f});
    ground->SetSize({BaseColliderWidth, BaseColliderSizeY, static_cast<float>(Length())});

    // The constraints are derived from the collected lists, so collecting comes first. Both happen
    // once, at creation; a forced piece added later has no effect on Build.
    CollectForcedEnvironments();
    EvaluateBlockConstraints();
}

void RouteChunk::CollectForcedEnvironments() {
    _forcedEnvironmentBases = Owner().GetAll<EnvironmentBase>(Reach::Subtree, Inactive::Skip);
    _forcedEnvironments = Owner().GetAll<Environment>(Reach::Subtree, Inactive::Skip);
    const auto byWorldZ = [](const auto& a, const auto& b) { return a->Node().Position().z < b->Node().Position().z; };
    // The order matters because EvaluateBlockConstraints takes the first piece that covers a
    // block. Stable sorting keeps pieces at the same z in the order they were found.
    std::ranges::stable_sort(_forcedEnvironmentBases, byWorldZ);
    std::ranges::stable_sort(_forcedEnvironments, byWorldZ);
}

// Makes exactly one entry per block, so that a block index can be used directly as an index into
// the constraints.
void RouteChunk::EvaluateBlockConstraints() {
    _blockConstraints.clear();
    for (int block = 0; block < _blockCount; ++block) {
        EnvironmentKind kind = EnvironmentKind::None();
        for (const Ref<Environment>& forced : _forcedEnvironments) {
            const int start = StartBlockOf(forced->Node(), Node());
            // Both ends are included: a piece that starts at block 2 and is 3 blocks long covers
            // blocks 2, 3 and 4.
            if (block >= start && block <= start + forced->BlockCount() - 1) {
                kind = forced->EnvironmentKind();
                break;
            }
        }
        EnvironmentBaseKind baseKind = EnvironmentBaseKind::None;
        for (const Ref<EnvironmentBase>& forced : _forcedEnvironmentBases) {
            // Bases are matched on their own, so a block can have a forced base without a forced
            // environment, and the reverse.
            const int start = StartBlockOf(forced->Node(), Node());
            if (block >= start && block <= start + forced->BlockCount() - 1) {
                baseKind = BaseKindOf(*forced);
                break;
            }
        }
        _blockConstraints.emplace_back(kind, baseKind);
    }
}

void RouteChunk::Initialize(zemlin::RouteBuilder& builder, RouteSection& section, Ref<RouteChunk> sourcePrefab) {
    _builder = builder;
    _section = section;
    _sourcePrefab = std::move(sourcePrefab);
}

RouteChunk::ChunkBlockConstraint RouteChunk::GetEnvironmentConstraintFromIndex(int blockIndex) const {
    if (blockIndex < 0 || blockIndex >= static_cast<int>(_blockConstraints.size())) {
        QuexDebug::LogError("Block index " + std::to_string(blockIndex) + " out of bounds, block constraint count " +
                            std::to_string(_blockConstraints.size()));
        return ChunkBlockConstraint::None;
    }
    return _blockConstraints[blockIndex];
}

// Finds the last block of the stretch that shares this block's forced kind. With kinds X, X, Y, Y,
// block 0 gives 1, while block 2 gives -1 because its stretch runs to the end of the chunk. An
// index out of bounds gives -1 as well, after logging.
int RouteChunk::GetCurrentEnvironmentEndBlock(int blockIndex) const {
    const int count = static_cast<int>(_blockConstraints.size());
    if (blockIndex < 0 || blockIndex >= count) {
        QuexDebug::LogError("Block index " + std::to_string(blockIndex) + " out of bounds, block constraint count " +
                            std::to_string(count));
        return -1;
    }
    const EnvironmentKind& kind = _blockConstraints[blockIndex].EnvironmentKind();
    for (int block = blockIndex + 1; block < count; ++block) {
        if (!(_blockConstraints[block].EnvironmentKind() == kind)) {
            return block - 1;
        }
    }
    return -1;
}

// An empty list means that the chunk sets no limit, not that it allows nothing.
bool RouteChunk::SupportsEnvironment(const zemlin::EnvironmentKind& kind) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::find(_limitedAllowedEnvironmentKinds, kind) != _limitedAllowedEnvironmentKinds.end();
}

bool RouteChunk::SupportsAnyEnvironmentOf(const std::vector<zemlin::EnvironmentKind>& kinds) const {
    return _limitedAllowedEnvironmentKinds.empty() ||
           std::ranges::any_of(kinds, [this](const zemlin::EnvironmentKind& kind) {
               return std::ranges::find(_limitedAllowedEnvironmentKinds, kind) != _limitedAllowedEnvironmentKinds.end();
           });
}

zemlin::EnvironmentKind RouteChunk::GetRandomAllowedEnvironmentKind(QuexRandom& random) const {
    if (_limitedAllowedEnvironmentKinds.empty()) {
        // None here means that the chunk has no preference. No number is drawn in that case, so
        // the generator's sequence stays where it was.
        return EnvironmentKind::None();
    }
    return _limitedAllowedEnvironmentKinds[random.Range(0, static_cast<int>(_limitedAllowedEnvironmentKinds.size()))];
}

// Looks one block ahead, into the first block of the following chunk when this is the last one.
// Next therefore has to be linked before Build if its ground is to count.
zemlin::EnvironmentBaseKind RouteChunk::NextBaseConstraint(int block) const {
    // A chunk of one block does not ask its neighbour. The answer differs from None, so
    // PlaceBaseRule takes it as a reason to end a shadow.
    if (_blockCount == 1) {
        return EnvironmentBaseKind::Tracks3;
    }
    if (block + 1 < _blockCount) {
        return GetEnvironmentConstraintFromIndex(block + 1).EnvironmentBaseKind();
    }
    if (Next && Next->BlockCount() > 0) {
        return Next->GetEnvironmentConstraintFromIndex(0).EnvironmentBaseKind();
    }
    return EnvironmentBaseKind::None;
}

// Walks the blocks with two cursors, one for environment segments and one for bases, since their
// pieces differ in length. Each cursor jumps ahead by the length of the piece just placed, and
// blocks in between place nothing for it. `previousDesired` is the kind before the chunk's first
// block and decides whether a segment begins anew or carries on.
void RouteChunk::Build(zemlin::EnvironmentKind desired, zemlin::EnvironmentKind previousDesired) {
    // A chunk that is built again must start with its logic in the authored places.
    RestoreHiddenLogic();
    // The collected track objects are not emptied here but at the end of DeactivateTrackObjects.
    _environmentSelectors.clear();
    if (!_generateEnvironment && !_generateEnvironmentBase) {
        _built = true;
        return;
    }
    const Ref<Route> route = RouteOf(*this);
    int nextSegmentBlock = 0;
    int nextBaseBlock = 0;
    int segmentEndBlock = _blockCount - 1;
    int variation = 0;
    zemlin::EnvironmentKind current = EnvironmentKind::None();
    zemlin::EnvironmentKind previous = previousDesired;
    for (int block = 0; block < _blockCount; ++block) {
        const EnvironmentBaseKind nextBase = NextBaseConstraint(block);
        if (block == nextSegmentBlock) {
            const int segmentStart = nextSegmentBlock;
            const zemlin::EnvironmentKind forced = GetEnvironmentConstraintFromIndex(segmentStart).EnvironmentKind();
            // A kind forced by the chunk's content wins over the one asked for.
            current = forced == EnvironmentKind::None() ? desired : forced;
            segmentEndBlock = GetCurrentEnvironmentEndBlock(segmentStart);
            // -1 means that the stretch reaches the end of the chunk.
            if (segmentEndBlock == -1) {
                segmentEndBlock = _blockCount - 1;
            }
            if (!(previous == current)) {
                // Another kind has its own set of models, so the number drawn for the last one is
                // not carried over.
                variation = 0;
            }
            if (current.Type() != EnvironmentType::None && !(current == EnvironmentKind::Empty)) {
                const EnvironmentInfo& info = EnvironmentInfo::GetByKind(current);
                const EnvironmentSequence sequence =
                    EvaluateSequence(segmentStart, segmentEndBlock, info, previous, current);
                nextSegmentBlock = CreateSegment(segmentStart, info, sequence, variation);
            } else {
                // With nothing to place, the walk moves on by a single block, so the event below
                // is raised for each such block.
                nextSegmentBlock = segmentStart + 1;
            }
            if (route && OnEnvironmentSegmentSpawned.Count() > 0) {
                // Reports the segment's start as a game position: the chunk's start rounded down
                // plus the blocks before the segment.
                OnEnvironmentSegmentSpawned.Raise(
                    current, static_cast<int>(std::floor(GamePositionStartZ())) + BlockLength * segmentStart, *route);
            }
        }
        if (block == nextBaseBlock) {
            EnvironmentBaseKind baseKind = GetEnvironmentConstraintFromIndex(nextBaseBlock).EnvironmentBaseKind();
            if (_generateEnvironmentBase) {
                // Without this step a forced base is laid just as the constraint gives it, and a
                // block without one stays bare.
                baseKind =
                    PlaceBaseRule(current, previous, desired, baseKind, nextBase, nextBaseBlock, segmentEndBlock);
            }
            // None has no length of its own, so the next block is tried instead.
            nextBaseBlock += baseKind == EnvironmentBaseKind::None ? 1 : CreateBase(nextBaseBlock, baseKind, current);
        }
        // Updated after the base has been chosen, because both the segment and the base compare
        // with the block before. Later blocks of the same kind then find no difference and
        // continue it.
        previous = current;
    }
    _built = true;
}

// A change of kind begins a sequence whatever room is left. Otherwise the remaining blocks decide:
// with an end piece of 2 blocks and a last block of 9, starting at 5 leaves 5 blocks and gives
// Mid, starting at 8 leaves 2 and gives End, and starting at 9 leaves 1, which is logged and still
// gives End.
EnvironmentSequence RouteChunk::EvaluateSequence(int startBlock, int endBlock, const EnvironmentInfo& info,
                                                 const zemlin::EnvironmentKind& previous,
                                                 const zemlin::EnvironmentKind& current) const {
    if (!(previous == current)) {
        return EnvironmentSequence::Start;
    }
    const int remaining = endBlock + 1 - startBlock;
    const int endLength = info.GetSequenceLengthInBlocks(EnvironmentSequence::End);
    if (remaining == endLength) {
        return EnvironmentSequence::End;
    }
    if (remaining > endLength) {
        return EnvironmentSequence::Mid;
    }
    QuexDebug::LogError("RouteChunk: not enough blocks left (" + std::to_string(remaining) + ") for end piece of " +
                        current.ToString() + " with block num " + std::to_string(endLength));
    return EnvironmentSequence::End;
}

// Places the logic and the model of one piece and returns the block after it. `variation` goes in
// as the last number used and comes out as the one to use next.
int RouteChunk::CreateSegment(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence,
                              int& variation) {
    if (!info.HasStartEnd() && (sequence == EnvironmentSequence::Start || sequence == EnvironmentSequence::End)) {
        // Done before anything is looked up, so that logic, model and returned length all belong
        // to the same piece.
        sequence = EnvironmentSequence::Mid;
    }
    const float z = static_cast<float>(startBlock * BlockLength);
    const EnvironmentType type = info.Kind().Type();
    if (_logicAssetManager && LogicAssetsManager::HasEnvironmentSegmentLogic(type)) {
        if (const Ref<Transform> logic = _logicAssetManager->SpawnEnvironmentSegmentLogic(type, sequence)) {
            TakeContent(*logic);
            // Keeps the local placement on reparenting; the position is then set relative to the
            // chunk's generated child.
            logic->SetParent(_environmentTransform, Keep::LocalPlacement);
            logic->SetLocalPosition({0, 0, z});
        }
    }
    variation = PlaceModel(startBlock, info, sequence, variation);
    // Counts the piece's length even if no logic or model could be placed, so Build still moves
    // forward.
    return startBlock + info.GetSequenceLengthInBlocks(sequence);
}

int RouteChunk::PlaceModel(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence, int variation) {
    // Without a theme manager the count is 0, and PlaceModelPiece then returns before using the
    // number.
    const int count =
        _themeManager ? _themeManager->GetEnvironmentModelVariationCount(RouteCategory::Default, info.Kind()) : 0;
    // Scenery looks are not part of what a run's seed repeats.
    const auto draw = [count] { return SharedRandom().Between(1, count + 1); };
    if (info.HasSides()) {
        // Each side draws its own number, so left and right can look different. The 0 returned
        // means that there is nothing to repeat.
        PlaceModelPiece(startBlock, info, sequence, EnvironmentSide::Left, draw());
        PlaceModelPiece(startBlock, info, sequence, EnvironmentSide::Right, draw());
        return 0;
    }
    // Numbers start at 1, which leaves 0 to mean that none has been drawn. If the first piece of a
    // sequence draws 3 and the kind keeps its variation, the following pieces use 3 too.
    if (variation == 0 || !info.UseSameVariationPerSequence()) {
        variation = draw();
    }
    PlaceModelPiece(startBlock, info, sequence, EnvironmentSide::None, variation);
    return variation;
}

void RouteChunk::PlaceModelPiece(int startBlock, const EnvironmentInfo& info, EnvironmentSequence sequence,
                                 EnvironmentSide side, int variation) {
    if (!_themeManager) {
        return;
    }
    // A missing prefab or pooled object leaves a gap in the scenery without stopping the build.
    const Ref<Transform> prefab =
        _themeManager->GetEnvironmentSegmentModel(RouteCategory::Default, info.Kind(), sequence, side, variation);
    if (!prefab) {
        return;
    }
    const Ref<Transform> model = PoolManager::Spawn(prefab);
    if (!model) {
        return;
    }
    TakeContent(*model);
    model->SetParent(_environmentTransform, Keep::LocalPlacement);
    model->SetLocalPosition({0, 0, static_cast<float>(startBlock * BlockLength)});
}

// Adds the selectors and track objects of a spawned piece to the chunk's lists. A
// PlaceholderPrefab on the piece already holds both lists and spares the search through the
// subtree; when there is one, it is relied on alone.
void RouteChunk::TakeContent(Transform& content) {
    if (const Ref<PlaceholderPrefab> lists = content.Owner().Get<PlaceholderPrefab>()) {
        _environmentSelectors.insert(_environmentSelectors.end(), lists->Selectors().begin(), lists->Selectors().end());
        _environmentTrackObjects.insert(_environmentTrackObjects.end(), lists->TrackObjects().begin(),
                                        lists->TrackObjects().end());
        return;
    }
    for (const Ref<Selector>& selector : content.Owner().GetAll<Selector>(Reach::Subtree, Inactive::Include)) {
        _environmentSelectors.push_back(selector);
    }
    for (const Ref<TrackObject>& trackObject : content.Owner().GetAll<TrackObject>(Reach::Subtree, Inactive::Include)) {
        _environmentTrackObjects.push_back(trackObject);
    }
}

// Chooses the ground for one block. Epic and Gates are settled by type alone, other open
// environments follow the constraint, and Tube, Pillars and Station get a shadowed piece whose
// start, middle or end depends on the neighbouring blocks.
zemlin::EnvironmentBaseKind RouteChunk::PlaceBaseRule(const zemlin::EnvironmentKind& current,
                                                      const zemlin::EnvironmentKind& previous,
                                                      const zemlin::EnvironmentKind& desired,
                                                      const zemlin::EnvironmentBaseKind& constraint,
                                                      const zemlin::EnvironmentBaseKind& next, int block,
                                                      int endBlock) const {
    const EnvironmentType type = current.Type();
    if (type == EnvironmentType::Epic) {
        return EnvironmentBaseKind::None;
    }
    if (type == EnvironmentType::Gates) {
        return EnvironmentBaseKind::Tracks3GatesShadow;
    }
    if (type != EnvironmentType::Tube && type != EnvironmentType::Pillars && type != EnvironmentType::Station) {
        if (!(constraint == EnvironmentBaseKind::None)) {
            return constraint;
        }
        const Ref<Route> route = RouteOf(*this);
        // Three tracks are filled in for routes of the default type; on other routes, or without a
        // route, unconstrained blocks get no ground from here.
        return route && route->Type() == RouteType::Default ? EnvironmentBaseKind::Tracks3 : EnvironmentBaseKind::None;
    }
    const Ref<zemlin::Theme> theme = _themeManager ? _themeManager->Theme() : nullptr;
    // A theme may have tube or pillar environments without track, and this overrides even a forced
    // base.
    if (theme && ((type == EnvironmentType::Tube && theme->TubeNoTrack) ||
                  (type == EnvironmentType::Pillars && theme->PillarsNoTrack))) {
        return EnvironmentBaseKind::None;
    }
    const int tracks = constraint.NumTracks();
    if (!(current == previous)) {
        return ShadowPiece(tracks, EnvironmentBaseShadowSequence::Start);
    }
    // Reaching the last blocks is not enough to end the shadow, because the same environment may
    // go on in the next chunk. It ends if the current kind is not the desired one, if the builder
    // announces a change, or if the next block has a base constraint.
    const bool segmentEnds = !(current == desired) || (_builder && _builder->WillChangeEnvironment(Length())) ||
                             !(next == EnvironmentBaseKind::None);
    // The last two blocks qualify, since a tube's end piece is 2 blocks long: with an end block of
    // 9, a base placed at 8 covers 8 and 9.
    if (block >= endBlock - 1 && segmentEnds) {
        return ShadowPiece(tracks, EnvironmentBaseShadowSequence::End);
    }
    return ShadowPiece(tracks, EnvironmentBaseShadowSequence::Mid);
}

// Returns the length in blocks even when no ground is placed, so that Build's base cursor keeps
// moving.
int RouteChunk::CreateBase(int block, const zemlin::EnvironmentBaseKind& kind, const zemlin::EnvironmentKind& current) {
    const bool shortPiece = (kind.ShadowSequence() == EnvironmentBaseShadowSequence::Start ||
                             kind.ShadowSequence() == EnvironmentBaseShadowSequence::End) &&
                            (current.Type() == EnvironmentType::Pillars || current.Type() == EnvironmentType::Station);
    // The gates piece takes 4 blocks, the start and end shadows of pillars and stations take 1,
    // and everything else takes 2. A pillar stretch thus goes on with its middle pieces from its
    // second block.
    const int length = kind == EnvironmentBaseKind::Tracks3GatesShadow ? 4 : shortPiece ? 1 : 2;
    const Ref<zemlin::Theme> theme = _themeManager ? _themeManager->Theme() : nullptr;
    if (kind.Type() == EnvironmentBaseType::Empty || (theme && theme->ShouldIgnoreBase(current))) {
        return length;
    }
    const EnvironmentBaseInfo info(kind, length);
    const Ref<Transform> prefab =
        AssetManager::IsInstantiated() ? AssetManager::Instance()->GetEnvironmentBaseModel(info) : nullptr;
    if (!prefab) {
        QuexDebug::LogError("Env Base at block " + std::to_string(block) + ", no model for ground " + info.ToString());
        return length;
    }
    if (const Ref<Transform> ground = PoolManager::Spawn(prefab)) {
        ground->SetParent(_environmentTransform, Keep::LocalPlacement);
        ground->SetLocalPosition({0, 0, static_cast<float>(block * BlockLength)});
    }
    return length;
}

void RouteChunk::HideLogic(float gamePositionZLimit) {
    HideLogicWhere([&](Transform& node) {
        const Ref<Collider> collider = node.Owner().Get<Collider>();
        // With a collider its near edge counts: one reaching from game z 95 to 130 is hidden for a
        // limit of 100, because 95 lies before it. Without one the object's own position decides.
        const float worldZ = collider ? collider->WorldBounds().Min().z : node.Position().z;
        return GamePositionRoot::Instance()->GetGamePosition(Vec3(0, 0, worldZ)).z < gamePositionZLimit;
    });
}

void RouteChunk::HideLogicWhere(const std::function<bool(Transform& logic)>& hides) {
    // Walks a copy, so a callback that changes the children does not upset the loop.
    for (Transform* child : std::vector<Transform*>(Node().Children())) {
        if (child != _environmentTransform.Get()) {
            HideLogicBelow(*child, hides);
        }
    }
}

void RouteChunk::HideLogicBelow(Transform& node, const std::function<bool(Transform&)>& hides) {
    // A SnapObject marks the unit that is hidden as a whole. Nodes without one are only searched
    // through, and nothing below a SnapObject is tested on its own because it moves along with it.
    if (!node.Owner().Get<SnapObject>()) {
        for (Transform* child : std::vector<Transform*>(node.Children())) {
            HideLogicBelow(*child, hides);
        }
        return;
    }
    // Objects on the Unremovable layer stay in place whatever the condition says.
    if (node.Owner().Layer() != Layers::Instance().Unremovable && hides(node)) {
        HideLogicObject(node);
    }
}

void RouteChunk::HideLogicObject(Transform& node) {
    ForEachActiveHideable(node, &IHideable::Hide);
    const Ref<Transform> key(node);
    const bool alreadyHidden =
        std::ranges::any_of(_hiddenObstacles, [&](const auto& entry) { return entry.first == key; });
    // An object is moved and recorded once. Recording it again would store the moved position as
    // the one to return to.
    if (!alreadyHidden) {
        _hiddenObstacles.emplace_back(key, node.LocalPosition());
        node.SetLocalPosition(node.LocalPosition() + LogicHideOffset);
    }
}

void RouteChunk::RestoreHiddenLogic() {
    for (const auto& [node, localPosition] : _hiddenObstacles) {
        if (!node) {
            continue;
        }
        // Moved back before Restore is called, so the components react with the object in its
        // authored place.
        node->SetLocalPosition(localPosition);
        ForEachActiveHideable(*node, &IHideable::Restore);
    }
    _hiddenObstacles.clear();
}

// Activates one object per frame to spread the work, authored objects first and generated ones
// after. Inactive or destroyed entries are passed over without waiting a frame.
Routine RouteChunk::ActivateTrackObjectsASync() {
    // A copy of the list, because the members can change while the routine waits between frames.
    std::vector<Ref<TrackObject>> all = _trackObjects;
    all.insert(all.end(), _environmentTrackObjects.begin(), _environmentTrackObjects.end());
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (!all[index]) {
            QuexDebug::LogError(Format("{0} inst {1} ActivateTrackObjects found destroyed track object at index {2}",
                                       Name(), Owner().Id(), index));
            continue;
        }
        if (all[index]->Owner().IsActive()) {
            all[index]->Activate();
            co_await NextFrame();
        }
    }
}

Routine RouteChunk::DeactivateTrackObjects() {
    // Raised before any object is deactivated, while they are all still as they were.
    OnDeactivate.Raise();
    std::vector<Ref<TrackObject>> all = _trackObjects;
    all.insert(all.end(), _environmentTrackObjects.begin(), _environmentTrackObjects.end());
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (!all[index]) {
            QuexDebug::LogError(Format("{0} inst {1} DeactivateTrackObjects found destroyed track object at index {2}",
                                       Name(), Owner().Id(), index));
            continue;
        }
        if (all[index]->Owner().IsActive() && all[index]->Owner().ActiveSelf()) {
            all[index]->Deactivate();
            co_await NextFrame();
        }
    }
    // Reached after the last object, so the generated ones stay listed while the routine is under
    // way. The authored list is kept, as those objects remain part of the chunk.
    _environmentTrackObjects.clear();
}

Routine RouteChunk::Destruct() {
    // Both neighbours are unlinked before the first wait, so neither can reach this chunk while it
    // is being emptied over the following frames. They are not linked to each other.
    if (Previous) {
        Previous->Next = nullptr;
    }
    if (Next) {
        Next->Previous = nullptr;
    }
    Previous = nullptr;
    Next = nullptr;
    // A snapshot: an object that is not pooled stays a child until the end of the frame.
    for (Transform* child : std::vector<Transform*>(_environmentTransform->Children())) {
        PoolManager::Despawn(Ref<Transform>(child));
        co_await NextFrame();
    }
    // Cleared after the last child has been despawned, so the chunk still counts as built until
    // then.
    _built = false;
}

std::string RouteChunk::ToString() const {
    // Reads "None" until Initialize has supplied a builder, and also while the chunk is not below
    // a route.
    const std::string routeType = _builder && RouteOf(*this) ? EnumName(RouteOf(*this)->Type()) : "None";
    return Format("[RouteChunk: name={0} routeType={1}, length={2}, z={3}]", Name(), routeType, Length(),
                  Node().Position().z);
}

}  // namespace zemlin
