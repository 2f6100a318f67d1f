/*
 * Keeps a widget's size, pivot, anchors and collider in step, and turns its look into quads in its
 * panel's space. New sizes go through `Resize`, which constrains and stores them; its callers then
 * settle the anchors or position and announce the change. The picture is made in two stages under
 * `Refresh`: `RefreshQuads` builds quads in the object's own space, and `Place` copies them, moved
 * and faded. Each stage compares its inputs with those of the last time, so a widget that stands
 * still is neither built nor placed again.
 */
#include "engine/widgets/Widget.h"

#include <glm/common.hpp>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widgets.h"

namespace engine {

namespace {

// Half a step of an 8-bit alpha. Below it even an opaque vertex rounds to 0 in `Place`, so there
// is nothing to draw.
constexpr float FAINTEST_ALPHA = 0.5f / 255;

}  // namespace

ENGINE_REGISTER(Widget);

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Base<AnchoredRect>()
        .Field("width", &Widget::_width)
        .Field("height", &Widget::_height)
        .Field("pivot", &Widget::_pivot)
        .Field("depth", &Widget::_depth)
        .Field("color", &Widget::_color)
        .Field("aspectLock", &Widget::_aspectLock)
        .Field("aspectRatio", &Widget::_aspectRatio)
        .Field("fitsCollider", &Widget::_fitsCollider);
}

glm::ivec2 Widget::Size() const {
    // The flag is set before `Constrained` runs, so a `FittedSize` that asks for the size gets the
    // stored one instead of recursing without end.
    if (!std::exchange(_isFitted, true)) {
        const glm::ivec2 fitted = Constrained({_width, _height});
        _width = fitted.x;
        _height = fitted.y;
    }
    return {_width, _height};
}

void Widget::SetSize(int width, int height) {
    const glm::ivec2 before = Size();
    if (!Resize({width, height})) {
        return;
    }
    // Measured from the size that was really taken, since the aspect lock or `FittedSize` may have
    // altered the one asked for.
    const glm::ivec2 growth = Size() - before;
    const auto stretchAnchors = [&](int axis, Edge low, Edge high) {
        if (AnchorAt(low).target && AnchorAt(high).target) {
            // The high side takes what truncation leaves over: a growth of 15 at a pivot fraction
            // of 0.5 moves the low side by -7 and the high side by 8, which is 15 in all.
            const int lowShare = static_cast<int>(growth[axis] * PivotFraction(_pivot)[axis]);
            ShiftAnchor(low, -lowShare);
            ShiftAnchor(high, growth[axis] - lowShare);
        }
    };
    stretchAnchors(0, Edge::Left, Edge::Right);
    stretchAnchors(1, Edge::Bottom, Edge::Top);
    Resolve();
    AnnounceResize();
}

void Widget::SetPivot(Pivot pivot) {
    // Must be taken before `_pivot` changes, because `LocalRect` depends on it. With a width of
    // 100, going from the centre to the left edge gives -50: the object moves 50 to the left and
    // the rectangle then starts at its origin.
    const Vec3 shift(PointOf(LocalRect(), pivot), 0);
    _pivot = pivot;
    Transform& node = Node();
    // The shift is in the object's own units, so it is scaled and then turned to become a step in
    // the parent's space.
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (shift * node.LocalScale()));
    FitCollider();
    PullFollowers();
}

float Widget::AspectRatio() const {
    // A locked ratio is answered as it was set, even where rounding to whole units makes the sides
    // differ a little from it.
    if (_aspectLock != AspectLock::Free) {
        return _aspectRatio;
    }
    return static_cast<float>(Width()) / std::max(Height(), 1);
}

void Widget::LockAspect(AspectLock lock, float ratio) {
    _aspectLock = lock;
    _aspectRatio = ratio;
    // Setting the present size again puts it through `Constrained`: a ratio of 2 locked from the
    // width turns 100 by 100 into 100 by 50.
    SetSize(Width(), Height());
}

void Widget::MoveBy(Vec2 offset) {
    // Anchors shift by whole units, while the position below takes the exact offset: 0.6 moves an
    // anchor by 1.
    const glm::ivec2 units(RoundToInt(offset.x), RoundToInt(offset.y));
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
        if (AnchorAt(edge).target) {
            ShiftAnchor(edge, edge == Edge::Left || edge == Edge::Right ? units.x : units.y);
        }
    }
    Node().SetLocalPosition(Node().LocalPosition() + Vec3(offset, 0));
    Resolve();
    PullFollowers();
}

