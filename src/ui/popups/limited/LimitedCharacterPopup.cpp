/*
 * Keeps three things in step while a character is on offer: the 3D model held by
 * `UIModelController`, the theme index held by `LimitedCharacterPopupManager`, and the popup's own
 * labels, countdown and sticker. Init builds the timer and the select button, Show resets the
 * index and subscribes, and Hide unsubscribes before it reports what was bought. A tap on an
 * outfit or an unlock writes the shared index first and then runs `UpdateUIElements`, which reads
 * it back. Within that refresh the order counts, because the countdown and the outfit both set the
 * button's sticker and the later one wins.
 */
#include "ui/popups/limited/LimitedCharacterPopup.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/ownership/CharacterManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterSelectButton.h"
#include "ui/menus/characters/UICharacterThemeShifter.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedCharacterPopupManager.h"
#include "ui/popups/limited/LimitedPopupParts.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(LimitedCharacterPopup);

namespace {

// A character that an event brings back after its own end is offered until the event ends, so that is what the
// countdown shows; its own end, long past, would read "0s" throughout.
Duration OfferTimeLeft(CharacterId character) {
    if (LimitedCharacterPopupManager::CurrentlyShownCharacterMatchesEventItem()) {
        return Duration::Seconds(static_cast<double>(ZTEventsManagerController::instance().TimeLeftInSeconds()));
    }
    return CharacterManager::CharacterExpirationTimespan(character);
}

using ModelScreen = UIModelController::ModelScreen;
using Sticker = CharacterSelectButton::StickerType;

constexpr char POPUP_NAME[] = "LimitedCharacterPopup";
constexpr char CLOSED_EVENT[] = "Limited character popup closed";

LimitedCharacterPopupManager& Offer() {
    return LimitedCharacterPopupManager::Instance();
}

// The model controller's answer comes first, and the manager's current character stands in only
// when there is no controller. The titles and the countdown follow this character, while the
// outfit selector and the outfit's sticker follow the offer's own.
CharacterId ShownCharacter() {
    const Ref<UIModelController> models = UIModelController::Instance();
    return models ? models->currentlyShownModel() : Offer().currentCharacter();
}

// Points into the catalogue itself and is null for a character that the catalogue lacks, so
// callers have to test it before use.
const Characters::Model* ModelOf(CharacterId character) {
    const auto found = Characters::characterData().find(character);
    return found != Characters::characterData().end() ? &found->second : nullptr;
}

// Having online settings is what counts as limited here; a character missing from the catalogue
// counts as not limited.
bool IsLimited(CharacterId character) {
    const Characters::Model* model = ModelOf(character);
    return model && model->hasOnlineSettings;
}

}  // namespace

void LimitedCharacterPopup::Describe(TypeBuilder<LimitedCharacterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_characterAnchor", &LimitedCharacterPopup::_characterAnchor)
        .Field("_nameTitle", &LimitedCharacterPopup::_nameTitle)
        .Field("_nameSubTitle", &LimitedCharacterPopup::_nameSubTitle)
        .Field("_characterThemeShifter", &LimitedCharacterPopup::_characterThemeShifter)
        .Field("_timerPrefab", &LimitedCharacterPopup::_timerPrefab)
        .Field("_timerParent", &LimitedCharacterPopup::_timerParent)
        .Field("_characterSelectButtonPrefab", &LimitedCharacterPopup::_characterSelectButtonPrefab)
        .Field("_characterSelectButtonParent", &LimitedCharacterPopup::_characterSelectButtonParent);
}

// Lifecycle.

