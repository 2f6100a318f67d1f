#pragma once

#include <cstdint>
#include <string>

#include "../../data/settings/SettingsServer.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/store/SaveManager.h"

namespace zemlin {

/// A phone with its save and texts, a settings server, and a player who may take part in events.
class EventGame {
public:
    static constexpr std::int64_t EVENT_ID = 7;

    explicit EventGame(bool answerAgeGate = true) {
        WallClock::SetZone("UTC");
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        if (answerAgeGate) {
            AnswerAgeGate(1990);
        }
    }

    static void AnswerAgeGate(int birthYear) {
        AgeRestriction::RegisterUserBirthday(DateTime(birthYear, 6, 1));
        AgeRestriction::RegisterConsent(true);
    }

    static std::int64_t Now() { return TimeUtility::ToUnixTime(CDateTime::UtcNow()); }

    static ZTEventsManagerController& Controller() { return ZTEventsManagerController::instance(); }

    /// An event that began an hour ago and runs for a day, with further "[key] value" settings.
    void Schedule(const std::string& type, const std::string& settings = "", std::int64_t id = EVENT_ID) {
        server.Publish(Format("[event_id] {0}\n[event_start] {1}\n[event_end] {2}\n[event_type] {3}\n{4}", id,
                              Now() - 3600, Now() + 86400, type, settings));
    }

    SettingsServer server;
};

}  // namespace zemlin
