/*
 * Fills a row of outfit buttons for a character and keeps a marker on the outfit being shown.
 * ShowOutfitsOf is the full path: it hides the row or fills it through MakeCustomThemesAvailable,
 * then lets UpdateUIForCharacter record the choice and move the marker. Filling sorts the outfits,
 * reuses or copies buttons, and sets lock, bubbles and colours on each one it shows. A press comes
 * back through ThemeButtonPressed, which updates the row before it tells listeners. Outfit index 0
 * is the character's own look; index n is place n - 1 in the catalogue's list, whatever the
 * display order.
 */
#include "ui/menus/characters/UICharacterThemeShifter.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "data/catalogues/Characters.h"
#include "data/colors/GlobalColors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/characters/CharacterThemeButton.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

ENGINE_REGISTER(UICharacterThemeShifter);

namespace {

constexpr int NO_REQUIREMENT = -1;

// The model on screen wins over the character cached by the row; the fallback counts only while
// there is no model controller.
CharacterId ShownCharacter(CharacterId fallback) {
    const Ref<UIModelController> models = UIModelController::Instance();
    return models ? models->currentlyShownModel() : fallback;
}

}  // namespace

// Nothing else in this class assigns these three references, so the methods test them for null
// before use.
void UICharacterThemeShifter::Describe(TypeBuilder<UICharacterThemeShifter>& type) {
    type.Base<Component>()
        .Field("_defaultCharacterThemeButton", &UICharacterThemeShifter::_defaultCharacterThemeButton)
        .Field("_customCharacterThemeButton", &UICharacterThemeShifter::_customCharacterThemeButton)
        .Field("_selectedMarker", &UICharacterThemeShifter::_selectedMarker);
}

Ref<CharacterThemeButton> UICharacterThemeShifter::defaultButton() const {
    return _defaultCharacterThemeButton ? _defaultCharacterThemeButton->Get<CharacterThemeButton>()
                                        : Ref<CharacterThemeButton>();
}

Vec3 UICharacterThemeShifter::MarkerPosition() const {
    return _selectedMarker ? _selectedMarker->Position() : Vec3(0);
}

void UICharacterThemeShifter::WhenCreated() {
    if (!_defaultCharacterThemeButton || !_customCharacterThemeButton) {
        return;
    }
    // The step from the default button to the first custom one sets the spacing for the whole row,
    // so it has to be measured before copies are placed.
    _distanceBetweenButtons =
        _customCharacterThemeButton->Node().LocalPosition() - _defaultCharacterThemeButton->Node().LocalPosition();
    // The template itself serves as the first custom button, so copies start at position 1. A
    // button is subscribed once, when it joins the list, because later fillings reuse it and a
    // second subscription there would be redundant.
    if (const Ref<CharacterThemeButton> first = _customCharacterThemeButton->Get<CharacterThemeButton>()) {
        _customButtons.push_back(first);
        first->OnPress.Add(this, &UICharacterThemeShifter::ThemeButtonPressed);
    }
    if (_selectedMarker) {
        if (const Ref<Widget> marker = _selectedMarker->Owner().Get<Widget>()) {
            marker->SetColor(GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON.ToColor());
        }
        _selectedMarker->SetPosition(_defaultCharacterThemeButton->Node().Position());
    }
    if (const Ref<CharacterThemeButton> button = defaultButton()) {
        button->OnPress.Add(this, &UICharacterThemeShifter::ThemeButtonPressed);
    }
}

// Hides the custom buttons but keeps them in the list. Enabling the row doesn't bring them back;
// the next filling does.
void UICharacterThemeShifter::WhenDisabled() {
    for (const Ref<CharacterThemeButton>& button : _customButtons) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
}

// Sorts places, not outfits, so that the catalogue index survives the sort. Priorities 5, 1, 3
// give the order 1, 2, 0, which the row shows as outfit indexes 2, 3, 1.
std::vector<int> UICharacterThemeShifter::SortThemes(const std::vector<Outfit>& outfits) {
    std::vector<int> order(outfits.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&outfits](int a, int b) {
        return outfits[static_cast<std::size_t>(a)].uiPriority < outfits[static_cast<std::size_t>(b)].uiPriority;
    });
    return order;
}

// Copies the template and appends the copy to the list. The offset counts from the template:
// position 2 lies two steps beyond it, three steps from the default button.
Ref<CharacterThemeButton> UICharacterThemeShifter::MakeCustomButton(int position) {
    const Ref<SceneObject> copy = Instantiate(_customCharacterThemeButton, Node());
    Transform& node = copy->Node();
    node.SetLocalPosition(_customCharacterThemeButton->Node().LocalPosition() +
                          _distanceBetweenButtons * static_cast<float>(position));
    node.SetLocalScale(Vec3(1));
    copy->SetName("CharThemeBtn" + std::to_string(position + 1));
    const Ref<CharacterThemeButton> button = copy->Get<CharacterThemeButton>();
    _customButtons.push_back(button);
    button->OnPress.Add(this, &UICharacterThemeShifter::ThemeButtonPressed);
    return button;
}

