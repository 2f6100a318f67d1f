/*
 * Turns the schedule's settings into one current event manager and two timers, and tells listeners
 * when an event starts, finishes or is looked at again. The triggers lead to `StartEventTimer`,
 * which replaces the timers and ends in `SetCurrentEventManager`, as do the timers themselves when
 * they run out. That method saves the old manager's progress, compares its id and type with the
 * schedule, and keeps or replaces it. The queries read the settings afresh on each call, while the
 * manager changes only at such a look. What must outlast a session, such as the last start, the
 * last trial and a lent board, goes through `EventsSave`.
 */
#include "meta/events/ZTEventsManagerController.h"

#include <utility>

#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "debug/tools/EventTesterManager.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/NewComponent.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/text/Utils.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/awards/AwardsData.h"
#include "meta/events/BiggerJackpotEventManager.h"
#include "meta/events/CharacterDayEventManager.h"
#include "meta/events/EventManagerUtils.h"
#include "meta/events/ExpiredLimitedBoardEventManager.h"
#include "meta/events/ExpiredLimitedCharacterEventManager.h"
#include "meta/events/MysteryPowerupEventManager.h"
#include "meta/events/SpecialPowerBoardEventManager.h"
#include "meta/events/SuperMysteryBoxEventManager.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenEvents.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

namespace {

struct State {
    Shared<ZTEventsManagerController> controller = MakeShared<ZTEventsManagerController>();

    // Kept apart from construction, because the first look at the schedule raises events whose
    // handlers may call `instance()` and need a finished controller.
    void Initialize() { controller->Initialize(); }
};

constinit FirstUse<State> state;

constexpr const char* EVENT_TIMERS_NAME = "EventTimers";

using Factory = Shared<IEventManager> (*)(ZTEventType type, std::int64_t id);

// The `Create` functions return different `Shared` types and so cannot share one function pointer
// type. This wrapper converts each result to the interface, which lets them stand in one table.
template <class Manager>
Shared<IEventManager> MakeManager(ZTEventType type, std::int64_t id) {
    return Manager::Create(type, id);
}

/// The manager of each kind of event. Any other type runs no event.
constexpr std::pair<ZTEventType, Factory> FACTORIES[] = {
    {ZTEventType::SpecialPowerBoard, &MakeManager<SpecialPowerBoardEventManager>},
    {ZTEventType::SuperMysteryBox, &MakeManager<SuperMysteryBoxEventManager>},
    {ZTEventType::ExpiredLimitedCharacter, &MakeManager<ExpiredLimitedCharacterEventManager>},
    {ZTEventType::BiggerJackpot, &MakeManager<BiggerJackpotEventManager>},
    {ZTEventType::MysteryPowerup, &MakeManager<MysteryPowerupEventManager>},
    {ZTEventType::ExpiredLimitedBoard, &MakeManager<ExpiredLimitedBoardEventManager>},
    {ZTEventType::CharacterDay, &MakeManager<CharacterDayEventManager>},
    {ZTEventType::CharacterName, &MakeManager<CharacterNameEventManager>},
};

/// 0 for a setting that is absent or no whole number.
std::int64_t SettingAsNumber(std::string_view key) {
    std::string text;
    if (!Info::OnlineSettings::instance().TryGetValue(key, text)) {
        return 0;
    }
    // Text such as "abc" gives 0, just as a missing key does. Callers give that 0 a meaning: an
    // end of 0 means no event, and a start of 0 means no lower limit.
    return TryParseNumber<std::int64_t>(text).value_or(0);
}

/// Seconds as the timers count them, at most one of real time each frame.
Routine WaitRealSeconds(std::int64_t seconds) {
    for (float elapsed = 0; elapsed < static_cast<float>(seconds);) {
        elapsed += RealTimeTracker::deltaTime();
        co_await NextFrame();
    }
}

}  // namespace

ZTEventsManagerController& ZTEventsManagerController::instance() {
    return *state->controller;
}

