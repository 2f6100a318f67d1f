#pragma once

#include <array>
#include <utility>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Pivot.h"

namespace engine {

class WidgetRoot;

ENGINE_ENUM(Edge, Left, Right, Bottom, Top);

/// Ties an edge to a place on another object: on its widget or panel, on the screen if it is a root, else on its
/// origin.
struct Anchor {
    static void Describe(TypeBuilder<Anchor>& type);

    Ref<Transform> target;  ///< None: the edge is free.
    float fraction = 0;     ///< From the target's left or bottom edge (0) to its right or top edge (1).
    int offset = 0;         ///< Units to the right, or up.
};

/// When anchors resolve by themselves. Changing one, or `UpdateAnchors`, always resolves them.
ENGINE_ENUM(AnchorTiming, Always, OnEnable, OnDemand);

/// What widgets and panels share: a rectangle whose edges can be anchored, and an alpha that multiplies down the tree.
/// With both edges of an axis anchored it stretches; with one it moves and keeps its size.
class AnchoredRect : public Component {
public:
    static void Describe(TypeBuilder<AnchoredRect>& type);

    /// The widget or panel of an object, if it has one.
    static AnchoredRect* On(const Transform& node);

    /// In its object's space.
    virtual Rect LocalRect() const = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The lowest and the highest of the corners' world heights.
    std::pair<float, float> WorldHeights() const;
    /// A corner, the middle of a side, or the centre.
    Vec3 WorldPoint(Pivot point) const;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Times that of every widget and panel above.
    float FinalAlpha() const;

    const Anchor& AnchorAt(Edge edge) const { return this->*FieldFor(edge); }
    void SetAnchor(Edge edge, const Anchor& anchor);
    void SetAnchorTarget(Edge edge, Ref<Transform> target);
    void SetAnchorOffset(Edge edge, int offset);
    /// Ties each edge to the same edge of the target, or frees them all.
    void AnchorTo(Ref<Transform> target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    bool IsAnchored() const;
    void SetAnchorTiming(AnchorTiming timing) { _anchorTiming = timing; }

    /// Resolves its targets' anchors, then its own.
    void UpdateAnchors();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The rectangle in its parent's space, ignoring its own scale and rotation.
    virtual Rect RectInParent() const = 0;
    /// Takes up such a rectangle.
    virtual void Occupy(const Rect& inParent) = 0;

    /// Equal but for rounding, which must not count as a move.
    static bool IsSamePlace(Vec2 one, Vec2 other);

    /// Its own anchors only.
    void Resolve();
    /// Changes an offset without resolving.
    void ShiftAnchor(Edge edge, int units) { (this->*FieldFor(edge)).offset += units; }
    /// To be called when the rectangle has changed, so that whatever is anchored to it follows at once.
    void PullFollowers();

private:
    friend class Widgets;

    /// What an anchor's target offers to measure from. Finding it searches the target's components, so it is kept
    /// until the target's tree changes, which it does whenever a component is added or taken away.
    struct TargetSource {
        InstanceId target = 0;
        std::uint32_t treeVersion = 0;  ///< 0: nothing kept.
        Ref<WidgetRoot> root;
        Ref<AnchoredRect> rect;
    };

    /// The frame's pass over everything that is enabled.
    static void ResolveAllDue();

    static Anchor AnchoredRect::* FieldFor(Edge edge);

    void ResolveTargets();
    Rect AnchoredPlace() const;
    /// In the space of its object's parent.
    Rect TargetRect(Edge edge) const;
    bool Follows(const Ref<Transform>& node) const;

    Anchor _left;
    Anchor _right;
    Anchor _bottom;
    Anchor _top;
    AnchorTiming _anchorTiming = AnchorTiming::Always;
    bool _isFresh = false;      ///< Enabled this frame, and perhaps put in its place only afterwards.
    bool _isResolving = false;  ///< Cuts circles of anchors.
    mutable std::array<TargetSource, 4> _sources;  ///< By edge.
};

}  // namespace engine
