#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPlayer;
class TopRunPlayerCell;
class RankHeader;
class TopRunEmptyCell;

/// What a tournament screen shows above its list.
ENGINE_ENUM(TopRunStates, Normal = 0, Results = 1, Offline = 2, OfflineMaintenance = 3);

/// The kinds of rows in a tournament list.
ENGINE_ENUM(TopRunCellType, HEADER = 0, SPACE_CELL = 1, PLAYER = 2, EMPTY_CELL = 3);

/// One row of a tournament list. Ranks are one-based: 1 is the diamond rank.
struct TopRunCell {
    TopRunCellType cellType = TopRunCellType::PLAYER;
    int rank = -1;
    int bestScore = -1;  ///< Of a header; -1 when unknown.
    Shared<IPlayer> player;
    bool useDarkColour = false;
    bool isLocalUser = false;
    /// Redraws the player cell that shows this row now.
    Callback<> OnUpdateCell;
    Ref<TopRunPlayerCell> topRunPlayerCellScript;

    void UpdateCell() const {
        if (OnUpdateCell) {
            OnUpdateCell();
        }
    }
};

/// The cell components of one recycled row.
struct TopRunCellReferences {
    Ref<RankHeader> rankHeaderScript;
    Ref<TopRunEmptyCell> topRunEmptyCellScript;
    Ref<TopRunPlayerCell> topRunPlayerCellScript;
};

}  // namespace zemlin
