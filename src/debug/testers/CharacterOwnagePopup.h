#pragma once

#include <utility>
#include <vector>

#include "data/catalogues/Characters.h"
#include "debug/testers/TesterSwitchCell.h"
#include "engine/runtime/Shared.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

namespace TScrollView {
class ScrollView;
}

/// A row of the character ownership tester: a character, and a switch that gives it the tokens of its price or
/// takes them away.
class CharacterOwnageDebugCellHelper : public TesterSwitchCell {
public:
    static void Describe(TypeBuilder<CharacterOwnageDebugCellHelper>& type);

    void Init(CharacterId character, const Characters::Model& model);
    void ToggleActive();

private:
    std::pair<CharacterId, Characters::Model> _character;
};

/// "CharacterOwnagePopup": the characters, only the owned ones or all, each with its switch.
class CharacterOwnagePopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CharacterOwnagePopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    /// Lists every character, or only the owned ones.
    void ToggleActive();

    const std::vector<std::pair<CharacterId, Characters::Model>>& list() const { return _list; }

private:
    class CharacterOwnageListAdapter;

    void ShowListSwitch();

    Ref<SceneObject> _cellPrefab;
    Ref<TScrollView::ScrollView> _scrollView;
    Shared<CharacterOwnageListAdapter> _adapter;
    bool _showAllCharacters = false;
    Ref<SceneObject> _offIcon;
    Ref<SceneObject> _onIcon;
    std::vector<std::pair<CharacterId, Characters::Model>> _list;
};

}  // namespace zemlin
