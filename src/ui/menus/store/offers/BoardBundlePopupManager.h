#pragma once

// The sale window of the board bundle: one board sold with its two custom themes. It announces the moment the window
// opens and the moment it closes, as the device's clock reaches them while the game runs; every resume arms both
// again from the current time, so a moment passed in the background is not announced. The board screen and its
// buttons listen while they show. Made on first use and kept for the life of the application. Main thread only.

#include <cstdint>
#include <string_view>

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class BoardBundlePopupManager {
public:
    /// Switches the sale on; while it is off the sale is never active outside the debug switch.
    static constexpr bool BOARD_BUNDLE_ACTIVE = false;

    static BoardBundlePopupManager& instance();

    /// Arms the announcements of the window's opening and closing, as they lie from now.
    void StartTimer();
    BoardId GetBoardType() const { return BOARD_TYPE; }
    bool IsBoardBundleSaleActive() const;
    /// Not for a board the player owns.
    bool ShouldButtonBeVisible() const;
    /// Whole seconds; negative once the sale is over.
    Duration GetTimeLeft() const;
    std::int64_t GetBoardBundleStartTimestamp() const;
    std::int64_t GetBoardBundleExpireTimestamp() const;
    static std::int64_t GetCurrentTimestamp();
    void DebugModeChanged();

    static void LogErr(std::string_view message, const Object* context);
    /// Quiet: the bundle's timers say nothing unless something goes wrong.
    static void Log(std::string_view /*message*/, const Object* /*context*/) {}

    Event<> onBoardBundleStartedHandler;
    Event<> onBoardBundleExpiredHandler;

    /// The bundle's board: the board that the catalogue sells only with its themes. `normal` until it is set.
    BoardId BOARD_TYPE = BoardId::normal;

private:
    friend class engine::FirstUse<BoardBundlePopupManager>;

    BoardBundlePopupManager() = default;
    void Initialize();

    RoutineHandle _startTimerCoroutine;
    RoutineHandle _endTimerCoroutine;
};

}  // namespace zemlin
