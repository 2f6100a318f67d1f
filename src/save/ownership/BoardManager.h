#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The rules of owning boards and their themes, and of when a limited board is on offer. All that it changes lies in
/// the save.
class BoardManager {
public:
    /// Themes owned, over all boards.
    static int CountBoardThemesUnlocked();
};

}  // namespace zemlin
