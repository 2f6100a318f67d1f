/*
 * Fills the row of theme buttons under a board, marks the picked one and passes clicks on.
 * WhenCreated measures the gap between the buttons and hooks up the two set in the scene.
 * MakeCustomThemesAvailable then sorts a board's themes for display, reuses or makes buttons and
 * gives each its theme index. A press returns through ClickedTheme, which stores board and index,
 * moves the marker and raises OnClickedTheme. UpdateThemeStates works from the board stored by
 * ClickedTheme or ResetThemeSelection.
 */
#include "ui/menus/boards/UIHoverboardThemeShifter.h"

#include <algorithm>
#include <string>

#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "save/facades/UserSave.h"
#include "ui/menus/boards/HoverboardThemeButton.h"

namespace zemlin {

ENGINE_REGISTER(UIHoverboardThemeShifter);

namespace {

using ThemeState = HoverboardThemeButton::ThemeState;

}  // namespace

void UIHoverboardThemeShifter::Describe(TypeBuilder<UIHoverboardThemeShifter>& type) {
    type.Base<Component>()
        .Field("_defaultHoverboardThemeButton", &UIHoverboardThemeShifter::_defaultHoverboardThemeButton)
        .Field("_customHoverboardThemeButton", &UIHoverboardThemeShifter::_customHoverboardThemeButton)
        .Field("_selectedMarker", &UIHoverboardThemeShifter::_selectedMarker);
}

Ref<HoverboardThemeButton> UIHoverboardThemeShifter::DefaultButton() const {
    return _defaultHoverboardThemeButton ? _defaultHoverboardThemeButton->Get<HoverboardThemeButton>()
                                         : Ref<HoverboardThemeButton>();
}

Vec3 UIHoverboardThemeShifter::MarkerPosition() const {
    return _selectedMarker ? _selectedMarker->Position() : Vec3(0);
}

void UIHoverboardThemeShifter::WhenCreated() {
    if (!_defaultHoverboardThemeButton || !_customHoverboardThemeButton) {
        return;
    }
    // This step spaces the whole row. With the default button at x 0 and the custom one at x 100
    // it is 100, so position 2 lands at 100 + 2 * 100 = 300.
    _distanceBetweenButtons =
        _customHoverboardThemeButton->Node().LocalPosition() - _defaultHoverboardThemeButton->Node().LocalPosition();
    if (const Ref<HoverboardThemeButton> first = _customHoverboardThemeButton->Get<HoverboardThemeButton>()) {
        // The scene's custom button is both position 0 of the list and the template for
        // MakeCustomButton, so it goes in before any copy.
        _customButtons.push_back(first);
        first->OnPress.Add(this, &UIHoverboardThemeShifter::ClickedTheme);
    }
    if (const Ref<HoverboardThemeButton> button = DefaultButton()) {
        button->OnPress.Add(this, &UIHoverboardThemeShifter::ClickedTheme);
    }
    if (_selectedMarker) {
        if (const Ref<Widget> marker = _selectedMarker->Owner().Get<Widget>()) {
            marker->SetColor(GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON.ToColor());
        }
        _selectedMarker->SetPosition(_defaultHoverboardThemeButton->Node().Position());
    }
}

void UIHoverboardThemeShifter::WhenDisabled() {
    for (const Ref<HoverboardThemeButton>& button : _customButtons) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
}

// Sorts a copy, since the given order is still needed to number the themes. Equal values keep that
// order: uiOrder 2, 1, 1 gives the second theme, the third, then the first.
HoverboardThemes::ThemeList UIHoverboardThemeShifter::SortThemes(const HoverboardThemes::ThemeList& themes) {
    HoverboardThemes::ThemeList sorted = themes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.uiOrder < b.uiOrder; });
    return sorted;
}

// Positions count from 0, so position 1 is named 2BoardThemeBtn and sits one step past the
// template. When the list is merely too short, position equals its size, so the append puts the
// copy in its own slot.
Ref<HoverboardThemeButton> UIHoverboardThemeShifter::MakeCustomButton(int position) {
    const Ref<SceneObject> copy = Instantiate(_customHoverboardThemeButton, Node());
    copy->Node().SetLocalPosition(_customHoverboardThemeButton->Node().LocalPosition() +
                                  _distanceBetweenButtons * static_cast<float>(position));
    copy->Node().SetLocalScale(Vec3(1));
    copy->SetName(std::to_string(position + 1) + "BoardThemeBtn");
    const Ref<HoverboardThemeButton> button = copy->Get<HoverboardThemeButton>();
    _customButtons.push_back(button);
    button->OnPress.Add(this, &UIHoverboardThemeShifter::ClickedTheme);
    return button;
}

