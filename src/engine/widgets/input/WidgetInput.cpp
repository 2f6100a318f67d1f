/*
 * Keeps a Press for each finger that came down on something, and reports its movement to the
 * object first hit, wherever the finger goes later. Update drives it: Begin records the press,
 * Follow turns movement into drags, and End reports the release and perhaps a click. A scroll pane
 * found at the start is dragged alongside the object. The shared world point is set before press
 * and drag notices, so that listeners can read it through WorldPoint.
 */
#include "engine/widgets/input/WidgetInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/ComponentSnapshot.h"
#include "engine/scene/Guarded.h"
#include "engine/widgets/input/PointerEvents.h"
#include "engine/widgets/scroll/ScrollPane.h"

namespace engine {

namespace {

/// A finger that came down on something.
struct Press {
    int finger = 0;
    TouchHit hit;
    Ref<ScrollPane> pane;  ///< Kept from the start, since a list may recycle the pressed cell in mid-drag.
    Vec2 start;
    Vec2 draggedTo;
    bool isDragging = false;
    bool canClick = true;
};

struct InputState {
    std::vector<Press> presses;
    Ref<SceneObject> hovered;
    Vec3 worldPoint;
};

constinit FirstUse<InputState> state;

// The distance stays that of the first hit, so a drag keeps its depth. Without a camera the result
// is the origin.
Vec3 InWorld(const TouchHit& hit, Vec2 screenPoint) {
    return hit.camera ? hit.camera->ScreenRay(screenPoint).At(hit.distance) : Vec3();
}

void Locate(const TouchHit& hit, Vec2 screenPoint) {
    state->worldPoint = InWorld(hit, screenPoint);
}

/// The object's own components hear first, then those that pass it on to bound handlers.
template <class... Args>
void Tell(const Ref<SceneObject>& object, void (PointerListener::*notice)(Args...), Args... arguments) {
    if (!object) {
        return;
    }
    // Inactive components are included so that an object switched off in mid-press still hears its
    // release.
    const ComponentSnapshot components(*object, Reach::Self, Inactive::Include);
    for (const bool isRelaysTurn : {false, true}) {
        components.ForEach([&](Component& component) {
            auto* listener = dynamic_cast<PointerListener*>(&component);
            if (listener && (dynamic_cast<PointerEvents*>(listener) != nullptr) == isRelaysTurn) {
                Guarded([&] { (listener->*notice)(arguments...); });
            }
        });
    }
}

void Hover(const Ref<SceneObject>& object) {
    if (object != state->hovered) {
        // The new object is stored before the old one is told that it has lost the pointer.
        Tell(std::exchange(state->hovered, object), &PointerListener::OnHover, false);
        Tell(object, &PointerListener::OnHover, true);
    }
}

void Begin(const Finger& finger) {
    const auto hit = WidgetInput::HitAt(finger.position);
    if (!hit) {
        return;
    }
    Ref<ScrollPane> pane = ScrollPane::DraggedBy(*hit->object);
    // A pane follows one finger at a time. A second one still presses the object but leaves the
    // pane alone, or its release would end the first one's hold.
    if (pane && pane->IsHeld()) {
        pane = nullptr;
    }
    state->presses.push_back({finger.id, *hit, pane, finger.position, finger.position});
    Locate(*hit, finger.position);
    if (pane) {
        pane->Grab();
    }
    Tell(hit->object, &PointerListener::OnPress, true);
}

void Follow(Press& press, Vec2 position) {
    Locate(press.hit, position);
    const float strayed = glm::distance(position, press.start);
    // Both flags stick: a finger that strays 25 pixels and comes back no longer clicks. At the
    // default thresholds, one that is 10 pixels away drags and can still click.
    press.canClick &= strayed <= WidgetInput::clickThreshold;
    press.isDragging |= strayed > WidgetInput::dragThreshold;
    if (!press.isDragging || position == press.draggedTo) {
        return;
    }
    // Both ends are cast through the camera as it is now, so the camera's own motion does not
    // count. The first drag covers the whole way from the start, including the pixels below the
    // threshold.
    const Vec3 movement = state->worldPoint - InWorld(press.hit, std::exchange(press.draggedTo, position));
    if (press.pane) {
        Guarded([&] { press.pane->Drag(movement); });
    }
    Tell(press.hit.object, &PointerListener::OnDrag, movement);
}

void End(const Press& press, bool isCancelled) {
    if (press.pane) {
        Guarded([&] { press.pane->LetGo(); });
    }
    const Ref<SceneObject>& object = press.hit.object;
    Tell(object, &PointerListener::OnPress, false);
    // Checked after the release notice, whose listeners may have destroyed or deactivated the
    // object.
    if (press.canClick && !isCancelled && object && object->IsActive()) {
        Tell(object, &PointerListener::OnClick);
    }
}

}  // namespace

void WidgetInput::Update() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == FingerPhase::Began) {
            Begin(finger);
        }
        const auto press = std::ranges::find(state->presses, finger.id, &Press::finger);
        if (press == state->presses.end()) {
            continue;
        }
        Follow(*press, finger.position);
        if (!finger.IsDown()) {
            // End needs a copy, since the entry is gone from the list before any listener hears of
            // the release.
            const Press ended = *press;
            state->presses.erase(press);
            End(ended, finger.phase == FingerPhase::Cancelled);
        }
    }
    if (Input::Fingers().empty()) {
        const auto hit = Input::PointerIsHovering() ? HitAt(Input::Pointer()) : std::nullopt;
        Hover(hit ? hit->object : nullptr);
    }
}

Vec3 WidgetInput::WorldPoint() {
    return state->worldPoint;
}

}  // namespace engine
