#pragma once

// The game runs at most one limited-time event at a time, which the server schedules through the older kind of
// downloaded settings: an id, a start and an end instant, a type and a value of that type. The controller decides
// which event is current, holds its manager, runs one timer to its start and one to its end, and answers which event
// of a type runs. It looks again at start-up, after every settings download, on every resume, when the age gate is
// answered and after a refresh of the data; while the age gate waits for an answer it makes no manager for a new
// event. Before every look the current manager saves its progress.
//
// Creating the controller already looks at the schedule, and so raises its events and may start an event's timers
// from inside its first use. Main thread only.

#include <cstdint>
#include <string_view>

#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "meta/events/IEventManager.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zemlin {

class NewComponent;
enum class BoardId : int;
enum class RefreshType : int;

class ZTEventsManagerController : public Object {
public:
    // The schedule's settings. The controller reads the first five; the managers and popups read the others.
    static constexpr std::string_view ONLINE_SETTING_EVENT_ID = "event_id";
    static constexpr std::string_view ONLINE_SETTING_EVENT_START = "event_start";
    static constexpr std::string_view ONLINE_SETTING_EVENT_END = "event_end";
    static constexpr std::string_view ONLINE_SETTING_EVENT_TYPE = "event_type";
    static constexpr std::string_view ONLINE_SETTING_EVENT_VALUE = "event_value";
    static constexpr std::string_view ONLINE_SETTING_EVENT_CATEGORY = "event_category";
    static constexpr std::string_view ONLINE_SETTING_TITLE_FIRST = "event_popup_title_first";
    static constexpr std::string_view ONLINE_SETTING_TITLE_SECOND = "event_popup_title_second";
    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_FIRST = "event_popup_description_first";
    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_SECOND = "event_popup_description_second";
    static constexpr std::string_view ONLINE_SETTING_EVENT_RIBBON_TEXT = "event_ribbon_text";
    static constexpr std::string_view ONLINE_SETTING_EVENT_MEGA_JACKPOT_MB_VALUE = "event_jackpot_mysterybox_value";
    static constexpr std::string_view ONLINE_SETTING_EVENT_MEGA_JACKPOT_SMB_VALUE =
        "event_jackpot_supermysterybox_value";
    static constexpr std::string_view ONLINE_SETTING_EVENT_THEME = "event_theme";

    /// Once for each event's start, recorded in the save.
    static inline constinit Event<> OnZTEventStartedHandler;
    /// When an event's end comes while the game runs.
    static inline constinit Event<> OnZTEventFinishedHandler;
    /// After every look at the schedule that made or kept a manager.
    static inline constinit Event<> OnZTEventChangedHandler;

    /// Made on first use, which hooks the triggers and looks at the schedule.
    static ZTEventsManagerController& instance();

    /// Does nothing after the first call.
    void Initialize();
    /// Reads the schedule again, restarts both timers and decides the current manager.
    void StartEventTimer();
    void OnHasRefreshed(RefreshType flags);

    /// The current manager while it is active and, unless `type` is `None`, of that type.
    Shared<IEventManager> GetActiveEventManager(ZTEventType type) const;
    /// The active manager as that class; one of another class is logged and gives none.
    template <class Manager>
    Shared<Manager> GetTypeOfActiveEventManager() const {
        if (!_currentEventManager || !_currentEventManager->IsEventActive()) {
            return nullptr;
        }
        if (const Shared<Manager> manager = _currentEventManager.As<Manager>()) {
            return manager;
        }
        LogManagerOfAnotherClass(Manager::NAME);
        return nullptr;
    }

    /// Whole seconds until the end while the current manager is active, else 0.
    std::int64_t TimeLeftInSeconds() const;
    /// Takes back the board that an event lent for trying, once that event is over.
    void RestoreBoardAfterEventIfNeeded();
    void CurrentEventHasBeenTriedNow();
    bool HasTheCurrentEventBeenTried() const;
    /// Whether a running comeback or character-day event features that character.
    bool DoesCharacterMatchCurrentEvent(CharacterId character) const;

    std::int64_t GetCurrentEventID() const;
    std::int64_t StartTimestampForCurrentEventType() const;
    std::int64_t EndTimestampForCurrentEventType() const;
    /// Seconds since 1970 in UTC, with their fraction.
    double GetUnixCurrentTimestamp() const;
    /// The time lies strictly between the start, if there is one, and the end.
    bool IsAnyEventEnabled() const;
    ZTEventType GetEnabledEventType() const;
    void SetCurrentEventManager();

    Routine TimerToEventStart(std::int64_t timeLeft);
    Routine TimerToEventFinish(std::int64_t timeLeft);

private:
    static void LogManagerOfAnotherClass(std::string_view className);
    std::int64_t WholeCurrentTimestamp() const;
    /// A board that the player really obtains is theirs to keep, also while a trial of it waits to be taken back.
    void OnBoardUnlocked(BoardId board);

    static inline constinit Ref<SceneObject> _eventTimerSceneObject;
    static inline constinit Ref<NewComponent> _eventTimerComponent;

    bool _isInitialized = false;
    Shared<IEventManager> _currentEventManager;
};

}  // namespace zemlin
