// `monkey SECONDS [SEED]`: a player who taps whatever is there. It taps buttons that a touch would reach and points
// anywhere, swipes and drags now and then and presses back, and notes every screen and popup that it meets.
//
// It never says yes to quitting the game. It reports `monkey.taps`, `monkey.screens` (the screens and popups met, in
// the order met) and `monkey.stuck`: true if neither the screen, the popup nor the run's state changed for
// `STUCK_SECONDS` while the game looked stuck: a run paused with neither the pause screen nor a popup in front, or
// nothing to tap where nothing is meant to wait (an ad on the phone's screen, an overlay that waits for a server, the
// resume count-down, a run that plays on). The back key is no way out for this: while the game looks stuck the monkey
// taps and swipes but never presses back. Those are probes too, for `expect`, until the next `monkey`; then
// `monkey.stuck-on` names the place and why.
//
// `home [SECONDS]`: a player who wants the front screen back, from wherever the monkey left the game. It presses back,
// lets a run end by itself, and where back changes nothing taps one of the buttons in reach; it fails, naming the place
// where it stays, if the front screen with no popup in front has not come within SECONDS (60 unless given). A run that
// goes on, as the tutorial does, it leaves by the pause screen's home button, and says yes to leaving.

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "drive/commands/Wandering.h"
#include "drive/probes/RunState.h"
#include "engine/app/CommandLine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "run/game/Game.h"
#include "standin/device/FullScreenAd.h"
#include "ui/CountdownPopupManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/popups/ConfirmationPopup.h"

