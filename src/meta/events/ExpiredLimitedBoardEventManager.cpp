/*
 * Supplies the board-specific parts that the shared comeback event code works with: the
 * enumeration, ownership test, name lookup, second description text and error message. Items
 * travel as plain int there, so both lambdas cast back to BoardId.
 */
#include "meta/events/ExpiredLimitedBoardEventManager.h"

#include "data/texts/StringID.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

ExpiredLimitedBoardEventManager::ExpiredLimitedBoardEventManager()
    : ExpiredLimitedEventManager(
          ZTEventType::ExpiredLimitedBoard,
          {
              .type = EnumTableOf(BoardId()),
              .isOwned = [](int board) { return BoardManager::IsBoardOwned(static_cast<BoardId>(board)); },
              .name = [](int board) { return BoardName(static_cast<BoardId>(board)); },
              .descriptionSecond = StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_LIMITED_BOARD,
              .missingError = "ExpiredLimitedBoardEventManager - GetPopupDescription: The Board type does not exist.",
          }) {}

}  // namespace zemlin
