#pragma once

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The characters and boards that the menus show in 3D.
// TODO(ui): show the models
class UIModelController {
public:
    static inline constinit Event<> OnChangedCurrentlyShownHoverboard;

    /// Makes the board the one that the player rides.
    static void SelectCurrentlyShownBoard(BoardId board);
};

}  // namespace zemlin
