#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "data/texts/Strings.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "ui/Navigation.h"
#include "ui/UIScreen.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/models/UIModelController.h"

namespace zemlin::drive {
namespace {

/// The screen on top, by its name; none before the game scene or while no screen is up.
Reading TopScreen() {
    const std::optional<std::string> name = Navigation::GetTopScreenName();
    return Reading(name.value_or("none"));
}

/// The popup in front, by its name; none while no popup is queued.
Reading FrontPopup() {
    const std::string name = Navigation::GetCurrentPopupName();
    return Reading(name.empty() ? std::string("none") : name);
}

/// The model screens whose character shows now, in the order of their numbers, such as `GameOver`; `none`.
Reading ShownModels() {
    using Screen = UIModelController::ModelScreen;
    static constexpr std::pair<Screen, const char*> NAMES[] = {
        {Screen::Character, "Character"},
        {Screen::GameOver, "GameOver"},
        {Screen::Boards, "Boards"},
        {Screen::CelebrationCharacterUnlock, "CelebrationCharacterUnlock"},
        {Screen::CelebrationBoardUnlock, "CelebrationBoardUnlock"},
        {Screen::CelebrationHighScore, "CelebrationHighScore"},
        {Screen::CelebrationTopRun, "CelebrationTopRun"},
        {Screen::LimitedCharacterPopup, "LimitedCharacterPopup"},
        {Screen::LimitedBoardPopup, "LimitedBoardPopup"},
        {Screen::BoardPromotionPopup, "BoardPromotionPopup"},
        {Screen::CloudSaveReminderPopup, "CloudSaveReminderPopup"},
        {Screen::CharacterPromotionPopup, "CharacterPromotionPopup"},
        {Screen::ShopScreenPromotion, "ShopScreenPromotion"},
        {Screen::BirthdayBoardPopup, "BirthdayBoardPopup"},
    };
    const Ref<UIModelController> models = UIModelController::Instance();
    std::string shown;
    for (const auto& [screen, name] : NAMES) {
        if (models && models->IsModelShown(screen)) {
            shown += (shown.empty() ? "" : ",") + std::string(name);
        }
    }
    return Reading(shown.empty() ? std::string("none") : shown);
}

/// What the top bar reads, as `score/boards/coins/keys`, while it stands in view; `none` while it is hidden or absent.
Reading TopBarTexts() {
    // Looked up in the scene, not asked of the navigation: its getter loads a bar where none is, and a bar loaded while
    // an application refresh has taken the old one away would read the save that is being replaced, and stay.
    const Ref<TopBar> component = Scene::FindFirst<TopBar>();
    if (!component || component->CurrentFactor() > 0) {
        return Reading(std::string("none"));
    }
    const SceneObject& bar = component->Owner();
    // The game-over screen fades the coins label out and shows its twin in the same place, which counts up. A slot
    // reads the first of its labels that can be seen, or else its first: a switch of the numbers' form blanks them all
    // for a moment, and the twin then still holds the last count.
    static constexpr std::initializer_list<const char*> SLOTS[] = {
        {"Left/Score/Body/Row/ScoreLabel"},
        {"Centre/Hoverboards/Body/Row/HoverboardsLabel"},
        {"Right/Coinbox/Body/Currency/Coins", "Right/Coinbox/Body/DummyCoins"},
        {"Right/Coinbox/Body/Currency/Keys"},
    };
    std::string texts;
    for (const std::initializer_list<const char*>& paths : SLOTS) {
        std::optional<std::string> first;
        std::optional<std::string> seen;
        for (const char* path : paths) {
            const Ref<Transform> node = bar.Node().Find(path);
            const Ref<Label> label = node ? node->Owner().Get<Label>() : Ref<Label>();
            const bool shown = label && label->Owner().IsActive();
            if (path == *paths.begin()) {
                first = shown ? std::optional<std::string>(label->Text()) : std::nullopt;
            }
            if (shown && IsSeen(*label)) {
                seen = label->Text();
                break;
            }
        }
        texts += (texts.empty() ? "" : "/") + seen.value_or(first.value_or("-"));
    }
    return Reading(texts);
}

/// What a label reads, as the player sees it; `none` while it is hidden.
Reading LabelText(const std::string& path) {
    const Ref<Label> label = Driver::Find(path).Get<Label>();
    if (!label) {
        throw ScriptFailure("'" + path + "' is no label.");
    }
    return Reading(IsSeen(*label) ? label->ReadableText() : std::string("none"));
}

/// A text in the game's language, by its key: what a label should read in whichever language the game speaks.
Reading GameText(const std::string& key) {
    return Reading(Strings::Get(key));
}

/// Has the screen on top show the player's coins and keys in the quick coin box, as the store's screens do.
void AddCoinbox(const std::string& /*argument*/) {
    const std::optional<std::string> name = Navigation::GetTopScreenName();
    const Ref<SceneObject> screen = name ? Navigation::GetScreenFromCache(*name) : Ref<SceneObject>();
    if (const Ref<UIScreen> component = screen ? screen->Get<UIScreen>() : Ref<UIScreen>()) {
        component->InitializeCoinbox({}, true, true, true, 0, 0, 0);
    }
}

const Teach SCREEN(Probe{"screen", &TopScreen});
const Teach LABEL(ProbeFamily{"label.", &LabelText});
const Teach TEXT(ProbeFamily{"text.", &GameText});
const Teach POPUP(Probe{"popup", &FrontPopup});
const Teach MODELS(Probe{"models", &ShownModels});
const Teach TOP_BAR(Probe{"top-bar", &TopBarTexts});
const Teach COINBOX(Deed{"coinbox", &AddCoinbox});

}  // namespace
}  // namespace zemlin::drive
