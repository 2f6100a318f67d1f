// A player's runs: starting one from the menu, and letting the bot play it.

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "drive/bot/Autoplayer.h"
#include "drive/probes/RunState.h"

namespace zemlin::drive {
namespace {

constexpr double MENU_PATIENCE = 60;  ///< Seconds for the start-up to reach the menu.
constexpr double TAP_PATIENCE = 1;    ///< Seconds after a tap before a player taps again.
constexpr int MOST_TAPS = 5;
constexpr double INTRO_PATIENCE = 30;  ///< Seconds for the intro to hand over to running.
constexpr Vec2 MIDDLE{0.5f, 0.5f};

bool IsInMenu() {
    return CurrentStateName() == "MenuState";
}

/// Waits for the menu, taps it until the run begins, and waits for the intro to end.
void Play(Driver& driver) {
    if (!driver.WaitUntil(&IsInMenu, MENU_PATIENCE)) {
        throw ScriptFailure(
            fmt::format("The menu did not come within {} s: the state is {}.", MENU_PATIENCE, CurrentStateName()));
    }
    for (int taps = 0; IsInMenu(); ++taps) {
        if (taps == MOST_TAPS) {
            throw ScriptFailure(fmt::format("{} taps on the menu started no run.", MOST_TAPS));
        }
        driver.Tap(MIDDLE);
        driver.WaitUntil([] { return !IsInMenu(); }, TAP_PATIENCE);
    }
    const auto isRunning = [] { return CurrentStateName() == "RunningState"; };
    if (!driver.WaitUntil(isRunning, INTRO_PATIENCE)) {
        throw ScriptFailure(
            fmt::format("The run did not get going within {} s: the state is {}.", INTRO_PATIENCE, CurrentStateName()));
    }
}

Action ReadAutoplay(Words& words) {
    return [seconds = words.TakeSeconds()](Driver& driver) { driver.Bot().Play(seconds); };
}

const Teach PLAY(Command{"play", "", [](Words&) -> Action { return &Play; }});
const Teach AUTOPLAY(Command{"autoplay", "SECONDS", &ReadAutoplay});

}  // namespace
}  // namespace zemlin::drive
