/*
 * Runs the interface's work for a frame, and measures, relates and copies subtrees. `Update`
 * resolves the anchors that are due before the panels refresh, so that widgets are placed where
 * their anchors put them. Changes of space are built step by step from local transforms, and
 * `Measure` carries such a matrix down the tree, adding a step for each child.
 */
#include "engine/widgets/Widgets.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/text/GlyphCache.h"

namespace engine {

namespace {

const Transform* ParentOf(const Transform* node) {
    return node->Parent().Get();
}

// A node without a parent is at level 1 and null is at 0, one above it.
int LevelOf(const Transform* node) {
    return node ? LevelOf(ParentOf(node)) + 1 : 0;
}

Mat4 ToParent(const Transform& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

/// An axis with a scale of zero maps to zero.
Mat4 FromParent(const Transform& node) {
    const Vec3 scale = node.LocalScale();
    const auto inverse = [](float factor) { return factor == 0 ? 0 : 1 / factor; };
    const Quat unrotate = Inverse(node.LocalRotation());
    // Undoes the steps of `ToParent` in reverse: the right factor takes back the move and the
    // turn, then the left one the scale. One `Compose` can't do it, as it scales before it turns.
    return Compose({}, {}, {inverse(scale.x), inverse(scale.y), inverse(scale.z)}) *
           Compose(unrotate * -node.LocalPosition(), unrotate, Vec3(1));
}

class Measurement {
public:
    explicit Measurement(Inactive inactive) : _inactive(inactive) {}

    const std::optional<Bounds>& Result() const { return _bounds; }

    void AddTree(const Transform& node, const Mat4& toSpace) {
        if (const Ref<Widget> widget = node.Owner().Get<Widget>(); widget && widget->Enabled()) {
            Add(widget->LocalRect(), toSpace);
        }
        for (const Transform* child : node.Children()) {
            // The object's own flag is enough, because the walk never gets below an inactive
            // child. The object that the measurement starts from isn't tested.
            if (_inactive == Inactive::Include || child->Owner().ActiveSelf()) {
                AddChild(*child, toSpace * ToParent(*child));
            }
        }
    }

private:
    void AddChild(const Transform& child, const Mat4& toSpace) {
        // Only children are tested for clipping, so a clipping panel at the top of the measured
        // subtree is measured by its contents.
        if (const Ref<Panel> panel = child.Owner().Get<Panel>(); panel && panel->Clips()) {
            Add(panel->FinalClip(), toSpace);
        } else {
            AddTree(child, toSpace);
        }
    }

    void Add(const Rect& rect, const Mat4& toSpace) {
        const Bounds box = Bounds::Between(Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)).Transformed(toSpace);
        // The first box is taken as it is; growing an empty box at the origin would draw the
        // origin into the result.
        if (_bounds) {
            _bounds->Include(box);
        } else {
            _bounds = box;
        }
    }

    Inactive _inactive;
    std::optional<Bounds> _bounds;
};

}  // namespace

void Widgets::Update() {
    AnchoredRect::ResolveAllDue();

    // A glyph cache that fills up starts over, which outdates the labels that were refreshed before.
    GlyphCache& glyphs = GlyphCache::Shared();
    glyphs.BeginFrame();
    int generation = 0;
    // Ends with the first pass that leaves the generation as it found it. If a pass starts at 4
    // and ends at 5, all panels are refreshed once more at 5.
    do {
        generation = glyphs.Generation();
        Panel::RefreshAll();
    } while (generation != glyphs.Generation());
}

Bounds Widgets::Measure(const Transform& subtree, const Transform& space, Inactive inactive) {
    if (inactive == Inactive::Include) {
        // Anchors rest while their object is inactive, and it may never have been active.
        for (const Ref<AnchoredRect>& rect : subtree.Owner().GetAll<AnchoredRect>(Reach::Subtree, inactive)) {
            if (rect && !rect->IsActiveAndEnabled() && rect->_anchorTiming != AnchorTiming::OnDemand) {
                rect->UpdateAnchors();
            }
        }
    }
    const Mat4 toSpace = SpaceChange(subtree, space);
    Measurement measurement(inactive);
    measurement.AddTree(subtree, toSpace);
    // Column 3 of the matrix is the subtree's origin in the target space.
    return measurement.Result().value_or(Bounds{Vec3(toSpace[3]), {}});
}

void Widgets::UpdateAnchors(const Transform& subtree) {
    for (const Ref<AnchoredRect>& rect : subtree.Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
        if (rect) {
            rect->UpdateAnchors();
        }
    }
}

Mat4 Widgets::SpaceChange(const Transform& from, const Transform& to) {
    Mat4 up;
    Mat4 down;
    const Transform* source = &from;
    const Transform* goal = &to;
    // `lead` is how many levels the source is deeper than the goal. The deeper one climbs first,
    // and from equal levels they take turns until they meet at the nearest shared ancestor. Nodes
    // of separate trees meet at null, above both roots.
    for (int lead = LevelOf(source) - LevelOf(goal); source != goal;) {
        if (lead >= 0) {
            up = ToParent(*source) * up;
            source = ParentOf(source);
            --lead;
        } else {
            // Steps down multiply on the right, since the goal's own step must apply last; steps
            // up multiply on the left, since the source's own must apply first.
            down = down * FromParent(*goal);
            goal = ParentOf(goal);
            ++lead;
        }
    }
    return down * up;
}

Ref<SceneObject> Widgets::AddCopy(SceneObject& parent, const Ref<SceneObject>& original) {
    const Ref<SceneObject> copy = Instantiate(original, parent.Node());
    copy->Node().SetLocalPosition({});
    copy->Node().SetLocalRotation({});
    copy->Node().SetLocalScale(Vec3(1));
    SetSubtreeLayer(*copy, parent.Layer());
    return copy;
}

void Widgets::SetSubtreeLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Transform* child : object.Node().Children()) {
        SetSubtreeLayer(child->Owner(), layer);
    }
}

}  // namespace engine