void LimitedCharacterPopup::Init() {
    // An anchor that is already registered is left in place, so this one is handed over only while
    // the controller has none.
    if (const Ref<UIModelController> models = UIModelController::Instance();
        models && _characterAnchor && !models->limitedCharacterPopupAnchor()) {
        models->SetLimitedCharacterPopupAnchor(_characterAnchor);
    }
    _timer = InstantiateOfferTimer(_timerPrefab, _timerParent);
    const Ref<SceneObject> button = InstantiateSelectButton(_characterSelectButtonPrefab, _characterSelectButtonParent);
    // The component may sit below the prefab's root and on an inactive object, so the search
    // covers both. The result is null when the prefab or its slot is unset, which is why each
    // later use tests it.
    _characterSelectButton = button ? button->GetInChildren<CharacterSelectButton>(Inactive::Include) : nullptr;
    if (_characterThemeShifter) {
        _characterThemeShifter->InitValues(Offer().currentCharacter(), Offer().currentThemeIndex);
    }
    if (_characterSelectButton) {
        _characterSelectButton->SetSticker(Sticker::Limited);
        _characterSelectButton->InitButton(CharacterSelectButton::ButtonContext::LimitedCharacterPopup);
    }
}

// The index goes back to 0 before the refresh, since `UpdateUIElements` reads it from the manager.
// The model has to be shown before the refresh too, because `ShownCharacter` asks the model
// controller what is on display.
void LimitedCharacterPopup::Show() {
    Offer().currentThemeIndex = 0;
    ShowCharacter(0);
    UpdateUIElements();
    if (_characterThemeShifter) {
        _characterThemeShifter->OnThemeButtonPressed.Add(this, &LimitedCharacterPopup::OnThemeButtonClicked);
    }
    const CharacterId character = Offer().currentCharacter();
    // A character without outfits has nothing to choose between, so the selector is hidden
    // altogether.
    SetShown(_characterThemeShifter, Outfits::HasCharacter(character));
    Subscribe(true);
    if (!CharacterStickerManager::HasCharacterBeenSeen(character)) {
        CharacterManager::MarkCharacterAsSeen(character);
    }
    // Both records start afresh with each showing, so the closing report covers this showing
    // alone.
    _characterWasBought = false;
    _boughtThemeNames.clear();
}

void LimitedCharacterPopup::GainFocus() {
    // Uses the current index rather than 0, so the outfit that the player was looking at comes
    // back after `LoseFocus` has switched the model screen off.
    ShowCharacter(Offer().currentThemeIndex);
}

void LimitedCharacterPopup::LoseFocus() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::LimitedCharacterPopup);
    }
}

// Undoes what Show added, handler by handler, then lets go of the anchor and the model screen. The
// analytics read the purchase records, which stay as they are until the next Show clears them.
void LimitedCharacterPopup::Hide() {
    if (_characterThemeShifter) {
        _characterThemeShifter->OnThemeButtonPressed.Remove(this, &LimitedCharacterPopup::OnThemeButtonClicked);
    }
    Subscribe(false);
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ClearScreenAnchor(ModelScreen::LimitedCharacterPopup);
        models->DeactivateModelScreen(ModelScreen::LimitedCharacterPopup);
    }
    SendAnalytics();
}

// One flag both adds and removes, so the two lists of handlers can't drift apart. A handler added
// here is removed on Hide without further code.
void LimitedCharacterPopup::Subscribe(bool subscribe) {
    SetSubscribed(subscribe, CharacterScreenManager::onCharacterSelected, this,
                  &LimitedCharacterPopup::UpdateSelectedCharacter);
    SetSubscribed(subscribe, CharacterScreenManager::characterUnlocked, this,
                  &LimitedCharacterPopup::OnCharacterUnlocked);
    // The offer may run out while the application is in the background, so its availability is
    // checked again on the way back.
    SetSubscribed(subscribe, UIScreenEvents::OnApplicationResumed, this,
                  &LimitedCharacterPopup::CloseIfNoLongerAvailable);
}

void LimitedCharacterPopup::ShowCharacter(int outfitIndex) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ShowMenuModel(Offer().currentCharacter(), outfitIndex, ModelScreen::LimitedCharacterPopup);
    }
}

