#pragma once

#include <string>

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The offer of a limited board: which board the next showing of its popup presents, and the window in which the
/// board can be had.
class LimitedBoardPopupManager {
public:
    /// The board offered unless an opener names another.
    static constexpr BoardId CURRENT_BOARD_TYPE = BoardId::mumbaiBoard01;

    static LimitedBoardPopupManager& instance();
    /// Once: restarts the timers on every resume and forgets an opener's board when its popup closes.
    void Initialize();

    /// The opener's board until the popup closes; else the debug board when that switch is on; else the default.
    BoardId currentBoardId() const;
    void OverrideNextShowingWithBoard(BoardId board);
    /// Strictly after the board's start and strictly before its expiry, in device local time.
    bool IsBoardAvailable() const;
    /// The character offer goes first; an owned board is offered no more.
    bool ShouldButtonBeVisible() const;

    /// Times the start and the end of the current board's window anew.
    void StartTimer();
    /// Calls `handler` once, when `timeLeft` real seconds have passed after two frames.
    static Routine Timer(float timeLeft, Callback<> handler);

    int currentlyShownThemeIndex = 0;  ///< 0 for the board's own look, else a theme's UI order plus one.

    static inline constinit Event<> OnLimitedBoardStartedHandler;
    static inline constinit Event<> OnLimitedBoardExpiredHandler;

private:
    void OnPopupClosed(const std::string& popupName);

    bool _overwrittenBoardForNextShowing = false;
    BoardId _overwrittenBoard = CURRENT_BOARD_TYPE;
    bool _isInitialized = false;
    RoutineHandle _startTimerCoroutine;
    RoutineHandle _endTimerCoroutine;
};

}  // namespace zemlin