namespace zemlin::drive {
namespace {

constexpr double STUCK_SECONDS = 10;    ///< Of game time with nothing to tap and nothing changing.
constexpr double SHORTEST_PAUSE = 0.1;  ///< Seconds between two moves; a player is never faster.
constexpr double LONGEST_PAUSE = 0.8;

// How often each move comes, out of 100.
constexpr int BUTTON_ODDS = 60;
constexpr int POINT_ODDS = 20;
constexpr int SWIPE_ODDS = 8;
constexpr int DRAG_ODDS = 4;  // The rest presses back.

constexpr double HOME_PATIENCE = 60;          ///< Seconds for `home` to reach the front screen, unless told otherwise.
constexpr double HOME_PAUSE = 0.5;            ///< Seconds between two of its moves: long enough for a screen to change.
constexpr double HOME_RUN_PATIENCE = 15;      ///< Seconds that it lets a run go on before it leaves it from the pause
                                              ///< screen: the tutorial never ends by a crash.
constexpr unsigned HOME_SEED = 1;             ///< Of the buttons that it tries where back does nothing.
constexpr char PAUSE_HOME_BUTTON[] = "Home";  ///< The pause screen's way out of the run.
constexpr char LEAVE_RUN_BUTTON[] = "Red";    ///< The answer that carries the question out.

struct Findings {
    int taps = 0;
    std::vector<std::string> screens;
    bool stuck = false;
    std::string stuckOn;
};

Findings& Last() {
    static Findings findings;
    return findings;
}

}  // namespace

std::string Place() {
    if (!Navigation::IsInstanced()) {
        return "none";
    }
    std::string place = Navigation::GetTopScreenName().value_or("none");
    if (const std::string popup = Navigation::GetCurrentPopupName(); !popup.empty()) {
        place += "/" + popup;
    }
    return place;
}

std::vector<Vec2> ReachableButtons(std::string_view name) {
    std::vector<Vec2> pixels;
    for (const Ref<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
        const SceneObject& object = collider->Owner();
        if (!name.empty() && object.Name() != name) {
            continue;
        }
        if (const auto pixel = PixelOf(object); pixel && collider->Enabled() && ClicksAt(object, *pixel)) {
            pixels.push_back(*pixel / Display::Size());
        }
    }
    return pixels;
}

namespace {

/// Whether the question in front is whether to quit the game.
bool IsAsked(ConfirmationPopupVariant question) {
    return Navigation::GetCurrentPopupName() == UIScreens::CONFIRMATION_POPUP && ConfirmationPopup::variant == question;
}

bool IsAskedToQuit() {
    return IsAsked(ConfirmationPopupVariant::QuitApplication);
}

bool IsHome() {
    return Place() == UIScreens::FRONT_SCREEN && CurrentStateName() == "MenuState";
}

/// Whether the place is the run's own screen, with its countdown, or the pause screen.
bool IsInRun(const std::string& place) {
    return place == UIScreens::PAUSE_SCREEN || place.starts_with(UIScreens::INGAME_SCREEN);
}

bool IsRunPaused() {
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    return game && game->IsPaused();
}

/// Whether the game may show nothing to tap for a while: it waits for something that ends by itself.
bool IsMeantToWait() {
    if (FullScreenAd::IsShowing() || CountdownPopupManager::instance().isCountdownActive()) {
        return true;
    }
    if (Navigation::IsAnyOverlayActive()) {
        return true;
    }
    return IsRunAlive() && !IsRunPaused();
}

/// Why the game looks stuck at that place, or nothing while it does not.
std::optional<std::string> StuckReason(const std::string& place, bool anythingToTap) {
    if (IsRunAlive() && IsRunPaused() && place == UIScreens::INGAME_SCREEN &&
        !CountdownPopupManager::instance().isCountdownActive()) {
        return "the run is paused with nothing in front of it";
    }
    if (!anythingToTap && !IsMeantToWait()) {
        return "nothing can be tapped";
    }
    return std::nullopt;
}

}  // namespace

void GoHome(Driver& driver, double patience) {
    std::mt19937 random(HOME_SEED);
    // The named button if a tap would reach it, else any.
    const auto tapButton = [&driver, &random](std::string_view name) {
        std::vector<Vec2> buttons = ReachableButtons(name);
        if (buttons.empty()) {
            buttons = ReachableButtons();
        }
        if (!buttons.empty()) {
            driver.Tap(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)]);
        }
    };
    std::map<std::string, int> visits;
    double elapsed = 0;
    double running = 0;
    while (!IsHome() && elapsed < patience) {
        if (driver.HasQuit()) {
            throw ScriptFailure("The game quit on the way to the front screen.");
        }
        const std::string place = Place();
        if (IsAskedToQuit()) {
            driver.Strike(KeyboardKey::Escape);
        } else if (IsAsked(ConfirmationPopupVariant::CancelRun)) {
            tapButton(LEAVE_RUN_BUTTON);
        } else if (IsRunAlive() && running < HOME_RUN_PATIENCE && IsInRun(place)) {
            // A runner that nobody steers soon crashes, and the run's end leads out of it.
            running += HOME_PAUSE;
            if (place == UIScreens::PAUSE_SCREEN) {
                driver.Strike(KeyboardKey::Escape);
            }
        } else if (place == UIScreens::PAUSE_SCREEN) {
            tapButton(PAUSE_HOME_BUTTON);  // Back would only resume a run that doesn't end.
        } else if (++visits[place] % 2 == 0) {
            tapButton({});  // Back led here before, so it may lead round in a circle.
        } else {
            driver.Strike(KeyboardKey::Escape);
            driver.Wait(HOME_PAUSE);
            elapsed += HOME_PAUSE;
            if (Place() == place && !IsRunAlive()) {
                tapButton({});
            }
        }
        driver.Wait(HOME_PAUSE);
        elapsed += HOME_PAUSE;
    }
    if (!IsHome()) {
        throw ScriptFailure(fmt::format("The front screen did not come back within {} s: the game shows {}, in {}.",
                                        patience, Place(), CurrentStateName()));
    }
}

