#pragma once

#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

class HoverboardThemeButton;

/// The theme selector under a board: a button for the board's own look, one for each of its custom themes in UI
/// order, and a marker on the one previewed. Buttons are made as they are needed and kept.
class UIHoverboardThemeShifter : public Component {
public:
    static void Describe(TypeBuilder<UIHoverboardThemeShifter>& type);

    static constexpr int MAX_NUMBER_OF_CUSTOM_THEMES = 3;

    void Init(BoardManager::ScreenContext context) { _context = context; }
    void MakeCustomThemesAvailable(const HoverboardThemes::ThemeList& themes);
    static HoverboardThemes::ThemeList SortThemes(const HoverboardThemes::ThemeList& themes);
    void UpdateThemeStates();
    void UpdateSelector(int index);
    void ClickedTheme(int index);
    void ResetThemeSelection();
    void DisableThemeShifter();
    void SetActiveBubbles(HoverboardThemeButton& btn, const HoverboardThemes::HoverboardTheme& ht, BoardId boardId,
                          int index, int themeCount);

    Event<int> OnClickedTheme;  ///< With the theme index: 0 for the board's own look.

    const std::vector<Ref<HoverboardThemeButton>>& customButtons() const { return _customButtons; }
    Vec3 MarkerPosition() const;

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    Ref<HoverboardThemeButton> DefaultButton() const;
    Ref<HoverboardThemeButton> MakeCustomButton(int position);

    Ref<SceneObject> _defaultHoverboardThemeButton;
    Ref<SceneObject> _customHoverboardThemeButton;
    Ref<Transform> _selectedMarker;
    Vec3 _distanceBetweenButtons{0};
    std::vector<Ref<HoverboardThemeButton>> _customButtons;
    BoardId _cachedBoard = BoardId::normal;
    int _cachedThemeIndex = 0;
    HoverboardThemes::ThemeList _currentBoardThemes;
    HoverboardThemes::ThemeList _sortedThemes;
    BoardManager::ScreenContext _context = BoardManager::ScreenContext::BoardScreen;
};

}  // namespace zemlin
