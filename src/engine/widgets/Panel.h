#pragma once

#include <deque>

#include "engine/render/DrawSource.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Draws the widgets on and below its object, down to the next panel, for the cameras that see its object's layer.
/// Moving, turning or scaling a panel rebuilds nothing.
///
/// The clip region is a rectangle in the panel's space, shifted by the clip offset. To scroll, move the panel by d and
/// the offset by -d. Anchors place the region, not the object.
class Panel : public AnchoredRect, private DrawSource {
public:
    static void Describe(TypeBuilder<Panel>& type);

    /// Raised inside every call that changes the clip region or its offset.
    Event<> OnClipMoved;

    /// Panels are drawn from low to high, wherever they are in the tree; equal ones oldest first.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    float Alpha() const final { return _alpha; }
    void SetAlpha(float alpha) final { _alpha = alpha; }

    /// Clipping also applies to the panels below.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    Vec2 ClipCentre() const { return _clipCentre; }
    Vec2 ClipSize() const { return _clipSize; }
    void SetClipRegion(Vec2 centre, Vec2 size);
    Vec2 ClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset);
    /// The region with the offset applied.
    Rect FinalClip() const;

    /// `FinalClip`, or the screen for a panel that neither clips nor is anchored.
    Rect LocalRect() const final;
    /// False where this panel, or one above it, clips the point away.
    bool Shows(Vec3 worldPoint) const;

    Ref<Panel> ParentPanel() const;

    /// How often it has put its batches together.
    int RebuildCount() const { return _rebuildCount; }

private:
    friend class Widget;
    friend class Widgets;

    struct Entry {
        Ref<Widget> widget;
        int depth = 0;
        int treeOrder = 0;

        bool operator==(const Entry&) const = default;
    };

    /// A node that the panel draws from, as the last walk of its tree found it.
    struct Visited {
        int parent = -1;  ///< The index of the visited node above; -1 below none.
        int firstRect = 0;
        int rectCount = 0;  ///< Its widgets and panels in `_fading`, which fade it and all below.
        Ref<Widget> widget;
    };

    struct Batch {
        Widget::Paint paint;
        QuadBatch quads;
        std::vector<Ref<Widget>> members;
    };

    /// Brings every enabled panel up to date and hands out the queues.
    static void RefreshAll();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Submit(DrawList& list) override;
    Rect RectInParent() const final;
    void Occupy(const Rect& inParent) final;

    void Refresh();
    void Walk();
    void Walk(const Transform& node, int parent);
    bool Gather(float alpha);
    void Rebatch();
    Batch& BatchFor(const Widget& widget);
    std::optional<Bounds> WorldClip() const;
    std::optional<int> QueueOf(const Widget& widget) const;

    int _depth = 0;
    float _alpha = 1;
    bool _clips = false;
    Vec2 _clipCentre;
    Vec2 _clipSize{100};
    Vec2 _clipOffset;

    float _pixelsPerUnit = 1;
    std::uint32_t _walkedVersion = 0;  ///< The tree version of its node when `_visited` was found; 0 for never.
    std::vector<Visited> _visited;     ///< In the order of the tree, parents first.
    std::vector<Ref<AnchoredRect>> _fading;
    std::vector<float> _alphas;    ///< Of each visited node, below its fading.
    std::vector<Entry> _gathered;  ///< The widgets that draw, in the order of the tree.
    std::vector<Entry> _batched;   ///< The same, as of the last rebuild.
    std::deque<Batch> _batches;    ///< Spare ones are kept for their memory.
    int _batchCount = 0;
    int _firstQueue = 0;
    int _rebuildCount = 0;
};

}  // namespace engine
