#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
class ScrollPane;
}  // namespace engine

namespace zemlin {

/// Snaps a carousel to one item. Its object's children are the items; a scroll pane above it moves them. When a drag
/// ends the item nearest the middle, allowing for the glide, springs there and becomes the selection. A tap glides
/// the tapped item to the middle, and a second tap on it tells the screen to act on it.
class CenterOnChild : public Component {
public:
    static void Describe(TypeBuilder<CenterOnChild>& type);

    Event<> selectedObjectChanged;
    /// When the selection is set to the item that already has it.
    Event<> selectedObjectReselected;

    Ref<SceneObject> selectedObject() const { return _selectedObject; }
    void SetSelectedObject(Ref<SceneObject> item);
    void ClearCenterObject() { SetSelectedObject(nullptr); }

    /// Glides to the item nearest the middle.
    void Recenter();
    /// Only for a direct child. An instant move leaves the centred item as it was.
    void CenterOnTransform(Transform& target, bool instant);
    /// Takes a tap in screen pixels, and answers whether it fell on the item that was already selected.
    bool CenterOnClosestChildAtPosition(Vec2 clickPositionOnScreen);
    void CharacterFocusedFromClick() { characterWasClicked = false; }

    bool characterWasClicked = false;

private:
    void WhenEnabled() override;

    /// The pane and its panel, once found. Without a pane above, this switches itself off.
    Ref<Panel> FindPanel();
    /// In the world: the middle of the region that the panel shows.
    Vec3 MiddleOfView(const Panel& panel) const;
    /// How far the panel must scroll, in its own space, on the axes that the pane moves along.
    Vec3 DistanceToMiddle(const Panel& panel, const Transform& item, Vec3 middle) const;
    void GlideBy(const Panel& panel, Vec3 distance);
    void OnDragFinished();
    void OnGlideFinished();

    Ref<ScrollPane> mDrag;
    Ref<SceneObject> _centeredObject;
    Ref<SceneObject> _selectedObject;
};

}  // namespace zemlin
