/*
 * Decides which limited board is on offer and whether its button may show, and raises events at
 * the start and end of that board's window. The choice of board goes through currentBoardId, which
 * the availability check, the ownership check and the timers share. An opener's override lasts
 * until "LimitedBoardPopup" closes. The timing itself is done by helpers shared with the character
 * offer.
 */
#include "ui/popups/LimitedBoardPopupManager.h"

#include "data/globals/DebugSwitches.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "save/ownership/BoardManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/popups/LimitedCharacterPopupManager.h"

namespace zemlin {

namespace {

constinit FirstUse<LimitedBoardPopupManager> _instance;

}  // namespace

LimitedBoardPopupManager& LimitedBoardPopupManager::instance() {
    return *_instance;
}

void LimitedBoardPopupManager::Initialize() {
    // A second run would add the handlers again, and one resume would then restart the timers
    // twice.
    if (_isInitialized) {
        return;
    }
    UIScreenEvents::OnApplicationResumed.Add(Unowned([] { instance().StartTimer(); }));
    UIScreenEvents::OnPopupClosed.Add(Unowned([](std::string name) { instance().OnPopupClosed(name); }));
    StartTimer();
    _isInitialized = true;
}

BoardId LimitedBoardPopupManager::currentBoardId() const {
    // A separate flag marks the override, because `_overwrittenBoard` holds a valid board even
    // when none is in force.
    if (_overwrittenBoardForNextShowing) {
        return _overwrittenBoard;
    }
    if (DebugSwitches::DEBUG_LIMITED_BOARD_POPUP) {
        return DebugSwitches::DEBUG_LIMITED_BOARD_TYPE;
    }
    return CURRENT_BOARD_TYPE;
}

void LimitedBoardPopupManager::OverrideNextShowingWithBoard(BoardId board) {
    _overwrittenBoard = board;
    _overwrittenBoardForNextShowing = true;
}

void LimitedBoardPopupManager::OnPopupClosed(const std::string& popupName) {
    // Other popups may close on top of the offer without ending the override.
    if (popupName == "LimitedBoardPopup") {
        _overwrittenBoard = CURRENT_BOARD_TYPE;
        _overwrittenBoardForNextShowing = false;
    }
}

bool LimitedBoardPopupManager::IsBoardAvailable() const {
    if (DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE) {
        return true;
    }
    const BoardId board = currentBoardId();
    const DateTime now = CDateTime::Now();
    return BoardManager::BoardStartAvailabilityDate(board) < now && now < BoardManager::BoardExpirationDate(board);
}

bool LimitedBoardPopupManager::ShouldButtonBeVisible() const {
    if (LimitedCharacterPopupManager::Instance().ShouldButtonBeVisible()) {
        return false;
    }
    // While the character popup is open the board stays hidden, even if the character's own button
    // no longer shows.
    if (Navigation::GetCurrentPopupName() == "LimitedCharacterPopup") {
        return false;
    }
    if (BoardManager::IsBoardOwned(currentBoardId())) {
        return false;
    }
    return IsBoardAvailable();
}

void LimitedBoardPopupManager::StartTimer() {
    // The board is picked once here, so both timers measure the same window.
    const BoardId board = currentBoardId();
    StartAvailabilityTimers(BoardManager::BoardStartAvailabilityDate(board), BoardManager::BoardExpirationDate(board),
                            RaiseLater(OnLimitedBoardStartedHandler), RaiseLater(OnLimitedBoardExpiredHandler),
                            _startTimerCoroutine, _endTimerCoroutine);
}

Routine LimitedBoardPopupManager::Timer(float timeLeft, Callback<> handler) {
    return AvailabilityTimer(timeLeft, std::move(handler));
}

}  // namespace zemlin
