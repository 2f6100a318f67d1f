/*
 * Turns the draws submitted for one camera into a short, ordered list of GPU calls. Each addition
 * ends in `Add`, which stores an item and a small sort key that refers to it by index. `Finish`
 * sorts only the keys, and `Append` then copies the items out in that order, merging neighbours
 * where it can. Loose quads wait in `_unorderedQuads` until their place is known. `Begin` must
 * come first, since culling, distances and placements are all worked out from the viewpoint it
 * stores.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr int BOX_CORNERS = 8;

struct Interval {
    float low = 0;
    float high = 0;
};

/// Whether a stretch of one clip axis, moved by the bend at any of its depths, can reach the screen.
bool ReachesScreen(float centre, float extent, float bend, Interval squaredDepth, float farthest) {
    // The bend may be negative, and then the greater depth gives the least shift, so both ends are
    // tried.
    const float leastShift = std::min(bend * squaredDepth.low, bend * squaredDepth.high);
    const float mostShift = std::max(bend * squaredDepth.low, bend * squaredDepth.high);
    return centre - extent + leastShift <= farthest && centre + extent + mostShift >= -farthest;
}

// Calls with parameters never match, even when both point to the same ones.
bool SameState(const DrawCall& one, const DrawCall& other) {
    return one.material == other.material && one.shader == other.shader && one.texture == other.texture &&
           !one.parameters && !other.parameters && one.clip == other.clip;
}

// Quad calls have a null mesh and would compare equal on it, so a mesh is required first.
// `mirrored` must match because a call has one such flag for all its placements.
bool CanShareInstances(const DrawCall& one, const DrawCall& other) {
    return one.mesh && one.mesh == other.mesh && one.subMesh == other.subMesh && one.firstIndex == other.firstIndex &&
           one.indexCount == other.indexCount && !one.posed && !other.posed && one.mirrored == other.mirrored &&
           SameState(one, other);
}

DrawCall CallWith(const Material& material, const ShaderValues* parameters) {
    return {
        .shader = material.GetShader().Get(),
        .material = &material,
        .texture = material.MainTexture().Get(),
        .parameters = parameters,
    };
}

}  // namespace

int DrawCall::TriangleCount() const {
    // 36 indices at 5 placements make 60 triangles. Quads count two each, whatever the placement
    // count.
    return mesh ? indexCount / 3 * placementCount : quadCount * 2;
}

void DrawList::Begin(const Viewpoint& viewpoint) {
    _viewpoint = viewpoint;
    // The conjugate of a unit quaternion is its inverse. The matrix only rotates, so the camera's
    // position must be subtracted from a point before it is applied.
    _worldToView = glm::mat4_cast(glm::conjugate(viewpoint.rotation));
    _viewProjection = viewpoint.projection * _worldToView;
    // Read once here, so a later change to the global value does not affect culling until the next
    // `Begin`.
    _bend = viewpoint.bendsWorld ? Vec2(ShaderValues::Globals().GetVector("_Distort")) : Vec2();

    _items.clear();
    _order.clear();
    _unorderedQuads.clear();
    _calls.clear();
    _placements.clear();
    _looseQuads.Edit().clear();
}

bool DrawList::Sees(const Bounds& worldBounds, int layer, bool bends) const {
    const Bounds inView = InView(worldBounds);
    const float nearest = inView.centre.z - inView.extents.z;
    const float farthest = inView.centre.z + inView.extents.z;

    // The limit is compared with depth along the view, not straight-line distance, and 0 or less
    // means no limit. A box whose near side is at depth 60 is dropped by a limit of 50.
    const float layerLimit = _viewpoint.cullDistances[layer];
    if (farthest < _viewpoint.nearPlane || nearest > _viewpoint.farPlane || (layerLimit > 0 && nearest > layerLimit)) {
        return false;
    }
    return ReachesEdges(inView, nearest, farthest, bends);
}

bool DrawList::SeesWithinEdges(const Bounds& worldBounds, bool bends) const {
    const Bounds inView = InView(worldBounds);
    const float nearest = inView.centre.z - inView.extents.z;
    const float farthest = inView.centre.z + inView.extents.z;
    // In perspective, whatever lies wholly behind the camera has no w above 0, and the clipping drops it whatever its
    // depth. A shader may put a vertex at any depth, so the near and far planes tell nothing here.
    const bool perspective = _viewpoint.projection[2][3] != 0;
    if (perspective && farthest <= 0) {
        return false;
    }
    return ReachesEdges(inView, nearest, farthest, bends);
}

Bounds DrawList::InView(const Bounds& worldBounds) const {
    return Bounds{worldBounds.centre - _viewpoint.position, worldBounds.extents}.Transformed(_worldToView);
}

bool DrawList::ReachesEdges(const Bounds& inView, float nearest, float farthest, bool bends) const {
    const auto& [centre, extents] = inView;
    // The clip w of a depth: the depth itself in perspective, else 1.
    const Mat4& projection = _viewpoint.projection;
    const Interval w{projection[2][3] * nearest + projection[3][3], projection[2][3] * farthest + projection[3][3]};
    // A box that reaches behind the camera contains depth 0, so its least square is 0 and its
    // greatest may come from either end: w from -6 to 5 gives 0 to 36.
    const Interval squared{w.low > 0 ? w.low * w.low : 0, std::max(w.low * w.low, w.high * w.high)};
    const Vec2 bend = bends ? _bend : Vec2();
    return ReachesScreen(centre.x * projection[0][0], extents.x * projection[0][0], bend.x, squared, w.high) &&
           ReachesScreen(centre.y * projection[1][1], extents.y * projection[1][1], bend.y, squared, w.high);
}

void DrawList::AddQuads(const QuadDraw& draw) {
    DrawCall call = draw.material ? CallWith(*draw.material, nullptr) : DrawCall{.shader = &Shader::Flat()};
    call.texture = draw.texture ? draw.texture : call.texture;
    call.quads = draw.quads;
    // The count is taken now, so quads added to the batch later are not part of this call.
    call.quadCount = draw.quads->QuadCount();
    if (draw.clip) {
        call.clip = OutlineOnScreen(*draw.clip);
    }
    AddCall(call, draw.toWorld, draw.queue);
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld, Vec3 worldCentre,
                       const ShaderValues* parameters, const PosedVertices* posed) {
    DrawCall call = CallWith(material, parameters);
    call.mesh = &mesh;
    call.subMesh = subMesh;
    call.indexCount = static_cast<int>(mesh.Triangles(subMesh).size());
    call.posed = posed;
    // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1, but
    // (-1, -1, 1) gives 1. A posed mesh brings its own answer.
    call.mirrored = posed ? posed->mirrored : glm::determinant(glm::mat3(toWorld)) < 0;
    Add(call, toWorld, material.RenderQueue(), DistanceTo(worldCentre));
}

void DrawList::AddMeshPart(const Mesh& mesh, int subMesh, int firstIndex, int indexCount, const Material& material,
                           const Mat4& toWorld, Vec3 worldCentre, const ShaderValues* parameters) {
    DrawCall call = CallWith(material, parameters);
    call.mesh = &mesh;
    call.subMesh = subMesh;
    call.firstIndex = firstIndex;
    call.indexCount = indexCount;
    call.mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    Add(call, toWorld, material.RenderQueue(), DistanceTo(worldCentre));
}

std::span<QuadVertex> DrawList::AddLooseQuads(int count, const Material& material, Vec3 worldCentre,
                                              const ShaderValues* parameters) {
    DrawCall call = CallWith(material, parameters);
    call.quads = &_looseQuads;
    // Must be read before the resize below. With 12 vertices already waiting, the new quads start
    // at quad 3. `Append` replaces this with their position in the ordered batch.
    call.firstQuad = static_cast<int>(_unorderedQuads.size() / 4);
    call.quadCount = count;
    Add(call, Mat4(), material.RenderQueue(), DistanceTo(worldCentre));

    _unorderedQuads.resize(_unorderedQuads.size() + count * 4);
    // The room is handed out even if `Add` turned the call down, so the caller can write to it
    // regardless; `Append` then never copies those vertices.
    return std::span(_unorderedQuads).last(count * 4);
}

void DrawList::AddCall(const DrawCall& call, const Mat4& toWorld, int queue) {
    Add(call, toWorld, queue, 0);
}

void DrawList::Add(const DrawCall& call, const Mat4& toWorld, int queue, float distance) {
    // A NaN distance would leave the sort without a consistent order, so such a draw is dropped
    // along with the empty ones.
    if (!call.shader || call.TriangleCount() == 0 || (call.clip && call.clip->IsEmpty()) || std::isnan(distance)) {
        return;
    }
    // The negated distance puts far things first, as blending needs: distances 10 and 4 become
    // ranks -10 and -4. Equal ranks fall back to the item number, which is the order of addition.
    SortKey key{.queue = queue, .rank = -distance, .item = static_cast<int>(_items.size())};
    // Only solid meshes with a material carry ids in their key. `Sort` recognises them by a mesh
    // id other than 0 and sets their rank.
    if (queue <= DrawQueue::LAST_SOLID && call.mesh && call.material) {
        key = {queue, 0, distance, call.material->Id(), call.mesh->Id(), call.subMesh, key.item};
    }
    _order.push_back(key);

    Mat4 fromCamera = toWorld;
    // Takes the camera's position off the translation column, to match `_viewProjection`, which
    // has none of its own.
    fromCamera[3] -= Vec4(_viewpoint.position, 0);
    // GLM stores columns, so the transpose makes each row available as one vector. The fourth row
    // is left out.
    const Mat4 rows = glm::transpose(fromCamera);
    _items.push_back({call, {rows[0], rows[1], rows[2]}});
}

// Depth along the view, not length: a point 3 to the side and 4 ahead is at 4, not 5.
float DrawList::DistanceTo(Vec3 worldPoint) const {
    return (_worldToView * Vec4(worldPoint - _viewpoint.position, 0)).z;
}

PixelRect DrawList::OutlineOnScreen(const Bounds& worldBounds) const {
    // These start the wrong way round so that the corners widen them. A box wholly off to the
    // right leaves `low` at 1 and `high` clamps to 1, which gives zero width, and `Add` drops the
    // call.
    Vec2 low(1, 1);
    Vec2 high(-1, -1);
    for (int corner = 0; corner < BOX_CORNERS; ++corner) {
        // Each bit of the number picks a side on one axis: corner 5 is (1, -1, 1).
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 point = worldBounds.centre + side * worldBounds.extents;
        const Vec4 projected = _viewProjection * Vec4(point - _viewpoint.position, 1);
        // A corner level with the camera or behind it has no usable projection, so the clip falls
        // back to the whole viewport.
        if (projected.w <= 0) {
            return _viewpoint.pixels;
        }
        low = glm::min(low, Vec2(projected) / projected.w);
        high = glm::max(high, Vec2(projected) / projected.w);
    }
    const PixelRect& pixels = _viewpoint.pixels;
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(
            glm::round((glm::clamp(point, -1.0f, 1.0f) * 0.5f + 0.5f) * Vec2(pixels.width, pixels.height)));
    };
    const glm::ivec2 start = toPixels(low);
    // Both edges are rounded and then subtracted, so boxes that share an edge on screen meet at
    // the same pixel. On 800 pixels, 0.5 becomes 0.75 * 800 = 600.
    const glm::ivec2 size = toPixels(high) - start;
    return {pixels.x + start.x, pixels.y + start.y, size.x, size.y};
}

// Call once for each `Begin`: a second call would append everything again.
void DrawList::Finish() {
    Sort();
    DrawBackgroundBehindSolids();
    for (const SortKey& key : _order) {
        Append(_items[key.item]);
    }
}

/// Solid things that can share a call are kept together, and each such group takes the rank of its nearest member, so
/// that most hidden pixels fail the depth test before they are shaded.
void DrawList::Sort() {
    const auto inOrder = [](const SortKey& key) {
        return std::tie(key.queue, key.rank, key.material, key.mesh, key.subMesh, key.distance, key.item);
    };
    const auto groupOf = [](const SortKey& key) { return std::tie(key.queue, key.material, key.mesh, key.subMesh); };

    // All solid ranks are still 0 here, so this brings each group together with its nearest member
    // first.
    std::ranges::sort(_order, {}, inOrder);
    const SortKey* nearest = nullptr;
    for (SortKey& key : _order) {
        if (key.mesh != 0) {
            // The first key of a run is its nearest. If group A lies at 2 and 9 and group B at 5,
            // the ranks become 2, 2 and 5, so all of A is drawn before B.
            nearest = nearest && groupOf(*nearest) == groupOf(key) ? nearest : &key;
            key.rank = nearest->distance;
        }
    }
    std::ranges::sort(_order, {}, inOrder);
}

/// The background fills the whole view, but the solid world hides most of it. Drawn after the opaque things that
/// write depth, and on the far plane, it is shaded only in the gaps; the picture is the same, since those things
/// replace whatever lay under them. It goes no later than the first solid that lets it show through, and stays first
/// if any of it would paint over what was drawn before.
void DrawList::DrawBackgroundBehindSolids() {
    const auto settingsOf = [&](const SortKey& key) -> const ShaderSettings& {
        return _items[key.item].call.shader->Settings();
    };
    const auto isBackground = [](const SortKey& key) {
        return key.queue >= DrawQueue::BACKGROUND && key.queue < DrawQueue::SOLID;
    };
    const auto hidesWhatLiesBehind = [&](const SortKey& key) {
        return key.queue <= DrawQueue::LAST_SOLID && settingsOf(key).blend == BlendMode::None &&
               settingsOf(key).depth == DepthMode::Write;
    };
    const auto background = std::ranges::find_if(_order, isBackground);
    const auto backgroundEnd = std::find_if_not(background, _order.end(), isBackground);
    // True as well when there is no background, and the rotation below then moves nothing.
    if (!std::all_of(background, backgroundEnd,
                     [&](const SortKey& key) { return settingsOf(key).depth == DepthMode::Behind; })) {
        return;
    }
    const auto hiding = std::find_if_not(backgroundEnd, _order.end(), hidesWhatLiesBehind);
    // Swaps the two runs and keeps the order within each: background, solid 1, solid 2, blended
    // becomes solid 1, solid 2, background, blended.
    std::rotate(background, backgroundEnd, hiding);
}

void DrawList::Append(const Item& item) {
    DrawCall call = item.call;
    DrawCall* previous = _calls.empty() ? nullptr : &_calls.back();

    if (call.quads == &_looseQuads) {
        const auto vertices = std::span(_unorderedQuads).subspan(call.firstQuad * 4, call.quadCount * 4);
        call.firstQuad = _looseQuads.QuadCount();
        std::vector<QuadVertex>& ordered = _looseQuads.Edit();
        ordered.insert(ordered.end(), vertices.begin(), vertices.end());
        // The previous call's quads end the ordered batch, so a larger count takes in the new
        // ones: 3 quads and then 2 become one call of 5. No placement is added, as loose quads all
        // have the same one.
        if (previous && previous->quads == &_looseQuads && SameState(*previous, call)) {
            previous->quadCount += call.quadCount;
            return;
        }
    }

    call.firstPlacement = static_cast<int>(_placements.size());
    _placements.push_back(item.placement);
    // The last call's placements end the list, so the one just pushed extends its run. Only the
    // last call is tried, which is why `Sort` has to make sharers neighbours.
    if (previous && CanShareInstances(*previous, call)) {
        ++previous->placementCount;
    } else {
        _calls.push_back(call);
    }
}

}  // namespace engine