void Widget::SetFitsCollider(bool fits) {
    _fitsCollider = fits;
    FitCollider();
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * PivotFraction(_pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Ref<Panel> Widget::GetPanel() const {
    return Owner().GetInParents<Panel>();
}

std::optional<int> Widget::RenderQueue() const {
    const Ref<Panel> panel = GetPanel();
    return panel ? panel->QueueOf(*this) : std::nullopt;
}

void Widget::WhenEnabled() {
    FitCollider();
    AnchoredRect::WhenEnabled();
}

void Widget::Refit() {
    // A size that was never asked for needs no refit, as the first call of `Size` consults
    // `FittedSize` anyway.
    if (_isFitted && Resize(Size())) {
        Resolve();
        AnnounceResize();
    }
}

// Takes only the position into account; the object's rotation and scale are left out.
Rect Widget::RectInParent() const {
    const Rect local = LocalRect();
    const Vec3 position = Node().LocalPosition();
    return {local.x + position.x, local.y + position.y, local.width, local.height};
}

void Widget::Occupy(const Rect& inParent) {
    const bool resized = Resize({RoundToInt(inParent.width), RoundToInt(inParent.height)});

    Transform& node = Node();
    // Places the pivot's point of the wanted rectangle, so that point is right even if `Resize`
    // settled on another size. The depth along z is kept.
    const Vec3 position(PointOf(inParent, _pivot), node.LocalPosition().z);
    const bool moved = !IsSamePlace(position, node.LocalPosition());
    if (moved) {
        node.SetLocalPosition(position);
    }

    // Announcing a resize pulls the followers too, so a widget that has both moved and grown
    // doesn't pull them twice.
    if (resized) {
        AnnounceResize();
    } else if (moved) {
        PullFollowers();
    }
}

glm::ivec2 Widget::Constrained(glm::ivec2 wanted) const {
    // This case divides by the ratio, so a ratio of 0 or less leaves the height alone.
    if (_aspectLock == AspectLock::FromWidth && _aspectRatio > 0) {
        wanted.y = RoundToInt(wanted.x / _aspectRatio);
    } else if (_aspectLock == AspectLock::FromHeight) {
        wanted.x = RoundToInt(wanted.y * _aspectRatio);
    }
    // Negative sides become 0 before `FittedSize` sees them. It comes after the aspect lock and so
    // has the last word.
    return FittedSize(glm::max(wanted, 0));
}

bool Widget::Resize(glm::ivec2 wanted) {
    const glm::ivec2 before = Size();
    const glm::ivec2 after = Constrained(wanted);
    _width = after.x;
    _height = after.y;
    return after != before;
}

void Widget::AnnounceResize() {
    // The collider and the followers are settled before listeners hear of the new size, so a
    // listener can rely on both.
    if (IsAlive()) {
        FitCollider();
        PullFollowers();
        OnResized.Raise();
    }
}

void Widget::FitCollider() {
    if (const Ref<BoxCollider> box = _fitsCollider ? Owner().Get<BoxCollider>() : nullptr) {
        const Rect rect = LocalRect();
        // The widget is flat, so the collider keeps its own centre and thickness along z.
        box->SetCentre(Vec3(rect.Centre(), box->Centre().z));
        box->SetSize(Vec3(rect.Size(), box->Size().z));
    }
}

bool Widget::Refresh(const Panel& panel, float alpha) {
    if (alpha < FAINTEST_ALPHA) {
        // Any alpha that passes the test above differs from 0, so a widget that fades back in
        // counts as changed and is placed again.
        _placedAlpha = 0;
        _placed.clear();
        return false;
    }
    bool changed = std::exchange(_placedAlpha, alpha) != alpha;
    changed |= RefreshQuads();

    // The version also changes when the whole panel moves, which leaves the widget's place in it as it was.
    if (const std::uint32_t version = Node().Version(); version != _placedVersion || panel.Id() != _placedIn) {
        _placedVersion = version;
        _placedIn = panel.Id();
        const Mat4 toPanel = Widgets::SpaceChange(Node(), panel.Node());
        changed |= std::exchange(_toPanel, toPanel) != toPanel;
    }
    if (changed) {
        Place(panel._pixelsPerUnit);
    }
    return changed && !_placed.empty();
}

bool Widget::RefreshQuads() {
    // Animation writes the size and the colour directly, so they are compared rather than watched.
    const Rect rect = LocalRect();
    // Alpha is left out of the tint, so a fade only places the quads again and doesn't build them.
    const Color tint = _color.WithAlpha(1);
    if (_isBuilt && rect == _builtRect && tint == _builtTint && !IsBuildOutdated()) {
        return false;
    }
    // Set before `Build`, so that a `Rebuild` called from inside it still holds for the next
    // refresh.
    _isBuilt = true;
    _builtRect = rect;
    _builtTint = tint;
    _quads.clear();
    _paint = Build(_quads, tint);
    return true;
}

void Widget::Place(float pixelsPerUnit) {
    Mat4 toPanel = _toPanel;
    if (SnapsToPixels()) {
        // Column 3 holds the translation. At 2 pixels per unit, an x of 10.3 is 20.6 pixels,
        // rounds to 21 and becomes 10.5.
        toPanel[3] = Vec4(glm::round(Vec2(toPanel[3]) * pixelsPerUnit) / pixelsPerUnit, toPanel[3].z, 1);
    }

    // Starts from the untouched quads each time, or moves and fades would pile up.
    _placed = _quads;
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (QuadVertex& vertex : _placed) {
        vertex.position = TransformPoint(toPanel, vertex.position);
        vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * _placedAlpha + 0.5f);
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    _placedExtent = Rect::Between(low, high);
}

}  // namespace engine
