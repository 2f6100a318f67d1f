#pragma once

#include "data/catalogues/BoardId.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The offer of a limited board: which board it shows, and which of its looks.
// TODO(popups): choose the board to offer and show the popup
class LimitedBoardPopupManager {
public:
    static LimitedBoardPopupManager& instance();

    BoardId currentBoardId = BoardId::normal;
    int currentlyShownThemeIndex = 0;  ///< 0 for the board's own look, else a theme's UI order plus one.
};

}  // namespace zemlin
