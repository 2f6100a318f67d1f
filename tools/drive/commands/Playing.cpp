// A player's runs: starting one from the menu, and letting the bot play it.

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "drive/bot/Autoplayer.h"
#include "drive/probes/RunState.h"
#include "engine/render/Display.h"
#include "engine/widgets/input/WidgetInput.h"
#include "ui/Navigation.h"
#include "ui/buttons/UIStartGameButton.h"

namespace zemlin::drive {
namespace {

constexpr double MENU_PATIENCE = 60;  ///< Seconds for the start-up to reach the menu.
constexpr double TAP_PATIENCE = 1;    ///< Seconds after a tap before a player taps again.
constexpr int MOST_TAPS = 5;
constexpr double INTRO_PATIENCE = 30;  ///< Seconds for the intro to hand over to running.
constexpr Vec2 MIDDLE{0.5f, 0.5f};

std::string TopScreenName() {
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    return top.value_or("none");
}

bool IsInMenu() {
    return CurrentStateName() == "MenuState";
}

/// The play button of the screen on top, while a tap there would reach it.
std::optional<Vec2> ReachablePlayButton() {
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    const Ref<SceneObject> screen = top ? Navigation::GetScreenFromCache(*top) : Ref<SceneObject>();
    const Ref<UIStartGameButton> button =
        screen ? screen->GetInChildren<UIStartGameButton>() : Ref<UIStartGameButton>();
    if (!button) {
        return std::nullopt;
    }
    const std::optional<Vec2> pixel = PixelOf(button->Owner());
    if (!pixel || !TakesTouchAt(button->Owner(), *pixel)) {
        return std::nullopt;
    }
    return *pixel / Display::Size();
}

/// Waits for the menu's play button, taps it until the run begins, and waits for the intro to end.
void Play(Driver& driver) {
    if (!driver.WaitUntil([] { return IsInMenu() && ReachablePlayButton().has_value(); }, MENU_PATIENCE)) {
        const auto hit = WidgetInput::HitAt(Display::Size() * MIDDLE);
        throw ScriptFailure(fmt::format("No play button could be tapped within {} s: the state is {}, the screen {}{}.",
                                        MENU_PATIENCE, CurrentStateName(), TopScreenName(),
                                        hit ? ", and a touch reaches " + hit->object->Path() : ""));
    }
    for (int taps = 0; IsInMenu(); ++taps) {
        if (taps == MOST_TAPS) {
            throw ScriptFailure(fmt::format("{} taps on the play button started no run.", MOST_TAPS));
        }
        if (const std::optional<Vec2> point = ReachablePlayButton()) {
            driver.Tap(*point);
        }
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
