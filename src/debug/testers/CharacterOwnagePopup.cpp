/*
 * Lists characters with a switch that adds or removes the tokens a character costs. Init resets
 * the list and the filter icons, and Show collects the characters, wraps them in an adapter and
 * gives it to the scroll view. The popup's own switch chooses between all characters and the owned
 * ones and runs Show again, while a row's switch goes to CharacterManager and leaves the list as
 * it is.
 */
#include "debug/testers/CharacterOwnagePopup.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "save/ownership/CharacterManager.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/lists/ScrollView.h"
#include "ui/menus/characters/CharacterScreen.h"

namespace zemlin {

ENGINE_REGISTER(CharacterOwnageDebugCellHelper);
ENGINE_REGISTER(CharacterOwnagePopup);

using CharacterEntry = std::pair<CharacterId, Characters::Model>;

class CharacterOwnagePopup::CharacterOwnageListAdapter : public TScrollView::ListAdapter<CharacterEntry> {
public:
    CharacterOwnageListAdapter(std::vector<CharacterEntry> characters, Ref<SceneObject> cellPrefab)
        : ListAdapter(std::move(characters)), _cellPrefab(std::move(cellPrefab)) {}

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override {
        if (!container) {
            container = MakeTesterRow<CharacterOwnageDebugCellHelper>(_cellPrefab);
        }
        // While the view is only measuring, the cell is left unfilled, so no texts or ownership
        // are looked up.
        if (!isMeasurePass) {
            if (const Ref<CharacterOwnageDebugCellHelper> cell =
                    TesterRowCell<CharacterOwnageDebugCellHelper>(*container)) {
                const CharacterEntry& entry = GetDataItem(dataIndex);
                cell->Init(entry.first, entry.second);
            }
        }
        return container;
    }

private:
    Ref<SceneObject> _cellPrefab;
};

void CharacterOwnageDebugCellHelper::Describe(TypeBuilder<CharacterOwnageDebugCellHelper>& type) {
    type.Base<TesterSwitchCell>().Handler("ToggleActive", &CharacterOwnageDebugCellHelper::ToggleActive);
}

void CharacterOwnageDebugCellHelper::Init(CharacterId character, const Characters::Model& model) {
    // Keeps a copy of the id and model, because ToggleActive needs the price after Init has
    // returned.
    _character = {character, model};
    const std::string& description = Strings::Get(model.characterLimitedDescription);
    SetTexts(Strings::Get(model.name), description.empty() ? "Default" : description);
    _currentIconState = CharacterManager::IsCharacterOwned(character);
    // A character that is always unlocked cannot be switched off, so its row shows no switch.
    if (model.unlockType == PurchaseData::UnlockType::AlwaysUnlocked) {
        HideSwitch();
    } else {
        ShowSwitch(_currentIconState);
    }
}

void CharacterOwnageDebugCellHelper::ToggleActive() {
    _currentIconState = !_currentIconState;
    ShowSwitch(_currentIconState);
    const int price = _character.second.Price;
    // Ownership is changed through tokens: at a price of 50, switching on collects 50 and
    // switching off collects -50.
    CharacterManager::CollectToken(_character.first, _currentIconState ? price : -price);
    CharacterScreen::forceRefreshOnCharacterScreen = true;
}

void CharacterOwnagePopup::Describe(TypeBuilder<CharacterOwnagePopup>& type) {
    type.Base<UIPopup>()
        .Field("_cellPrefab", &CharacterOwnagePopup::_cellPrefab)
        .Field("_scrollView", &CharacterOwnagePopup::_scrollView)
        .Field("_offIcon", &CharacterOwnagePopup::_offIcon)
        .Field("_onIcon", &CharacterOwnagePopup::_onIcon)
        .Handler("ToggleActive", &CharacterOwnagePopup::ToggleActive);
}

void CharacterOwnagePopup::Init() {
    _list.clear();
    ShowListSwitch();
}

void CharacterOwnagePopup::ShowListSwitch() {
    if (_offIcon) {
        _offIcon->SetActive(_showAllCharacters);
    }
    if (_onIcon) {
        _onIcon->SetActive(!_showAllCharacters);
    }
}

void CharacterOwnagePopup::Show() {
    // Show also runs on each change of the filter, so the old entries must go first or characters
    // would be listed twice.
    _list.clear();
    for (const auto& [character, model] : Characters::characterData()) {
        if (_showAllCharacters || CharacterManager::IsCharacterOwned(character)) {
            _list.emplace_back(character, model);
        }
    }
    // The adapter takes the list by value, so clearing _list later does not disturb the rows it
    // serves.
    _adapter = MakeShared<CharacterOwnageListAdapter>(_list, _cellPrefab);
    if (_scrollView) {
        _scrollView->SetAdapter(_adapter);
    }
}

void CharacterOwnagePopup::ToggleActive() {
    // The flag flips first, since both calls below read it.
    _showAllCharacters = !_showAllCharacters;
    ShowListSwitch();
    Show();
}

}  // namespace zemlin
