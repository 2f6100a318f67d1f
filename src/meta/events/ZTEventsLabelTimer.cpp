/*
 * Keeps a label showing the running event's remaining time by asking the controller again on each
 * tick of a timer. Creation and enabling both lead to `StartTimer`, and disabling stops the timer
 * but keeps it for the next start.
 */
#include "meta/events/ZTEventsLabelTimer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/frames/Timer.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/ZTEventsManagerController.h"

namespace zemlin {

ENGINE_REGISTER(ZTEventsLabelTimer);

namespace {

constexpr float REFRESH_INTERVAL = 1.0f;  ///< Seconds.

}  // namespace

void ZTEventsLabelTimer::Describe(TypeBuilder<ZTEventsLabelTimer>& type) {
    type.Base<Component>().Namespace("Events");
}

void ZTEventsLabelTimer::StartTimer() {
    // Made once and then reused: a second subscription would refresh the label twice a tick.
    if (!_timer) {
        _timer = MakeShared<Timer>(REFRESH_INTERVAL, false);
        _timer->intervalElapsed.Add(this, &ZTEventsLabelTimer::RefreshTimeLabel);
    }
    if (!_timer->isRunning()) {
        _timer->Start();
    }
    // Fills the label at once; otherwise it would show old text until the first interval has
    // passed.
    RefreshTimeLabel();
}

void ZTEventsLabelTimer::WhenDisabled() {
    if (_timer) {
        _timer->Stop();
    }
}

void ZTEventsLabelTimer::RefreshTimeLabel() {
    // Looked up on demand, so a label that was not there at one refresh can still be found at a
    // later one.
    if (!_thisLabel) {
        _thisLabel = Owner().Get<Label>();
    }
    if (_thisLabel) {
        const auto seconds = static_cast<double>(ZTEventsManagerController::instance().TimeLeftInSeconds());
        _thisLabel->SetText(NicifyTimeString(Duration::Seconds(seconds)));
    }
}

}  // namespace zemlin
