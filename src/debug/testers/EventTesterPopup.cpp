/*
 * Turns the choices of five pickers into a description of an event and switches the game over to
 * it. Each pick travels from its picker to a handler found by name, then through `Choose`, which
 * stores it as text and lets `CheckDirty` decide which buttons show. Nothing reaches
 * `EventTesterManager` until `EnableEvent`, which raises the global flag and passes on all the
 * stored texts at once. Enabling and disabling both end in `ApplyAndClose`, which requests a new
 * settings download and closes popups.
 */
#include "debug/testers/EventTesterPopup.h"

#include <utility>

#include "data/catalogues/Boards.h"
#include "data/catalogues/CharacterId.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "debug/testers/PickerItems.h"
#include "debug/tools/EventTesterManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/ZTEventCategory.h"
#include "meta/events/ZTEventType.h"
#include "ui/Navigation.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"

namespace zemlin {

ENGINE_REGISTER(EventTesterPopup);

namespace {

/// The weekday on which each event runs, by type.
constexpr const char* EVENT_WEEKDAYS[] = {
    "",           // None
    "(Wed)",      // SpecialPowerBoard
    "(Fri)",      // SuperMysteryBox
    "(Wed)",      // ExpiredLimitedCharacter
    "(Tue)",      // BiggerJackpot
    "(Mon)",      // MysteryPowerup
    "(Wed)",      // ExpiredLimitedBoard
    "(Thu)",      // CharacterDay
    "(Sat/Sun)",  // CharacterName
};

/// Enabling and disabling leave the tester, its settings page and whatever opened that.
constexpr int POPUPS_TO_CLOSE = 3;

}  // namespace

// The picker handlers are found by these strings, so a name changed here must also change in
// `Init`, which passes the same text to `SetUpPicker`.
void EventTesterPopup::Describe(TypeBuilder<EventTesterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_eventTypePopupButton", &EventTesterPopup::_eventTypePopupButton)
        .Field("_charPopupButton", &EventTesterPopup::_charPopupButton)
        .Field("_boardPopupButton", &EventTesterPopup::_boardPopupButton)
        .Field("_hoursLeftPopupButton", &EventTesterPopup::_hoursLeftPopupButton)
        .Field("_eventCategoryPopupButton", &EventTesterPopup::_eventCategoryPopupButton)
        .Field("boardTypeButton", &EventTesterPopup::boardTypeButton)
        .Field("characterTypeButton", &EventTesterPopup::characterTypeButton)
        .Field("_eventCategoryButton", &EventTesterPopup::_eventCategoryButton)
        .Field("enableButton", &EventTesterPopup::enableButton)
        .Field("disableButton", &EventTesterPopup::disableButton)
        .Field("_updateButton", &EventTesterPopup::_updateButton)
        .Handler("EventTypeSelected", &EventTesterPopup::EventTypeSelected)
        .Handler("CharSelected", &EventTesterPopup::CharSelected)
        .Handler("BoardSelected", &EventTesterPopup::BoardSelected)
        .Handler("EventCategorySelected", &EventTesterPopup::EventCategorySelected)
        .Handler("NewTimeLimitSelected", &EventTesterPopup::NewTimeLimitSelected)
        .Handler("EnableEvent", &EventTesterPopup::EnableEvent)
        .Handler("DisableEvent", &EventTesterPopup::DisableEvent)
        .Handler("UpdateEvent", &EventTesterPopup::UpdateEvent);
}

// The weekday is joined on without a space, as in "CharacterDay(Thu)", while "None" gets an empty
// suffix. `EventTypeSelected` cuts the text at the bracket again, so the two must keep the same
// format.
std::vector<std::string> EventTesterPopup::GetEventTypes() {
    std::vector<std::string> entries;
    for (const ZTEventType type : EnumValues<ZTEventType>()) {
        // The enumeration's value is the index into the table, so the table must keep the order of
        // the values, and a new event type needs an entry of its own.
        entries.push_back(EnumName(type) + EVENT_WEEKDAYS[static_cast<int>(type)]);
    }
    return entries;
}

// Filling a picker chooses its first item and runs its handler straight away, so the matching
// stored choice is set before the user touches anything.
void EventTesterPopup::Init() {
    SetUpPicker(_eventTypePopupButton.Get(), *this, "EventTypeSelected", GetEventTypes());
    SetUpPicker(_charPopupButton.Get(), *this, "CharSelected", NamesOf<CharacterId>());
    SetUpPicker(_boardPopupButton.Get(), *this, "BoardSelected", Boards::GetAllBoardNames());
    SetUpPicker(_eventCategoryPopupButton.Get(), *this, "EventCategorySelected", NamesOf<ZTEventCategory>());
    // The hours are the template's own options.
    SetUpPicker(_hoursLeftPopupButton.Get(), *this, "NewTimeLimitSelected", {});
    // With no items passed, `SetUpPicker` chooses nothing and the handler does not run. Reading
    // the template's current option here gives `_hoursLeft` its first value; left empty, it would
    // count as 0 hours in `UpdateInfo`.
    NewTimeLimitSelected();
}

// Only the rows that matter to the chosen type are shown: a character, a board or a category. The
// comparisons use the enumeration's names as text, so a renamed event type must be changed here
// too.
void EventTesterPopup::EventTypeSelected() {
    // All three rows are hidden first, so that an empty pick leaves none of them on screen.
    SetShown({&characterTypeButton, &boardTypeButton, &_eventCategoryButton}, false);
    const std::string value = PickedValue(_eventTypePopupButton.Get());
    if (value.empty()) {
        return;
    }
    // "CharacterDay(Thu)" has its bracket at index 12, which leaves "CharacterDay". "None" has no
    // bracket, so `find` answers `npos` and `substr` keeps the whole text.
    const std::string typeName = value.substr(0, value.find('('));
    SetShown({&characterTypeButton}, typeName == "CharacterDay" || typeName == "ExpiredLimitedCharacter");
    SetShown({&boardTypeButton}, typeName == "ExpiredLimitedBoard" || typeName == "SpecialPowerBoard");
    SetShown({&_eventCategoryButton}, typeName == "CharacterName" || typeName == "BiggerJackpot");
    // Stored without the weekday, because `EventTesterManager` parses this text as the name of a
    // `ZTEventType`.
    Choose(_eventType, typeName);
}

void EventTesterPopup::CharSelected() {
    Choose(_charType, PickedValue(_charPopupButton.Get()));
}

void EventTesterPopup::BoardSelected() {
    Choose(_boardType, PickedValue(_boardPopupButton.Get()));
}

void EventTesterPopup::EventCategorySelected() {
    Choose(_eventCategory, PickedValue(_eventCategoryPopupButton.Get()));
}

void EventTesterPopup::NewTimeLimitSelected() {
    Choose(_hoursLeft, PickedValue(_hoursLeftPopupButton.Get()));
}

void EventTesterPopup::Choose(std::string& choice, std::string value) {
    const std::string old = std::exchange(choice, std::move(value));
    CheckDirty(old, choice);
}

// The comparison is with the previous pick, not with the event that is running. Going from one
// board to another and back therefore still leaves the update button showing. While the tester is
// off, the buttons stay as they are.
void EventTesterPopup::CheckDirty(const std::string& oldText, const std::string& newText) {
    if (Globals::DEBUG_USE_EVENT_TESTER && oldText != newText) {
        SetShown({&_updateButton}, true);
        SetShown({&disableButton}, false);
    }
}

void EventTesterPopup::EnableEvent() {
    SetShown({&enableButton, &_updateButton}, false);
    SetShown({&disableButton}, true);
    // Raised before `UpdateInfo`, which notifies its listeners at once, so a listener that checks
    // the flag already finds it on.
    Globals::DEBUG_USE_EVENT_TESTER = true;
    EventTesterManager::Instance().UpdateInfo(_eventType, _charType, _boardType, _eventCategory, _hoursLeft);
    ApplyAndClose();
}

// Only the flag changes here; the manager is not touched, so its last description is still there
// afterwards.
void EventTesterPopup::DisableEvent() {
    SetShown({&enableButton}, true);
    SetShown({&_updateButton, &disableButton}, false);
    Globals::DEBUG_USE_EVENT_TESTER = false;
    ApplyAndClose();
}

void EventTesterPopup::UpdateEvent() {
    DisableEvent();
    EnableEvent();
}

// Callers set the flag before this, so that it is already right when the requested download ends
// and the events look again.
void EventTesterPopup::ApplyAndClose() {
    BoardScreenManager::Instance().forceRefreshOnBoardScreen = true;
    CharacterScreen::forceRefreshOnCharacterScreen = true;
    // The events look at the current event again once the download ends.
    Info::OnlineSettings::instance().DownloadNow();
    // Without a navigation there is nothing to close, but the refresh flags and the download above
    // still take effect.
    if (Navigation::IsInstanced()) {
        for (int close = 0; close < POPUPS_TO_CLOSE; ++close) {
            Navigation::ClosePopup();
        }
    }
}

}  // namespace zemlin
