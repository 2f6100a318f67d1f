#pragma once

#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

class Panel;
class Widget;

ENGINE_ENUM(ScrollAxes, Horizontal, Vertical, Both);

/// Lets a finger drag the content of its object's clipping panel, glide on, and spring back from beyond the ends.
///
/// It scrolls by moving the panel by d and the clip offset by -d, and keeps no position of its own, so other code may
/// write both. A drag can start on any collider below it, or on one with a `ScrollGrip`.
class ScrollPane : public Component {
public:
    static void Describe(TypeBuilder<ScrollPane>& type);

    /// The enabled pane that a touch on that object drags.
    static Ref<ScrollPane> DraggedBy(const SceneObject& object);

    /// At every release, also of a touch that only stopped a glide. A handler may take over with a spring of its own.
    Event<> OnDragFinished;

    Ref<Panel> GetPanel() const;
    bool MovesHorizontally() const { return axes != ScrollAxes::Vertical; }
    bool MovesVertically() const { return axes != ScrollAxes::Horizontal; }

    /// In the panel's space. By default, the box around its widgets.
    virtual Bounds ContentBounds() const;
    virtual bool ShouldMove() const;

    /// To a local position of the panel.
    void ScrollTo(Vec3 position);
    /// Stops, and puts the content's top left end at that of the view.
    void ScrollToStart();
    /// Brings content that has been pulled or shrunk away from an edge back to it.
    void SpringIntoBounds();
    void UpdateScrollBar();

    /// The local position at which the panel comes to rest if no finger touches it again: where its glide or spring
    /// ends, within the ends. Where it stands while a finger holds it.
    Vec3 RestingPosition() const;

    /// World units a sixtieth of a second. Left alone, the content glides on by this times `momentumAmount` / 10.
    Vec3 Momentum() const { return _momentum; }
    void SetMomentum(Vec3 momentum) { _momentum = momentum; }

    // For the touch.
    bool IsHeld() const { return _isHeld; }
    void Grab();
    void Drag(Vec3 worldMovement);
    void LetGo();

    ScrollAxes axes = ScrollAxes::Vertical;
    float momentumAmount = 200;  ///< 0 for no glide.
    bool staysInBounds = true;   ///< Off for a list without ends.
    bool staysIfContentFits = true;

protected:
    void WhenDisabled() override;

private:
    void WhenStarted() override { UpdateScrollBar(); }
    void LateInFrame() override;

    void Glide(float seconds);
    void Stop();
    void ScrollByWorld(Vec3 worldMovement);
    Vec3 OnAxes(Vec3 vector) const;
    /// The scroll that would close any gap between the content and the view's edges.
    Vec3 WayBack() const;

    Ref<Widget> _barTrack;
    Ref<Widget> _barThumb;  ///< A child of the track's object. It is sized and placed to show the view's share.

    bool _isHeld = false;
    Vec3 _draggedThisFrame;
    Vec3 _momentum;
};

/// Lets a collider that is not below a pane drag it, such as the backdrop of a list.
class ScrollGrip : public Component {
public:
    static void Describe(TypeBuilder<ScrollGrip>& type);

    Ref<ScrollPane> pane;
};

}  // namespace engine
