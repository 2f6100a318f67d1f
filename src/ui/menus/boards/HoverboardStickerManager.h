#pragma once

namespace zemlin {

/// Which boards count as new, or as free to take, for the menus' badges and breadcrumbs.
class HoverboardStickerManager {
public:
    static bool ShouldShowHoverboardStickerFlow();
    /// Boards on offer and new in this version that the player has neither seen nor owns.
    static int GetNumberOfNewHoverboardsAndThemes();
    /// A board on offer that costs nothing and is not owned yet.
    static bool IsAnyBoardOrAbilityFree();
};

}  // namespace zemlin
