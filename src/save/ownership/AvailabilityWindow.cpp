/*
 * Turns downloaded settings into dates for an offer window, telling apart a missing, a disabled, a
 * malformed and a valid value.
 */
#include "save/ownership/AvailabilityWindow.h"

#include "data/settings/OnlineSettings.h"
#include "engine/runtime/text/Culture.h"

namespace zemlin {

namespace {

using Info::OnlineSettings;

}  // namespace

bool AvailabilityWindow::IsSwitchedOff(const std::string& key) {
    return OnlineSettings::instance().GetValue(key, "") == OnlineSettings::DISABLED_SETTING;
}

DateTime AvailabilityWindow::DownloadedDate(const std::string& key, DateTime ifAbsent, DateTime ifMalformed) {
    std::string text;
    if (!OnlineSettings::instance().TryGetValue(key, text)) {
        return ifAbsent;
    }
    // Must precede the parsing: "disabled" is no date and would otherwise come out as
    // `ifMalformed`.
    if (IsSwitchedOff(key)) {
        return DateTime::Min();
    }
    return DateTime::TryParse(text, Culture::Named(ONLINESETTINGS_DATETIME_CULTUREINFO)).value_or(ifMalformed);
}

}  // namespace zemlin
