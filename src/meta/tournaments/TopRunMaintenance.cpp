/*
 * Reads two downloaded settings afresh at each call: the end date of the maintenance, and a text
 * that is cut into the message's three lines. The game's own texts stand in when that cut does not
 * give three.
 */
#include "meta/tournaments/TopRunMaintenance.h"

#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {
namespace {

/// The service's operators write dates the Danish way.
const Culture& DatetimeCultureinfo() {
    const Culture* danish = Culture::Find("da-DK");
    return danish ? *danish : Culture::Invariant();
}

}  // namespace

bool TopRunMaintenance::IsActive() {
    const std::string end = Info::OnlineSettings::instance().GetValue(TIMESTAMP_END_KEY, "");
    const std::optional<DateTime> until = DateTime::TryParse(end, DateReading::Utc, DatetimeCultureinfo());
    // No end is read from a missing or malformed date, and then maintenance is off. The end
    // instant itself already counts as over.
    return until && CDateTime::UtcNow() < *until;
}

void TopRunMaintenance::GetMessage(std::string& line1, std::string& line2, std::string& line3) {
    const std::vector<std::string> lines = Text::Split(Strings::GetLocalizedOnlineSettings(MESSAGE_KEY, ""), ';');
    // "A;B;C" fills the three lines. A semicolon inside a sentence makes a fourth piece, and the
    // whole message is dropped for the game's own.
    if (lines.size() == 3) {
        line1 = lines[0];
        line2 = lines[1];
        line3 = lines[2];
        return;
    }
    line1 = Strings::Get("TOPRUN_MAINTENANCE_LINE1");
    line2 = Strings::Get("TOPRUN_MAINTENANCE_LINE2");
    line3 = Strings::Get("TOPRUN_MAINTENANCE_LINE3");
}

}  // namespace zemlin
