/*
 * Decides which limited character is on offer and whether its button may show, and supplies the
 * timing helpers that the board offer uses as well. StartTimer measures the window against the
 * clock and starts up to two coroutines, which add up frame time and then raise the start or end
 * event. A resume runs StartTimer again, so the remaining time is taken from the clock anew.
 */
#include "ui/popups/LimitedCharacterPopupManager.h"

#include "data/globals/DebugSwitches.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/ownership/CharacterManager.h"
#include "ui/UIScreenEvents.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

namespace {

constinit FirstUse<LimitedCharacterPopupManager> _instance;

}  // namespace

void StartAvailabilityTimers(DateTime start, DateTime expiry, Callback<> started, Callback<> expired,
                             RoutineHandle& startTimer, RoutineHandle& endTimer) {
    const DateTime now = CDateTime::Now();
    // Both are stopped before the handles are assigned again; otherwise an old timer would run on
    // and raise its event a second time.
    CoroutineUtil::StopCoroutine(startTimer);
    CoroutineUtil::StopCoroutine(endTimer);
    // With the start 100 seconds ahead and the expiry 700, two timers run, of 100 and 700 seconds.
    // Inside the window only the end is timed, and after the expiry neither is.
    if (now < start) {
        startTimer =
            CoroutineUtil::StartCoroutine(AvailabilityTimer(static_cast<float>((start - now).InSeconds()), started));
    }
    if (now < expiry) {
        endTimer =
            CoroutineUtil::StartCoroutine(AvailabilityTimer(static_cast<float>((expiry - now).InSeconds()), expired));
    }
}

Callback<> RaiseLater(const Event<>& event) {
    // A copy keeps the handlers of this moment; those added afterwards are not called.
    return Unowned([handlers = event] { handlers.Raise(); });
}

// The parameters are taken by value, because the coroutine's frame has to keep them after the
// caller has returned.
Routine AvailabilityTimer(float timeLeft, Callback<> handler) {
    co_await NextFrame();
    co_await NextFrame();
    // With 0.05 seconds left and frames of 0.02, the sum reaches 0.06 in the third pass and the
    // handler runs one frame later. A time of zero or less skips the loop, so the handler runs
    // right after the two opening frames.
    for (float elapsed = 0; elapsed < timeLeft;) {
        elapsed += RealTimeTracker::deltaTime();
        co_await NextFrame();
    }
    handler();
}

LimitedCharacterPopupManager& LimitedCharacterPopupManager::Instance() {
    return *_instance;
}

void LimitedCharacterPopupManager::Initialize() {
    // Keeps the resume handler from being added twice.
    if (_isInitialized) {
        return;
    }
    UIScreenEvents::OnApplicationResumed.Add(Unowned([] { Instance().StartTimer(); }));
    StartTimer();
    _isInitialized = true;
}

CharacterId LimitedCharacterPopupManager::currentCharacter() const {
    return DebugSwitches::DEBUG_LIMITED_CHARACTER_POPUP ? DebugSwitches::DEBUG_LIMITED_CHARACTER_TYPE
                                                        : _currentCharacter;
}

bool LimitedCharacterPopupManager::IsCharacterAvailable() const {
    if (DebugSwitches::DEBUG_LIMITED_CHARACTER_POPUP_IGNORE_EXPIRE) {
        return true;
    }
    const CharacterId character = currentCharacter();
    const DateTime now = CDateTime::Now();
    return CharacterManager::CharacterStartAvailabilityDate(character) < now &&
           now < CharacterManager::CharacterExpirationDate(character);
}

bool LimitedCharacterPopupManager::ShouldButtonBeVisible() const {
    return !CharacterManager::IsCharacterOwned(currentCharacter()) && IsCharacterAvailable();
}

bool LimitedCharacterPopupManager::CurrentlyShownCharacterMatchesEventItem() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    // The type is checked before the value is read, since only this kind of event is expected to
    // carry the character compared below.
    if (!event || event->GetEventType() != ZTEventType::ExpiredLimitedCharacter) {
        return false;
    }
    const std::optional<CharacterId> eventCharacter = event->GetEventValue<CharacterId>();
    const Ref<UIModelController> models = UIModelController::Instance();
    return eventCharacter && models && *eventCharacter == models->currentlyShownModel();
}

void LimitedCharacterPopupManager::StartTimer() {
    const CharacterId character = currentCharacter();
    // The listeners are copied at this call; one added later is reached by the timers of the next
    // StartTimer, for instance after a resume.
    StartAvailabilityTimers(CharacterManager::CharacterStartAvailabilityDate(character),
                            CharacterManager::CharacterExpirationDate(character),
                            RaiseLater(OnLimitedCharacterStartedHandler), RaiseLater(OnLimitedCharacterExpiredHandler),
                            _startTimerCoroutine, _endTimerCoroutine);
}

}  // namespace zemlin