void LimitedCharacterPopup::CloseIfNoLongerAvailable() {
    if (Offer().IsCharacterAvailable()) {
        return;
    }
    Navigation::CloseActivePopups(POPUP_NAME);
}

// Contents.

void LimitedCharacterPopup::UpdateUIElements() {
    const CharacterId shown = ShownCharacter();
    const int outfitIndex = Offer().currentThemeIndex;
    // For a character that isn't limited the timer is left as it was; the sticker is still settled
    // below.
    if (IsLimited(shown)) {
        UpdateCountdown(shown, !CharacterManager::IsCharacterOwned(shown));
    }
    UpdateTitles(shown, outfitIndex);
    UpdateThemeShifter(Offer().currentCharacter(), outfitIndex);
    // Has to come after `UpdateCountdown`. For an unowned limited character on its own look, the
    // countdown sets the limited sticker and this call either keeps it or replaces it with the
    // event one; in the other order the event sticker would be lost.
    UpdateCharacterSticker(Offer().currentCharacter(), outfitIndex);
    if (_characterSelectButton) {
        _characterSelectButton->ReloadButton(false, CharacterId{});
    }
}

void LimitedCharacterPopup::UpdateCountdown(CharacterId character, bool counting) {
    if (_characterSelectButton) {
        // Set before the test of the timer, so the sticker is right even when no timer could be
        // built.
        _characterSelectButton->SetSticker(counting ? Sticker::Limited : Sticker::None);
    }
    if (!_timer) {
        return;
    }
    _timer->Owner().SetActive(counting);
    if (counting) {
        _timer->StartTimer(OfferTimeLeft(character));
    } else {
        _timer->StopTimer();
    }
}

void LimitedCharacterPopup::UpdateTitles(CharacterId character, int outfitIndex) {
    const Characters::Model* model = ModelOf(character);
    if (!model) {
        return;
    }
    // Starts from the character's limited description, or from an empty text when it has none. An
    // outfit's title takes its place only if the title has a key and the key gives a text, so an
    // untitled outfit keeps the character's line.
    std::string subtitle =
        model->characterLimitedDescription.empty() ? std::string() : Strings::Get(model->characterLimitedDescription);
    if (const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, outfitIndex);
        outfit && !outfit->title.empty() && !Strings::Get(outfit->title).empty()) {
        subtitle = Strings::Get(outfit->title);
    }
    SetText(_nameTitle, Strings::Get(model->name));
    SetText(_nameSubTitle, subtitle);
    if (const Ref<ColorData> colors = ColorData::instance()) {
        SetColor(_nameTitle, colors->midnight);
        SetColor(_nameSubTitle, colors->peacock);
    }
}

void LimitedCharacterPopup::UpdateThemeShifter(CharacterId character, int outfitIndex) {
    if (!_characterThemeShifter) {
        return;
    }
    _characterThemeShifter->ShowOutfitsOf(character, outfitIndex);
}

void LimitedCharacterPopup::UpdateCharacterSticker(CharacterId character, int outfitIndex) {
    if (!_characterSelectButton) {
        return;
    }
    const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, outfitIndex);
    // A free outfit is marked as a gift only until it is unlocked; afterwards it falls through to
    // the last branch and shows no sticker.
    if (outfit && outfit->price == 0 && !CharacterStickerManager::IsThemeUnlockedForCharacter(character, outfitIndex)) {
        _characterSelectButton->SetSticker(Sticker::Gift);
    } else if (!outfit && IsLimited(character) && !CharacterManager::IsCharacterOwned(character)) {
        // Otherwise the limited sticker of the countdown stays.
        if (LimitedCharacterPopupManager::CurrentlyShownCharacterMatchesEventItem()) {
            _characterSelectButton->SetSticker(Sticker::Event);
        }
    } else {
        // Reached by priced outfits, outfits already unlocked, owned characters and characters
        // that aren't limited. It also takes off the limited sticker that the countdown may just
        // have set, for example when an unowned character is viewed in a priced outfit.
        _characterSelectButton->SetSticker(Sticker::None);
    }
}

