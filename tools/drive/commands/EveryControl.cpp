// `tap-everything [SCREEN...] [except SCREEN:PATH...]`: a player who tries every control of each screen named, or of
// the screen on top. For each control that a tap would reach there, it comes to the screen afresh (the front screen as
// `home` finds it, any other as its button shows it, with the popups that came along closed), watches for a second
// without touching anything, taps the middle of the control and watches for another second; where that did nothing it
// tries once more a quarter of the screen to the left of the middle, which a strip of several things may take. The
// control did something if the screen, the popup, the run's state, the player's coins or keys, the save file, the
// links handed to the phone's browser or anything drawn is different after the tap, leaving aside what changed by
// itself in the quiet second. It prints `tap-everything.controls` and `tap-everything.dead`, and fails, naming each
// control that did nothing, but those that the script excepts, by screen and the control's path, with its reasons in
// a comment.
//
// A control is an object under a touch that answers a click: one with bound click handlers, or a component of the
// game that hears the pointer for more than its own look.

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "drive/commands/Wandering.h"
#include "drive/probes/RunState.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/input/PointerEvents.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/buttons/ButtonColor.h"
#include "ui/helpers/buttons/ButtonDisabler.h"
#include "ui/helpers/buttons/ButtonPressedColorChange.h"
#include "ui/menus/footers/FooterAnalyticsHelper.h"

namespace zemlin::drive {
namespace {

constexpr double ARRIVAL_SECONDS = 1.5;  ///< For a screen to come in and settle.
constexpr double WATCH_SECONDS = 1;      ///< Before and after the tap: long enough for a popup or a screen to open.
constexpr double HOME_PATIENCE = 60;     ///< Seconds to find the front screen again between two controls.

/// A control by the path of its object and, among objects of that path, its place in the scene's order.
struct Control {
    std::string path;
    int ordinal = 0;

    std::string Name() const { return ordinal == 0 ? path : fmt::format("{} #{}", path, ordinal + 1); }
};

/// Whether a component hears the pointer only to change its own look or count the tap.
bool IsLookOnly(Component& component) {
    return dynamic_cast<ButtonColor*>(&component) || dynamic_cast<ButtonDisabler*>(&component) ||
           dynamic_cast<ButtonPressedColorChange*>(&component) || dynamic_cast<UIButtonOverlayOff*>(&component) ||
           dynamic_cast<FooterAnalyticsHelper*>(&component);
}

bool AnswersClicks(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (const auto* events = dynamic_cast<PointerEvents*>(component)) {
            if (!events->onClick.empty() || events->OnClicked.HasHandlers()) {
                return true;
            }
        } else if (dynamic_cast<PointerListener*>(component) && !IsLookOnly(*component)) {
            return true;
        }
    }
    return false;
}

struct Reached {
    Control control;
    Ref<SceneObject> object;
    Vec2 pixel;
};

/// The controls that a tap would reach now, each with the pixel of its middle.
std::vector<Reached> ReachableControls() {
    std::vector<Reached> found;
    std::map<std::string, int> seen;
    for (const Ref<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
        SceneObject& object = collider->Owner();
        const std::string path = object.Path();
        const int ordinal = seen[path]++;
        if (!collider->Enabled() || !AnswersClicks(object)) {
            continue;
        }
        if (const auto pixel = PixelOf(object); pixel && TakesTouchAt(object, *pixel)) {
            found.push_back({Control{path, ordinal}, Ref<SceneObject>(&object), *pixel});
        }
    }
    return found;
}

/// Links that the game has handed to the phone's browser while the command runs.
constinit int linksOpened = 0;

bool NoteLink(const std::string& /*url*/) {
    ++linksOpened;
    return true;
}

std::string DigestOfFile(const std::string& path) {
    try {
        return EncodeHex(Digest::Of(DigestKind::Sha1, Files::Read(path)), HexCase::Lower);
    } catch (const FileNotFoundError&) {
        return "none";
    }
}

/// What a player could tell apart: where the game is, the purse, the save, and each widget that shows, by what it
/// shows.
struct Look {
    std::map<std::string, std::string> facts;

    static Look Now() {
        Look look;
        look.facts["place"] = Place();
        look.facts["links"] = std::to_string(linksOpened);
        look.facts["state"] = CurrentStateName();
        if (SaveManager::hasInited()) {
            look.facts["purse"] = fmt::format("{} coins, {} keys", InventorySave::coins(), InventorySave::keys());
            look.facts["save"] = DigestOfFile(SaveManager::GetCloudFileFullPath());
        }
        for (const Ref<Widget>& widget : Scene::FindAll<Widget>()) {
            if (!IsSeen(*widget)) {
                continue;
            }
            const Color color = widget->GetColor();
            std::string shown = fmt::format("{:.2f} {:.2f} {:.2f}", color.r, color.g, color.b);
            if (const Ref<Label> label = widget.As<Label>()) {
                shown += " " + label->Text();
            } else if (const Ref<Sprite> sprite = widget.As<Sprite>()) {
                shown += " " + sprite->SpriteName();
            }
            look.facts[fmt::format("{} {}", widget->Owner().Path(), widget->Owner().Id())] = shown;
        }
        return look;
    }

