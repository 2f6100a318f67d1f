#pragma once

#include "data/catalogues/BoardId.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The board screen: which board and which of its looks it shows.
// TODO(menus): list the boards, buy and select them, and switch their themes
class BoardScreenManager : public Component {
public:
    /// None while the screen isn't loaded.
    static Ref<BoardScreenManager> Instance();

    /// Shows that board, with the custom sets that the player has switched on.
    void ChangedDisplayedHoverboard(BoardId board);

    BoardId currentlyShownBoardId = BoardId::normal;
    int currentlyShownThemeIndex = 0;  ///< 0 for the board's own look, else a theme's UI order plus one.
};

}  // namespace zemlin
