/*
 * Merges the current theme's lane pieces into ground models when the manager initialises, and
 * answers look-ups for them afterwards. `CombineGroundModels` copies the theme's pieces three
 * times and walks `COMBINATIONS`, where a row with the pieces it needs becomes a model stored
 * under its `EnvironmentBaseInfo`. The row's preload amount goes to that model's pool, and the
 * pools are balanced once at the end. `GetEnvironmentBaseTemplates` reads the same table but
 * returns the theme's own pieces, unmerged.
 */
#include "presentation/bundles/AssetManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/meshes/MeshUtil.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "storage/logging/QuexDebug.h"
#include "track/theme/GroundAssetGroup.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

namespace {

using Piece = Ref<Transform> GroundAssetGroup::*;

// Drives both the copying and the destroying of a group. A member left out here stays unset in the
// copies, so a row that names it would get no piece.
constexpr Piece EVERY_PIECE[] = {
    &GroundAssetGroup::Ground,
    &GroundAssetGroup::GroundShadowMid,
    &GroundAssetGroup::GroundShortShadowStart,
    &GroundAssetGroup::GroundShortShadowEnd,
    &GroundAssetGroup::Track,
    &GroundAssetGroup::TrackShadowStart,
    &GroundAssetGroup::TrackShadowMid,
    &GroundAssetGroup::TrackShadowEnd,
    &GroundAssetGroup::TrackShortShadowStart,
    &GroundAssetGroup::TrackShortShadowEnd,
    &GroundAssetGroup::TracksGates,
    &GroundAssetGroup::TracksGatesShadow,
    &GroundAssetGroup::TracksSpecial,
};

/// One kind of stretch: its lane pieces, left to right, and how many copies its pool keeps ready.
struct Combination {
    // Bound by reference, so building the table does not read the static infos, which another
    // source file may construct later. They are read when a row is used.
    const EnvironmentBaseInfo& info;
    // A null member pointer means that the lane has no piece of its own, as in the gates and
    // special rows.
    Piece left;
    Piece middle;
    Piece right;
    int preloadAmount;
};

using G = GroundAssetGroup;
using I = EnvironmentBaseInfo;

// The short shadows across all three lanes keep four ready, not two as the other ends do: the track lays up to four of
// them within the built reach at once, and with two the pool made the others in the middle of a run.
// clang-format off
const Combination COMBINATIONS[] = {
    {I::Tracks0,                 &G::Ground,                 &G::Ground,                 &G::Ground,                 2},
    {I::Tracks1,                 &G::Ground,                 &G::Track,                  &G::Ground,                 2},
    {I::Tracks1ShadowMid,        &G::GroundShadowMid,        &G::TrackShadowMid,         &G::GroundShadowMid,        2},
    {I::Tracks1ShortShadowStart, &G::GroundShortShadowStart, &G::TrackShortShadowStart,  &G::GroundShortShadowStart, 2},
    {I::Tracks1ShortShadowEnd,   &G::GroundShortShadowEnd,   &G::TrackShortShadowEnd,    &G::GroundShortShadowEnd,   2},
    {I::Tracks2,                 &G::Track,                  &G::Ground,                 &G::Track,                  4},
    {I::Tracks2ShadowMid,        &G::TrackShadowMid,         &G::GroundShadowMid,        &G::TrackShadowMid,         8},
    {I::Tracks2ShortShadowStart, &G::TrackShortShadowStart,  &G::GroundShortShadowStart, &G::TrackShortShadowStart,  4},
    {I::Tracks2ShortShadowEnd,   &G::TrackShortShadowEnd,    &G::GroundShortShadowEnd,   &G::TrackShortShadowEnd,    4},
    {I::Tracks3,                 &G::Track,                  &G::Track,                  &G::Track,                  18},
    {I::Tracks3ShadowStart,      &G::TrackShadowStart,       &G::TrackShadowStart,       &G::TrackShadowStart,       4},
    {I::Tracks3ShadowMid,        &G::TrackShadowMid,         &G::TrackShadowMid,         &G::TrackShadowMid,         15},
    {I::Tracks3ShadowEnd,        &G::TrackShadowEnd,         &G::TrackShadowEnd,         &G::TrackShadowEnd,         2},
    {I::Tracks3ShortShadowStart, &G::TrackShortShadowStart,  &G::TrackShortShadowStart,  &G::TrackShortShadowStart,  4},
    {I::Tracks3ShortShadowEnd,   &G::TrackShortShadowEnd,    &G::TrackShortShadowEnd,    &G::TrackShortShadowEnd,    4},
    {I::Tracks3Gates,            nullptr,                    &G::TracksGates,            nullptr,                    2},
    {I::Tracks3GatesShadow,      nullptr,                    &G::TracksGatesShadow,      nullptr,                    2},
    {I::Tracks3Special,          nullptr,                    &G::TracksSpecial,          nullptr,                    2},
};
// clang-format on

// The centres of the lanes.
constexpr Vec3 LEFT_LANE{-20, 0, 0};
constexpr Vec3 RIGHT_LANE{20, 0, 0};
/// Where the models wait, under the manager.
constexpr Vec3 OUT_OF_SIGHT{0, -500, 0};

// Null has two causes: the row names no piece for the lane, or the group holds none. The test must
// come first, because applying a null member pointer is undefined.
Ref<Transform> PieceOf(const GroundAssetGroup& group, Piece piece) {
    return piece ? group.*piece : nullptr;
}

// One group holds one copy of each piece, so it can fill a given piece into one lane of a model at
// a time.
GroundAssetGroup InstantiateAll(const GroundAssetGroup& templates) {
    GroundAssetGroup copies;
    for (const Piece piece : EVERY_PIECE) {
        copies.*piece = SceneObjectUtil::InstantiateTransform(templates.*piece);
    }
    return copies;
}

// Pieces that the group lacks are skipped.
void DestroyAll(const GroundAssetGroup& copies) {
    for (const Piece piece : EVERY_PIECE) {
        if (const Ref<Transform> copy = copies.*piece) {
            Kill(copy->Owner());
        }
    }
}

std::string NameOrEmpty(const Ref<Transform>& piece) {
    return piece ? piece->Owner().Name() : "";
}

// None while there is no theme manager, and also while the manager has no theme.
Ref<Theme> CurrentTheme() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    return themes ? themes->Theme() : nullptr;
}

}  // namespace

