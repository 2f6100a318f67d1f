#pragma once

#include <cstdint>
#include <string>

#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventCategory.h"
#include "meta/events/ZTEventType.h"

namespace zemlin {

/// A tester's own description of a limited-time event, which the events read in place of the downloaded settings
/// while `Globals::DEBUG_USE_EVENT_TESTER` is on. Main thread only.
// TODO(debug): the popup that edits the description and switches the tester on and off
class EventTesterManager {
public:
    static EventTesterManager& Instance();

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
};

}  // namespace zemlin
