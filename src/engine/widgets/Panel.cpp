/*
 * Collects the quads of the widgets below each enabled panel, joins them into batches of one
 * paint, and hands these to the draw lists. RefreshAll takes the panels by depth: Refresh walks
 * the tree if it has changed, gathers the widgets and rebuilds the batches if need be, and then
 * the panel gets its range of queues. Submit relies on that having happened and reads the batches
 * as they are, adding the placement and clip of the moment.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <tuple>

#include <glm/common.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine {

namespace {

// Raw pointers: WhenEnabled adds a panel and WhenDisabled takes it out. RefreshAll leaves them
// sorted by depth.
constinit FirstUse<std::vector<Panel*>> enabledPanels;

Bounds Overlap(const Bounds& one, const Bounds& other) {
    const Vec3 low = glm::max(one.Min(), other.Min());
    // Boxes that do not meet give an empty box, not an inverted one: 0 to 10 and 20 to 30 give 20
    // to 20.
    return Bounds::Between(low, glm::max(low, glm::min(one.Max(), other.Max())));
}

/// Shifts a placement by less than a pixel, so that its origin falls on the corner of one and text stays crisp.
Mat4 SnappedToPixels(Mat4 toWorld, const DrawList& list) {
    const Viewpoint& view = list.From();
    // This element makes w depend on depth in a perspective projection, where a world unit has no
    // single size in pixels.
    const bool isOrthographic = view.projection[2][3] == 0;
    if (!isOrthographic || view.pixels.IsEmpty()) {
        return toWorld;
    }
    const Vec2 halfScreen = Vec2(view.pixels.width, view.pixels.height) / 2.0f;
    // An orthographic w is 1, so no division is needed. On a screen 800 wide, an x of 0.001
    // becomes 1.001 * 400 = 400.4, and the origin has to move by -0.4 pixels.
    const Vec2 pixel = (Vec2(list.ViewProjection() * Vec4(Vec3(toWorld[3]) - view.position, 1)) + 1.0f) * halfScreen;
    const Vec2 pixelsPerWorldUnit = halfScreen * Vec2(view.projection[0][0], view.projection[1][1]);
    // The shift is found along the camera's axes, so the camera's rotation turns it into a world
    // direction.
    toWorld[3] += Vec4(view.rotation * Vec3((glm::round(pixel) - pixel) / pixelsPerWorldUnit, 0), 0);
    return toWorld;
}

}  // namespace

ENGINE_REGISTER(Panel);

void Panel::Describe(TypeBuilder<Panel>& type) {
    type.Base<AnchoredRect>()
        .Field("depth", &Panel::_depth)
        .Field("alpha", &Panel::_alpha)
        .Field("clips", &Panel::_clips)
        .Field("clipCentre", &Panel::_clipCentre)
        .Field("clipSize", &Panel::_clipSize)
        .Property("clipOffset", &Panel::ClipOffset, &Panel::SetClipOffset);
}

void Panel::SetClipRegion(Vec2 centre, Vec2 size) {
    if (centre != _clipCentre || size != _clipSize) {
        _clipCentre = centre;
        _clipSize = size;
        // The fields are set by now, so whatever runs in these calls reads the new region. A
        // listener that sets the same region again raises nothing more.
        PullFollowers();
        OnClipMoved.Raise();
    }
}

void Panel::SetClipOffset(Vec2 offset) {
    if (std::exchange(_clipOffset, offset) != offset) {
        OnClipMoved.Raise();
    }
}

Rect Panel::FinalClip() const {
    const Vec2 corner = _clipCentre + _clipOffset - _clipSize / 2.0f;
    return {corner.x, corner.y, _clipSize.x, _clipSize.y};
}

Rect Panel::LocalRect() const {
    return _clips || IsAnchored() ? FinalClip() : WidgetRoot::ScreenIn(Node());
}

bool Panel::Shows(Vec3 worldPoint) const {
    if (_clips && !FinalClip().Contains(Node().PointToLocal(worldPoint))) {
        return false;
    }
    const Ref<Panel> parent = ParentPanel();
    return !parent || parent->Shows(worldPoint);
}

Ref<Panel> Panel::ParentPanel() const {
    const Ref<Transform> parent = Node().Parent();
    // Starting at the parent's object keeps the panel from finding itself.
    return parent ? parent->Owner().GetInParents<Panel>() : nullptr;
}

void Panel::RefreshAll() {
    std::ranges::sort(*enabledPanels, {}, [](const Panel* panel) { return std::pair(panel->_depth, panel->Id()); });
    int queue = DrawQueue::TRANSPARENT;
    for (Panel* panel : *enabledPanels) {
        Guarded([&] { panel->Refresh(); });
        // Refresh settles the batch count, so queues can only be given out after it. If the first
        // panel has 3 batches, the second starts 3 steps later, and their queues never mix.
        panel->_firstQueue = queue;
        queue += panel->_batchCount * QuadDraw::QUEUE_STEP;
    }
}

void Panel::WhenEnabled() {
    enabledPanels->push_back(this);
    // Makes the next Refresh walk the tree instead of trusting what was found before the panel was
    // disabled.
    _walkedVersion = 0;
    StartDrawing();
    AnchoredRect::WhenEnabled();
}

void Panel::WhenDisabled() {
    AnchoredRect::WhenDisabled();
    StopDrawing();
    std::erase(*enabledPanels, this);
    // Forgetting the batched widgets makes Refresh rebuild once the panel is enabled again. If
    // they still matched the gathered ones, the count would stay 0 and nothing would be drawn.
    _batched.clear();
    _batchCount = 0;
}

void Panel::Submit(DrawList& list) {
    if (_batchCount == 0 || !list.Sees(Owner().Layer())) {
        return;
    }
    QuadDraw draw{.toWorld = SnappedToPixels(Node().LocalToWorld(), list), .clip = WorldClip()};
    for (int index = 0; index < _batchCount; ++index) {
        const Batch& batch = _batches[index];
        draw.quads = &batch.quads;
        draw.queue = _firstQueue + index * QuadDraw::QUEUE_STEP;
        draw.texture = batch.paint.texture.Get();
        draw.material = batch.paint.material.Get();
        if (draw.texture || draw.material) {
            list.AddQuads(draw);
        }
    }
}

Rect Panel::RectInParent() const {
    const Rect clip = FinalClip();
    const Vec3 position = Node().LocalPosition();
    return {clip.x + position.x, clip.y + position.y, clip.width, clip.height};
}

void Panel::Occupy(const Rect& inParent) {
    // The inverse of RectInParent. With the object at 10, an offset of 5 and a wanted centre of
    // 40, the region's centre becomes 25. Rotation and scale play no part in either.
    const Vec2 centre = inParent.Centre() - (Vec2(Node().LocalPosition()) + _clipOffset);
    if (!IsSamePlace(centre, _clipCentre) || !IsSamePlace(inParent.Size(), _clipSize)) {
        SetClipRegion(centre, inParent.Size());
    }
}

void Panel::Refresh() {
    const Ref<WidgetRoot> root = WidgetRoot::Above(Node());
    _pixelsPerUnit = root ? 1 / root->UnitsPerPixel() : 1;

    const Ref<Transform> parent = Node().Parent();
    // This covers what lies above the panel. Its own alpha comes in through Gather, as Walk lists
    // the panel itself among the fading rectangles.
    const Ref<AnchoredRect> above = parent ? parent->Owner().GetInParents<AnchoredRect>() : nullptr;
    // Gather has to stand first, since it fills the list that is then compared.
    if (Gather(above ? above->FinalAlpha() : 1) || _gathered != _batched) {
        // Copied before Rebatch sorts the gathered list by depth, so that the copy stays in tree
        // order and compares equal to the next frame's.
        _batched = _gathered;
        Rebatch();
    }
}

void Panel::Walk() {
    _visited.clear();
    _fading.clear();
    _walkedVersion = Node().TreeVersion();
    Walk(Node(), -1);
}

void Panel::Walk(const Transform& node, int parent) {
    const auto firstRect = static_cast<int>(_fading.size());
    Widget* widget = nullptr;
    for (Component* component : std::span(node.Owner().Components()).subspan(1)) {
        auto* rect = dynamic_cast<AnchoredRect*>(component);
        if (!rect) {
            continue;
        }
        if (auto* own = dynamic_cast<Widget*>(rect)) {
            widget = own;
        } else if (rect != this) {
            // Takes back any widgets of this node that were listed before the other panel turned
            // up. The node is not recorded and its children are not walked.
            _fading.resize(firstRect);
            return;  // Another panel takes over here.
        }
        _fading.emplace_back(rect);
    }

    const auto index = static_cast<int>(_visited.size());
    _visited.push_back({parent, firstRect, static_cast<int>(_fading.size()) - firstRect, widget});
    for (const Transform* child : node.Children()) {
        if (child->Owner().IsActive()) {
            Walk(*child, index);
        }
    }
}

/// Answers whether any widget's quads have changed. The tree is walked again only once it has changed, since most
/// frames only move and fade what is there; alphas are read afresh each time, as animation writes them directly.
bool Panel::Gather(float alpha) {
    // A widget whose building changes the tree has the walk taken again, so that what it showed draws at once; a
    // second time, what it showed waits for the next frame.
    constexpr int MOST_WALKS = 2;
    // Kept across repeated walks, because a widget refreshed in the first round may report no
    // change in the second.
    bool changed = false;
    int walks = 0;
    const auto gather = [&] {
        _gathered.clear();
        _alphas.resize(_visited.size());
        for (std::size_t index = 0; index < _visited.size(); ++index) {
            const Visited& visited = _visited[index];
            // Parents come before their children, so the parent's value is ready. With 0.5 above
            // and rectangles of 0.8 and 0.5 here, the node gets 0.2. A disabled widget still fades
            // what is below it.
            float faded = visited.parent < 0 ? alpha : _alphas[visited.parent];
            for (int rect = visited.firstRect; rect < visited.firstRect + visited.rectCount; ++rect) {
                faded *= Clamp01(_fading[rect]->Alpha());
            }
            _alphas[index] = faded;

            Widget* widget = visited.widget.Get();
            if (!widget || !widget->IsActiveAndEnabled()) {
                continue;
            }
            changed |= widget->Refresh(*this, faded);
            // After the last permitted walk the round is finished with the nodes already found.
            // The versions still differ, so the next Refresh walks again.
            if (_walkedVersion != Node().TreeVersion() && walks < MOST_WALKS) {
                return false;
            }
            if (!widget->_placed.empty()) {
                _gathered.push_back({widget, widget->Depth(), static_cast<int>(_gathered.size())});
            }
        }
        return true;
    };
    do {
        if (_walkedVersion != Node().TreeVersion()) {
            Walk();
            ++walks;
        }
    } while (!gather());
    return changed;
}

void Panel::Rebatch() {
    ++_rebuildCount;
    _batchCount = 0;
    std::ranges::sort(_gathered, {}, [](const Entry& entry) { return std::pair(entry.depth, entry.treeOrder); });
    for (const Entry& entry : _gathered) {
        const Widget& widget = *entry.widget;
        Batch& batch = BatchFor(widget);
        batch.members.push_back(entry.widget);
        std::vector<QuadVertex>& vertices = batch.quads.Edit();
        vertices.insert(vertices.end(), widget._placed.begin(), widget._placed.end());
    }
}

/// A widget joins the latest batch of its paint, unless something that has been batched since would then cover it. So a
/// list of rows takes one draw for its sprites and one for its texts.
Panel::Batch& Panel::BatchFor(const Widget& widget) {
    const auto overlaps = [&](const Ref<Widget>& other) { return other->_placedExtent.Overlaps(widget._placedExtent); };
    // Take rows of sprite, text, sprite, text. The second sprite passes over the text batch if it
    // overlaps none of its members, and joins the first sprite; if it does overlap, it opens a
    // third batch.
    for (int index = _batchCount - 1; index >= 0; --index) {
        if (_batches[index].paint == widget._paint) {
            return _batches[index];
        }
        if (std::ranges::any_of(_batches[index].members, overlaps)) {
            break;
        }
    }

    if (_batchCount == std::ssize(_batches)) {
        _batches.emplace_back();
    }
    // Reuses a spare batch where there is one, so what an earlier rebuild left in it has to be
    // cleared.
    Batch& batch = _batches[_batchCount++];
    batch.paint = widget._paint;
    batch.quads.Edit().clear();
    batch.members.clear();
    return batch;
}

std::optional<Bounds> Panel::WorldClip() const {
    const Ref<Panel> parent = ParentPanel();
    const std::optional<Bounds> outer = parent ? parent->WorldClip() : std::nullopt;
    if (!_clips) {
        return outer;
    }
    // The clip is a box along the world's axes: a square of 100 turned by 45 degrees clips at a
    // box about 141 wide, whereas Shows tests the turned rectangle itself.
    const Bounds own = Bounds::Around(WorldCorners());
    return outer ? Overlap(own, *outer) : own;
}

std::optional<int> Panel::QueueOf(const Widget& widget) const {
    for (int index = 0; index < _batchCount; ++index) {
        if (std::ranges::any_of(_batches[index].members,
                                [&](const Ref<Widget>& member) { return member == &widget; })) {
            return _firstQueue + index * QuadDraw::QUEUE_STEP;
        }
    }
    // A widget that is disabled or has no quads is in no batch and so has no queue.
    return std::nullopt;
}

}  // namespace engine
