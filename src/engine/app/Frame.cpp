/*
 * Sets the order in which the engine's systems run within a frame, and passes on pause, focus and
 * quit to them. Run does one frame, and Step first moves the stepped clock and then calls Run. The
 * flags live for the whole process, and the setters act only when a value really changes.
 */
#include "engine/app/Frame.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/PendingLoad.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Threads.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Updates.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/WidgetInput.h"

namespace engine {

namespace {

constinit bool isPaused = false;
constinit bool hasFocus = true;
// Atomic, because a signal handler may set it while the loop reads it.
constinit std::atomic<bool> isQuitRequested = false;
constinit double lastStepAt = 0;

void RunFixedSteps() {
    // Runs as often as the clock has whole fixed steps due, which may be not at all or several
    // times in a frame.
    while (FrameClock::Get().TakeFixedStep()) {
        Updates::Run(UpdatePhase::FixedStep);
        TriggerContacts::Step();
        Scheduler::RunAfterFixedStep();
    }
}

}  // namespace

void Frame::Run(double seconds, const Callback<>& draw) {
    FrameClock::Get().BeginFrame(seconds);
    SoundSource::AdvanceAll(seconds);
    InputFeed::BeginFrame();

    NativeBridge::DeliverMessages();
    // Starts come before the fixed steps and the updates, so neither meets a component that has
    // yet to start.
    Updates::RunStarts();
    RunFixedSteps();

    Guarded(&WidgetInput::Update);
    Updates::Run(UpdatePhase::Frame);
    PendingLoad::AdvanceAll();
    Scheduler::RunAfterUpdate();

    // Poses are moved on after the frame's updates and before the late ones, so late code can
    // follow or adjust an animated node.
    ClipPlayer::AdvanceAll();
    EffectRenderer::AdvanceAll();

    Updates::Run(UpdatePhase::LateInFrame);
    Widgets::Update();

    Guarded([] { DebugGui::Update(Input::Pointer(), Input::PointerIsDown()); });
    draw();

    Scheduler::RunAtEndOfFrame();
    // Destruction is finished only after drawing, and unloading follows it.
    World::FinishDestruction();
    Guarded(&Resources::FinishUnloading);
}

// With the last step at 2.0, a step of 0.5 aims for 2.5. If the clock already reads 2.7, that
// becomes the new mark, so time never has to go back. The frame still gets 0.5.
void Frame::Step(double seconds, const Callback<>& draw) {
    // Time that the last frame used up by reading the clock, or by waiting, is part of this step.
    lastStepAt = std::max(lastStepAt + seconds, RealClock::Seconds());
    RealClock::PassUntil(lastStepAt);
    Run(seconds, draw);
}

bool Frame::IsPaused() {
    return isPaused;
}

bool Frame::HasFocus() {
    return hasFocus;
}

void Frame::SetPaused(bool paused) {
    // The flag changes before anyone is told, so a component that asks during the announcement
    // gets the new answer.
    if (std::exchange(isPaused, paused) != paused) {
        InputFeed::CancelAll();
        if (SoundDevice* device = SoundDevice::Current()) {
            device->SetSuspended(paused);
        }
        World::AnnouncePause(paused);
        Guarded(&Preferences::Flush);
    }
}

void Frame::SetFocus(bool focused) {
    if (std::exchange(hasFocus, focused) != focused) {
        // Whatever is held when the focus goes may be lifted elsewhere, so it is cancelled at
        // once.
        if (!focused) {
            InputFeed::CancelAll();
        }
        World::AnnounceFocus(focused);
    }
}

void Frame::WarnOfLowMemory() {
    World::AnnounceLowMemory();
}

void Frame::RequestQuit() {
    isQuitRequested = true;
}

bool Frame::IsQuitRequested() {
    return isQuitRequested;
}

void Frame::Quit() {
    World::AnnounceQuit();
    ShutDown();
    // Comes last, to save also what components change in their farewells.
    Guarded(&Preferences::Flush);
}

void Frame::ShutDown() {
    // Threads end before the objects go, as they may still be using them.
    Threads::JoinAll();
    World::DestroyEverything();
    Threads::JoinAll();  // Those that a farewell has started, such as a last request.
}

}  // namespace engine
