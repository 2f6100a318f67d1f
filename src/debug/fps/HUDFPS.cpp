/*
 * Collects a frame rate on each frame and, at a fixed interval of game time, turns the collected
 * figures into three coloured lines of text drawn in a debug window. EachFrame adds to the sums,
 * the Sample coroutine has TakeReading format them and clear the interval's share, and the GUI
 * callback draws the latest texts. The callback also handles dragging, and a window that has moved
 * resets the ranges and the average.
 */
#include "debug/fps/HUDFPS.h"

#include <algorithm>

#include "debug/fps/FrameRateColors.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(HUDFPS);

namespace {

/// The pointer in the GUI's pixels, which run from the top left.
Vec2 GuiPointer() {
    // Input counts y from the bottom: on a display 1080 high, a pointer at y 1000 is at 80 here.
    const Vec2 pointer = Input::Pointer();
    return {pointer.x, static_cast<float>(Display::Height()) - pointer.y};
}

bool operator!=(const Rect& one, const Rect& other) {
    return one.x != other.x || one.y != other.y || one.width != other.width || one.height != other.height;
}

}  // namespace

void HUDFPS::Describe(TypeBuilder<HUDFPS>& type) {
    type.Base<Component>()
        .Field("windowRect", &HUDFPS::windowRect)
        .Field("updateColor", &HUDFPS::updateColor)
        .Field("allowDrag", &HUDFPS::allowDrag)
        .Field("frequency", &HUDFPS::frequency);
}

void HUDFPS::Reset() {
    accum = 0;
    frames = 0;
    accumTotal = 0;
    framesTotal = 0;
    minFpsMin = std::numeric_limits<float>::max();
    minFpsMax = 0;
    fpsMin = std::numeric_limits<float>::max();
    fpsMax = 0;
    // Without this the GUI callback would see the same move again on its next call and keep
    // resetting. The texts stay as they are until the next reading.
    windowRectPrev = windowRect;
}

void HUDFPS::WhenStarted() {
    StartFpsCounter();
    StartRoutine(Sample());
}

void HUDFPS::WhenEnabled() {
    DebugGui::OnGui().Add(this, &HUDFPS::DebugGui_OnGui);
}

void HUDFPS::WhenDisabled() {
    DebugGui::OnGui().Remove(this, &HUDFPS::DebugGui_OnGui);
}

void HUDFPS::EachFrame() {
    const float delta = Time::Delta();
    // A stopped game has no delta, and the division below needs one above zero.
    if (delta <= 0) {
        return;
    }
    // The scale undoes a slowed or hurried game, so this is the rate of the frames themselves.
    const float rate = Time::Scale() / delta;
    accum += rate;
    accumTotal += rate;
    ++frames;
    ++framesTotal;
    timeMaxFrame = std::max(timeMaxFrame, delta);
}

Routine HUDFPS::Sample() {
    for (;;) {
        co_await Seconds(frequency);
        TakeReading();
    }
}

void HUDFPS::TakeReading() {
    // This is the mean of the frames' own rates: frames of 10 and 30 ms at normal speed give (100
    // + 33.3) / 2, or 66.7.
    const float current = frames > 0 ? accum / static_cast<float>(frames) : 0;
    fpsMin = std::min(fpsMin, current);
    fpsMax = std::max(fpsMax, current);
    const float worst = timeMaxFrame > 0 ? 1 / timeMaxFrame : 0;
    // Without a frame to measure, worst is 0, which would otherwise stay as the lower end of the
    // range.
    if (worst > 0) {
        minFpsMin = std::min(minFpsMin, worst);
    }
    minFpsMax = std::max(minFpsMax, worst);
    const float average = framesTotal > 0 ? accumTotal / static_cast<float>(framesTotal) : 0;
    color = FrameRateColor(current);
    minColor = FrameRateColor(worst);
    avgColor = FrameRateColor(average);
    sFPS = Format("{0:F1} FPS ({1:F1} - {2:F1})", current, fpsMin, fpsMax);
    sMinFPS = Format("{0:F1} MIN ({1:F1} - {2:F1})", worst, minFpsMin, minFpsMax);
    sAvgFPS = Format("{0:F1} AVG", average);
    accum = 0;
    frames = 0;
    timeMaxFrame = 0;
}

void HUDFPS::Drag() {
    const Vec2 pointer = GuiPointer();
    if (Input::PointerWentDown()) {
        // The whole screen is the handle, as on a phone the window is too small to aim at.
        _dragging = true;
        _dragPointer = pointer;
    } else if (!Input::PointerIsDown()) {
        _dragging = false;
    }
    if (_dragging) {
        windowRect.x += pointer.x - _dragPointer.x;
        windowRect.y += pointer.y - _dragPointer.y;
        // Moving the reference point along makes each call add just the movement since the last
        // one.
        _dragPointer = pointer;
    }
}

void HUDFPS::DebugGui_OnGui() {
    if (allowDrag) {
        // Comes before the area is opened, so the window is drawn at its new place straight away.
        Drag();
    }
    DebugGui::BeginArea(windowRect, {}, GuiStyle::Box);
    const struct {
        const std::string& text;
        const Color& tint;
    } lines[] = {{sFPS, color}, {sMinFPS, minColor}, {sAvgFPS, avgColor}};
    for (const auto& [text, tint] : lines) {
        DebugGui::SetContentTint(updateColor ? tint : Color::WHITE);
        DebugGui::Label(text);
    }
    DebugGui::End();
    if (windowRect != windowRectPrev) {
        Reset();
    }
}

}  // namespace zemlin
