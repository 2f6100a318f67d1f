#pragma once

namespace zemlin {

/// The rules behind the menus' hoverboard stickers: whether they show at all, whether anything can be taken for free,
/// and how many boards and abilities are new and unseen.
class HoverboardStickerManager {
public:
    /// Once any of the first-time popups that start the stickers has shown.
    static bool ShouldShowHoverboardStickerFlow();
    /// An active board, or an ability of one, sold for 0 coins or keys and not owned.
    static bool IsAnyBoardOrAbilityFree();
    /// Boards and abilities new in this update that have not been seen; none on a fresh install.
    static int GetNumberOfNewHoverboardsAndThemes();
};

}  // namespace zemlin
