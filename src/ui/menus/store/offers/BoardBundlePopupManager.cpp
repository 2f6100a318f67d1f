/*
 * Arms the bundle's sale window and answers whether its button may show and how long the sale has
 * left. Initialize finds the board and subscribes to application resume; StartTimer then hands the
 * board's dates, the two events and the two routine handles to AnnounceSaleWindow. The dates, the
 * disabled check and the ownership check all go through BOARD_TYPE.
 */
#include "ui/menus/store/offers/BoardBundlePopupManager.h"

#include "data/catalogues/Boards.h"
#include "data/globals/Globals.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/events/promotions/SaleWindow.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

constinit FirstUse<BoardBundlePopupManager> _instance;

void OnApplicationResumed() {
    BoardBundlePopupManager::instance().StartTimer();
}

// The first flagged board that the catalogue yields wins, and `normal` stands for none.
BoardId BundleBoard() {
    for (const auto& [board, data] : Boards::boardData()) {
        if (data.isPartOfBundle) {
            return board;
        }
    }
    return BoardId::normal;
}

}  // namespace

BoardBundlePopupManager& BoardBundlePopupManager::instance() {
    return *_instance;
}

void BoardBundlePopupManager::Initialize() {
    UIScreenEvents::OnApplicationResumed.Add(&zemlin::OnApplicationResumed);
    // Must precede StartTimer, which reads the disabled state and both dates through BOARD_TYPE.
    BOARD_TYPE = BundleBoard();
    StartTimer();
}

void BoardBundlePopupManager::StartTimer() {
    if (BoardManager::IsBoardDisabled(BOARD_TYPE)) {
        return;
    }
    AnnounceSaleWindow(GetBoardBundleStartTimestamp(), GetBoardBundleExpireTimestamp(), onBoardBundleStartedHandler,
                       onBoardBundleExpiredHandler, _startTimerCoroutine, _endTimerCoroutine);
}

bool BoardBundlePopupManager::IsBoardBundleSaleActive() const {
    // Tested first, so the debug switch opens the sale even for a disabled board.
    if (Globals::DEBUG_ENABLE_BOARD_BUNDLE) {
        return true;
    }
    if (BoardManager::IsBoardDisabled(BOARD_TYPE)) {
        return false;
    }
    return BOARD_BUNDLE_ACTIVE;
}

bool BoardBundlePopupManager::ShouldButtonBeVisible() const {
    // Ownership is tested outside the sale check, so the debug switch cannot bring the button back
    // for an owned board.
    return !BoardManager::IsBoardOwned(BOARD_TYPE) && IsBoardBundleSaleActive();
}

Duration BoardBundlePopupManager::GetTimeLeft() const {
    // With an expiry of 1000 and a current time of 1060 the result is -60 seconds.
    return Duration::Seconds(static_cast<double>(GetBoardBundleExpireTimestamp() - GetCurrentTimestamp()));
}

std::int64_t BoardBundlePopupManager::GetBoardBundleStartTimestamp() const {
    return TimeUtility::ToUnixTime(BoardManager::BoardStartAvailabilityDate(BOARD_TYPE));
}

std::int64_t BoardBundlePopupManager::GetBoardBundleExpireTimestamp() const {
    return TimeUtility::ToUnixTime(BoardManager::BoardExpirationDate(BOARD_TYPE));
}

std::int64_t BoardBundlePopupManager::GetCurrentTimestamp() {
    return TimeUtility::ToUnixTime(CDateTime::Now());
}

void BoardBundlePopupManager::DebugModeChanged() {
    // Raises the same events as the timers, at once and whatever the window's dates say.
    if (Globals::DEBUG_ENABLE_BOARD_BUNDLE) {
        onBoardBundleStartedHandler.Raise();
    } else {
        onBoardBundleExpiredHandler.Raise();
    }
}

void BoardBundlePopupManager::LogErr(std::string_view message, const Object* context) {
    QuexDebug::LogError("[BoardBundle] " + std::string(message), context);
}

}  // namespace zemlin
