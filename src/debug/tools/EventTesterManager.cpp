#include "debug/tools/EventTesterManager.h"

#include <map>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"

namespace zemlin {

namespace {

constexpr std::int64_t SECONDS_IN_A_DAY = 24 * 60 * 60;

/// A fresh tester runs no event for a day from its first use.
struct State {
    State() {
        const std::int64_t now = TimeUtility::ToUnixTime(CDateTime::UtcNow());
        const std::string end = std::to_string(now + SECONDS_IN_A_DAY);
        settings = {{"event_start", std::to_string(now)},
                    {"event_end", end},
                    {"event_id", end},
                    {"event_value", "Slick"},
                    {"event_type", "None"}};
    }

    std::string Get(const std::string& key) const {
        const auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    }

    EventTesterManager manager;
    std::map<std::string, std::string> settings;
};

constinit FirstUse<State> state;

std::int64_t NumberOf(const std::string& key) {
    return TryParseNumber<std::int64_t>(state->Get(key)).value_or(0);
}

}  // namespace

EventTesterManager& EventTesterManager::Instance() {
    return state->manager;
}

std::int64_t EventTesterManager::GetEventID() const {
    // The id is always written with the end, so each new window is a new event.
    return NumberOf("event_end");
}

std::int64_t EventTesterManager::GetEventStartTime() const {
    return NumberOf("event_start");
}

std::int64_t EventTesterManager::GetEventEndTime() const {
    return NumberOf("event_end");
}

ZTEventType EventTesterManager::GetEventType() const {
    return TryParseEnum<ZTEventType>(state->Get("event_type"), true).value_or(ZTEventType::None);
}

std::string EventTesterManager::GetEventValue() const {
    return state->Get("event_value");
}

ZTEventCategory EventTesterManager::GetEventCategory() const {
    return TryParseEnum<ZTEventCategory>(state->Get("event_category")).value_or(ZTEventCategory::None);
}

void EventTesterManager::UpdateSettingValue(const std::string& key, const std::string& value) {
    state->settings[key] = value;
}

}  // namespace zemlin
