/*
 * Scrolls a panel under a view that stays where it is. A touch calls Grab, Drag and LetGo;
 * meanwhile LateInFrame averages the dragged distance into a momentum, which Glide spends after
 * the release. Content left beyond an end is handed to a Spring on the same object. Drags, glides
 * and springs all move through ScrollTo, which keeps the clip offset and the bar in step.
 */
#include "engine/widgets/scroll/ScrollPane.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/scroll/Spring.h"

namespace engine {

namespace {

constexpr float MOMENTUM_FRAMES_A_SECOND = 60;
constexpr float GLIDE_PER_AMOUNT = 0.1f;
constexpr float FINGER_MEMORY = 0.04f;   ///< Seconds over which a finger's speed is averaged.
constexpr float SLOWEST_GLIDE = 10;      ///< Units a second.
constexpr float GIVE_BEYOND_END = 0.4f;  ///< The share of a finger's movement that content beyond its end follows.
constexpr float BRAKE_BEYOND_END = 12;   ///< How many times sooner a glide dies there.
constexpr float RETURN_STRENGTH = 12;
constexpr float IN_BOUNDS = 0.01f;  ///< Units.
constexpr float SHORTEST_THUMB = 16;

/// Content that is smaller than the view keeps to the start, which is the low side or else the high one.
float WayBackAlong(int axis, const Bounds& content, const Rect& view, bool startsLow) {
    const float toLow = view.Min()[axis] - content.Min()[axis];
    const float toHigh = view.Max()[axis] - content.Max()[axis];
    // For a view from 0 to 100, content from 20 to 150 gives -20, which closes the gap at the low
    // side. Content from -30 to 120 covers the view and gives 0.
    const float way = toHigh > toLow ? (startsLow ? toLow : toHigh) : Clamp(0.0f, toHigh, toLow);
    // Tiny leftovers become exactly 0, since callers compare the result with a zero vector.
    return std::abs(way) > IN_BOUNDS ? way : 0;
}

}  // namespace

ENGINE_REGISTER(ScrollPane);
ENGINE_REGISTER(ScrollGrip);

void ScrollPane::Describe(TypeBuilder<ScrollPane>& type) {
    type.Base<Component>()
        .Field("axes", &ScrollPane::axes)
        .Field("momentumAmount", &ScrollPane::momentumAmount)
        .Field("staysInBounds", &ScrollPane::staysInBounds)
        .Field("staysIfContentFits", &ScrollPane::staysIfContentFits)
        .Field("barTrack", &ScrollPane::_barTrack)
        .Field("barThumb", &ScrollPane::_barThumb);
}

void ScrollGrip::Describe(TypeBuilder<ScrollGrip>& type) {
    type.Base<Component>().Field("pane", &ScrollGrip::pane);
}

Ref<ScrollPane> ScrollPane::DraggedBy(const SceneObject& object) {
    const auto grip = object.Get<ScrollGrip>();
    // A grip takes precedence over a pane further up, even if its own pane is unset.
    const auto pane = grip ? grip->pane : object.GetInParents<ScrollPane>();
    return pane && pane->IsActiveAndEnabled() ? pane : nullptr;
}

Ref<Panel> ScrollPane::GetPanel() const {
    return Owner().Get<Panel>();
}

Bounds ScrollPane::ContentBounds() const {
    return Widgets::Measure(Node(), Node());
}

bool ScrollPane::ShouldMove() const {
    const Vec3 excess = OnAxes(ContentBounds().Size() - Vec3(GetPanel()->ClipSize(), 0));
    return !staysIfContentFits || excess.x > 0 || excess.y > 0;
}

void ScrollPane::ScrollTo(Vec3 position) {
    const Ref<Panel> panel = GetPanel();
    // Must be worked out before the position changes, or the clip offset would not be corrected.
    const Vec2 moved(position - Node().LocalPosition());
    Node().SetLocalPosition(position);
    panel->SetClipOffset(panel->ClipOffset() - moved);
    UpdateScrollBar();
}

void ScrollPane::ScrollToStart() {
    Stop();
    const Bounds content = ContentBounds();
    const Rect view = GetPanel()->FinalClip();
    ScrollTo(Node().LocalPosition() + OnAxes({view.Min().x - content.Min().x, view.Max().y - content.Max().y, 0}));
}

void ScrollPane::SpringIntoBounds() {
    if (const Vec3 way = WayBack(); way != Vec3()) {
        Spring::Start(Owner(), Node().LocalPosition() + way, RETURN_STRENGTH);
    }
}

void ScrollPane::UpdateScrollBar() {
    if (!_barTrack || !_barThumb) {
        return;
    }
    // A pane that moves both ways shows its vertical share.
    const int axis = MovesVertically() ? 1 : 0;
    const Bounds content = ContentBounds();
    const Rect view = GetPanel()->FinalClip();
    const Rect track = _barTrack->LocalRect();
    const float excess = content.Size()[axis] - view.Size()[axis];
    _barTrack->SetAlpha(excess > 0 ? 1 : 0);
    // Content that fits leaves nothing to show, and the divisions below rely on a positive excess.
    if (excess <= 0) {
        return;
    }
    glm::ivec2 size = _barThumb->Size();
    // A view of 200 on content of 800 gives a track of 200 a thumb of 50. Content of 4000 would
    // give 10, which is raised to 16.
    size[axis] = RoundToInt(std::max(SHORTEST_THUMB, track.Size()[axis] * view.Size()[axis] / content.Size()[axis]));
    _barThumb->SetSize(size.x, size.y);

    const float travel = track.Size()[axis] - static_cast<float>(size[axis]);
    Vec3 position = _barThumb->Node().LocalPosition();
    // The thumb's own low edge is subtracted so that this edge, not its origin, meets the track.
    // It is read after the resize, which may have moved it.
    position[axis] = track.Min()[axis] + travel * Clamp01((view.Min()[axis] - content.Min()[axis]) / excess) -
                     _barThumb->LocalRect().Min()[axis];
    _barThumb->Node().SetLocalPosition(position);
}

void ScrollPane::Grab() {
    Stop();
    _isHeld = true;
}

void ScrollPane::Drag(Vec3 worldMovement) {
    if (!_isHeld || !ShouldMove()) {
        return;
    }
    // The damped movement is also what the momentum is built from, so a pull beyond the end
    // gathers less speed.
    worldMovement *= WayBack() == Vec3() ? 1 : GIVE_BEYOND_END;
    _draggedThisFrame += worldMovement;
    ScrollByWorld(worldMovement);
}

void ScrollPane::LetGo() {
    // Disabling the pane has already ended the hold, so a release that comes later raises no
    // event.
    if (!std::exchange(_isHeld, false)) {
        return;
    }
    // Grab may have stopped a spring halfway, so even a release without momentum has to check the
    // ends. This comes before the event, so that a handler can replace the spring.
    if (_momentum == Vec3() || WayBack() != Vec3()) {
        _momentum = {};
        SpringIntoBounds();
    }
    OnDragFinished.Raise();
}

void ScrollPane::WhenDisabled() {
    _isHeld = false;
    _momentum = {};
}

void ScrollPane::LateInFrame() {
    const float seconds = Time::UnscaledDelta();
    // Taken even if no time has passed, so that movement from a paused frame does not count as
    // speed in the next.
    const Vec3 dragged = std::exchange(_draggedThisFrame, {});
    if (seconds <= 0) {
        return;
    }
    if (_isHeld) {
        // Converts to world units a sixtieth of a second: 6 units in a thirtieth of a second make
        // 3.
        const Vec3 finger = OnAxes(dragged) / (seconds * MOMENTUM_FRAMES_A_SECOND);
        // The old value's weight depends on the time passed, about 0.66 for a sixtieth of a
        // second. A finger that rests before lifting lets the momentum fade, so the content is not
        // flung.
        _momentum = Lerp(finger, _momentum, std::exp(-seconds / FINGER_MEMORY));
    } else if (_momentum != Vec3()) {
        Glide(seconds);
    }
}

Vec3 ScrollPane::RestingPosition() const {
    const Vec3 here = Node().LocalPosition();
    // An enabled spring decides the outcome, because Glide gives way to it.
    if (const auto spring = Owner().Get<Spring>(); spring && spring->Enabled()) {
        return spring->target;
    }
    if (_isHeld || _momentum == Vec3()) {
        return here;
    }
    // Each frame of a glide covers the same share of what is left, so what is left is the momentum times the frames
    // that it takes to die away; less what it still had when it stopped for being too slow to see.
    const float frames = momentumAmount * GLIDE_PER_AMOUNT / (WayBack() == Vec3() ? 1 : BRAKE_BEYOND_END);
    const float speed = glm::length(_momentum);
    const float cutOff = SLOWEST_GLIDE * Node().WorldScale().x / MOMENTUM_FRAMES_A_SECOND;
    // At scale 1 with momentumAmount 200, a momentum of 3 would cover 60 units in 20 frames.
    // Stopping at the cut-off leaves about 56.7.
    const Vec3 world = speed > cutOff ? _momentum * (frames * (1 - cutOff / speed)) : Vec3();
    const Vec3 glided = here + OnAxes(TransformVector(Node().WorldToLocal(), world));
    if (!staysInBounds) {
        return glided;
    }
    // Moving the panel by d moves its view over the content by -d.
    const Vec3 moved = glided - here;
    Rect view = GetPanel()->FinalClip();
    view.x -= moved.x;
    view.y -= moved.y;
    const Bounds content = ContentBounds();
    // Measured from where the glide would end, so this adds the spring that would follow an
    // overshoot.
    return glided + OnAxes({WayBackAlong(0, content, view, true), WayBackAlong(1, content, view, false), 0});
}

void ScrollPane::Glide(float seconds) {
    if (const auto spring = Owner().Get<Spring>(); spring && spring->Enabled()) {
        _momentum = {};
        return;
    }
    const float frames = momentumAmount * GLIDE_PER_AMOUNT / (WayBack() == Vec3() ? 1 : BRAKE_BEYOND_END);
    const float kept = frames > 0 ? std::exp(-seconds * MOMENTUM_FRAMES_A_SECOND / frames) : 0;
    // The exact distance for this time step, so long and short frames add up to the same glide.
    // With no frames, nothing moves and the glide ends at once.
    const Vec3 movement = _momentum * frames * (1 - kept);
    _momentum *= kept;
    ScrollByWorld(movement);
    if (glm::length(movement) <= SLOWEST_GLIDE * seconds * Node().WorldScale().x) {
        _momentum = {};
        // The glide may have died beyond an end, and nothing else would bring the content back.
        SpringIntoBounds();
    }
}

void ScrollPane::Stop() {
    _momentum = {};
    if (const auto spring = Owner().Get<Spring>()) {
        // The spring is interrupted, so its OnFinished is not raised.
        spring->SetEnabled(false);
    }
}

void ScrollPane::ScrollByWorld(Vec3 worldMovement) {
    ScrollTo(Node().LocalPosition() + OnAxes(TransformVector(Node().WorldToLocal(), worldMovement)));
}

Vec3 ScrollPane::OnAxes(Vec3 vector) const {
    // Depth is dropped too, so scrolling never changes the panel's z.
    return {MovesHorizontally() ? vector.x : 0, MovesVertically() ? vector.y : 0, 0};
}

Vec3 ScrollPane::WayBack() const {
    if (!staysInBounds) {
        return {};
    }
    const Bounds content = ContentBounds();
    const Rect view = GetPanel()->FinalClip();
    return OnAxes({WayBackAlong(0, content, view, true), WayBackAlong(1, content, view, false), 0});
}

}  // namespace engine
