#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Every hoverboard. It never changes, and knows nothing of what the player owns.
class Boards {
public:
    using BoardId = zemlin::BoardId;

    struct Board {
        std::string name;  ///< A text key.
        std::string boardModelName;
        int price = 0;  ///< In the unit that `unlockType` names. The menus show 0 coins or keys as free.
        PurchaseData::UnlockType unlockType = PurchaseData::UnlockType::AlwaysUnlocked;
        std::string tokenSprite2dName;   ///< Shown on its button while it is locked.
        std::string description;         ///< The text key of its ability.
        std::string limitedDescription;  ///< The text key of its tag.
        bool isNewInThisUpdate = false;
        bool hasOnlineTimeLimit = false;  ///< On offer only between two dates, which downloaded settings may replace.
        DateTime defaultExpirationTime;   ///< Midnight, in the device's local time.
        DateTime defaultStartDate;
        bool isPartOfBundle = false;  ///< Not sold alone.
    };

    // Each is followed by the name of the `BoardId`, not of the model.
    static constexpr char ONLINE_SETTINGS_BOARD_PREFIX_EXPIRE[] = "hoverboard_expiretime_";
    static constexpr char ONLINE_SETTINGS_BOARD_PREFIX_START[] = "hoverboard_starttime_";

    static const OrderedMap<BoardId, Board>& boardData();
    /// As the board screen lists them.
    static std::span<const BoardId> boardOrder();

    /// The names of the ids, by ascending value.
    static std::vector<std::string> GetAllBoardNames();
};

}  // namespace zemlin