namespace {

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    Findings Play(double seconds) {
        Findings findings;
        double elapsed = 0;
        double unchanged = 0;
        std::string place = Place();
        std::string state = CurrentStateName();
        Note(findings, place);
        while (elapsed < seconds && !_driver.HasQuit()) {
            const std::vector<Vec2> buttons = ReachableButtons();
            Move(buttons, StuckReason(place, !buttons.empty()).has_value(), findings);
            const double pause = Between(SHORTEST_PAUSE, LONGEST_PAUSE);
            _driver.Wait(pause);
            elapsed += pause;

            const std::string nowPlace = Place();
            const std::string nowState = CurrentStateName();
            Note(findings, nowPlace);
            const bool changed = nowPlace != place || nowState != state;
            place = nowPlace;
            state = nowState;
            const std::optional<std::string> reason = StuckReason(place, !ReachableButtons().empty());
            unchanged = changed || !reason ? 0 : unchanged + pause;
            if (unchanged >= STUCK_SECONDS) {
                findings.stuck = true;
                findings.stuckOn = place + ": " + *reason;
                break;
            }
        }
        return findings;
    }

private:
    void Move(const std::vector<Vec2>& buttons, bool looksStuck, Findings& findings) {
        if (IsAskedToQuit()) {
            // Leaving the game would end the test, not find a place to be stuck in: it says no.
            _driver.Strike(KeyboardKey::Escape);
            return;
        }
        // A player on a phone without a back key must get out by touch too.
        const int roll = Whole(0, looksStuck ? BUTTON_ODDS + POINT_ODDS + SWIPE_ODDS + DRAG_ODDS - 1 : 99);
        if (roll < BUTTON_ODDS && !buttons.empty()) {
            _driver.Tap(buttons[Whole(0, static_cast<int>(buttons.size()) - 1)]);
            ++findings.taps;
        } else if (roll < BUTTON_ODDS + POINT_ODDS) {
            _driver.Tap(Point());
            ++findings.taps;
        } else if (roll < BUTTON_ODDS + POINT_ODDS + SWIPE_ODDS) {
            constexpr Vec2 DIRECTIONS[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
            _driver.Swipe(DIRECTIONS[Whole(0, 3)]);
        } else if (roll < BUTTON_ODDS + POINT_ODDS + SWIPE_ODDS + DRAG_ODDS) {
            _driver.Drag(Point(), Point(), Between(0.1, 0.5));
        } else {
            _driver.Strike(KeyboardKey::Escape);
        }
    }

    static void Note(Findings& findings, const std::string& place) {
        if (std::find(findings.screens.begin(), findings.screens.end(), place) == findings.screens.end()) {
            findings.screens.push_back(place);
        }
    }

    Vec2 Point() { return {static_cast<float>(Between(0.02, 0.98)), static_cast<float>(Between(0.02, 0.98))}; }
    int Whole(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(_random); }
    double Between(double lowest, double highest) {
        return std::uniform_real_distribution<double>(lowest, highest)(_random);
    }

    Driver& _driver;
    std::mt19937 _random;
};

Action ReadMonkey(Words& words) {
    const double seconds = words.TakeSeconds();
    const unsigned seed = words.Left() > 0 ? words.TakeWhole<unsigned>("A seed") : 1;
    return [seconds, seed](Driver& driver) {
        Last() = Monkey(driver, seed).Play(seconds);
        const Findings& found = Last();
        fmt::print("monkey.taps={}\nmonkey.screens={}\nmonkey.stuck={}\n", found.taps, Text::Join(found.screens, ","),
                   found.stuck ? "true" : "false");
        if (found.stuck) {
            fmt::print("monkey.stuck-on={}\n", found.stuckOn);
        }
    };
}

Action ReadHome(Words& words) {
    const double patience = words.Left() > 0 ? words.TakeSeconds() : HOME_PATIENCE;
    return [patience](Driver& driver) { GoHome(driver, patience); };
}

Reading ReadFinding(const std::string& field) {
    const Findings& found = Last();
    if (field == "taps") {
        return Reading(found.taps);
    }
    if (field == "screens") {
        return Reading(Text::Join(found.screens, ","));
    }
    if (field == "stuck") {
        return Reading(found.stuck);
    }
    if (field == "stuck-on") {
        return Reading(found.stuckOn.empty() ? std::string("none") : found.stuckOn);
    }
    throw ScriptFailure("The monkey reports no '" + field + "'.");
}

const Teach MONKEY(Command{"monkey", "SECONDS [SEED]", &ReadMonkey});
const Teach HOME(Command{"home", "[SECONDS]", &ReadHome});
const Teach FINDINGS(ProbeFamily{"monkey.", &ReadFinding});

}  // namespace
}  // namespace zemlin::drive
