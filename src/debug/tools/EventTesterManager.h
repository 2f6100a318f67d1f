#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventCategory.h"
#include "meta/events/ZTEventType.h"

namespace zemlin {

/// A tester's own description of a limited-time event, which the events read in place of the downloaded settings
/// while `Globals::DEBUG_USE_EVENT_TESTER` is on. "EventTesterPopup" edits it and flips that switch; the description
/// outlives the switch, until the application ends. Main thread only.
class EventTesterManager {
public:
    static EventTesterManager& Instance();
    /// Whether `Instance` has been asked for. Never makes it.
    static bool isInitialized();

    /// After each `UpdateInfo`.
    static inline constinit Event<> OnEventTesterInfoChanged;

    // Each is 0, none or empty while its setting is absent.
    std::int64_t GetEventID() const;
    std::int64_t GetEventStartTime() const;
    std::int64_t GetEventEndTime() const;
    /// Ignores letter case.
    ZTEventType GetEventType() const;
    std::string GetEventValue() const;
    /// In the exact letter case of its names.
    ZTEventCategory GetEventCategory() const;

    /// Adds the setting, or replaces its value.
    void UpdateSettingValue(const std::string& key, const std::string& value);
    /// The event starts now and ends that many hours from now; its id is its end.
    void UpdateTimeLimit(int hours);
    /// Describes the event that the popup's pickers show: the value is the board or the character where the type
    /// needs one. The texts are names that the pickers offer, and the hours a whole number.
    void UpdateInfo(const std::string& eventType, const std::string& character, const std::string& board,
                    const std::string& category, const std::string& hoursLeft);
};

}  // namespace zemlin
