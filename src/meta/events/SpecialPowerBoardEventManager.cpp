/*
 * Offers a power board while the player does not own it, and writes the event's popup and ribbon
 * texts. Each method reads the board from the event's value again, so a value that names no board
 * is handled in each place. The settings' replacements are applied last, over the built-in texts.
 */
#include "meta/events/SpecialPowerBoardEventManager.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

bool SpecialPowerBoardEventManager::IsEventActive() const {
    const std::optional<BoardId> board = GetEventValue<BoardId>();
    // The optional is tested first, which makes the dereference in the ownership check valid. An
    // id of 0, the value before Initialize, counts as no event.
    return board && _eventID >= 1 && !BoardManager::IsBoardOwned(*board);
}

void SpecialPowerBoardEventManager::GetPopupTitle(std::string& firstLine, std::string& secondLine) const {
    firstLine = Strings::Get(StringID::EVENTS_POPUP_WEDNESDAY_EVENT_TITLE_LINE_1);
    secondLine = Strings::Get(StringID::EVENTS_POPUP_WEDNESDAY_EVENT_TITLE_LINE_2);
    OverrideTitleTexts(firstLine, secondLine);
}

void SpecialPowerBoardEventManager::GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const {
    if (const std::optional<BoardId> board = GetEventValue<BoardId>()) {
        firstTitle = Format(Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_POWER_BOARD), BoardName(*board));
        secondTitle =
            Format(Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_POWER_BOARD), BoardName(*board));
    } else {
        // Emptied so that text already in the caller's strings is not shown for a missing board.
        firstTitle.clear();
        secondTitle.clear();
        QuexDebug::LogError("SpecialPowerBoardEventManager - GetPopupDescription: The Board type does not exist.");
    }
    OverrideDescriptionTexts(firstTitle, secondTitle);
}

void SpecialPowerBoardEventManager::GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                                         std::string& thirdLine) const {
    // Only the board's presence matters here; neither the event id nor ownership is checked.
    if (const std::optional<BoardId> board = GetEventValue<BoardId>()) {
        firstLine = Strings::Get(StringID::EVENT_RIBBON_TEXT_WILD);
        secondLine = Strings::Get(StringID::EVENT_RIBBON_TEXT_WEDNESDAY);
        thirdLine = Format(Strings::Get(StringID::EVENT_RIBBON_TEXT_TIME), BoardName(*board));
    } else {
        firstLine.clear();
        secondLine.clear();
        thirdLine.clear();
    }
    // Also runs without a board, so three parts from the settings can fill a ribbon that was just
    // emptied.
    OverrideRibbonTexts(firstLine, secondLine, thirdLine);
}

}  // namespace zemlin