// Outfits and purchases.

void LimitedCharacterPopup::OnThemeButtonClicked(int index) {
    // A second tap on the chosen outfit changes nothing, so the model isn't shown anew.
    if (index == Offer().currentThemeIndex) {
        return;
    }
    // Stored before the refresh, which takes the outfit for the titles, selector and sticker from
    // here.
    Offer().currentThemeIndex = index;
    ShowCharacter(index);
    UpdateUIElements();
}

void LimitedCharacterPopup::UpdateSelectedCharacter() {
    const Ref<UIModelController> models = UIModelController::Instance();
    if (!models) {
        return;
    }
    const CharacterId character = models->currentlyShownModel();
    const int outfitIndex = models->currentlyShownThemeIndex();
    if (_characterSelectButton) {
        _characterSelectButton->ReloadButton(false, CharacterId{});
    }
    // The outfit becomes the character's selection only when both are owned. With the character
    // owned and the outfit locked, the button is reloaded but the saved selection stays.
    if (CharacterManager::IsCharacterOwned(character) && CharacterManager::IsOutfitUnlocked(character, outfitIndex)) {
        CharacterManager::SetOutfitSelectionIndex(character, outfitIndex);
        if (_characterThemeShifter) {
            _characterThemeShifter->UpdateUIForCharacter(character, outfitIndex);
        }
    }
}

void LimitedCharacterPopup::OnCharacterUnlocked(CharacterId character, int outfitIndex) {
    // The popup moves to what was unlocked, so the refresh below describes that outfit even if
    // another was on view.
    Offer().currentThemeIndex = outfitIndex;
    UpdateSelectedCharacter();
    UpdateUIElements();
    _characterWasBought = true;
    // Index 0 is the character's own look, which has no outfit title to record.
    if (outfitIndex < 1) {
        return;
    }
    if (const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, outfitIndex)) {
        _boughtThemeNames.push_back(Strings::GetDefault(outfit->title));
    }
}

// Analytics.

void LimitedCharacterPopup::AnalyticsPairs(CharacterId character, bool characterWasBought,
                                           const std::vector<std::string>& boughtThemeNames, std::string& keys,
                                           std::string& values) {
    const Characters::Model* model = ModelOf(character);
    // A character missing from the catalogue is reported under its enum name. The name is lowered
    // in case, but outfit titles below keep theirs.
    const std::string name = Text::ToLower(model ? Strings::GetDefault(model->name) : std::string(EnumName(character)));
    AppendAnalyticsPair(keys, values, fmt::format("Character {0} bought", name), characterWasBought);
    const std::optional<std::vector<Outfit>> outfits = Outfits::TryGetOutfitsForCharacter(character);
    if (!outfits) {
        return;
    }
    // With a character named "Nova", bought with the outfit "Night" but not "Day", the keys are
    // "Character nova bought;nova_Night bought;nova_Day bought;" and the values "yes;yes;no;".
    for (const Outfit& outfit : *outfits) {
        const std::string title = Strings::GetDefault(outfit.title);
        // Compared by default-language title, the same form that `OnCharacterUnlocked` records, so
        // the player's language has no effect on the match.
        const bool bought =
            std::find(boughtThemeNames.begin(), boughtThemeNames.end(), title) != boughtThemeNames.end();
        AppendAnalyticsPair(keys, values, fmt::format("{0}_{1} bought", name, title), bought);
    }
}

void LimitedCharacterPopup::SendAnalytics() {
    std::string keys;
    std::string values;
    AnalyticsPairs(Offer().currentCharacter(), _characterWasBought, _boughtThemeNames, keys, values);
    Flurry::LogEventWithSeveralParameters(CLOSED_EVENT, keys, values);
}

}  // namespace zemlin