    /// The facts that differ between the two looks, and those found in only one of them.
    static std::vector<std::string> Differences(const Look& before, const Look& after) {
        std::vector<std::string> differ;
        for (const auto& [key, value] : before.facts) {
            const auto found = after.facts.find(key);
            if (found == after.facts.end() || found->second != value) {
                differ.push_back(key);
            }
        }
        for (const auto& [key, value] : after.facts) {
            if (!before.facts.contains(key)) {
                differ.push_back(key);
            }
        }
        return differ;
    }
};

/// To the screen as a player finds it: from the front screen, with no popup in front.
void Arrive(Driver& driver, const std::string& screen) {
    GoHome(driver, HOME_PATIENCE);
    if (screen != UIScreens::FRONT_SCREEN) {
        Navigation::PushScreen(screen);
    }
    driver.Wait(ARRIVAL_SECONDS);
    if (Navigation::IsShowingPopup()) {
        Navigation::DebugCloseAllPopups();
        driver.Wait(ARRIVAL_SECONDS);
    }
    if (Place() != screen) {
        throw ScriptFailure(fmt::format("The game shows {}, not {}, on the way to its controls.", Place(), screen));
    }
}

/// Whether a tap there changes anything but what changes by itself.
bool TapChanges(Driver& driver, Vec2 pixel) {
    const Look first = Look::Now();
    driver.Wait(WATCH_SECONDS);
    const Look quiet = Look::Now();
    const std::vector<std::string> restless = Look::Differences(first, quiet);
    driver.Tap(pixel / Display::Size());
    driver.Wait(WATCH_SECONDS);
    for (const std::string& fact : Look::Differences(quiet, Look::Now())) {
        if (std::find(restless.begin(), restless.end(), fact) == restless.end()) {
            return true;
        }
    }
    return false;
}

/// Whether tapping the control at the screen changed anything; none if it was not there to tap.
std::optional<bool> DoesSomething(Driver& driver, const std::string& screen, const Control& control) {
    Arrive(driver, screen);
    std::optional<Reached> target;
    for (const Reached& reached : ReachableControls()) {
        if (reached.control.path == control.path && reached.control.ordinal == control.ordinal) {
            target = reached;
        }
    }
    if (!target) {
        return std::nullopt;
    }
    if (TapChanges(driver, target->pixel)) {
        return true;
    }
    const Vec2 aside = target->pixel - Vec2(Display::Size().x / 4, 0);
    return target->object && target->object->IsActive() && TakesTouchAt(*target->object, aside) &&
           TapChanges(driver, aside);
}

constexpr char EXCEPT[] = "except";

/// What the last `tap-everything` found, readable as probes until the next one.
struct Findings {
    int controls = 0;
    std::vector<std::string> dead;
};

Findings& Last() {
    static Findings findings;
    return findings;
}

std::string DeadNames(const Findings& found) {
    return found.dead.empty() ? std::string("none") : Text::Join(found.dead, ",");
}

Action ReadTapEverything(Words& words) {
    std::vector<std::string> screens;
    std::vector<std::string> excepted;
    bool exceptions = false;
    while (words.Left() > 0) {
        const std::string word = words.Take();
        if (word == EXCEPT) {
            exceptions = true;
        } else {
            (exceptions ? excepted : screens).push_back(word);
        }
    }
    return [screens, excepted](Driver& driver) {
        std::vector<std::string> places = screens;
        if (places.empty()) {
            places.push_back(Place());
        }
        Launcher::SetLinkOpener(&NoteLink);
        int tried = 0;
        std::vector<std::string> dead;
        for (const std::string& screen : places) {
            Arrive(driver, screen);
            std::vector<Control> controls;
            for (const Reached& reached : ReachableControls()) {
                controls.push_back(reached.control);
            }
            for (const Control& control : controls) {
                const std::string name = screen + ":" + control.Name();
                if (std::find(excepted.begin(), excepted.end(), name) != excepted.end()) {
                    continue;
                }
                const std::optional<bool> works = DoesSomething(driver, screen, control);
                if (!works) {
                    continue;
                }
                ++tried;
                if (!*works) {
                    dead.push_back(name);
                }
            }
        }
        Last() = {tried, dead};
        fmt::print("tap-everything.controls={}\ntap-everything.dead={}\n", tried, DeadNames(Last()));
        if (!dead.empty()) {
            throw ScriptFailure("These controls change nothing: " + Text::Join(dead, "; ") + ".");
        }
    };
}

Reading ReadFinding(const std::string& field) {
    if (field == "controls") {
        return Reading(Last().controls);
    }
    if (field == "dead") {
        return Reading(DeadNames(Last()));
    }
    throw ScriptFailure("tap-everything reports no '" + field + "'.");
}

const Teach TAP_EVERYTHING(Command{"tap-everything", "[SCREEN...] [except SCREEN:PATH...]", &ReadTapEverything});
const Teach FINDINGS(ProbeFamily{"tap-everything.", &ReadFinding});

}  // namespace
}  // namespace zemlin::drive
