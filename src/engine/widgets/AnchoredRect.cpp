/*
 * Places rectangles by tying their edges to points on other objects. UpdateAnchors first brings
 * the targets up to date and then resolves its own anchors: AnchoredPlace measures the targets in
 * the parent's space and Occupy takes up the result. Enabled rectangles share one list, which
 * ResolveAllDue walks for those due and PullFollowers searches for those tied to a rectangle that
 * changed. As anchors may form circles, a flag on each rectangle stops the recursion.
 */
#include "engine/widgets/AnchoredRect.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/scene/Guarded.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"

namespace engine {

namespace {

/// Those that are enabled, oldest first. Resolving raises events that may change the list, so walk it by index.
constinit FirstUse<std::vector<AnchoredRect*>> running;

}  // namespace

void Anchor::Describe(TypeBuilder<Anchor>& type) {
    type.Mark(Positional())
        .Field("target", &Anchor::target)
        .Field("fraction", &Anchor::fraction)
        .Field("offset", &Anchor::offset);
}

void AnchoredRect::Describe(TypeBuilder<AnchoredRect>& type) {
    type.Base<Component>()
        .Field("left", &AnchoredRect::_left)
        .Field("right", &AnchoredRect::_right)
        .Field("bottom", &AnchoredRect::_bottom)
        .Field("top", &AnchoredRect::_top)
        .Field("anchorTiming", &AnchoredRect::_anchorTiming);
}

AnchoredRect* AnchoredRect::On(const Transform& node) {
    return node.Owner().Get<AnchoredRect>().Get();
}

std::array<Vec3, 4> AnchoredRect::WorldCorners() const {
    return {WorldPoint(Pivot::BottomLeft), WorldPoint(Pivot::TopLeft), WorldPoint(Pivot::TopRight),
            WorldPoint(Pivot::BottomRight)};
}

std::pair<float, float> AnchoredRect::WorldHeights() const {
    // All four corners are compared, because under rotation any of them can be the lowest. The
    // list form of minmax returns values, so nothing refers to the temporaries.
    const auto [lowest, highest] = std::minmax({WorldPoint(Pivot::BottomLeft).y, WorldPoint(Pivot::TopLeft).y,
                                                WorldPoint(Pivot::TopRight).y, WorldPoint(Pivot::BottomRight).y});
    return {lowest, highest};
}

Vec3 AnchoredRect::WorldPoint(Pivot point) const {
    return Node().PointToWorld(Vec3(PointOf(LocalRect(), point), 0));
}

float AnchoredRect::FinalAlpha() const {
    float alpha = 1;
    for (Ref<Transform> node = Node(); node; node = node->Parent()) {
        for (const Component* component : node->Owner().Components()) {
            if (const auto* rect = dynamic_cast<const AnchoredRect*>(component)) {
                // The rectangle itself counts too, and each factor is clamped before multiplying:
                // 0.5 under a parent of 0.5 gives 0.25, and an alpha of 2 counts as 1.
                alpha *= Clamp01(rect->Alpha());
            }
        }
    }
    return alpha;
}

Anchor AnchoredRect::* AnchoredRect::FieldFor(Edge edge) {
    // Must keep the order of Edge, whose value is the index.
    static constexpr std::array FIELDS = {&AnchoredRect::_left, &AnchoredRect::_right, &AnchoredRect::_bottom,
                                          &AnchoredRect::_top};
    return FIELDS.at(static_cast<int>(edge));
}

void AnchoredRect::SetAnchor(Edge edge, const Anchor& anchor) {
    this->*FieldFor(edge) = anchor;
    UpdateAnchors();
}

void AnchoredRect::SetAnchorTarget(Edge edge, Ref<Transform> target) {
    SetAnchor(edge, {target, AnchorAt(edge).fraction, AnchorAt(edge).offset});
}

void AnchoredRect::SetAnchorOffset(Edge edge, int offset) {
    SetAnchor(edge, {AnchorAt(edge).target, AnchorAt(edge).fraction, offset});
}

void AnchoredRect::AnchorTo(Ref<Transform> target, int left, int bottom, int right, int top) {
    // All four are written before anything resolves, so that no half-changed set of anchors is
    // ever taken up.
    _left = {target, 0, left};
    _bottom = {target, 0, bottom};
    _right = {target, 1, right};
    _top = {target, 1, top};
    UpdateAnchors();
}

bool AnchoredRect::IsAnchored() const {
    return _left.target || _right.target || _bottom.target || _top.target;
}

void AnchoredRect::UpdateAnchors() {
    ResolveTargets();
    Resolve();
}

void AnchoredRect::WhenEnabled() {
    running->push_back(this);
    // A fresh rectangle is resolved now and once more in the next ResolveAllDue, which clears the
    // flag. With OnEnable timing that is its last automatic turn.
    _isFresh = _anchorTiming != AnchorTiming::OnDemand;
    if (_isFresh) {
        UpdateAnchors();
    }
}

void AnchoredRect::WhenDisabled() {
    std::erase(*running, this);
}

bool AnchoredRect::IsSamePlace(Vec2 one, Vec2 other) {
    constexpr float TOLERANCE = 0.01f;
    return std::abs(one.x - other.x) < TOLERANCE && std::abs(one.y - other.y) < TOLERANCE;
}

void AnchoredRect::PullFollowers() {
    const Ref<Transform> node = Node();
    for (std::size_t index = 0; index < running->size(); ++index) {
        AnchoredRect& other = *(*running)[index];
        // The same rule as in ResolveAllDue, except that the flag is left set, so the later pass
        // still takes its turn.
        if (other.Follows(node) && (other._isFresh || other._anchorTiming == AnchorTiming::Always)) {
            other.Resolve();
        }
    }
}

void AnchoredRect::ResolveAllDue() {
    for (std::size_t index = 0; index < running->size(); ++index) {
        AnchoredRect& rect = *(*running)[index];
        if (std::exchange(rect._isFresh, false) || rect._anchorTiming == AnchorTiming::Always) {
            Guarded([&] { rect.Resolve(); });
        }
    }
}

void AnchoredRect::ResolveTargets() {
    // With A tied to B and B to A, the call comes back to A while its flag is set and returns. B
    // then resolves against A where it stands, and A against B afterwards.
    if (std::exchange(_isResolving, true)) {
        return;
    }
    const ScopeExit done([this] { _isResolving = false; });
    Ref<Transform> previous;
    for (const Anchor* anchor : {&_left, &_right, &_bottom, &_top}) {
        // Skips free edges and a target equal to the one before: for A, A, A, B, each is updated
        // once. This only saves work, so a repeat that is not adjacent does no harm.
        if (!anchor->target || std::exchange(previous, anchor->target) == anchor->target) {
            continue;
        }
        if (AnchoredRect* target = On(*anchor->target); target && target->_anchorTiming != AnchorTiming::OnDemand) {
            target->UpdateAnchors();
        }
    }
}

void AnchoredRect::Resolve() {
    // The flag is taken last, so that a return for the other reasons does not leave it set. It
    // stays up during Occupy, so a follower that pulls this rectangle in turn gets no further than
    // here.
    if (!IsAlive() || !IsAnchored() || std::exchange(_isResolving, true)) {
        return;
    }
    const ScopeExit done([this] { _isResolving = false; });
    Occupy(AnchoredPlace());
}

Rect AnchoredRect::AnchoredPlace() const {
    Ref<Transform> measured;
    Rect target;
    const auto placeOf = [&](Edge edge, int axis) {
        const Anchor& anchor = AnchorAt(edge);
        // Edges are asked in the order left, right, bottom, top, so neighbours with one target
        // share a measurement. Only anchored edges come here, hence the first call always
        // measures.
        if (std::exchange(measured, anchor.target) != anchor.target) {
            target = TargetRect(edge);
        }
        // For a target from 100 with size 200, fraction 0.5 and offset 10 give 100 + 100 + 10 =
        // 210.
        return target.Min()[axis] + target.Size()[axis] * anchor.fraction + anchor.offset;
    };
    const auto resolveAxis = [&](int axis, Edge low, Edge high, float& start, float& length) {
        // Edges at 100 and 300 give a length of 200, and crossed edges give 0. With only the high
        // edge tied at 300 and a length of 80, the start becomes 220. With neither, the axis keeps
        // what RectInParent said.
        if (AnchorAt(low).target) {
            start = placeOf(low, axis);
            length = AnchorAt(high).target ? std::max(placeOf(high, axis) - start, 0.0f) : length;
        } else if (AnchorAt(high).target) {
            start = placeOf(high, axis) - length;
        }
    };

    Rect place = RectInParent();
    resolveAxis(0, Edge::Left, Edge::Right, place.x, place.width);
    resolveAxis(1, Edge::Bottom, Edge::Top, place.y, place.height);
    return place;
}

Rect AnchoredRect::TargetRect(Edge edge) const {
    const Transform& target = *AnchorAt(edge).target;
    TargetSource& source = _sources.at(static_cast<int>(edge));
    // Only the lookup is kept. The rectangle itself is read afresh below, since it can change
    // without a change in the tree.
    if (source.target != target.Handle().Id() || source.treeVersion != target.TreeVersion()) {
        source = {.target = target.Handle().Id(),
                  .treeVersion = target.TreeVersion(),
                  .root = target.Owner().Get<WidgetRoot>(),
                  .rect = target.Owner().Get<AnchoredRect>()};
    }
    Rect rect;
    if (source.root) {
        rect = WidgetRoot::ScreenIn(target);
    } else if (const AnchoredRect* own = source.rect.Get()) {
        rect = own->LocalRect();
    }
    const Transform& node = Node();
    // Without a parent, the parent's space is the world.
    const Mat4 toParent = node.Parent() ? Widgets::SpaceChange(target, *node.Parent()) : target.LocalToWorld();
    return rect.Transformed(toParent);
}

bool AnchoredRect::Follows(const Ref<Transform>& node) const {
    return _left.target == node || _right.target == node || _bottom.target == node || _top.target == node;
}

}  // namespace engine
