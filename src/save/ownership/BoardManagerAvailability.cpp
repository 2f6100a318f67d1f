/*
 * Decides whether a board may be shown and offered, from the catalogue entry, the downloaded
 * settings and the running event. The settings are found by a key made of a prefix and the board's
 * enum name. `IsBoardActive` asks in order of precedence: debug flags and a featuring event, then
 * the unlock type, then the online window. Nothing is stored here, so two calls can differ as the
 * clock, the settings or the event moves on.
 */
#include "data/catalogues/Boards.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "save/ownership/AvailabilityWindow.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

namespace {

using UnlockType = PurchaseData::UnlockType;

std::string KeyOf(const char* prefix, BoardId board) {
    return prefix + EnumName(board);
}

std::string ExpiryKeyOf(BoardId board) {
    return KeyOf(Boards::ONLINE_SETTINGS_BOARD_PREFIX_EXPIRE, board);
}

/// The board of the running event of that type, if it names one.
std::optional<BoardId> BoardOfEvent(ZTEventType type) {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(type);
    if (!event || event->GetEventType() != type) {
        return std::nullopt;
    }
    return event->GetEventValue<BoardId>();
}

}  // namespace

std::optional<BoardId> BoardManager::GetEventBoardType() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!event) {
        return std::nullopt;
    }
    const ZTEventType type = event->GetEventType();
    // The type must be known before the value is read as a `BoardId`, because other events carry a
    // value of another kind, such as a `CharacterId`.
    if (type != ZTEventType::SpecialPowerBoard && type != ZTEventType::ExpiredLimitedBoard) {
        return std::nullopt;
    }
    return event->GetEventValue<BoardId>();
}

bool BoardManager::IsBoardTrySpecialPowerBoard(BoardId board) {
    // An empty optional equals no board, so the answer is false when no such event runs.
    return BoardOfEvent(ZTEventType::SpecialPowerBoard) == board;
}

bool BoardManager::IsBoardEventLimitedExpiredBoard(BoardId board) {
    return BoardOfEvent(ZTEventType::ExpiredLimitedBoard) == board;
}

bool BoardManager::IsBoardDisabled(BoardId board) {
    return AvailabilityWindow::IsSwitchedOff(ExpiryKeyOf(board));
}

DateTime BoardManager::DefaultExpirationDateForHoverboard(BoardId board) {
    const DateTime date = Boards::boardData().at(board).defaultExpirationTime;
    // `Min` in the catalogue means that no end was set. It becomes `Max`, since `now < end` would
    // otherwise fail at once.
    return date == DateTime::Min() ? DateTime::Max() : date;
}

DateTime BoardManager::BoardStartAvailabilityDate(BoardId board) {
    return AvailabilityWindow::DownloadedDate(KeyOf(Boards::ONLINE_SETTINGS_BOARD_PREFIX_START, board),
                                              Boards::boardData().at(board).defaultStartDate, DateTime::Min());
}

DateTime BoardManager::BoardExpirationDate(BoardId board) {
    const DateTime builtIn = DefaultExpirationDateForHoverboard(board);
    return AvailabilityWindow::DownloadedDate(ExpiryKeyOf(board), builtIn, builtIn);
}

bool BoardManager::IsBoardActive(BoardId board) {
    // The event is asked before the dates, because the window of the board that it features may be
    // over.
    if (Globals::DEBUG_ALL_BOARDS || Globals::DEBUG_DISPLAY_ALL_BOARDS || IsBoardEventLimitedExpiredBoard(board)) {
        return true;
    }
    const Boards::Board& model = Boards::boardData().at(board);
    if (model.unlockType == UnlockType::HiddenUntilUnlocked) {
        return false;
    }
    if (model.unlockType == UnlockType::WeeklyHunt && !WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(board)) {
        return false;
    }
    // Without an online limit neither the switch nor the dates count in this decision.
    if (!model.hasOnlineTimeLimit) {
        return true;
    }
    if (IsBoardDisabled(board)) {
        return false;
    }
    // One reading of the clock serves both comparisons. Both are strict, so the board is not on
    // offer at the exact instant of its start or its end.
    const DateTime now = CDateTime::Now();
    return BoardStartAvailabilityDate(board) < now && now < BoardExpirationDate(board);
}

Duration BoardManager::BoardExpirationTimespan(BoardId board) {
    const DateTime now = CDateTime::Now();
    const std::string key = ExpiryKeyOf(board);
    DateTime end;
    if (!Info::OnlineSettings::instance().HasValue(key)) {
        end = DefaultExpirationDateForHoverboard(board);
    } else {
        end = IsBoardDisabled(board) ? now : BoardExpirationDate(board);
    }
    // `Min` is not a real end, and would give a huge negative span below.
    if (end == DateTime::Min()) {
        end = now;
    }
    // Not held at zero: a board whose end passed two hours ago gives minus two hours.
    return end - now;
}

}  // namespace zemlin
