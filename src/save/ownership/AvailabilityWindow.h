#pragma once

#include <string>

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the downloaded settings move or close the window in which a limited character or board is on offer: a value is
/// either "disabled" or a date and time as the server writes them.
class AvailabilityWindow {
public:
    /// The server writes the day before the month.
    static constexpr char ONLINESETTINGS_DATETIME_CULTUREINFO[] = "da-DK";

    /// Whether the setting is there and reads "disabled".
    static bool IsSwitchedOff(const std::string& key);
    /// The date of the setting: `ifAbsent` without one, the smallest date when it is switched off, `ifMalformed` when
    /// it isn't a date.
    static DateTime DownloadedDate(const std::string& key, DateTime ifAbsent, DateTime ifMalformed);
};

}  // namespace zemlin