void ZTEventsManagerController::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Marked first: the look at the schedule below raises events, whose handlers may come back here.
    _isInitialized = true;
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &ZTEventsManagerController::StartEventTimer});
    // A frame adds at most one second to the timers, so after an hour in the background they would
    // be almost an hour late. Starting them again from the clock corrects this.
    UIScreenEvents::OnApplicationResumed.Add(this, &ZTEventsManagerController::StartEventTimer);
    AgeRestriction::restrictionChanged().Add(this, &ZTEventsManagerController::StartEventTimer);
    AppRefreshHandler::hasRefreshed.Add(this, &ZTEventsManagerController::OnHasRefreshed);
    BoardManager::boardUnlocked.Add(this, &ZTEventsManagerController::OnBoardUnlocked);
    StartEventTimer();
}

void ZTEventsManagerController::OnHasRefreshed(RefreshType flags) {
    if (!AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
        return;
    }
    // The save was replaced: the manager is made again from the new one, and its old progress must not overwrite it.
    _currentEventManager = nullptr;
    StartEventTimer();
}

void ZTEventsManagerController::StartEventTimer() {
    const std::int64_t end = EndTimestampForCurrentEventType();
    const std::int64_t start = StartTimestampForCurrentEventType();
    const std::int64_t now = WholeCurrentTimestamp();

    // Only one pair of timers may live at a time. Routines left from the last look would still
    // raise start or finish at the instants of an outdated schedule.
    if (_eventTimerSceneObject) {
        // Going inactive ends both routines at once; the object itself goes at the end of the frame.
        _eventTimerSceneObject->SetActive(false);
        Destroy(_eventTimerSceneObject);
    }
    SceneObject& timers = Scene::Create(EVENT_TIMERS_NAME);
    _eventTimerSceneObject = timers;
    _eventTimerComponent = timers.Add<NewComponent>();
    HierarchyUtility::ReparentByHierarchyPathType(timers.Node(), HierarchyPathType::DynamicManagers,
                                                  Keep::LocalPlacement);

    // A start that has passed completes inside this call, so its notification comes before the decision below.
    if (EventsSave::lastTimeAnEventWasStarted() < start) {
        // With a recorded start of 900, a scheduled start of 1000 and the time at 1600, the wait
        // is 0 and the record becomes 1600, so later looks skip this branch. At time 400 the wait
        // would be 600. A scheduled start of 0 is not above a record of 0 or more, so an event
        // without a start raises no start notification.
        _eventTimerComponent->StartRoutine(TimerToEventStart(now < start ? start - now : 0));
    }
    if (end > 0 && end - now > 0) {
        // An end of 5000 at time 4400 gives a wait of 600. An end that has already passed gets no
        // timer, so an event that ran out while the game was closed raises no finish.
        _eventTimerComponent->StartRoutine(TimerToEventFinish(end - now));
    }
    // Needed whatever the timers do: when the game is opened again in the middle of an event, its
    // start is already recorded and this call is what makes the manager.
    SetCurrentEventManager();
}

Routine ZTEventsManagerController::TimerToEventStart(std::int64_t timeLeft) {
    co_await WaitRealSeconds(timeLeft);
    // Recorded before any handler runs. A handler that looked at the schedule again would
    // otherwise find the start still unrecorded, begin another wait of zero and come back here
    // without end.
    EventsSave::SetLastTimeAnEventWasStarted(WholeCurrentTimestamp());
    SetCurrentEventManager();
    OnZTEventStartedHandler.Raise();
}

Routine ZTEventsManagerController::TimerToEventFinish(std::int64_t timeLeft) {
    co_await WaitRealSeconds(timeLeft);
    // Decided before the notification, so that finish handlers work with the outcome of the new
    // look. By now the clock has reached the end, so the enabled type no longer comes from the
    // event that ran out.
    SetCurrentEventManager();
    OnZTEventFinishedHandler.Raise();
}

