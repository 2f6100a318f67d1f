/*
 * Keeps one child of a scrolled strip selected and springs the panel until that child stands in
 * the middle of the view. Drag ends, taps and direct calls get the panel from FindPanel, then
 * choose an item and move the panel towards it. The selection changes at once, while
 * _centeredObject follows only when a glide finishes, and taps compare the two.
 */
#include "ui/lists/CenterOnChild.h"

#include <limits>

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "engine/widgets/scroll/Spring.h"

namespace zemlin {

ENGINE_REGISTER(CenterOnChild);

namespace {

constexpr float GLIDE_STRENGTH = 8;
constexpr float MOMENTUM_SHARE = 0.1f;  ///< Of the pane's momentum amount: how far ahead a release picks.

}  // namespace

void CenterOnChild::Describe(TypeBuilder<CenterOnChild>& type) {
    type.Base<Component>().Field("mDrag", &CenterOnChild::mDrag);
}

// The field is written before the event, so that listeners read the new selection. Clearing a
// selection that is already empty raises the reselected event.
void CenterOnChild::SetSelectedObject(Ref<SceneObject> item) {
    if (item == _selectedObject) {
        selectedObjectReselected.Raise();
        return;
    }
    _selectedObject = item;
    selectedObjectChanged.Raise();
}

void CenterOnChild::WhenEnabled() {
    Recenter();
}

Ref<Panel> CenterOnChild::FindPanel() {
    if (!mDrag) {
        mDrag = Owner().GetInParents<ScrollPane>();
        if (!mDrag) {
            SetEnabled(false);
            return nullptr;
        }
        // Removed first, so that finding a pane again never leaves two subscriptions.
        mDrag->OnDragFinished.Remove(this, &CenterOnChild::OnDragFinished);
        mDrag->OnDragFinished.Add(this, &CenterOnChild::OnDragFinished);
    }
    return mDrag->GetPanel();
}

Vec3 CenterOnChild::MiddleOfView(const Panel& panel) const {
    const Vec3 local = panel.Node().LocalPosition();
    // The clip's centre is in the panel's space; adding the panel's position takes it to the
    // parent's, from which it goes to the world.
    const Vec3 middle(panel.FinalClip().Centre() + Vec2(local), local.z);
    const Ref<Transform> parent = panel.Node().Parent();
    return parent ? parent->PointToWorld(middle) : middle;
}

Vec3 CenterOnChild::DistanceToMiddle(const Panel& panel, const Transform& item, Vec3 middle) const {
    const Mat4 toPanel = panel.Node().WorldToLocal();
    const Vec3 d = TransformPoint(toPanel, item.Position()) - TransformPoint(toPanel, middle);
    return {mDrag->MovesHorizontally() ? d.x : 0, mDrag->MovesVertically() ? d.y : 0, 0};
}

void CenterOnChild::GlideBy(const Panel& panel, Vec3 distance) {
    // The panel moves against the distance: an item 30 right of the middle takes a panel at x -100
    // to -130.
    const Ref<Spring> spring = Spring::Start(mDrag->Owner(), panel.Node().LocalPosition() - distance, GLIDE_STRENGTH);
    spring->OnFinished.Add(this, &CenterOnChild::OnGlideFinished);
}

void CenterOnChild::Recenter() {
    const Ref<Panel> panel = FindPanel();
    if (!panel) {
        return;
    }
    const Vec3 middle = MiddleOfView(*panel);
    const Vec3 momentum = mDrag->Momentum();
    mDrag->SetMomentum({});
    // The point is shifted against the momentum, so a strip flung left picks an item further
    // right. With momentum x -20 and momentumAmount 35 the point lies 70 right of the middle. The
    // glide is still measured from the true middle.
    const Vec3 picking = middle - momentum * (mDrag->momentumAmount * MOMENTUM_SHARE);

    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Transform* child : Node().Children()) {
        const Vec3 apart = child->Position() - picking;
        if (const float distance = glm::dot(apart, apart); distance < nearestDistance) {
            nearest = child;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        SetSelectedObject(nullptr);
        return;
    }
    SetSelectedObject(&nearest->Owner());
    GlideBy(*panel, DistanceToMiddle(*panel, *nearest, middle));
}

void CenterOnChild::CenterOnTransform(Transform& target, bool instant) {
    if (target.Parent() != &Node()) {
        return;
    }
    const Ref<Panel> panel = FindPanel();
    if (!panel) {
        return;
    }
    const Vec3 middle = MiddleOfView(*panel);
    mDrag->SetMomentum({});
    SetSelectedObject(&target.Owner());
    const Vec3 distance = DistanceToMiddle(*panel, target, middle);
    if (!instant) {
        GlideBy(*panel, distance);
        return;
    }
    // Offset and position change by opposite amounts, so the visible region stays where it is and
    // the items move under it.
    panel->SetClipOffset(panel->ClipOffset() + Vec2(distance));
    panel->Node().SetLocalPosition(panel->Node().LocalPosition() - distance);
    mDrag->UpdateScrollBar();
}

bool CenterOnChild::CenterOnClosestChildAtPosition(Vec2 clickPositionOnScreen) {
    const Ref<Panel> panel = FindPanel();
    if (!panel) {
        return false;
    }
    // The tap is taken into the items' own space through the screen as the interface lays it out, so that it lands
    // on the item drawn under it whatever the screen's shape and wherever the view stands on it.
    const Rect screen = WidgetRoot::ScreenIn(Node());
    // With a screen that starts at -400 and is 800 wide, and a display of 1600 pixels, a tap at
    // 1200 gives 200.
    const float tapped = screen.x + screen.width * clickPositionOnScreen.x / static_cast<float>(Display::Width());

    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Transform* child : Node().Children()) {
        if (const float distance = std::abs(child->LocalPosition().x - tapped); distance < nearestDistance) {
            nearest = child;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        return false;
    }
    const Ref<SceneObject> item = &nearest->Owner();
    if (item == _selectedObject && item == _centeredObject) {
        return true;
    }
    // The item counts as centred only when this glide ends. Until then another tap on it starts
    // the glide afresh and still answers true.
    _centeredObject = nullptr;
    characterWasClicked = true;
    GlideBy(*panel, DistanceToMiddle(*panel, *nearest, MiddleOfView(*panel)));
    if (item == _selectedObject) {
        return true;
    }
    SetSelectedObject(item);
    return false;
}

void CenterOnChild::OnDragFinished() {
    // The subscription outlives a disabling, so the check is needed here.
    if (Enabled()) {
        Recenter();
    }
}

void CenterOnChild::OnGlideFinished() {
    _centeredObject = _selectedObject;
}

}  // namespace zemlin