ENGINE_REGISTER(AssetManager);

void AssetManager::Describe(TypeBuilder<AssetManager>& type) {
    type.Base<SingletonComponentBase>();
}

// The theme must be set by now: without one `CombineGroundModels` returns at once, and nothing
// here builds the models later.
void AssetManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
    CombineGroundModels();
}

// Searches without inserting, so asking for an unknown kind leaves the map as it was.
Ref<Transform> AssetManager::GetEnvironmentBaseModel(const EnvironmentBaseInfo& info) const {
    const auto found = _combinedEnvBaseModels.find(info);
    return found == _combinedEnvBaseModels.end() ? nullptr : found->second;
}

// Needs no manager instance, as it goes straight to the theme. These are the originals and not
// copies, so callers must not move or destroy them. A single entry may be null: for `Tracks3Gates`
// both sides are null and the middle is `TracksGates`.
std::array<Ref<Transform>, 3> AssetManager::GetEnvironmentBaseTemplates(const EnvironmentBaseInfo& info) {
    const Ref<Theme> theme = CurrentTheme();
    if (!theme) {
        return {};
    }
    const GroundAssetGroup pieces = theme->GroundAssets();
    for (const Combination& row : COMBINATIONS) {
        if (row.info == info) {
            return {PieceOf(pieces, row.left), PieceOf(pieces, row.middle), PieceOf(pieces, row.right)};
        }
    }
    return {};
}