void ZTEventsManagerController::SetCurrentEventManager() {
    // Comes before anything is compared or dropped, since the manager may be released further down
    // and its unsaved progress would go with it.
    if (_currentEventManager) {
        _currentEventManager->SaveProgress();
    }
    const ZTEventType type = GetEnabledEventType();
    const std::int64_t id = GetCurrentEventID();
    // Both id and type must match. When an event ends, its id may still be in the settings but the
    // enabled type becomes `None`, so its manager is not kept. Without a current manager this is
    // false, so while no event runs each look takes the branch below.
    const bool keep = _currentEventManager && _currentEventManager->GetEventID() == id &&
                      _currentEventManager->GetEventType() == type;
    if (!keep) {
        // Runs for `None` as well, and before the age gate is asked, so it may be repeated on
        // several looks before a manager is made.
        if (type != ZTEventType::CharacterName) {
            AwardsData::ResetVizudOvuvivoChallengeOneWeekend();
        }
        // The answer to the age gate comes back here, through its own event.
        if (AgeRestriction::waitForAgeRestriction()) {
            // Leaves the previous manager in place and raises no change; the look is completed by
            // the one that follows the answer.
            return;
        }
        // Cleared before the search, because a type without a table entry assigns nothing and must
        // end with no manager.
        _currentEventManager = nullptr;
        for (const auto& [factoryType, factory] : FACTORIES) {
            if (factoryType == type) {
                _currentEventManager = factory(type, id);
            }
        }
    }
    // Handlers must bear repeats: when a start has already passed, one `StartEventTimer` raises
    // this from the start routine and again from its own last step.
    OnZTEventChangedHandler.Raise();
}

Shared<IEventManager> ZTEventsManagerController::GetActiveEventManager(ZTEventType type) const {
    if (!_currentEventManager || !_currentEventManager->IsEventActive()) {
        return nullptr;
    }
    // Another type is an ordinary answer here and is not logged, unlike in
    // `GetTypeOfActiveEventManager`. Callers can therefore ask here first and request the class
    // only when the type fits.
    if (type != ZTEventType::None && _currentEventManager->GetEventType() != type) {
        return nullptr;
    }
    return _currentEventManager;
}

void ZTEventsManagerController::LogManagerOfAnotherClass(std::string_view className) {
    // The class name alone would not tell which of the template's callers asked for the wrong
    // manager, hence the stack trace.
    QuexDebug::LogError("The type of specified manager could not be found: " + std::string(className) +
                        ", stack trace: " + Utils::stackTrace());
}

std::int64_t ZTEventsManagerController::TimeLeftInSeconds() const {
    const std::int64_t end = EndTimestampForCurrentEventType();
    // All three conditions count: a schedule with an end gives 0 as long as no manager was made
    // for it or the manager reports itself inactive.
    if (!_currentEventManager || !_currentEventManager->IsEventActive() || end <= 0) {
        return 0;
    }
    return end - WholeCurrentTimestamp();
}

// Works from the save alone, so it also settles a loan from an earlier session. The lent board is
// locked only if it is still the current one; the previous board is then selected in its place.
void ZTEventsManagerController::RestoreBoardAfterEventIfNeeded() {
    if (!EventsSave::shouldRestoreItemAfterEvent()) {
        return;
    }
    // The time left belongs to whichever event runs now, so the id is needed too. If the loan came
    // from event 12 and event 13 is running, the board is due back although time is left.
    if (TimeLeftInSeconds() > 0 && EventsSave::lastEventID() == GetCurrentEventID()) {
        return;
    }
    // Both ids are read before the lock, so the exchange does not depend on what locking changes
    // in the save.
    const BoardId current = PlayerSave::currentBoardId();
    const BoardId previous = PlayerSave::previousBoardId();
    if (const std::string lent = EventsSave::lastEventItemID(); !lent.empty()) {
        // The save holds the board's enum name, so it is looked up by name. A name that the table
        // does not know takes nothing back.
        const EventManagerUtils::ValueDict& boards = EventManagerUtils::GetCachedEventValueDict(EnumTableOf(BoardId()));
        const auto found = boards.find(lent);
        if (found != boards.end() && static_cast<BoardId>(found->second) == current) {
            BoardManager::LockBoard(current);
            UIModelController::SelectCurrentlyShownBoard(previous);
        }
    }
    // Cleared even if nothing was locked, so a loan is settled once and later calls return at the
    // first test.
    EventsSave::SetShouldRestoreItemAfterEvent(false);
}