// For an empty list the old sort order stays, but nothing reads it, since the number of buttons to
// show is then 0.
void UICharacterThemeShifter::MakeCustomThemesAvailable(const std::vector<Outfit>& outfits) {
    _currentCharacterThemes = outfits;
    if (!outfits.empty()) {
        _sortedOutfits = SortThemes(outfits);
    }
    // Everything is hidden first, and the loop below shows only what it fills. Going from three
    // outfits to one thus leaves the second and third buttons hidden.
    for (const Ref<CharacterThemeButton>& button : _customButtons) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
    if (const Ref<CharacterThemeButton> button = defaultButton()) {
        button->SetOutfitColors(GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL.ToColor(),
                                GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON.ToColor(), 0);
    }
    if (!_customCharacterThemeButton) {
        return;
    }
    const CharacterId character = ShownCharacter(_cachedCharacter);
    // The cut comes after sorting: of five outfits, the three with the lowest uiPriority get a
    // button.
    const int shown = std::min<int>(static_cast<int>(outfits.size()), MAX_NUMBER_OF_CUSTOM_THEMES);
    for (int position = 0; position < shown && position < std::ssize(_sortedOutfits); ++position) {
        Ref<CharacterThemeButton> button =
            position < std::ssize(_customButtons) ? _customButtons[static_cast<std::size_t>(position)] : nullptr;
        if (!button) {
            button = MakeCustomButton(position);
        }
        button->Owner().SetActive(true);
        const int place = _sortedOutfits[static_cast<std::size_t>(position)];
        const Outfit& outfit = outfits[static_cast<std::size_t>(place)];
        // Locks, seen records and presses use the catalogue index, not the position in the row. An
        // outfit at place 2 has index 3 even when it is displayed first.
        const int outfitIndex = place + 1;
        SetLockIcon(*button, character, outfitIndex);
        SetActiveBubbles(*button, outfit, character, outfitIndex);
        button->SetOutfitColors(outfit.buttonBgColor.ToColor(), outfit.buttonIconColor.ToColor(), outfitIndex);
    }
}

// Without a required outfit the lock follows ownership of the character. With one, an unlocked
// outfit shows no lock, and a locked outfit shows it only until the required one is unlocked.
void UICharacterThemeShifter::SetLockIcon(CharacterThemeButton& button, CharacterId character, int outfitIndex) {
    const int requirement = Outfits::GetOutfitRequirementIndex(character, outfitIndex);
    if (requirement == NO_REQUIREMENT) {
        button.SetLockIconEnabled(!CharacterManager::IsCharacterOwned(character));
        return;
    }
    if (CharacterManager::IsOutfitUnlocked(character, outfitIndex)) {
        button.SetLockIconEnabled(false);
        return;
    }
    // The requirement is a zero-based place, while IsOutfitUnlocked takes an outfit index:
    // requirement 0 asks about outfit 1.
    button.SetLockIconEnabled(!CharacterManager::IsOutfitUnlocked(character, requirement + 1));
}

void UICharacterThemeShifter::SetActiveBubbles(CharacterThemeButton& button, const Outfit& outfit,
                                               CharacterId character, int outfitIndex) {
    // The new bubble comes first and needs a priced outfit that is new, not yet seen, and not on a
    // fresh install.
    if (!CharacterStickerManager::HasThemeBeenSeenForCharacter(character, outfitIndex) && !UserSave::isFreshInstall() &&
        outfit.isNewInThisUpdate && outfit.price != 0) {
        button.SetActiveBubbles(false, true, false);
        return;
    }
    // Past this test only free outfits that are still locked remain.
    if (CharacterStickerManager::IsThemeUnlockedForCharacter(character, outfitIndex) || outfit.price != 0) {
        button.SetActiveBubbles(false, false, false);
        return;
    }
    // The button still carries the index of the previous filling here.
    if (_activeTheme == button.themeIndex) {
        button.SetActiveBubbles(false, false, false);
        return;
    }
    const auto entry = Characters::characterData().find(character);
    const bool limited = entry != Characters::characterData().end() && entry->second.hasOnlineSettings;
    button.SetActiveBubbles(!limited, false, limited);
}

// Only stores the pair: no seen record and no marker move. UpdateUIForCharacter with the same pair
// then returns at once.
void UICharacterThemeShifter::InitValues(CharacterId character, int outfitIndex) {
    _cachedCharacter = character;
    _activeTheme = outfitIndex;
}

void UICharacterThemeShifter::ShowOutfitsOf(CharacterId character, int outfitIndex) {
    const bool hasOutfits = Outfits::HasCharacter(character);
    Owner().SetActive(hasOutfits);
    if (!hasOutfits) {
        return;
    }
    if (const std::optional<std::vector<Outfit>> outfits = Outfits::TryGetOutfitsForCharacter(character)) {
        MakeCustomThemesAvailable(*outfits);
    }
    // Comes after the filling, because the marker is placed by searching the active buttons for
    // the index they were just given.
    UpdateUIForCharacter(character, outfitIndex);
}

void UICharacterThemeShifter::UpdateUIForCharacter(CharacterId character, int outfitIndex) {
    if (_activeTheme == outfitIndex && _cachedCharacter == character) {
        return;
    }
    _activeTheme = outfitIndex;
    _cachedCharacter = character;
    UserSave::OutfitSeen(character, outfitIndex);
    if (!_selectedMarker) {
        return;
    }
    if (outfitIndex == 0) {
        if (_defaultCharacterThemeButton) {
            _selectedMarker->SetPosition(_defaultCharacterThemeButton->Node().Position());
        }
        return;
    }
    // Hidden buttons may still carry an index from an earlier filling, so only active ones count.
    // If none matches, the marker stays where it is.
    for (const Ref<CharacterThemeButton>& button : _customButtons) {
        if (button && button->Owner().ActiveSelf() && button->themeIndex == outfitIndex) {
            _selectedMarker->SetPosition(button->Node().Position());
            return;
        }
    }
}

// Listeners hear about a press on the outfit already shown too; only the update is skipped for it.
void UICharacterThemeShifter::ThemeButtonPressed(int outfitIndex) {
    UpdateUIForCharacter(ShownCharacter(_cachedCharacter), outfitIndex);
    OnThemeButtonPressed.Raise(outfitIndex);
}

}  // namespace zemlin
