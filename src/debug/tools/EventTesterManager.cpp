/*
 * Holds the tester's event as a map from setting names to text, inside a single state built on
 * first use. The manager object has no data of its own; its methods all work on that shared state.
 * Getters parse the text on each call and fall back to 0, none or empty when it is absent or
 * unreadable. `UpdateInfo` replaces the whole description and then notifies the listeners.
 */
#include "debug/tools/EventTesterManager.h"

#include <map>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"

namespace zemlin {

namespace {

constexpr int HOURS_OF_A_FRESH_TESTER = 24;
constexpr std::int64_t SECONDS_IN_AN_HOUR = 60 * 60;
/// The value of the character-name event: the lengths of the names that it asks for.
constexpr char CHARACTER_NAME_EVENT_VALUE[] = "11;20";

/// A fresh tester runs no event for a day from its first use.
struct State {
    State() {
        SetWindow(HOURS_OF_A_FRESH_TESTER);
        settings["event_value"] = "Slick";
        settings["event_type"] = "None";
    }

    // The clock is read once, so the end is exactly the given hours after the start: a start of
    // 1000000 with 2 hours ends at 1007200. The 64-bit seconds constant makes the multiplication
    // 64-bit too.
    void SetWindow(int hours) {
        const std::int64_t now = TimeUtility::ToUnixTime(CDateTime::Now());
        const std::string end = std::to_string(now + hours * SECONDS_IN_AN_HOUR);
        settings["event_start"] = std::to_string(now);
        settings["event_end"] = end;
        settings["event_id"] = end;
    }

    // Uses `find`, since indexing the map would add an empty entry for a missing key.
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

/// What the event of that type is about: a board, a character, the name lengths, or nothing.
std::string EventValueFor(const std::string& eventType, const std::string& character, const std::string& board) {
    // Letter case is ignored, as in `GetEventType`, so both read the same type from one text. An
    // unknown name counts as `None` and gives an empty value, as does `BiggerJackpot`.
    switch (TryParseEnum<ZTEventType>(eventType, true).value_or(ZTEventType::None)) {
        case ZTEventType::SpecialPowerBoard:
        case ZTEventType::ExpiredLimitedBoard:
            return board;
        case ZTEventType::ExpiredLimitedCharacter:
        case ZTEventType::CharacterDay:
            return character;
        case ZTEventType::CharacterName:
            return CHARACTER_NAME_EVENT_VALUE;
        default:
            return {};
    }
}

}  // namespace

EventTesterManager& EventTesterManager::Instance() {
    return state->manager;
}

// Asks the holder directly, because going through `state->` would build the state.
bool EventTesterManager::isInitialized() {
    return state.Exists();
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

// Listeners are not told of a single change; only `UpdateInfo` raises the event.
void EventTesterManager::UpdateSettingValue(const std::string& key, const std::string& value) {
    state->settings[key] = value;
}

void EventTesterManager::UpdateTimeLimit(int hours) {
    state->SetWindow(hours);
}

void EventTesterManager::UpdateInfo(const std::string& eventType, const std::string& character,
                                    const std::string& board, const std::string& category,
                                    const std::string& hoursLeft) {
    // Hours that are not a number count as 0, which makes the event end at the moment it starts.
    UpdateTimeLimit(TryParseNumber<int>(hoursLeft).value_or(0));
    UpdateSettingValue("event_type", eventType);
    UpdateSettingValue("event_value", EventValueFor(eventType, character, board));
    UpdateSettingValue("event_category", category);
    // Raised last, so that listeners read the new window, type, value and category together.
    OnEventTesterInfoChanged.Raise();
}

}  // namespace zemlin