void AssetManager::CombineGroundModels() {
    const Ref<Theme> theme = CurrentTheme();
    if (!theme) {
        return;
    }
    const GroundAssetGroup templates = theme->GroundAssets();
    // Three groups are needed because a transform has one parent at a time and a row may use the
    // same piece in several lanes: `Tracks3` takes `Track` from all three.
    const GroundAssetGroup lefts = InstantiateAll(templates);
    const GroundAssetGroup middles = InstantiateAll(templates);
    const GroundAssetGroup rights = InstantiateAll(templates);
    for (const Combination& row : COMBINATIONS) {
        // A piece that stands alone in the middle comes from the first group.
        const bool alone = !row.left && !row.right;
        CombineEnvironmentBaseModelsAndStore(row.info, PieceOf(lefts, row.left),
                                             PieceOf(alone ? lefts : middles, row.middle), PieceOf(rights, row.right),
                                             row.preloadAmount);
    }
    // Only after the last row, since rows share the copies: `Ground` on the left serves both
    // `Tracks0` and `Tracks1`.
    for (const GroundAssetGroup* group : {&lefts, &middles, &rights}) {
        DestroyAll(*group);
    }
    // Comes after the loop so that the rows have already set their pools' preload amounts.
    PoolManager::TriggerPoolBalancing();
}

void AssetManager::CombineEnvironmentBaseModelsAndStore(const EnvironmentBaseInfo& info, Ref<Transform> left,
                                                        Ref<Transform> middle, Ref<Transform> right,
                                                        int preloadAmount) {
    // Regular kinds need both sides, while gates and special ones may come without. The check
    // stands before the model is created, so a rejected row leaves no empty object behind and no
    // entry in the map.
    const EnvironmentBaseType type = info.EnvironmentBaseKind().Type();
    if (type != EnvironmentBaseType::Gates && type != EnvironmentBaseType::Special && (!left || !right)) {
        QuexDebug::LogError(
            "Can't combine regular track models (not Gates/Special), one of the sides is null, left = '" +
            NameOrEmpty(left) + "' right = '" + NameOrEmpty(right) + "'");
        return;
    }
    SceneObject& model = Scene::Create(EnvironmentBaseInfo::GetName(info));
    const std::pair<Ref<Transform>, Vec3> placed[] = {{left, LEFT_LANE}, {middle, Vec3()}, {right, RIGHT_LANE}};
    // For `Tracks1` the left copy of `Ground` goes to x = -20, the middle copy of `Track` to
    // `Vec3()` and the right copy of `Ground` to x = 20. The pieces must hang under the model
    // before the merge, which is given only the model.
    for (const auto& [piece, lane] : placed) {
        if (piece) {
            HierarchyUtility::Reparent(*piece, model.Node(), lane);
        }
    }
    if (const Shared<ModelInfo> combined = MeshUtil::CombineMeshes(model, true)) {
        const Ref<MeshRenderer> renderer = SceneObjectUtil::AddComponentIfMissing<MeshRenderer>(model);
        combined->Mesh->SetName(EnvironmentBaseInfo::GetName(info));
        renderer->SetSharedMesh(combined->Mesh);
        renderer->SetSharedMaterials(combined->Materials);
    }
    // The pieces leave the model before it becomes a template. Left inside, they would still
    // belong to it when the copies are destroyed, and later rows need them again.
    for (const auto& [piece, lane] : placed) {
        if (piece) {
            piece->SetParent(nullptr);
        }
    }
    _combinedEnvBaseModels[info] = model.Node();
    HierarchyUtility::Reparent(model.Node(), Node(), OUT_OF_SIGHT);
    // The pool belongs to this very transform, the one that `GetEnvironmentBaseModel` returns. A
    // `Tracks3` model asks for 18 copies, a `Tracks3Gates` one for 2.
    PoolManager::GetPrefabPool(model.Node())->preloadAmount = preloadAmount;
}

}  // namespace zemlin
