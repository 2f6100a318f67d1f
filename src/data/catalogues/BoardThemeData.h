#pragma once

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the save holds for one custom theme of a board.
struct BoardThemeData {
    static void Describe(TypeBuilder<BoardThemeData>& type);

    bool isOwned = false;
    bool isActive = false;
    bool hasBeenSeen = false;
};

}  // namespace zemlin
