#pragma once

#include <string>

#include "analytics/publisher/Event.h"
#include "analytics/publisher/Manager.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Analytics {

/// Builds the publisher's events, one builder for each type. Some are due only once to a player or once a day; the
/// markers of those live in the synced save.
class Tracker {
public:
    static constexpr const char* EVENT_NAME_STATIC_DATA = "static";
    static constexpr const char* PARAMETER_DATA_INSTALL_DATE = "inst_date";
    static constexpr const char* PARAMETER_DATA_FLURRY_ID = "flurry";
    static constexpr const char* EVENT_NAME_DAILY_DATA = "daily";
    static constexpr const char* PARAMETER_DEVICE_LOCALE = "locale";
    static constexpr const char* EVENT_NAME_QUEX_USER_ID = "quex_id";
    static constexpr const char* PARAMETER_QUEX_USER_ID = "uid";
    static constexpr const char* EVENT_NAME_PLAYER_BIRTHDAY = "bday";
    static constexpr const char* PARAMETER_PLAYER_BIRTHDAY_YEAR = "year";
    static constexpr const char* PARAMETER_PLAYER_BIRTHDAY_MONTH = "month";
    static constexpr const char* EVENT_NAME_ABTEST_DAILY_REPORT = "abtest_day";
    static constexpr const char* PARAMETER_ABTEST_IDENTIFIER = "id";
    static constexpr const char* PARAMETER_ABTEST_PAYLOAD = "pl";
    static constexpr const char* EVENT_NAME_CONSENT_GIVEN = "cons_give";
    static constexpr const char* EVENT_NAME_CONSENT_WITHDRAWN = "cons_with";
    static constexpr const char* PARAMETER_CONSENT_RESULT = "res";
    static constexpr const char* EVENT_NAME_CONSENT_PRIVACY_POLICY_LINK_OPENED = "cons_privacy";

    static constexpr const char* EVENT_NAME_RUN_ENDED = "run_ended";
    static constexpr const char* PARAMETER_RUN_LENGTH = "len_sec";
    static constexpr const char* PARAMETER_SAVE_ME_COUNT_IN_RUN = "save_count";
    static constexpr const char* PARAMETER_RUN_LENGTH_UNTIL_FIRST_SAVE_ME = "len_save";
    static constexpr const char* PARAMETER_BASE_MULTIPLIER_START_OF_RUN = "multiply";
    static constexpr const char* PARAMETER_HOVERBOARD_COUNT_IN_RUN = "hovb_count";
    static constexpr const char* PARAMETER_RUN_WAS_ABORTED = "aborted";
    static constexpr const char* PARAMETER_MYSTERY_BOXES_COLLECTED_IN_RUN = "MB_cnt";
    static constexpr const char* PARAMETER_FIRST_MYSTERY_BOX_COLLECTED_IN_RUN = "MB1_sec";
    static constexpr const char* PARAMETER_DAILY_LETTERS_COLLECTED_IN_RUN = "d_let_cnt";
    static constexpr const char* PARAMETER_CHARACTER_LETTERS_COLLECTED_IN_RUN = "c_let_cnt";

    /// Calls `onLogReady` with the event of that type when one is due, at once or, for a run, a frame later.
    static void CreateEvent(EventType eventType, const Callback<const Event&>& onLogReady, const std::string& extra);
};

}  // namespace zemlin::Analytics
