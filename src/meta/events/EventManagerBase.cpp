/*
 * Supplies what the event managers share: the source of the event value, its lookup by name,
 * online replacements for texts, and catalogue names. One debug switch governs the source: with
 * the event tester on, the value comes from the tester and the replacements here are skipped. The
 * text methods change the caller's strings in place, so a manager fills in its local texts first
 * and applies the replacements after.
 */
#include "meta/events/EventManagerBase.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "debug/tools/EventTesterManager.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/Utils.h"
#include "meta/events/EventManagerUtils.h"
#include "meta/events/ZTEventsManagerController.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// The fewest parts a ribbon setting must have to be used.
constexpr int RIBBON_LINES = 3;

void LogMissingValue(std::string_view text, std::string_view typeName) {
    QuexDebug::LogErrorFormat(
        "The current event does not contain a value '{0}' of the specified type: {1}, stack "
        "trace: {2}",
        text, typeName, Utils::stackTrace());
}

}  // namespace

void EventManagerBase::Initialize(ZTEventType type, std::int64_t id) {
    _eventType = type;
    _eventID = id;
}

// Read anew at each call and not cached, so a changed setting or tester value is seen at the next
// read. With no setting the text is empty, which the readers below take as no value.
std::string EventManagerBase::GetEventValueText() {
    if (UsesEventTester()) {
        return EventTesterManager::Instance().GetEventValue();
    }
    return Info::OnlineSettings::instance().GetValue(ZTEventsManagerController::ONLINE_SETTING_EVENT_VALUE, "");
}

bool EventManagerBase::UsesEventTester() {
    return Globals::DEBUG_USE_EVENT_TESTER;
}

// Each current text is passed along with its setting's key, so it must be filled in before this
// call.
void EventManagerBase::OverridePopupTexts(std::string& first, std::string& second, std::string_view firstSetting,
                                          std::string_view secondSetting) {
    if (UsesEventTester()) {
        return;
    }
    first = Strings::GetLocalizedOnlineSettings(firstSetting, first);
    second = Strings::GetLocalizedOnlineSettings(secondSetting, second);
}

void EventManagerBase::OverrideTitleTexts(std::string& first, std::string& second) {
    OverridePopupTexts(first, second, ZTEventsManagerController::ONLINE_SETTING_TITLE_FIRST,
                       ZTEventsManagerController::ONLINE_SETTING_TITLE_SECOND);
}

void EventManagerBase::OverrideDescriptionTexts(std::string& first, std::string& second) {
    OverridePopupTexts(first, second, ZTEventsManagerController::ONLINE_SETTING_DESCRIPTION_FIRST,
                       ZTEventsManagerController::ONLINE_SETTING_DESCRIPTION_SECOND);
}

// Replaces all three lines or none: each test that fails returns before the first assignment.
void EventManagerBase::OverrideRibbonTexts(std::string& first, std::string& second, std::string& third) {
    if (UsesEventTester()) {
        return;
    }
    std::string text;
    if (!Info::OnlineSettings::instance().TryGetValue(ZTEventsManagerController::ONLINE_SETTING_EVENT_RIBBON_TEXT,
                                                      text) ||
        text.empty()) {
        return;
    }
    const std::vector<std::string> parts = Text::Split(text, ';');
    // "A;B" has two parts and is ignored, while "A;B;C;D" uses A, B and C and drops D.
    if (parts.size() < RIBBON_LINES) {
        return;
    }
    first = parts[0];
    second = parts[1];
    third = parts[2];
}

// Gives an empty string for a character that the catalogue does not hold, so callers need no check
// of their own.
std::string EventManagerBase::CharacterName(CharacterId character) {
    const auto& characters = Characters::characterData();
    const auto found = characters.find(character);
    return found == characters.end() ? std::string() : Strings::Get(found->second.name);
}

// Treats a board missing from the catalogue the same way, with an empty name.
std::string EventManagerBase::BoardName(BoardId board) {
    const auto& boards = Boards::boardData();
    const auto found = boards.find(board);
    return found == boards.end() ? std::string() : Strings::Get(found->second.name);
}

// Tells two failures apart: empty text is quietly no value, while text that matches no name is
// logged first. Both return nullopt.
std::optional<int> EventManagerBase::ReadNamedEventValue(const EnumTable& type) const {
    const std::string text = GetEventValueText();
    if (text.empty()) {
        return std::nullopt;
    }
    // The names come from a cached table for the enum type, held by reference to avoid a copy at
    // each read.
    const EventManagerUtils::ValueDict& names = EventManagerUtils::GetCachedEventValueDict(type);
    if (const auto found = names.find(text); found != names.end()) {
        return found->second;
    }
    LogMissingValue(text, type.Name());
    return std::nullopt;
}

// Yields no list whatever the text is. Text that is present is logged as not being of the list
// type, and empty text passes without a log.
std::optional<IEventManager::ValueList> EventManagerBase::ReadListEventValue() const {
    if (const std::string text = GetEventValueText(); !text.empty()) {
        LogMissingValue(text, LIST_TYPE_NAME);
    }
    return std::nullopt;
}

}  // namespace zemlin
