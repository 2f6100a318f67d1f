/*
 * Tracks the pointer frame by frame along a path of points, stored as screen fractions and checked
 * against a tolerance in inches. EachFrame waits for a press near the first point, then lets
 * Follow advance Position or reset it to IDLE. Reaching the last point leads to Unlock.
 */
#include "storage/logging/GestureUnlock.h"

#include "engine/input/Input.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

namespace zemlin {

namespace {

constexpr float ASSUMED_DOTS_PER_INCH = 300;  ///< For a screen that reports none.

float DotsPerInch() {
    const float reported = SystemFacts::Current().DotsPerInch(Display::Width(), Display::Height());
    return reported > 0 ? reported : ASSUMED_DOTS_PER_INCH;
}

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 line = end - start;
    // The share of the line at which the nearest point lies. For (4,3) and a line from (0,0) to
    // (10,0) it is 40 / 100 = 0.4, so the distance is 3. Equal ends would divide zero by zero.
    const float share = start == end ? 0 : Clamp01(glm::dot(point - start, line) / glm::dot(line, line));
    return glm::distance(point, start + line * share);
}

}  // namespace

ENGINE_REGISTER(GestureUnlock);

void GestureUnlock::Describe(TypeBuilder<GestureUnlock>& type) {
    type.Base<Component>()
        .Field("Gesture", &GestureUnlock::Gesture)
        .Field("InchWidth", &GestureUnlock::InchWidth)
        .Field("Target", &GestureUnlock::Target)
        .Field("OnUnlock", &GestureUnlock::_unlockHandlers);
}

Vec2 GestureUnlock::GetMouseScreenPosition() {
    return Input::Pointer();
}

void GestureUnlock::EachFrame() {
    // Covers lists of fewer than two points and a list that was shortened during a drag, so that
    // Follow never indexes past the end.
    if (Position + 1 >= std::ssize(Gesture)) {
        Position = IDLE;
    } else if (Position != IDLE) {
        Follow();
    } else if (Input::PointerWentDown() && IsPointerNear(0, 0)) {
        Position = 0;
    }
}

void GestureUnlock::Follow() {
    const int next = Position + 1;
    // Tested before the release, so lifting the finger in the very frame that reaches the last
    // point still unlocks.
    if (IsPointerNear(next, next)) {
        Position = next;
        if (next + 1 == std::ssize(Gesture)) {
            Unlock();
        }
    } else if (!IsPointerNear(Position, next) || Input::PointerWentUp()) {
        Position = IDLE;
    }
}

void GestureUnlock::Unlock() {
    for (const BoundHandler& handler : _unlockHandlers) {
        handler.Call(Owner());
    }
    OnUnlock.Raise();
    if (Target) {
        Target->SetEnabled(true);
    }
    Position = IDLE;
    SetEnabled(false);
}

bool GestureUnlock::IsPointerNear(int fromPoint, int toPoint) const {
    const Vec2 screen = Display::Size();
    const float pixels = DistanceToSegment(Input::Pointer(), Gesture[fromPoint] * screen, Gesture[toPoint] * screen);
    // At 300 dots per inch and a width of 0.5, anything under 150 pixels counts as near.
    return pixels / DotsPerInch() < InchWidth;
}

}  // namespace zemlin