void UIHoverboardThemeShifter::MakeCustomThemesAvailable(const HoverboardThemes::ThemeList& themes) {
    Owner().SetActive(true);
    _currentBoardThemes = themes;
    if (!themes.empty()) {
        _sortedThemes = SortThemes(themes);
    }
    // The board before may have had more themes, so all are hidden and the loop below shows only
    // those it fills.
    for (const Ref<HoverboardThemeButton>& button : _customButtons) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
    if (const Ref<HoverboardThemeButton> button = DefaultButton()) {
        button->InitButton("", GlobalColors::HOVERBOARD_CUSTOMIZATION_BASE_SKIN_FILL.ToColor(),
                           GlobalColors::HOVERBOARD_CUSTOMIZATION_BASE_SKIN_ICON.ToColor(), 0);
    }
    if (!_customHoverboardThemeButton) {
        return;
    }
    const BoardId board = BoardManager::GetCurrentlyShownBoard(_context);
    // Five themes give min(5, 3) = 3 buttons; an empty list gives 0 and leaves the custom ones
    // hidden.
    const int shown = std::min<int>(static_cast<int>(themes.size()), MAX_NUMBER_OF_CUSTOM_THEMES);
    for (int position = 0; position < shown && position < std::ssize(_sortedThemes); ++position) {
        Ref<HoverboardThemeButton> button =
            position < std::ssize(_customButtons) ? _customButtons[static_cast<std::size_t>(position)] : nullptr;
        if (!button) {
            button = MakeCustomButton(position);
        } else {
            button->Owner().SetActive(true);
        }
        const HoverboardThemes::HoverboardTheme& theme = _sortedThemes[static_cast<std::size_t>(position)];
        // Buttons stand in sorted order but carry the theme's number in the given order, counted
        // from 1 because 0 is the board's own look. Given A with uiOrder 2 and B with uiOrder 1,
        // position 0 shows B with index 2.
        const auto place = std::find_if(themes.begin(), themes.end(),
                                        [&theme](const auto& listed) { return listed.identifier == theme.identifier; });
        const int index = static_cast<int>(place - themes.begin()) + 1;
        SetActiveBubbles(*button, theme, board, index, static_cast<int>(_sortedThemes.size()));
        button->InitButton(theme.iconName, theme.buttonBgColor.ToColor(), theme.buttonIconColor.ToColor(), index);
    }
    UpdateThemeStates();
}

void UIHoverboardThemeShifter::SetActiveBubbles(HoverboardThemeButton& btn, const HoverboardThemes::HoverboardTheme& ht,
                                                BoardId boardId, int index, int themeCount) {
    bool gift = false;
    if (index >= 1) {
        // The theme picked last shows no gift: with _cachedThemeIndex 2, the button whose
        // themeIndex() is 2 has none. The test against 0 keeps the default selection from matching
        // a button still at index 0.
        gift = PurchaseData::IsFreeForCoinsOrKeys(ht.unlockType, ht.price) &&
               !BoardManager::IsThemeOwned(boardId, ht.identifier) &&
               !(_cachedThemeIndex == btn.themeIndex() && _cachedThemeIndex != 0);
    } else {
        const Boards::Board& entry = Boards::boardData().at(boardId);
        gift =
            PurchaseData::IsFreeForCoinsOrKeys(entry.unlockType, entry.price) && !BoardManager::IsBoardOwned(boardId);
    }
    // Only the last theme listed can be new: of three, the one with index 3.
    const bool isNew = index == themeCount && !BoardManager::HasAllThemesBeenSeen(boardId) &&
                       !UserSave::isFreshInstall() && ht.isNewInThisUpdate;
    btn.SetActiveBubbles(gift, isNew);
}

void UIHoverboardThemeShifter::UpdateThemeStates() {
    const bool boardOwned = BoardManager::IsBoardOwned(_cachedBoard);
    const bool inBundle = Boards::boardData().at(_cachedBoard).isPartOfBundle;
    for (int position = 0; position < std::ssize(_customButtons); ++position) {
        const Ref<HoverboardThemeButton>& button = _customButtons[static_cast<std::size_t>(position)];
        if (!button) {
            continue;
        }
        const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(_cachedBoard, position);
        ThemeState state = ThemeState::NotPurchaseable;
        // Theme ownership is asked first, so an owned theme shows as owned even if the board is
        // not. After that an owned board outranks a bundle.
        if (BoardManager::IsThemeOwned(_cachedBoard, theme)) {
            state = BoardManager::IsThemeActive(_cachedBoard, theme) ? ThemeState::OwnedAndActive
                                                                     : ThemeState::OwnedAndInactive;
        } else if (boardOwned) {
            state = ThemeState::NotOwned;
        } else if (inBundle) {
            state = ThemeState::BundleState;
        }
        button->SetCurrentState(state);
    }
}

void UIHoverboardThemeShifter::UpdateSelector(int index) {
    if (!_selectedMarker) {
        return;
    }
    // Index 0 goes to the default button, and an index past the list leaves the marker where it
    // is: with 2 themes, 3 is turned away.
    if (index == 0 || index > std::ssize(_sortedThemes)) {
        if (index == 0 && _defaultHoverboardThemeButton) {
            _selectedMarker->SetPosition(_defaultHoverboardThemeButton->Node().Position());
        }
        return;
    }
    const ThemeIdentifier wanted = _sortedThemes[static_cast<std::size_t>(index - 1)].identifier;
    const auto place = std::find_if(_currentBoardThemes.begin(), _currentBoardThemes.end(),
                                    [wanted](const auto& theme) { return theme.identifier == wanted; });
    const auto position = static_cast<std::size_t>(place - _currentBoardThemes.begin());
    if (position < _customButtons.size() && _customButtons[position]) {
        _selectedMarker->SetPosition(_customButtons[position]->Node().Position());
    }
}

// Listeners are told last, when board and index are stored, the marker is updated and a custom
// theme is marked as seen.
void UIHoverboardThemeShifter::ClickedTheme(int index) {
    _cachedBoard = BoardManager::GetCurrentlyShownBoard(_context);
    _cachedThemeIndex = index;
    UpdateSelector(index);
    if (index >= 1) {
        BoardManager::SetThemeSeen(_cachedBoard, HoverboardThemes::GetThemeIdentifier(_cachedBoard, index - 1));
    }
    OnClickedTheme.Raise(index);
}

// Stores the board before UpdateThemeStates reads it, and raises no OnClickedTheme.
void UIHoverboardThemeShifter::ResetThemeSelection() {
    _cachedBoard = BoardManager::GetCurrentlyShownBoard(_context);
    _cachedThemeIndex = 0;
    UpdateSelector(0);
    UpdateThemeStates();
}

void UIHoverboardThemeShifter::DisableThemeShifter() {
    Owner().SetActive(false);
}

}  // namespace zemlin