void ZTEventsManagerController::OnBoardUnlocked(BoardId board) {
    // Clearing the flag is enough, because `RestoreBoardAfterEventIfNeeded` tests it before
    // anything else. Unlocking a different board leaves the loan open.
    if (EventsSave::shouldRestoreItemAfterEvent() && EventsSave::lastEventItemID() == EnumName(board)) {
        EventsSave::SetShouldRestoreItemAfterEvent(false);
    }
}

void ZTEventsManagerController::CurrentEventHasBeenTriedNow() {
    if (_currentEventManager) {
        // Stores the event's end, not the present time, as the mark of which event was tried. With
        // 5000 stored, a following event that ends at 9000 counts as untried. Moving the end of a
        // running event also makes it untried again.
        EventsSave::SetLastTimeAnEventHasBeenTried(EndTimestampForCurrentEventType());
    }
}

bool ZTEventsManagerController::HasTheCurrentEventBeenTried() const {
    return _currentEventManager && EventsSave::lastTimeAnEventHasBeenTried() == EndTimestampForCurrentEventType();
}

bool ZTEventsManagerController::DoesCharacterMatchCurrentEvent(CharacterId character) const {
    const Shared<IEventManager> manager = GetActiveEventManager(ZTEventType::None);
    if (!manager) {
        return false;
    }
    const ZTEventType type = manager->GetEventType();
    // The type is tested before the value is read, because not all kinds carry a character.
    return (type == ZTEventType::ExpiredLimitedCharacter || type == ZTEventType::CharacterDay) &&
           manager->GetEventValue<CharacterId>() == character;
}

std::int64_t ZTEventsManagerController::GetCurrentEventID() const {
    return Globals::DEBUG_USE_EVENT_TESTER ? EventTesterManager::Instance().GetEventID()
                                           : SettingAsNumber(ONLINE_SETTING_EVENT_ID);
}

std::int64_t ZTEventsManagerController::StartTimestampForCurrentEventType() const {
    return Globals::DEBUG_USE_EVENT_TESTER ? EventTesterManager::Instance().GetEventStartTime()
                                           : SettingAsNumber(ONLINE_SETTING_EVENT_START);
}

std::int64_t ZTEventsManagerController::EndTimestampForCurrentEventType() const {
    return Globals::DEBUG_USE_EVENT_TESTER ? EventTesterManager::Instance().GetEventEndTime()
                                           : SettingAsNumber(ONLINE_SETTING_EVENT_END);
}

double ZTEventsManagerController::GetUnixCurrentTimestamp() const {
    return (CDateTime::UtcNow() - TimeUtility::epoch).InSeconds();
}

std::int64_t ZTEventsManagerController::WholeCurrentTimestamp() const {
    // Drops the fraction, so waits computed from it come out up to a second long and not short. At
    // 1600.9 with an end of 1660 the wait is 60 seconds, which finishes near 1660.9, when the
    // event is already over by the exact clock.
    return static_cast<std::int64_t>(GetUnixCurrentTimestamp());
}

bool ZTEventsManagerController::IsAnyEventEnabled() const {
    const std::int64_t end = EndTimestampForCurrentEventType();
    // An end is required, while a start is optional: a schedule with no end runs nothing.
    if (end < 1) {
        return false;
    }
    const std::int64_t start = StartTimestampForCurrentEventType();
    const double now = GetUnixCurrentTimestamp();
    // Compares with the fraction kept. For a start of 100 and an end of 200, 100.0 is still too
    // early, 100.5 is inside and 200.0 is already over.
    return (start < 1 || now > static_cast<double>(start)) && now < static_cast<double>(end);
}

ZTEventType ZTEventsManagerController::GetEnabledEventType() const {
    if (!IsAnyEventEnabled()) {
        return ZTEventType::None;
    }
    if (Globals::DEBUG_USE_EVENT_TESTER) {
        return EventTesterManager::Instance().GetEventType();
    }
    std::string text;
    // Dates without a type count as no event.
    if (!Info::OnlineSettings::instance().TryGetValue(ONLINE_SETTING_EVENT_TYPE, text)) {
        return ZTEventType::None;
    }
    // A number of no known type passes, and then selects no manager.
    return TryParseEnum<ZTEventType>(text, true).value_or(ZTEventType::None);
}

}  // namespace zemlin
