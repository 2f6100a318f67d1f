#pragma once

#include "data/catalogues/BoardId.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the board screen shows, and what other screens and popups ask of it before or while it shows: a board to
/// centre on, a rebuild of its strip, a refresh held back while a popup is up. Made on first use and kept for the
/// whole run; nothing resets it. Main thread only.
class BoardScreenManager {
public:
    static BoardScreenManager& Instance();

    /// Shows that board, with the custom sets that the player has switched on.
    void ChangedDisplayedHoverboard(BoardId newBoard);

    BoardId currentlyShownBoardId = BoardId::normal;
    int currentlyShownThemeIndex = 0;  ///< 0 for the board's own look, else a theme's UI order plus one.
    /// With `forceCenterOnSpecificBoard`, the board that the next centring picks.
    BoardId forceSpecificBoard = BoardId::normal;
    bool forceCenterOnSpecificBoard = false;
    /// The next refresh rebuilds the strip.
    bool forceRefreshOnBoardScreen = false;
    /// A refresh waits until no popup shows.
    bool refreshBoardsWhenNotShowingPopup = false;
    /// Replays the centred board on the character in the next frame, keeping the previewed theme.
    bool willResetBoardAnimation = false;
    /// The next filling of the texts goes back to the board's own look.
    bool shouldResetThemeSelection = false;
};

}  // namespace zemlin
